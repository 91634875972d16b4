// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLoggingCategory>
#include <QString>

// Diagnostic lines: plain text on standard output, one line each, flushed at once, so that they
// interleave correctly with anything else the process prints.
void writeDiagnosticLine(const QString &line);

// Warnings go to standard error through these categories (QT_LOGGING_RULES can silence them);
// their info lines, off by default, tell what the program did and why (QT_LOGGING_RULES=
// "letterwell.maker.info=true": why a request to the maker's server failed).
Q_DECLARE_LOGGING_CATEGORY(lcStartup)
Q_DECLARE_LOGGING_CATEGORY(lcPreferences)
Q_DECLARE_LOGGING_CATEGORY(lcNetwork)
Q_DECLARE_LOGGING_CATEGORY(lcMaker)
Q_DECLARE_LOGGING_CATEGORY(lcFonts)
// The desktop's portal: its colour scheme and its folder chooser.
Q_DECLARE_LOGGING_CATEGORY(lcDesktop)
