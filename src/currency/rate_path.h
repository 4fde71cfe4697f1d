#pragma once

// Where CC.ini lies in a folder.

#include <string>
#include <string_view>

namespace currency {

// directory comes without a trailing separator except at a root ("C:\", "/"), which already ends
// in one: C:\ gives C:\CC.ini, C:\Tools gives C:\Tools\CC.ini, / gives /CC.ini.
std::u16string JoinRatePath(std::u16string_view directory, char16_t separator);

} // namespace currency
