// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "diagnostics.h"

#include <cstdio>

Q_LOGGING_CATEGORY(lcStartup, "letterwell.startup")
Q_LOGGING_CATEGORY(lcPreferences, "letterwell.preferences")
Q_LOGGING_CATEGORY(lcNetwork, "letterwell.network")
// Failures of the maker's server are ordinary (no network, no server) and reported at info
// level, which is off unless asked for: QT_LOGGING_RULES="letterwell.maker.info=true".
Q_LOGGING_CATEGORY(lcMaker, "letterwell.maker", QtWarningMsg)
// Why a font file was refused: info lines, off by default like the maker's.
Q_LOGGING_CATEGORY(lcFonts, "letterwell.fonts", QtWarningMsg)

void writeDiagnosticLine(const QString &line)
{
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}
