#pragma once

class MainWindow;

// Registers the platform services in the order the application relies on (version query, path
// service, preferences store, link opener), runs the application's start routine in the window
// and shows it.
void startLetterwell(MainWindow &window);

// Ends the process at once with exitCode once the event loop has returned: a pending preference
// write is completed, network requests under way are dropped, and nothing else is torn down.
[[noreturn]] void finishLetterwell(int exitCode);
