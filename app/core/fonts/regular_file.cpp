// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "regular_file.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isSmallRegularFile(const struct stat &info, qint64 maximumBytes)
{
    return S_ISREG(info.st_mode) && info.st_size <= maximumBytes;
}

} // namespace

std::optional<QByteArray> readRegularFile(const QString &path, qint64 maximumBytes)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    // Looked at first, so that no device or FIFO is ever opened.
    if (::lstat(name.constData(), &info) != 0 || !isSmallRegularFile(info, maximumBytes))
        return std::nullopt;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    auto data = readOpenRegularFile(fd, maximumBytes);
    ::close(fd);
    return data;
}

std::optional<QByteArray> readOpenRegularFile(int fd, qint64 maximumBytes)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !isSmallRegularFile(info, maximumBytes))
        return std::nullopt;
    // Read up to one byte past the bound, so that a file growing meanwhile is refused.
    QByteArray data(qsizetype(info.st_size) + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        if (filled == data.size()) {
            if (filled > maximumBytes)
                return std::nullopt;
            data.resize(qMin<qint64>(maximumBytes + 1, filled * 2 + 4096));
        }
        const ssize_t got = ::pread(fd, data.data() + filled, size_t(data.size() - filled), off_t(filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        filled += got;
    }
    if (filled > maximumBytes)
        return std::nullopt;
    data.truncate(filled);
    return data;
}
