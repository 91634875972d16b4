#include "letterwell_host.h"
#include "main_window.h"
#include "platform/platform_services.h"
#include "platform/standard_services.h"

#include <QGuiApplication>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Letterwell"));

    PlatformServices services = standardServices();
    MainWindow window;
    runLetterwell(window, services);
}
