#include "preferences_store.h"

#include "util/diagnostics.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QTimer>

namespace {

void warn(const QString &text) { qCWarning(lcPreferences).noquote() << text; }

} // namespace

PreferencesStore::PreferencesStore(QString filePath, QObject *parent)
    : QObject(parent), m_filePath(std::move(filePath))
{
}

PreferencesStore::~PreferencesStore() { flush(); }

void PreferencesStore::open(std::function<void(const QString &)> done)
{
    QTimer::singleShot(0, this, [this, done = std::move(done)] {
        const QString error = openFile();
        m_open = error.isEmpty();
        done(error);
    });
}

QString PreferencesStore::openFile()
{
    const QFileInfo info(m_filePath);
    if (!QDir().mkpath(info.absolutePath()))
        return QStringLiteral("cannot create the folder %1").arg(info.absolutePath());
    if (info.isDir())
        return QStringLiteral("%1 is a folder, not a file").arg(m_filePath);
    if (!info.exists())
        return {};

    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        warn(QStringLiteral("cannot read %1 (%2); using defaults and leaving the file untouched")
                 .arg(m_filePath, file.errorString()));
        m_readOnly = true;
        return {};
    }
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    file.close();
    if (parseError.error == QJsonParseError::NoError && document.isObject()) {
        m_snapshot = document.object();
        return {};
    }

    const QString keptAs = m_filePath + QStringLiteral(".corrupt-")
        + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (QFile::rename(m_filePath, keptAs)) {
        warn(QStringLiteral("%1 is damaged; kept it as %2 and started with defaults").arg(m_filePath, keptAs));
    } else {
        warn(QStringLiteral("%1 is damaged and cannot be moved aside; using defaults without saving")
                 .arg(m_filePath));
        m_readOnly = true;
    }
    return {};
}

std::optional<QString> PreferencesStore::text(const QString &key) const
{
    const QJsonValue value = m_snapshot.value(key);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

std::optional<bool> PreferencesStore::boolean(const QString &key) const
{
    const QJsonValue value = m_snapshot.value(key);
    if (!value.isBool())
        return std::nullopt;
    return value.toBool();
}

void PreferencesStore::setText(const QString &key, const QString &value) { setValue(key, value); }

void PreferencesStore::setBoolean(const QString &key, bool value) { setValue(key, value); }

void PreferencesStore::setValue(const QString &key, const QJsonValue &value)
{
    m_snapshot.insert(key, value);
    m_dirty = true;
    if (m_flushScheduled)
        return;
    m_flushScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_flushScheduled = false;
        flush();
    });
}

void PreferencesStore::flush()
{
    if (!m_dirty || m_readOnly || !m_open)
        return;
    m_dirty = false;
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(QJsonDocument(m_snapshot).toJson(QJsonDocument::Indented)) < 0 || !file.commit()) {
        warn(QStringLiteral("cannot write %1: %2").arg(m_filePath, file.errorString()));
    }
}
