// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QMutex>
#include <QSet>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>

// Downloaded font files on disk, one file per address. A file's name is a hash of its address, so
// no outside text ever becomes part of a path.
//
// Each file starts with a record of what was written: the hash of its address, the hash of the
// font that follows, whether the sanitizer made that font (font_sanitizer.h) and whether its glyphs
// passed the checks of their drawing (glyph_outlines.h). A file is read
// only when its record holds for its place and its contents, so that a file this program did not
// write there (left by an older version, copied in, moved from another address's place, or
// damaged on disk) is never taken for a checked font.
//
// Only regular files are read, at most `maximumFileSize` bytes, never blocking: a link, FIFO,
// device or folder in a file's place reads as missing (see regular_file.h). Files are written
// atomically, as a new file in the folder renamed over the old name: a reader sees either no file
// or a complete one, and a link in the file's place is replaced, never followed. So several
// processes may use one folder at once.
//
// The folder is kept within a size by trim(), which drops the files used least recently (a read
// counts as a use) and never one that is in use; with a limit given, every write keeps it within
// the limit too, dropping the files used least recently but those in use (spare()), and, when
// those fill it, not keeping the one written. The copies of one cache share what they know of the
// folder's size and of the files in use, so that a write lists the folder only when the limit is
// near.
class FontDiskCache {
public:
    // The largest file of the shipped manifest is Cactus Classical Serif's regular style at
    // 28,500,356 bytes (27.2 MiB, a traditional Chinese family); the next CJK families are about
    // half of that. The bound leaves half as much again for a family that grows.
    static constexpr qint64 defaultMaximumFileSize = 40 * 1024 * 1024;

    explicit FontDiskCache(QString directory, qint64 maximumFileSize = defaultMaximumFileSize, qint64 limitBytes = 0);

    QString directory() const { return m_directory; }
    QString pathFor(const QString &address) const;

    // A font as the cache keeps it.
    struct Entry {
        QByteArray font;
        QByteArray fontHash; // SHA-256 of the font
        bool sanitized = false;
        bool glyphsChecked = false;
    };

    // The font in the place of an address, when its record holds; nothing otherwise.
    std::optional<Entry> read(const QString &address) const;
    bool write(const QString &address, const Entry &entry) const;
    static QByteArray hashOf(const QByteArray &font);
    // Removes whatever is in the place of an address (a link itself, not its target).
    void discard(const QString &address) const;
    // Removes unfinished files ("*.part": downloads and writes cut short when the process was
    // killed) last changed more than `ageMs` ago, so that no other run still writes them.
    void removeLeftovers(qint64 ageMs) const;

    // What trim() did.
    struct TrimResult {
        qint64 bytesBefore = 0;
        qint64 bytesAfter = 0;
        int removedFiles = 0;
    };
    // Removes the least recently used files until the cached files take at most `limitBytes`,
    // leaving the files of the addresses in `inUse` alone. Touches only files, so it may run on
    // any thread, alongside reads and writes.
    TrimResult trim(qint64 limitBytes, const QSet<QString> &inUse) const;
    // The addresses in use now, which writes spare while they can; any thread.
    void spare(const QSet<QString> &inUse) const;

private:
    TrimResult trimLocked(qint64 limitBytes, const QSet<QString> &inUse) const;
    // Moves a complete file from this cache's folder into the place of an address.
    bool adopt(const QString &address, const QString &filePath) const;

    QString m_directory;
    qint64 m_maximumFileSize;
    qint64 m_limitBytes; // 0: none at writes
    // What the copies share: the bytes of the cached files as last listed, plus those written
    // since (-1 when unknown), and the addresses in use.
    struct Shared {
        std::atomic<qint64> bytes = -1;
        QMutex writing; // one write's making room, or one trim, at a time
        QMutex mutex;   // of inUse
        QSet<QString> inUse;
    };
    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
};
