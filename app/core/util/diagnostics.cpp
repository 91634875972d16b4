// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "diagnostics.h"

#include <cstdio>

// Every category reports warnings; their info lines (why a request failed, why a font file was
// refused, what the start did) are off unless asked for, so that a normal run prints only the
// diagnostic lines: QT_LOGGING_RULES="letterwell.*.info=true" turns them all on.
Q_LOGGING_CATEGORY(lcStartup, "letterwell.startup", QtWarningMsg)
Q_LOGGING_CATEGORY(lcPreferences, "letterwell.preferences", QtWarningMsg)
Q_LOGGING_CATEGORY(lcNetwork, "letterwell.network", QtWarningMsg)
Q_LOGGING_CATEGORY(lcMaker, "letterwell.maker", QtWarningMsg)
Q_LOGGING_CATEGORY(lcFonts, "letterwell.fonts", QtWarningMsg)
Q_LOGGING_CATEGORY(lcDesktop, "letterwell.desktop", QtWarningMsg)

void writeDiagnosticLine(const QString &line)
{
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}
