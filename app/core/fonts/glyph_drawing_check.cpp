// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "glyph_drawing_check.h"

#include "build_config.h"
#include "util/diagnostics.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include <atomic>
#include <cerrno>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// Set when the window's renderer is known (on the GUI thread, or on the render thread as its scene
// graph is made), read by the checking workers.
std::atomic<bool> distanceFields{true};

} // namespace

// Relaxed order is enough because the flag publishes no other data; a worker may merely see a
// change a little late.
bool GlyphDrawingCheck::distanceFieldsDrawn() { return distanceFields.load(std::memory_order_relaxed); }

void GlyphDrawingCheck::setDistanceFieldsDrawn(bool drawn) { distanceFields.store(drawn, std::memory_order_relaxed); }

QString GlyphDrawingCheck::installedProgram()
{
    // The search runs once per process, so a helper added or removed later is not noticed until
    // the next start, and the warning appears at most once.
    static const QString program = [] {
        const QDir beside(QCoreApplication::applicationDirPath());
        const QString name = QStringLiteral("letterwell-glyph-check");
        for (const QString &path :
             {beside.filePath(name), beside.filePath(QStringLiteral("../" LETTERWELL_PRIVATE_LIBDIR "/") + name)}) {
            if (QFileInfo(path).isExecutable())
                return QDir::cleanPath(path);
        }
        qCWarning(lcFonts).noquote() << "letterwell: letterwell-glyph-check is missing; fonts with large glyphs are "
                                        "refused";
        return QString();
    }();
    return program;
}

QString GlyphDrawingCheck::check(const QByteArray &font) const
{
    if (!isAvailable())
        return QStringLiteral("letterwell-glyph-check is missing to draw its large glyphs");
    // The helper reads the font from a file in memory that only it and this call can reach.
    const int input = ::memfd_create("checked-font", MFD_CLOEXEC);
    if (input < 0)
        return QStringLiteral("cannot make a file in memory");
    const auto closeInput = qScopeGuard([input] { ::close(input); });
    // One write may take only part of the font, so the loop goes on from the bytes already
    // written. An interrupted call is repeated; a step of 0 counts as failure, since it would
    // otherwise loop forever.
    for (qsizetype written = 0; written < font.size();) {
        const ssize_t step = ::write(input, font.constData() + written, size_t(font.size() - written));
        if (step < 0 && errno == EINTR)
            continue;
        if (step <= 0)
            return QStringLiteral("cannot make a file in memory");
        written += step;
    }
    // The writes leave this descriptor's offset at the end of the file. Opening the path under
    // /proc/self/fd gives a new offset at the start, so no rewind is needed.
    const ChildRun run = runLimitedChild(m_program, {QStringLiteral("/proc/self/fd/%1").arg(input)}, m_limits, input);
    switch (run.outcome) {
    case ChildRun::NotStarted:
        return QStringLiteral("cannot start %1").arg(m_program);
    case ChildRun::TimedOut:
        return QStringLiteral("drawing its large glyphs took longer than %1 ms").arg(m_limits.timeMs);
    // For this outcome `exitCode` is reported as the signal's number, not as an exit status.
    case ChildRun::Signalled:
        return QStringLiteral("Qt's distance-field generator cannot draw its large glyphs (signal %1)")
            .arg(run.exitCode);
    case ChildRun::Exited:
        break;
    }
    // An empty return means the font passed, so a helper that fails without a message needs a text
    // of its own here, or its failure would read as success.
    if (run.exitCode != 0)
        return run.said.isEmpty() ? QStringLiteral("its large glyphs cannot be drawn") : run.said;
    return {};
}
