// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "font_registry.h"

#include "application_font_list.h"
#include "sfnt_integrity.h"
#include "sfnt_renamer.h"
#include "sha256.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QSignalBlocker>
#include <QStandardPaths>

#include <atomic>
#include <functional>

namespace {

QString familyFor(const QString &address)
{
    const QByteArray hash = sha256(address.toUtf8());
    return QStringLiteral("Letterwell ") + QString::fromLatin1(hash.toHex().left(16));
}

QString registeredFilesPrefix() { return QStringLiteral("letterwell-fonts-"); }

QDir runtimeFolder() { return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)); }

QString ownFolderName() { return registeredFilesPrefix() + QString::number(QCoreApplication::applicationPid()); }

// The folder this process writes the files it registers to: one of its own in the runtime folder
// (kept in memory on most systems). Folders of processes that ended without tidying up go.
QString registeredFilesFolder()
{
    static const QString folder = [] {
        const QDir runtime = runtimeFolder();
        const qint64 ownPid = QCoreApplication::applicationPid();
        for (const QString &name : runtime.entryList({registeredFilesPrefix() + u'*'}, QDir::Dirs)) {
            const qint64 pid = name.mid(registeredFilesPrefix().size()).toLongLong();
            if (pid > 0 && pid != ownPid && !QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)))
                QDir(runtime.filePath(name)).removeRecursively();
        }
        const QString own = ownFolderName();
        return runtime.mkpath(own) ? runtime.filePath(own) : QString();
    }();
    return folder;
}

// Writes a file under a name never used before in this process; returns its path, or nothing when
// `write` fails or the file cannot be made.
QString writeUnderNewName(const std::function<bool(QIODevice &)> &write)
{
    static std::atomic<quint64> written{0};
    const QString folder = registeredFilesFolder();
    if (folder.isEmpty())
        return {};
    QFile file(folder + QStringLiteral("/%1.ttf").arg(++written));
    if (!file.open(QIODevice::WriteOnly) || !write(file) || !file.flush()) {
        file.remove();
        return {};
    }
    return file.fileName();
}

// Adds a file to Qt's font list without announcing the change (see the class comment). Qt knows a
// font by the name of its file, and names one added from memory after its slot in its list of
// application fonts, which the next font added takes over once this one is removed. Qt (6.4)
// keeps open faces and glyph caches by that name, and may still hold the removed font's: the next
// font of the slot was then drawn with the old one's letters. So the data goes to a file of a name
// that is never used again (see PreparedFont), added without a rebuild of Qt's font list
// (application_font_list.h). Memory remains the fallback, through Qt's own call.
int addQuietly(const PreparedFont &font)
{
    const QSignalBlocker quiet(qGuiApp);
    if (font.file().isEmpty())
        return QFontDatabase::addApplicationFontFromData(font.data());
    return ApplicationFontList::add(font.file());
}

} // namespace

std::optional<PreparedFont> PreparedFont::prepare(const QString &address, const QByteArray &data)
{
    // The file as it arrived, before renaming rewrites its directory.
    if (!isIntactSfnt(data))
        return std::nullopt;
    PreparedFont font;
    font.m_qtFamily = familyFor(address);
    const QString subfamily = QStringLiteral("Regular");
    // Written out table by table; made in memory only when it cannot be written.
    const QString file =
        writeUnderNewName([&](QIODevice &out) { return writeRenamedSfnt(data, font.m_qtFamily, subfamily, out); });
    if (!file.isEmpty()) {
        font.m_bytes = QFileInfo(file).size();
        font.m_file = std::shared_ptr<const QString>(new QString(file), [](const QString *path) {
            // Faces still open on it keep reading it until they close.
            QFile::remove(*path);
            delete path;
        });
        return font;
    }
    auto renamed = renameSfntFamily(data, font.m_qtFamily, subfamily);
    if (!renamed)
        return std::nullopt;
    font.m_bytes = renamed->size();
    font.m_data = std::move(*renamed);
    return font;
}

FontRegistry::~FontRegistry()
{
    for (const Entry &entry : std::as_const(m_registered))
        removeFromQt(entry);
}

void FontRegistry::removeFromQt(const Entry &entry)
{
    const QSignalBlocker quiet(qGuiApp);
    if (entry.font.file().isEmpty())
        QFontDatabase::removeApplicationFont(entry.fontId);
    else
        ApplicationFontList::remove(entry.fontId);
}

