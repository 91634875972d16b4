// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "instance_check.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

StaticInstance checkMadeFont(const StaticInstance &made, const FontChecks &checks, qint64 maximumBytes)
{
    if (!made.made())
        return made;
    if (made.font.size() > maximumBytes)
        return {{}, QStringLiteral("the instance is too large")};
    // The sanitizer reads a file: one of this process's own in the runtime folder (in memory on
    // most systems), removed at once.
    QTemporaryFile file(QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
                            .filePath(QStringLiteral("letterwell-instance-XXXXXX.ttf")));
    if (!file.open() || file.write(made.font) != made.font.size() || !file.flush())
        return {{}, QStringLiteral("the instance cannot be written for its checks")};
    CheckedFont checked = checkFont(made.font, file.fileName(), checks, maximumBytes);
    if (!checked.problem.isEmpty())
        return {{}, QStringLiteral("the instance was refused: ") + checked.problem};
    return {std::move(checked.font), {}};
}
