#include "letterwell_host.h"

#include "main.h"
#include "main_window.h"
#include "platform/platform_services.h"
#include "platform/preferences_store.h"

#include <cstdio>
#include <cstdlib>

void startLetterwell(MainWindow &window, PlatformServices &services)
{
    app::main(window, services);
    window.show();
}

void finishLetterwell(int exitCode, PlatformServices &services)
{
    services.preferences().flush();
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(exitCode);
}
