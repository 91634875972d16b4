#include "letterwell_host.h"
#include "main_window.h"

#include <QGuiApplication>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Letterwell"));

    MainWindow window;
    startLetterwell(window);
    finishLetterwell(QGuiApplication::exec());
}
