#include "font_disk_cache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>

FontDiskCache::FontDiskCache(QString directory) : m_directory(std::move(directory)) {}

QString FontDiskCache::pathFor(const QString &address) const
{
    const QByteArray hash = QCryptographicHash::hash(address.toUtf8(), QCryptographicHash::Sha256);
    return QDir(m_directory).filePath(QString::fromLatin1(hash.toHex()) + QStringLiteral(".font"));
}

std::optional<QByteArray> FontDiskCache::read(const QString &address) const
{
    QFile file(pathFor(address));
    if (!file.open(QIODevice::ReadOnly) || file.size() > maximumFileSize)
        return std::nullopt;
    return file.readAll();
}

bool FontDiskCache::write(const QString &address, const QByteArray &data) const
{
    if (!QDir().mkpath(m_directory))
        return false;
    QSaveFile file(pathFor(address));
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit();
}

void FontDiskCache::discard(const QString &address) const
{
    QFile::remove(pathFor(address));
}
