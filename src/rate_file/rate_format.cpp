#include "rate_file/rate_format.h"

#include "numeric/numeric_text.h"

#include <cmath>

namespace currency {

float ReadRate(std::u16string_view text) {
    double value = 0;
    try {
        value = numeric::ReadNumber(text);
    } catch (const numeric::NumericError&) {
        return 0.0f;
    }
    // Beyond the float range the nearest float is infinite.
    const auto rate = static_cast<float>(value);
    return std::isfinite(rate) ? rate : 0.0f;
}

std::string RateFileBytes(float rate) {
    std::string bytes;
    // SingleText writes only ASCII digits, '.', '-', 'E' and '+'.
    for (const char16_t c : numeric::SingleText(rate))
        bytes.push_back(static_cast<char>(c));
    bytes.push_back('|');
    return bytes;
}

float RateFromFile(std::string_view bytes) {
    std::string_view line = bytes.substr(0, bytes.find_first_of("\r\n"));
    if (!line.empty())
        line.remove_suffix(1);
    // Byte for character: anything beyond ASCII only ends the number, as it would in any text.
    const std::u16string text(line.begin(), line.end());
    return ReadRate(text);
}

} // namespace currency
