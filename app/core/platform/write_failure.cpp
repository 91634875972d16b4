// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "write_failure.h"

#include <cerrno>

// Turns an errno into a phrase for the user, with one wording for both permission errors and the
// file's own error text for causes not listed.
QString writeFailureReason(int error, const QString &folder, const QString &fallback)
{
    switch (error) {
    case ENOSPC:
        return QStringLiteral("no space left on the device");
    case EDQUOT:
        return QStringLiteral("the disk quota is used up");
    case EROFS:
        return QStringLiteral("the device is read-only");
    case EACCES:
    case EPERM:
        return QStringLiteral("no permission to write %1").arg(folder);
    case EFBIG:
        return QStringLiteral("the file would be larger than allowed");
    case EIO:
        return QStringLiteral("the device reported an error");
    default:
        // "Unknown error" is Qt's text when no error was set, so it counts as none. Other texts
        // are lowercased to fit inside a sentence.
        return fallback.isEmpty() || fallback == u"Unknown error" ? QStringLiteral("the file cannot be written")
                                                                  : fallback.toLower();
    }
}
