// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// The median of some measurements (0 for none), and the value below which a fraction of them lie.
double median(QList<double> values);
double percentile(QList<double> values, double fraction);

// A steady clock's time in nanoseconds, and the CPU time (user and system, all threads) this
// process has used, in seconds.
qint64 monotonicNs();
double cpuSeconds();

// Writes a figure as "key=value" on its own line of standard output, at once: how a measuring
// child process hands its figures to the benchmark that started it (runMeasurement()).
void report(const char *key, double value);
void report(const QString &key, double value);
// Runs the program `self` with the arguments in a child process, without blocking this process's
// event loop (a loopback mirror may answer from it), for at most `timeoutMs`; returns the figures
// it reported.
QHash<QString, double> runMeasurement(const QString &self, const QStringList &arguments, int timeoutMs = 600000);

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
