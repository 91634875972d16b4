// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "font_sanitizer.h"

#include "regular_file.h"
#include "util/diagnostics.h"

#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>

#include <csignal>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The sanitizer's last words on standard error, enough to name the table it refused.
constexpr qsizetype problemBytes = 300;

void limit(int resource, rlim_t value)
{
    const struct rlimit bound {
        value, value
    };
    ::setrlimit(resource, &bound);
}

} // namespace

QString FontSanitizer::installedProgram()
{
    static const QString program = [] {
        QString found = QStandardPaths::findExecutable(QStringLiteral("ots-sanitize"));
        if (found.isEmpty())
            qCWarning(lcFonts).noquote() << "letterwell: ots-sanitize (Debian package opentype-sanitizer) is not "
                                            "installed; downloaded fonts get only the basic checks";
        return found;
    }();
    return program;
}

FontSanitizer::Result FontSanitizer::sanitize(const QString &inputPath, qint64 maximumBytes) const
{
    if (!isAvailable())
        return {Result::Failed, {}, QStringLiteral("no sanitizer")};
    // Closed on exec in every other child; the sanitizer's own copy is opened by its path.
    const int output = ::memfd_create("sanitized-font", MFD_CLOEXEC);
    if (output < 0)
        return {Result::Failed, {}, QStringLiteral("cannot make a file in memory")};
    const auto closeOutput = qScopeGuard([output] { ::close(output); });

    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardInputFile(QProcess::nullDevice());
    const Limits limits = m_limits;
    const rlim_t outputBytes = rlim_t(maximumBytes) + 1;
    // In the child, between fork and exec: only calls that are safe there.
    process.setChildProcessModifier([limits, outputBytes, output] {
        ::fcntl(output, F_SETFD, 0);
        limit(RLIMIT_AS, rlim_t(limits.memoryBytes));
        limit(RLIMIT_CPU, rlim_t((limits.timeMs + 999) / 1000));
        limit(RLIMIT_FSIZE, outputBytes);
        limit(RLIMIT_CORE, 0);
        // Ends with the thread that waits for it, should the program end first.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
    process.start(m_program, {QStringLiteral("--quiet"), inputPath, QStringLiteral("/proc/self/fd/%1").arg(output)});
    if (!process.waitForStarted(limits.timeMs))
        return {Result::Failed, {}, QStringLiteral("cannot start %1").arg(m_program)};
    if (!process.waitForFinished(limits.timeMs)) {
        process.kill();
        process.waitForFinished(-1);
        return {Result::Failed, {}, QStringLiteral("took longer than %1 ms").arg(limits.timeMs)};
    }
    const QString said = QString::fromLocal8Bit(process.readAllStandardError().right(problemBytes)).trimmed();
    if (process.exitStatus() == QProcess::CrashExit)
        return {Result::Failed,
                {},
                QStringLiteral("ended by a signal") + (said.isEmpty() ? QString() : QStringLiteral(": ") + said)};
    if (process.exitCode() != 0)
        return {Result::Refused, {}, said.isEmpty() ? QStringLiteral("refused") : said};
    auto data = readOpenRegularFile(output, maximumBytes);
    if (!data || data->isEmpty())
        return {Result::Failed, {}, QStringLiteral("no output")};
    return {Result::Sanitized, std::move(*data), {}};
}
