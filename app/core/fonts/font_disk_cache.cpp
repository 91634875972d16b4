// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "font_disk_cache.h"

#include "regular_file.h"
#include "sha256.h"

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

namespace {

// The record before the font: a tag with the format's version, a flags byte, three reserved bytes,
// the address's hash and the font's.
constexpr char recordTag[4] = {'L', 'W', 'F', '1'};
constexpr qsizetype hashSize = 32;
constexpr qsizetype flagsOffset = 4;
constexpr qsizetype addressHashOffset = 8;
constexpr qsizetype fontHashOffset = addressHashOffset + hashSize;
constexpr qsizetype recordSize = fontHashOffset + hashSize;
constexpr char sanitizedFlag = 1;
// Set by this version on; an older one ignores it and reads the file as it always did.
constexpr char glyphsCheckedFlag = 2;

QByteArray addressHash(const QString &address) { return sha256(address.toUtf8()); }

} // namespace

QByteArray FontDiskCache::hashOf(const QByteArray &font) { return sha256(font); }

FontDiskCache::FontDiskCache(QString directory, qint64 maximumFileSize, qint64 limitBytes)
    : m_directory(std::move(directory)),
      m_maximumFileSize(maximumFileSize),
      m_limitBytes(limitBytes)
{}

QString FontDiskCache::pathFor(const QString &address) const
{
    return QDir(m_directory).filePath(QString::fromLatin1(addressHash(address).toHex()) + QStringLiteral(".font"));
}

std::optional<FontDiskCache::Entry> FontDiskCache::read(const QString &address) const
{
    const QString path = pathFor(address);
    auto data = readRegularFile(path, m_maximumFileSize + recordSize);
    if (!data || data->size() <= recordSize || !data->startsWith(QByteArrayView(recordTag, sizeof recordTag))
        || data->mid(addressHashOffset, hashSize) != addressHash(address))
        return std::nullopt;
    Entry entry;
    entry.sanitized = (data->at(flagsOffset) & sanitizedFlag) != 0;
    entry.glyphsChecked = (data->at(flagsOffset) & glyphsCheckedFlag) != 0;
    const QByteArray recordedHash = data->mid(fontHashOffset, hashSize);
    entry.font = std::move(data->remove(0, recordSize));
    entry.fontHash = hashOf(entry.font);
    if (entry.fontHash != recordedHash)
        return std::nullopt;
    // The file's time records its last use, for trim(); a link is never touched through.
    ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), nullptr, AT_SYMLINK_NOFOLLOW);
    return entry;
}

bool FontDiskCache::write(const QString &address, const Entry &entry) const
{
    if (entry.font.size() > m_maximumFileSize || !QDir().mkpath(m_directory))
        return false;
    QByteArray record(recordTag, sizeof recordTag);
    record += QByteArray(addressHashOffset - record.size(), '\0');
    record[flagsOffset] = char((entry.sanitized ? sanitizedFlag : 0) | (entry.glyphsChecked ? glyphsCheckedFlag : 0));
    record += addressHash(address) + (entry.fontHash.isEmpty() ? hashOf(entry.font) : entry.fontHash);
    // QSaveFile would write through a link in the file's place; a new file (created exclusively,
    // so never through a link either) renamed over the name replaces the link instead.
    QTemporaryFile file(QDir(m_directory).filePath(QStringLiteral("write-XXXXXX.part")));
    if (!file.open() || file.write(record) != record.size() || file.write(entry.font) != entry.font.size()
        || !file.flush())
        return false;
    if (m_limitBytes <= 0)
        return adopt(address, file.fileName());
    // Room is made before the file takes its place, one write or trim at a time.
    const qint64 size = record.size() + entry.font.size();
    const QMutexLocker lock(&m_shared->writing);
    const qint64 known = m_shared->bytes.load();
    if (known < 0 || known + size > m_limitBytes) {
        QSet<QString> inUse;
        {
            const QMutexLocker inUseLock(&m_shared->mutex);
            inUse = m_shared->inUse;
        }
        // When what is in use fills the cache, the file is not kept: its font is at hand in
        // memory, and drawn from its copy for Qt.
        if (trimLocked(m_limitBytes - size, inUse).bytesAfter > m_limitBytes - size)
            return false;
    }
    if (!adopt(address, file.fileName()))
        return false;
    m_shared->bytes += size;
    return true;
}

bool FontDiskCache::adopt(const QString &address, const QString &filePath) const
{
    // rename() replaces a link or file at the destination and fails for a folder; it never
    // follows a link.
    return std::rename(QFile::encodeName(filePath).constData(), QFile::encodeName(pathFor(address)).constData()) == 0;
}

void FontDiskCache::discard(const QString &address) const
{
    if (QFile::remove(pathFor(address)))
        m_shared->bytes = -1;
}

void FontDiskCache::spare(const QSet<QString> &inUse) const
{
    const QMutexLocker lock(&m_shared->mutex);
    m_shared->inUse = inUse;
}

void FontDiskCache::removeLeftovers(qint64 ageMs) const
{
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-ageMs);
    const QFileInfoList parts =
        QDir(m_directory).entryInfoList({QStringLiteral("*.part")}, QDir::Files | QDir::System | QDir::Hidden);
    for (const QFileInfo &part : parts) {
        if (part.lastModified() < before)
            QFile::remove(part.filePath());
    }
}

FontDiskCache::TrimResult FontDiskCache::trim(qint64 limitBytes, const QSet<QString> &inUse) const
{
    const QMutexLocker lock(&m_shared->writing);
    return trimLocked(limitBytes, inUse);
}

FontDiskCache::TrimResult FontDiskCache::trimLocked(qint64 limitBytes, const QSet<QString> &inUse) const
{
    QSet<QString> spared;
    for (const QString &address : inUse)
        spared.insert(QFileInfo(pathFor(address)).fileName());

    // Each file's time is read once: every reading converts it to local time, which costs a look
    // at the system's time zone file.
    struct CachedFile {
        qint64 lastUsedMs;
        QFileInfo file;
    };
    std::vector<CachedFile> files;
    TrimResult result;
    for (const QFileInfo &file :
         QDir(m_directory).entryInfoList({QStringLiteral("*.font")}, QDir::Files | QDir::System)) {
        files.push_back({file.lastModified().toMSecsSinceEpoch(), file});
        result.bytesBefore += file.size();
    }
    result.bytesAfter = result.bytesBefore;
    std::sort(files.begin(), files.end(),
              [](const CachedFile &a, const CachedFile &b) { return a.lastUsedMs < b.lastUsedMs; });
    const auto remove = [&](const QFileInfo &file) {
        if (!QFile::remove(file.filePath()))
            return;
        result.bytesAfter -= file.size();
        ++result.removedFiles;
    };
    for (const CachedFile &cached : files) {
        if (result.bytesAfter <= limitBytes)
            break;
        if (!spared.contains(cached.file.fileName()))
            remove(cached.file);
    }
    m_shared->bytes = result.bytesAfter;
    return result;
}
