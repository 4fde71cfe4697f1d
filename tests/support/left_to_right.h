#pragma once

// A text set left to right inside a right-to-left sentence, as the Hebrew and Arabic translations
// set their numbers: a left-to-right embedding (LRE ... PDF) between right-to-left marks, so that
// a sign or a separator stays where the number puts it.

#include <QString>

inline QString leftToRight(const QString& text) {
    return QStringLiteral(u"\u200F\u202A") + text + QStringLiteral(u"\u202C\u200F");
}
