// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLoggingCategory>
#include <QString>

// Diagnostic lines: plain text on standard output, one line each, flushed at once, so that they
// interleave correctly with anything else the process prints.
void writeDiagnosticLine(const QString &line);

// Warnings go to standard error through these categories (QT_LOGGING_RULES can silence them).
// letterwell.maker reports why a request to the maker's server failed, at info level, which is
// off by default.
Q_DECLARE_LOGGING_CATEGORY(lcStartup)
Q_DECLARE_LOGGING_CATEGORY(lcPreferences)
Q_DECLARE_LOGGING_CATEGORY(lcNetwork)
Q_DECLARE_LOGGING_CATEGORY(lcMaker)
Q_DECLARE_LOGGING_CATEGORY(lcFonts)
