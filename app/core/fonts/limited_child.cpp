// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "limited_child.h"

#include <QProcess>

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>

namespace {

// Enough of a helper's last words to name what it refused.
constexpr qsizetype saidBytes = 300;

void limit(int resource, rlim_t value)
{
    const struct rlimit bound {
        value, value
    };
    ::setrlimit(resource, &bound);
}

} // namespace

ChildRun runLimitedChild(const QString &program, const QStringList &arguments, const ChildLimits &limits,
                         int inheritedFd, qint64 outputBytes)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardInputFile(QProcess::nullDevice());
    // In the child, between fork and exec: only calls that are safe there.
    process.setChildProcessModifier([limits, inheritedFd, outputBytes] {
        if (inheritedFd >= 0)
            ::fcntl(inheritedFd, F_SETFD, 0);
        limit(RLIMIT_AS, rlim_t(limits.memoryBytes));
        limit(RLIMIT_CPU, rlim_t((limits.timeMs + 999) / 1000));
        if (outputBytes > 0)
            limit(RLIMIT_FSIZE, rlim_t(outputBytes));
        limit(RLIMIT_CORE, 0);
        // The program ignores SIGXFSZ to report a file too large as an error; a helper beyond
        // its output's bound ends, as the bound means.
        ::signal(SIGXFSZ, SIG_DFL);
        // Ends with the thread that waits for it, should the program end first.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
    process.start(program, arguments);
    ChildRun run;
    if (!process.waitForStarted(limits.timeMs))
        return run;
    if (!process.waitForFinished(limits.timeMs)) {
        process.kill();
        process.waitForFinished(-1);
        run.outcome = ChildRun::TimedOut;
        return run;
    }
    run.said = QString::fromLocal8Bit(process.readAllStandardError().right(saidBytes)).trimmed();
    run.outcome = process.exitStatus() == QProcess::CrashExit ? ChildRun::Signalled : ChildRun::Exited;
    run.exitCode = process.exitCode();
    return run;
}
