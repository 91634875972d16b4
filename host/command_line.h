// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

#include <optional>

// The program's command line: --help and --version, which answer and end the program, and
// nothing else of its own. `arguments` are the process's, program name first.
//
// Answered before the application object exists, so that both work without a display: the exit
// code when an option was answered, nothing when the program should start.
std::optional<int> answerInformationOptions(const QStringList &arguments);

// After the application object has taken Qt's own options (-platform, -display, ...) out of the
// arguments: the exit code when anything else is left (an unknown option or an argument), with the
// reason on standard error; nothing when the program should start.
std::optional<int> refuseOtherArguments(const QStringList &arguments);
