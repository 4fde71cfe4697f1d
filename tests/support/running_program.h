#pragma once

// The program as main() runs it, with scripted prompts: a window switcher showing the temperature
// window. The currency window keeps its rate beside the program, so the program starts without a
// rate file, answers the rate prompt with 4.21 when it comes, and leaves no file behind.

#include "app/window_switcher.h"
#include "fake_prompts.h"
#include "modal_watchdog.h"

#include <QString>

class RunningProgram {
public:
    RunningProgram();
    ~RunningProgram();

    // CC.ini beside the test program, where the currency window looks for it.
    static QString rateFile();

    FakePrompts prompts;
    ModalWatchdog watchdog;
    WindowSwitcher switcher{prompts};
};
