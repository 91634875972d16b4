// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class MainWindow;
class PlatformServices;
class QQuickItem;
class QString;

// Runs the program's own host routine in this process, on the real services of the environment,
// and calls `whenShown` once the window shows the application. Tests start themselves as such a
// probe, a second process of the program that reports what it sees or makes a change; the
// callback ends the process (finishLetterwell) when it is done, and closing the window does too.
[[noreturn]] void runProgramProbe(int argc, char **argv,
                                  const std::function<void(MainWindow &, PlatformServices &)> &whenShown);
// The item named `objectName` in the tree below `item` (itself included), or null.
QQuickItem *findItem(QQuickItem *item, const QString &objectName);
