#include "main.h"
#include "main_window.h"
#include "platform/platform_services.h"
#include "platform/preferences_store.h"
#include "platform/standard_services.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Letterwell"));

    MainWindow window;
    registerStandardServices();
    app::main(window);
    window.show();

    const int exitCode = QGuiApplication::exec();

    // Every preference was written when it changed; only a write from the last moments may still
    // be pending. After that the process ends at once, without waiting for network requests or
    // tearing down the interface.
    PlatformServices::preferences().flush();
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(exitCode);
}
