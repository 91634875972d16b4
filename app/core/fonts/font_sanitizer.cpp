// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "font_sanitizer.h"

#include "regular_file.h"
#include "util/diagnostics.h"

#include <QScopeGuard>
#include <QStandardPaths>

#include <sys/mman.h>
#include <unistd.h>

// Runs an external sanitizer program over a font file in a child process and returns the font it
// wrote. The path found by installedProgram, looked up once per process and kept, is meant for the
// constructor; sanitize then turns one child run into a verdict. The child writes to a file in
// memory that this process creates first and reads back only after an exit with code 0.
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

    // The child gets one byte more than the read below takes: for a maximum of 1000, 1001 here and
    // 1000 there.
    const ChildRun run = runLimitedChild(
        m_program, {QStringLiteral("--quiet"), inputPath, QStringLiteral("/proc/self/fd/%1").arg(output)}, m_limits,
        output, maximumBytes + 1);
    switch (run.outcome) {
    case ChildRun::NotStarted:
        return {Result::Failed, {}, QStringLiteral("cannot start %1").arg(m_program)};
    case ChildRun::TimedOut:
        return {Result::Failed, {}, QStringLiteral("took longer than %1 ms").arg(m_limits.timeMs)};
    case ChildRun::Signalled:
        return {Result::Failed,
                {},
                QStringLiteral("ended by a signal")
                    + (run.said.isEmpty() ? QString() : QStringLiteral(": ") + run.said)};
    // Only a non-zero exit counts as a verdict on the font itself; the cases above say nothing
    // about it and give Failed.
    case ChildRun::Exited:
        if (run.exitCode != 0)
            return {Result::Refused, {}, run.said.isEmpty() ? QStringLiteral("refused") : run.said};
        break;
    }
    auto data = readOpenRegularFile(output, maximumBytes);
    // The file in memory starts empty, so a child that exits with 0 without writing leaves no
    // bytes, which must not pass as a sanitised font.
    if (!data || data->isEmpty())
        return {Result::Failed, {}, QStringLiteral("no output")};
    return {Result::Sanitized, std::move(*data), {}};
}