void FontRegistry::use(Entry &entry)
{
    entry.lastUse = ++m_clock;
    entry.leaving = false;
    entry.openFace = QRawFont();
}

std::optional<RegisteredFace> FontRegistry::find(const QString &address)
{
    const auto it = m_registered.find(address);
    if (it == m_registered.end())
        return std::nullopt;
    use(*it);
    return it->face;
}

std::optional<RegisteredFace> FontRegistry::add(const QString &address, const QByteArray &data)
{
    auto prepared = PreparedFont::prepare(address, data);
    if (!prepared)
        return std::nullopt;
    const QHash<QString, RegisteredFace> faces = add(QHash<QString, PreparedFont>{{address, std::move(*prepared)}});
    if (const auto it = faces.find(address); it != faces.end())
        return *it;
    return std::nullopt;
}

QHash<QString, RegisteredFace> FontRegistry::add(const QHash<QString, PreparedFont> &files)
{
    struct Added {
        QString address;
        int fontId;
        PreparedFont font;
    };
    QHash<QString, RegisteredFace> faces;
    QList<Added> added;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (auto known = find(it.key())) {
            faces.insert(it.key(), *known);
            continue;
        }
        const int id = addQuietly(it.value());
        if (id >= 0)
            added.append({it.key(), id, it.value()});
    }
    for (const Added &font : std::as_const(added)) {
        const QString &family = font.font.qtFamily();
        const QString style = QFontDatabase::styles(family).value(0);
        if (!QFontDatabase::applicationFontFamilies(font.fontId).contains(family) || style.isEmpty()) {
            removeFromQt(Entry{font.fontId, {}, 0, false, {}, font.font});
            continue;
        }
        const RegisteredFace face{family, QFontDatabase::weight(family, style), QFontDatabase::italic(family, style)};
        m_registered.insert(font.address, Entry{font.fontId, face, ++m_clock, false, {}, font.font});
        faces.insert(font.address, face);
    }
    return faces;
}

void FontRegistry::retain(const QString &address)
{
    ++m_users[address];
    if (const auto it = m_registered.find(address); it != m_registered.end())
        use(*it);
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

int FontRegistry::users(const QString &address) const { return m_users.value(address); }

void FontRegistry::setLimits(Limits limits)
{
    m_limits = limits;
    trim();
}

void FontRegistry::trim()
{
    QStringList leaving;
    for (;;) {
        int idleFonts = 0;
        qint64 idleBytes = 0;
        auto oldest = m_registered.end();
        for (auto it = m_registered.begin(); it != m_registered.end(); ++it) {
            if (it->leaving || m_users.contains(it.key()))
                continue;
            ++idleFonts;
            idleBytes += it->font.bytes();
            if (oldest == m_registered.end() || it->lastUse < oldest->lastUse)
                oldest = it;
        }
        if (idleFonts <= m_limits.idleFonts && idleBytes <= m_limits.idleBytes)
            break;
        oldest->leaving = true;
        leaving.append(oldest->face.qtFamily);
    }
    if (leaving.isEmpty())
        return;
    if (!m_releaser || !m_releaser(leaving)) {
        releaseFinished(leaving);
        return;
    }
    // The releaser answers after a render thread dropped the families' glyph caches. Qt (6.4)
    // opens a font file's face (FreeType's, not to be used from two threads at once) on the thread
    // that first draws with it and closes it on the thread that lets go of it last: a render thread
    // dropping a cache would close it there, behind this thread's back, and leave a dangling entry
    // in this thread's table of faces. Holding the face here until the file is removed keeps the
    // last word on this thread.
    for (Entry &entry : m_registered) {
        if (entry.leaving && !entry.openFace.isValid() && leaving.contains(entry.face.qtFamily))
            entry.openFace = QRawFont::fromFont(QFont(entry.face.qtFamily));
    }
}

void FontRegistry::releaseFinished(const QStringList &released, const QStringList &kept)
{
    for (auto it = m_registered.begin(); it != m_registered.end();) {
        if (it->leaving && kept.contains(it->face.qtFamily)) {
            it->leaving = false;
            it->openFace = QRawFont();
        } else if (it->leaving && released.contains(it->face.qtFamily) && !m_users.contains(it.key())) {
            removeFromQt(*it);
            it = m_registered.erase(it);
            continue;
        }
        ++it;
    }
}

void FontRegistry::removeFilesOfThisRun() { QDir(runtimeFolder().filePath(ownFolderName())).removeRecursively(); }
