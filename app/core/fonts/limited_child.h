// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// Runs a helper program on a font file in a child process, so that a fault in it (or in what it
// exercises) cannot take the program down: with limits on its time, memory, CPU and the size of
// the files it writes, without a core file, and killed should the program end first. A run
// blocks its thread: call it on a worker thread.
struct ChildLimits {
    int timeMs = 15 * 1000;
    qint64 memoryBytes = qint64(512) << 20;
};

struct ChildRun {
    enum Outcome {
        Exited,     // it ended by itself; `exitCode` says how
        Signalled,  // a signal ended it (a crash, or a limit)
        NotStarted, // it could not be started
        TimedOut,   // it ran beyond its time and was killed
    } outcome = NotStarted;
    int exitCode = -1;
    // Its last words on standard error.
    QString said;
};

// `inheritedFd`, when not -1, stays open in the child under its number (the helper reaches it as
// /proc/self/fd/<number>); `outputBytes`, when not 0, bounds each file it writes.
ChildRun runLimitedChild(const QString &program, const QStringList &arguments, const ChildLimits &limits,
                         int inheritedFd = -1, qint64 outputBytes = 0);
