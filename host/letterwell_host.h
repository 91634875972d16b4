#pragma once

class MainWindow;
class PlatformServices;

// Runs the application's start routine in the window with the platform services (registered in
// the order the application relies on: version query, path service, preferences store, link
// opener) and shows the window. `services` must outlive the window.
void startLetterwell(MainWindow &window, PlatformServices &services);

// Ends the process at once with exitCode once the event loop has returned: a pending preference
// write is completed, network requests under way are dropped, and nothing else is torn down.
[[noreturn]] void finishLetterwell(int exitCode, PlatformServices &services);
