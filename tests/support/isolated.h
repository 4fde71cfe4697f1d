#pragma once

// A text set inside Unicode's left-to-right isolate (LRI ... PDI), as right-to-left translations
// set their numbers, so that a sign or a separator stays where the number puts it.

#include <QString>

inline QString isolated(const QString& text) {
    return QChar(0x2066) + text + QChar(0x2069);
}
