#include "font_registry.h"

#include "sfnt_integrity.h"
#include "sfnt_renamer.h"

#include <QCryptographicHash>
#include <QFontDatabase>

namespace {

QString familyFor(const QString &address)
{
    const QByteArray hash = QCryptographicHash::hash(address.toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("Letterwell ") + QString::fromLatin1(hash.toHex().left(16));
}

} // namespace

FontRegistry::~FontRegistry()
{
    for (const Entry &entry : std::as_const(m_registered))
        QFontDatabase::removeApplicationFont(entry.fontId);
}

std::optional<RegisteredFace> FontRegistry::find(const QString &address)
{
    const auto it = m_registered.find(address);
    if (it == m_registered.end())
        return std::nullopt;
    it->lastUse = ++m_clock;
    return it->face;
}

std::optional<RegisteredFace> FontRegistry::add(const QString &address, const QByteArray &data)
{
    if (auto known = find(address))
        return known;
    // The file as it arrived, before renaming rewrites its directory.
    if (!isIntactSfnt(data))
        return std::nullopt;
    const QString family = familyFor(address);
    const auto renamed = renameSfntFamily(data, family, QStringLiteral("Regular"));
    if (!renamed)
        return std::nullopt;
    const int id = QFontDatabase::addApplicationFontFromData(*renamed);
    if (id < 0)
        return std::nullopt;
    const QString style = QFontDatabase::styles(family).value(0);
    if (!QFontDatabase::applicationFontFamilies(id).contains(family) || style.isEmpty()) {
        QFontDatabase::removeApplicationFont(id);
        return std::nullopt;
    }
    const RegisteredFace face{family, QFontDatabase::weight(family, style), QFontDatabase::italic(family, style)};
    m_registered.insert(address, Entry{id, face, renamed->size(), ++m_clock});
    return face;
}

void FontRegistry::retain(const QString &address)
{
    ++m_users[address];
    if (const auto it = m_registered.find(address); it != m_registered.end())
        it->lastUse = ++m_clock;
}

void FontRegistry::release(const QString &address)
{
    const auto it = m_users.find(address);
    if (it == m_users.end())
        return;
    if (--*it == 0)
        m_users.erase(it);
}

QSet<QString> FontRegistry::addressesWithUsers() const
{
    QSet<QString> addresses;
    for (auto it = m_users.cbegin(); it != m_users.cend(); ++it)
        addresses.insert(it.key());
    return addresses;
}

int FontRegistry::users(const QString &address) const
{
    return m_users.value(address);
}

void FontRegistry::setLimits(Limits limits)
{
    m_limits = limits;
    trim();
}

void FontRegistry::trim()
{
    for (;;) {
        int idleFonts = 0;
        qint64 idleBytes = 0;
        auto oldest = m_registered.end();
        for (auto it = m_registered.begin(); it != m_registered.end(); ++it) {
            if (m_users.contains(it.key()))
                continue;
            ++idleFonts;
            idleBytes += it->bytes;
            if (oldest == m_registered.end() || it->lastUse < oldest->lastUse)
                oldest = it;
        }
        if (idleFonts <= m_limits.idleFonts && idleBytes <= m_limits.idleBytes)
            return;
        QFontDatabase::removeApplicationFont(oldest->fontId);
        m_registered.erase(oldest);
    }
}
