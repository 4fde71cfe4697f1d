#pragma once

// The texts of the time window's error boxes. Each starts with "Error!" and a blank line; line
// breaks are CR LF.

#include <string>
#include <string_view>

namespace timecore {

// The message of error errNum, 0 to 8. Errors 0 to 6 report the amount of row errNum, whose text
// is amount, as out of that row's range; 7 is an unusable seconds entry; 8 is nothing to add up.
std::u16string ErrsMessage(int errNum, std::u16string_view amount);

// The ticked amounts add up to more seconds than the window can count.
std::u16string TotalTooBigMessage();

} // namespace timecore
