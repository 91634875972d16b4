#include "letterwell_host.h"
#include "main.h"
#include "main_window.h"

#include <QGuiApplication>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Letterwell"));

    app::chooseRenderer(); // Qt Quick settles on a renderer with its first window
    MainWindow window;
    startLetterwell(window);
    finishLetterwell(QGuiApplication::exec());
}
