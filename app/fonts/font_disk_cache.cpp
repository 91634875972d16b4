// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "font_disk_cache.h"

#include "regular_file.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <vector>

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
    const QString path = pathFor(address);
    auto data = readRegularFile(path, m_maximumFileSize);
    // The file's time records its last use, for trim(); a link is never touched through.
    if (data)
        ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), nullptr, AT_SYMLINK_NOFOLLOW);
    return data;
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

FontDiskCache::TrimResult FontDiskCache::trim(qint64 limitBytes, const QSet<QString> &inUse) const
{
    QSet<QString> kept;
    for (const QString &address : inUse)
        kept.insert(QFileInfo(pathFor(address)).fileName());
    // Each file's time is read once: every reading converts it to local time, which costs a look
    // at the system's time zone file.
    struct CachedFile {
        qint64 lastUsedMs;
        QFileInfo file;
    };
    std::vector<CachedFile> files;
    TrimResult result;
    for (const QFileInfo &file : QDir(m_directory).entryInfoList({QStringLiteral("*.font")}, QDir::Files | QDir::System)) {
        files.push_back({file.lastModified().toMSecsSinceEpoch(), file});
        result.bytesBefore += file.size();
    }
    result.bytesAfter = result.bytesBefore;
    std::sort(files.begin(), files.end(),
              [](const CachedFile &a, const CachedFile &b) { return a.lastUsedMs < b.lastUsedMs; });
    for (const CachedFile &cached : files) {
        const QFileInfo &file = cached.file;
        if (result.bytesAfter <= limitBytes)
            break;
        if (kept.contains(file.fileName()) || !QFile::remove(file.filePath()))
            continue;
        result.bytesAfter -= file.size();
        ++result.removedFiles;
    }
    return result;
}
