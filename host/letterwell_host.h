// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class MainWindow;
class PlatformServices;

// Makes a file grown beyond the limit of file sizes (ulimit -f) fail its write with EFBIG, which the
// program reports as it reports a full disk, rather than end the process with SIGXFSZ and lose the
// change. Call it first, before Qt's engines are made (the QML engine sizes a file for its stack).
void reportFilesTooLargeAsErrors();

// Runs the application's start routine in the window with the platform services (registered in
// the order the application relies on: version query, path service, preferences store, link
// opener) and shows the window where it was when it was last closed (a file beside the
// preferences remembers it). `services` must outlive the window.
void startLetterwell(MainWindow &window, PlatformServices &services);

// Ends the process at once with exitCode: a pending preference write is completed, the run's
// journal of drawn fonts and its unfinished folders are ended cleanly, the claim to be the one
// running program is given up, network requests under way are dropped, and nothing else is torn
// down.
[[noreturn]] void finishLetterwell(int exitCode, PlatformServices &services);

// The program: starts the application in the window and runs until the window is closed, or the
// process is asked to end (SIGTERM, SIGINT, SIGHUP), which ends it as closing the window does.
[[noreturn]] void runLetterwell(MainWindow &window, PlatformServices &services);
