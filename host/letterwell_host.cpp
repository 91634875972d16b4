// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "letterwell_host.h"

#include "main.h"
#include "main_window.h"
#include "platform/platform_services.h"
#include "platform/preferences_store.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

void startLetterwell(MainWindow &window, PlatformServices &services)
{
    window.usePlacementFile(QDir(services.paths().configDirectory()).filePath(QStringLiteral("window.json")));
    app::main(window, services);
    window.show();
}

void runLetterwell(MainWindow &window, PlatformServices &services)
{
    // Every preference was written when it changed, so nothing needs the event loop any more
    // once the user has closed the window: end before Qt hides it and tears the scene down.
    window.setCloseAction([&services] { finishLetterwell(0, services); });
    startLetterwell(window, services);
    finishLetterwell(QGuiApplication::exec(), services);
}

void finishLetterwell(int exitCode, PlatformServices &services)
{
    services.preferences().flush();
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(exitCode);
}
