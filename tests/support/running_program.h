#pragma once

// The program as main() runs it, with scripted prompts: a window switcher showing the temperature
// window, in English unless another language is asked for. The currency window keeps its rate
// beside the program, so the program starts without a rate file, answers the rate prompt with 4.21
// when it comes, and leaves no file behind.

#include "app/window_switcher.h"
#include "fake_prompts.h"
#include "modal_watchdog.h"

#include <QLocale>
#include <QString>

#include <memory>

class QMainWindow;

class RunningProgram {
public:
    explicit RunningProgram(const QLocale& language = QLocale(QLocale::English));
    ~RunningProgram();

    // CC.ini beside the test program, where the currency window looks for it.
    static QString rateFile();

    // Switches to the window and waits, without failing, until it is active; null when the switch
    // left no window. The temperature window is taken as up already, as the program starts on it,
    // so this is no way back to it.
    QMainWindow* show(WindowId id);

    // The direction runIn sets is the whole application's, so the next program would open in it.
    // Put back to Qt::LayoutDirectionAuto last, once the windows are gone.
    struct DirectionReset {
        ~DirectionReset();
    } directionReset;

    FakePrompts prompts;
    ModalWatchdog watchdog;
    WindowSwitcher switcher{prompts};
};

// A way the window tests read the program: a language and the layout direction its windows take.
struct Reading {
    // Ends the names of the test rows read this way.
    const char* rowSuffix;
    QLocale::Language language;
    // Qt::LayoutDirectionAuto leaves the direction to the translation, as the program does.
    Qt::LayoutDirection direction;

    bool rightToLeft() const {
        return direction == Qt::RightToLeft || language == QLocale::Hebrew ||
               language == QLocale::Arabic;
    }
};

// English as written; English turned right to left, whose longer captions try the mirrored
// windows harder than Hebrew's; Hebrew and Arabic, turned right to left by their translations;
// and Russian, whose captions are the longest.
inline constexpr Reading kEnglish{"", QLocale::English, Qt::LeftToRight};
inline constexpr Reading kMirroredEnglish{", right to left", QLocale::English, Qt::RightToLeft};
inline constexpr Reading kHebrew{", Hebrew", QLocale::Hebrew, Qt::LayoutDirectionAuto};
inline constexpr Reading kArabic{", Arabic", QLocale::Arabic, Qt::LayoutDirectionAuto};
inline constexpr Reading kRussian{", Russian", QLocale::Russian, Qt::LayoutDirectionAuto};
inline constexpr Reading kReadings[] = {kEnglish, kMirroredEnglish, kHebrew, kArabic, kRussian};

// Runs the program read this way.
std::unique_ptr<RunningProgram> runIn(const Reading& reading);
