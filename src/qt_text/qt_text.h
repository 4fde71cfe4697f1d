#pragma once

// The numeric core speaks std::u16string; the windows speak QString. Both are UTF-16, so the
// conversion is a copy of the code units.

#include <QString>

#include <string>
#include <string_view>

inline std::u16string toCoreText(const QString& text) {
    return text.toStdU16String();
}

inline QString toQtText(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}
