// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Full disks for tests: a tmpfs of a few kilobytes mounted over a folder, in a mount namespace of
// the test's own (entered as root of a user namespace where the user may not mount).

// Enters a mount namespace of the process's own; call it at the start of main(), while the
// process has a single thread, as entering a user namespace requires. False where the system
// allows neither.
bool enterMountNamespace();
// Mounts a tmpfs of `bytes` over the folder (which must exist); false when it cannot.
bool mountSmallDisk(const QString &folder, qint64 bytes);
void unmountSmallDisk(const QString &folder);
// Fills the file system of a folder up to its last byte.
void fillDisk(const QString &folder);
