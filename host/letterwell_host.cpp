// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "letterwell_host.h"

#include "family_files/unfinished_folders.h"
#include "fonts/font_registry.h"
#include "fonts/font_run_journal.h"
#include "main.h"
#include "main_window.h"
#include "platform/platform_services.h"
#include "platform/preferences_store.h"
#include "single_instance.h"
#include "termination_signals.h"

#include <QDir>
#include <QGuiApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>

void reportFilesTooLargeAsErrors() { std::signal(SIGXFSZ, SIG_IGN); }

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
    // An end that is asked for, unlike a crash, leaves nothing for the next start to distrust: it
    // ends as closing the window does, remembering where the window was.
    endOnTerminationSignals(&window, [&window] { window.endAsClosed(); });
    startLetterwell(window, services);
    finishLetterwell(QGuiApplication::exec(), services);
}

void finishLetterwell(int exitCode, PlatformServices &services)
{
    services.preferences().flush();
    FontRunJournal::endAllCleanly();
    UnfinishedFolders::endAllCleanly();
    FontRegistry::removeFilesOfThisRun();
    // Last: a start that follows at once finds the preferences and files complete.
    SingleInstance::endAllCleanly();
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(exitCode);
}
