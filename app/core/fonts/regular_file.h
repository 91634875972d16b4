// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Reads a file the program wrote itself, refusing anything that was put in its place: a symbolic
// link (even to a regular file), a FIFO, a device, a socket or a folder, and a file larger than
// maximumBytes. Opening never blocks and never follows a link, and what was opened is checked
// again, so an entry replaced between the look and the opening is refused too. Returns nothing
// for a missing or refused file.
std::optional<QByteArray> readRegularFile(const QString &path, qint64 maximumBytes);

// Reads an open regular file from its start, up to maximumBytes; nothing when it is larger, is no
// regular file, or cannot be read. The descriptor stays open.
std::optional<QByteArray> readOpenRegularFile(int fd, qint64 maximumBytes);
