#include "font_disk_cache.h"

#include "regular_file.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <cstdio>

FontDiskCache::FontDiskCache(QString directory, qint64 maximumFileSize)
    : m_directory(std::move(directory)), m_maximumFileSize(maximumFileSize)
{
}

QString FontDiskCache::pathFor(const QString &address) const
{
    const QByteArray hash = QCryptographicHash::hash(address.toUtf8(), QCryptographicHash::Sha256);
    return QDir(m_directory).filePath(QString::fromLatin1(hash.toHex()) + QStringLiteral(".font"));
}

std::optional<QByteArray> FontDiskCache::read(const QString &address) const
{
    return readRegularFile(pathFor(address), m_maximumFileSize);
}

bool FontDiskCache::write(const QString &address, const QByteArray &data) const
{
    if (data.size() > m_maximumFileSize || !QDir().mkpath(m_directory))
        return false;
    // QSaveFile would write through a link in the file's place; a new file (created exclusively,
    // so never through a link either) renamed over the name replaces the link instead.
    QTemporaryFile file(QDir(m_directory).filePath(QStringLiteral("write-XXXXXX.part")));
    return file.open() && file.write(data) == data.size() && file.flush() && adopt(address, file.fileName());
}

bool FontDiskCache::adopt(const QString &address, const QString &filePath) const
{
    // rename() replaces a link or file at the destination and fails for a folder; it never
    // follows a link.
    return std::rename(QFile::encodeName(filePath).constData(), QFile::encodeName(pathFor(address)).constData()) == 0;
}

void FontDiskCache::discard(const QString &address) const
{
    QFile::remove(pathFor(address));
}

void FontDiskCache::removeLeftovers(qint64 ageMs) const
{
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-ageMs);
    const QFileInfoList parts = QDir(m_directory).entryInfoList({QStringLiteral("*.part")}, QDir::Files | QDir::System | QDir::Hidden);
    for (const QFileInfo &part : parts) {
        if (part.lastModified() < before)
            QFile::remove(part.filePath());
    }
}
