#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Downloaded font files on disk, one file per address. A file's name is a hash of its address, so
// no outside text ever becomes part of a path. Files are written atomically: a reader sees either
// no file or a complete one.
class FontDiskCache {
public:
    // Files larger than this are not fonts the program would draw with and are not read.
    static constexpr qint64 maximumFileSize = 64 * 1024 * 1024;

    explicit FontDiskCache(QString directory);

    QString directory() const { return m_directory; }
    QString pathFor(const QString &address) const;

    std::optional<QByteArray> read(const QString &address) const;
    bool write(const QString &address, const QByteArray &data) const;
    void discard(const QString &address) const;

private:
    QString m_directory;
};
