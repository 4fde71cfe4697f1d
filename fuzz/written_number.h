#pragma once

// Reads back the shape of a number text that the core wrote, so that the fuzzers can check its
// form and how many digits it carries.

#include "fuzz/fuzz_input.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace fuzz {

struct WrittenNumber {
    bool negative = false;
    std::string_view whole;    // digits before the '.' (or the mantissa's digit in E form)
    bool point = false;        // a '.' was written
    std::string_view fraction; // digits after the '.'
    bool exponentForm = false;
    int exponent = 0; // the value after 'E', sign included
};

inline bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Splits text of the form -?digits(.digits)?(E[+-]digits)?, failing on anything else.
inline WrittenNumber SplitWritten(std::string_view text) {
    WrittenNumber written;
    if (!text.empty() && text.front() == '-') {
        written.negative = true;
        text.remove_prefix(1);
    }
    const std::size_t e = text.find('E');
    if (e != std::string_view::npos) {
        written.exponentForm = true;
        const std::string_view exponent = text.substr(e + 1);
        Require(exponent.size() >= 3 && (exponent[0] == '+' || exponent[0] == '-') &&
                    AllDigits(exponent.substr(1)),
                "an exponent is a sign and at least two digits");
        for (const char c : exponent.substr(1))
            written.exponent = written.exponent * 10 + (c - '0');
        if (exponent[0] == '-')
            written.exponent = -written.exponent;
        text = text.substr(0, e);
    }
    const std::size_t point = text.find('.');
    written.whole = text.substr(0, point);
    if (point != std::string_view::npos) {
        written.point = true;
        written.fraction = text.substr(point + 1);
    }
    Require(AllDigits(written.whole) && AllDigits(written.fraction),
            "a written number holds digits around one '.'");
    return written;
}

// The power of ten of the leading significant digit; the number must have one.
inline int LeadingExponent(const WrittenNumber& written) {
    const std::size_t firstWhole = written.whole.find_first_not_of('0');
    if (firstWhole != std::string_view::npos)
        return written.exponent + static_cast<int>(written.whole.size() - firstWhole) - 1;
    const std::size_t firstFraction = written.fraction.find_first_not_of('0');
    Require(firstFraction != std::string_view::npos, "the number has a significant digit");
    return written.exponent - static_cast<int>(firstFraction) - 1;
}

} // namespace fuzz
