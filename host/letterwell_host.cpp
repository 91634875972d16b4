#include "letterwell_host.h"

#include "main.h"
#include "main_window.h"
#include "platform/platform_services.h"
#include "platform/preferences_store.h"
#include "platform/standard_services.h"

#include <cstdio>
#include <cstdlib>

void startLetterwell(MainWindow &window)
{
    registerStandardServices();
    app::main(window);
    window.show();
}

void finishLetterwell(int exitCode)
{
    PlatformServices::preferences().flush();
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(exitCode);
}
