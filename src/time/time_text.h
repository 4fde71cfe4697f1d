#pragma once

// The time window's texts that are put together from counts and amounts, in the user's language:
// the number-to-time sentence, the error boxes, and the units' names.

#include <QString>

#include <cstddef>
#include <cstdint>

// "1 year, 1 month, 1 day." for 31536000: every unit with a count, largest first, and the
// sentence closed. A total below 1 gives the empty text.
QString BreakdownSentence(std::int32_t total);

// A count of a unit, as the sentence writes it: "2 years" for unit 0, the year, and count 2.
QString CountText(std::size_t unit, std::int32_t count);

// The message of error errNum, 0 to 8, starting with "Error!" and a blank line; line breaks are
// CR LF. Errors 0 to 6 report amount, the text of row errNum, as out of that row's range; 7 is an
// unusable seconds entry; 8 is nothing to add up.
QString ErrsMessage(int errNum, const QString& amount);

// The ticked amounts add up to more seconds than the window can count.
QString TotalTooBigMessage();

// The caption of a unit's row, "Years", and the unit as a sentence names it, "years".
QString UnitCaption(std::size_t unit);
QString UnitName(std::size_t unit);
