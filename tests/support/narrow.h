#pragma once

// UTF-16 texts as ASCII for GoogleTest's messages and comparisons. Characters beyond ASCII are
// written as \uXXXX, so two texts narrow alike only when they are alike.

#include <cstdio>
#include <string>
#include <string_view>

inline std::string Narrow(std::u16string_view text) {
    std::string narrow;
    for (const char16_t c : text) {
        if (c < 0x80) {
            narrow += static_cast<char>(c);
            continue;
        }
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(c));
        narrow += escape;
    }
    return narrow;
}
