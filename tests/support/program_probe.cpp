// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program_probe.h"

#include "letterwell_host.h"
#include "main_window.h"
#include "platform/platform_services.h"
#include "platform/standard_services.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QTimer>

void runProgramProbe(int argc, char **argv, const std::function<void(MainWindow &, PlatformServices &)> &whenShown)
{
    reportFilesTooLargeAsErrors();
    QGuiApplication application(argc, argv);
    PlatformServices services = standardServices();
    MainWindow window;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &window, [&] {
        if (!window.rootObject())
            return;
        poll.stop();
        whenShown(window, services);
    });
    poll.start(10);
    runLetterwell(window, services);
}

QQuickItem *findItem(QQuickItem *item, const QString &objectName)
{
    if (!item || item->objectName() == objectName)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findItem(child, objectName))
            return found;
    }
    return nullptr;
}
