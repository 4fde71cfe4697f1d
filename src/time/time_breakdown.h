#pragma once

// Number-to-time: a count of seconds typed by the user, broken down into one sentence.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace timecore {

// The entry of the seconds box rounded to a whole number, halves away from zero. Nothing when it
// cannot be converted: empty, not a number, below 1, or beyond the Integer32 range once rounded.
std::optional<std::int32_t> SecondsFromEntry(std::u16string_view entry);

// "1 year, 1 month, 1 day." for 31536000: every unit with a count, largest first, the last one
// closing the sentence. A total below 1 gives the empty text.
std::u16string BreakDown(std::int32_t total);

} // namespace timecore
