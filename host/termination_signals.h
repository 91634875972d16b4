// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QObject;

// Calls `end` on the thread of `context` (the GUI thread) when the process is asked to end:
// SIGTERM from the session or a service manager, SIGINT from a terminal, SIGHUP when the terminal
// goes. The signal handler only writes a byte to a pipe that a socket notifier reads in the event
// loop, and gives the signals back their default actions, so that a second request while the
// program ends ends the process at once. Call once.
void endOnTerminationSignals(QObject *context, std::function<void()> end);
