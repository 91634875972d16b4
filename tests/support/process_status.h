// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

// A memory figure of this process from the kernel's status file, in KiB: field is its name with
// the colon, such as "VmRSS:" (resident), "VmHWM:" (resident at its peak) or "RssAnon:" (resident
// and anonymous, the heap among it). -1 when it cannot be read.
qint64 processStatusKiB(const QByteArray &field);
