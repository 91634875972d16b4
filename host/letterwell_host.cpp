// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "letterwell_host.h"

#include "family_files/unfinished_folders.h"
#include "fonts/font_run_journal.h"
#include "main.h"
#include "main_window.h"
#include "platform/platform_services.h"
#include "platform/preferences_store.h"

#include <QDir>
#include <QGuiApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

int terminationPipe[2] = {-1, -1};

void onTerminationSignal(int)
{
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = ::write(terminationPipe[1], &byte, 1);
}

// A request to end the program (SIGTERM from the session or a service manager, SIGINT from a
// terminal, SIGHUP when the terminal goes) ends it as closing its window does: an end that is
// asked for, unlike a crash, leaves nothing for the next start to distrust.
void endOnTerminationSignals(PlatformServices &services, QObject *context)
{
    if (::pipe2(terminationPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *notifier = new QSocketNotifier(terminationPipe[0], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [&services] { finishLetterwell(0, services); });
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

} // namespace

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
    endOnTerminationSignals(services, &window);
    startLetterwell(window, services);
    finishLetterwell(QGuiApplication::exec(), services);
}

void finishLetterwell(int exitCode, PlatformServices &services)
{
    services.preferences().flush();
    FontRunJournal::endAllCleanly();
    UnfinishedFolders::endAllCleanly();
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(exitCode);
}
