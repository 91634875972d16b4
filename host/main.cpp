// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "build_config.h"
#include "command_line.h"
#include "letterwell_host.h"
#include "main_window.h"
#include "platform/freed_memory.h"
#include "platform/platform_services.h"
#include "platform/standard_services.h"
#include "renderer_choice.h"
#include "single_instance.h"

#include <QGuiApplication>
#include <QIcon>
#include <QStandardPaths>

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (const std::optional<int> answered = answerInformationOptions(arguments))
        return *answered;

    reportFilesTooLargeAsErrors();
    useOneHeapForEveryThread();
    QGuiApplication application(argc, argv);
    if (const std::optional<int> refused = refuseOtherArguments(QGuiApplication::arguments()))
        return *refused;
    // The desktop knows the program by its desktop entry's id: Wayland's application id, and the
    // entry that the window's X11 class names (its StartupWMClass).
    QGuiApplication::setApplicationName(QStringLiteral("Letterwell"));
    QGuiApplication::setApplicationVersion(QStringLiteral(LETTERWELL_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(LETTERWELL_APP_ID));
    QIcon icon;
    for (const char *size : {"32", "48", "256"})
        icon.addFile(QStringLiteral(":/icons/letterwell-%1.png").arg(QLatin1String(size)));
    QGuiApplication::setWindowIcon(icon);

    SingleInstance instance(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    if (!instance.claim())
        return 0;

    PlatformServices services = standardServices();
    chooseRenderer();
    MainWindow window;
    QObject::connect(&instance, &SingleInstance::activationRequested, &window, [&window] {
        window.showNormal();
        window.raise();
        window.requestActivate();
    });
    runLetterwell(window, services);
}
