// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "install_record.h"

#include "fonts/font_disk_cache.h"
#include "fonts/regular_file.h"
#include "fonts/sha256.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

// A record names a family's styles and its licence: a few kilobytes at most.
constexpr qint64 maximumRecordBytes = 64 * 1024;
// An installed file is one the font cache could hold, or a licence text.
constexpr qint64 maximumFileBytes = FontDiskCache::defaultMaximumFileSize;

// Names are joined to the family's folder before deletion, so a slash or a leading dot, as in
// "../x", must not lead out of it. The record's own name is refused because it goes last.
bool isPlainName(const QString &name)
{
    return !name.isEmpty() && !name.startsWith(u'.') && !name.contains(u'/') && name != InstallRecord::fileName;
}

// The files below a folder, not counting folders, never following a link.
int filesBelow(const QString &folder)
{
    int count = 0;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        // A link to a folder counts as one file, since the iterator does not descend into it.
        if (!it.fileInfo().isDir() || it.fileInfo().isSymLink())
            ++count;
    }
    return count;
}

} // namespace

QByteArray InstallRecord::text(const QList<InstalledFile> &files)
{
    QByteArray text;
    // One line per file: 64 hex digits, two spaces, the name. read() depends on this exact layout.
    for (const InstalledFile &file : files)
        text += file.hash.toHex() + "  " + file.name.toUtf8() + '\n';
    return text;
}

std::optional<QList<InstalledFile>> InstallRecord::read(const QString &folder)
{
    const auto text = readRegularFile(QDir(folder).filePath(fileName), maximumRecordBytes);
    if (!text)
        return std::nullopt;
    QList<InstalledFile> files;
    for (const QByteArray &line : text->split('\n')) {
        const qsizetype gap = line.indexOf("  ");
        const QByteArray hash = QByteArray::fromHex(line.left(gap));
        const QString name = QString::fromUtf8(line.mid(gap + 2));
        // fromHex() skips characters that are not hex digits, so both lengths are checked: 64
        // characters with one stray letter decode to fewer than 32 bytes. The empty piece after
        // the last newline has gap -1 and is dropped here too.
        if (gap == 64 && hash.size() == 32 && isPlainName(name))
            files.append({name, hash});
    }
    return files;
}

// Runs on a worker thread for FamilyFiles::remove, so it works only from its arguments and the
// disk.
Removal removeInstalledFiles(const QString &folder, const QList<InstalledFile> &expected)
{
    const std::optional<QList<InstalledFile>> recorded = InstallRecord::read(folder);
    const QDir dir(folder);
    // `expected` counts only when read() gives nullopt; a record without usable lines yields an
    // empty list, and no listed file is deleted.
    for (const InstalledFile &file : recorded.value_or(expected)) {
        if (!isPlainName(file.name))
            continue;
        const QString path = dir.filePath(file.name);
        if (!file.hash.isEmpty()) {
            const auto content = readRegularFile(path, maximumFileBytes);
            if (!content || sha256(*content) != file.hash)
                continue; // changed by the user, or replaced: theirs now
        } else if (!QFileInfo(path).isFile() || QFileInfo(path).isSymLink()) {
            continue;
        }
        // Stopping here leaves the record in place, so isInstalled() still holds and the removal
        // can be tried again.
        if (!QFile::remove(path))
            return {false, 0, QStringLiteral("%1 could not be removed from %2.").arg(file.name, folder)};
    }
    QFile::remove(dir.filePath(InstallRecord::fileName));
    const int left = filesBelow(folder);
    // `left` ignores folders, so an empty subfolder gives 0 yet still keeps the family's folder.
    if (left == 0 && dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty())
        QDir().rmdir(folder);
    return {true, left, {}};
}
