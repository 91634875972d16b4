// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// The median of some measurements (0 for none).
double median(QList<double> values);

// Resident memory of this process in MiB, now and at its peak.
double residentMiB();
double peakResidentMiB();
// The parts of resident memory now, in MiB: anonymous (the heap and other private memory), file
// pages (program and library code, mapped files) and shared memory (on Linux, also files in a
// memory-backed folder that the process maps).
double residentAnonymousMiB();
double residentFileMiB();
double residentSharedMiB();

// Runs the event loop until the condition holds or the time is up, checking every 5 ms; returns
// the condition.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs);

// Gives the measured processes a runtime folder in memory, as a desktop session has
// (/run/user/UID), when XDG_RUNTIME_DIR is unset, as under a bare virtual X server: Qt would use
// a folder on disk instead. The folder lives as long as the returned object.
std::unique_ptr<QTemporaryDir> useMemoryRuntimeFolder();
