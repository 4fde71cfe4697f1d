#pragma once

// The bytes of CC.ini and the rate they give back. The file holds SingleText(Rate) followed by
// "|", one byte per character, with no line end; reading ignores whatever ends the first line.

#include <string>
#include <string_view>

namespace currency {

// ReadNumber of text, kept as a Single. A value no Single can hold gives 0, as a text that holds
// no number does: the rate it stood for is no more usable than none.
float ReadRate(std::u16string_view text);

// The whole content of CC.ini for rate: "4.21|" for 4.21.
std::string RateFileBytes(float rate);

// The rate held in the content of CC.ini: its first line, up to the first CR or LF or the end,
// less that line's last character whatever it is, read by ReadRate. "3.8|" and "3.8|\r\n" give
// 3.8, "3.8" alone gives 3.
float RateFromFile(std::string_view bytes);

} // namespace currency
