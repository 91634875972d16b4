// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "folder_placement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

constexpr int lastNumber = 99;

// rename() without replacing: renameat2's RENAME_NOREPLACE, or, on a file system without it, a
// look before the rename (a name taken in between is then the one case left to chance).
int renameNoReplace(const QByteArray &from, const QByteArray &to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    struct stat taken;
    if (::lstat(to.constData(), &taken) == 0)
        return EEXIST;
    return std::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

} // namespace

Placement placeFolder(const QString &folder, const QString &name, bool numbered)
{
    const QDir parent = QFileInfo(folder).dir();
    const QByteArray from = QFile::encodeName(folder);
    for (int number = 1; number <= (numbered ? lastNumber : 1); ++number) {
        const QString candidate = number == 1 ? name : QStringLiteral("%1 (%2)").arg(name).arg(number);
        const QString path = parent.filePath(candidate);
        const int error = renameNoReplace(from, QFile::encodeName(path));
        if (error == 0)
            return {true, path, {}};
        if (error != EEXIST && error != ENOTEMPTY)
            return {
                false,
                {},
                QStringLiteral("%1 could not be created: %2").arg(path, QString::fromLocal8Bit(std::strerror(error)))};
    }
    return {false, {}, QStringLiteral("%1 is there already.").arg(parent.filePath(name))};
}
