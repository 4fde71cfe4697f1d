/*
 * Builds the time window's error texts from fixed English strings under one heading. Error 7 and
 * error 8 each have their own sentence; any other errNum indexes kTimeUnits, so the sentence names
 * that row's rowCaption with its first letter lowered and that row's limit. An errNum outside 0 to
 * 6, negatives included once cast to size_t, makes at() throw std::out_of_range.
 */
#include "time/time_messages.h"

#include "numeric/numeric_text.h"
#include "time/time_units.h"

#include <cstddef>

namespace timecore {

namespace {

constexpr std::u16string_view kHeading = u"Error!\r\n\r\n";

// Lowers by code-point arithmetic, so text is expected to start with an ASCII capital: "Years"
// becomes "years".
std::u16string LowerFirst(std::u16string_view text) {
    std::u16string lower(text);
    lower[0] = static_cast<char16_t>(lower[0] - u'A' + u'a');
    return lower;
}

} // namespace

std::u16string ErrsMessage(int errNum, std::u16string_view amount) {
    std::u16string message(kHeading);
    if (errNum == 7)
        return message +
               u"You have to enter a value to convert\r\nor the value you have entered is invalid";
    if (errNum == 8)
        return message + u"You must select the fields you want to convert";

    const TimeUnit& unit = kTimeUnits.at(static_cast<std::size_t>(errNum));
    message += u"The number ";
    message += amount;
    message += u" is too big/small.The maximum nuber of ";
    message += LowerFirst(unit.rowCaption);
    message += u" is ";
    message += numeric::IntegerText(unit.limit);
    message += u".\r\nThe minimum is 1";
    return message;
}

std::u16string TotalTooBigMessage() {
    return std::u16string(kHeading) + u"The total is too big to convert.";
}

} // namespace timecore
