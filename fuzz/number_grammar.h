#pragma once

// A second reading of the grammar of typed numbers, built differently from the core's scanner
// (split at the exponent letter, then counted, rather than scanned left to right), so that the
// fuzzers can hold the two against each other.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace fuzz {

inline bool IsAsciiDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

inline bool IsSign(char16_t c) {
    return c == u'+' || c == u'-';
}

// Whether the whole of text is one number: an optional sign, digits holding at most one '.' and
// at least one digit, then optionally 'E' or 'e', an optional sign and at least one digit.
inline bool IsNumber(std::u16string_view text) {
    const std::size_t exponentAt = text.find_first_of(u"eE");
    std::u16string_view mantissa = text.substr(0, exponentAt);
    if (!mantissa.empty() && IsSign(mantissa.front()))
        mantissa.remove_prefix(1);
    const auto points = std::count(mantissa.begin(), mantissa.end(), u'.');
    const auto digits = std::count_if(mantissa.begin(), mantissa.end(), IsAsciiDigit);
    if (points > 1 || digits == 0 || static_cast<std::size_t>(points + digits) != mantissa.size())
        return false;
    if (exponentAt == std::u16string_view::npos)
        return true;
    std::u16string_view exponent = text.substr(exponentAt + 1);
    if (!exponent.empty() && IsSign(exponent.front()))
        exponent.remove_prefix(1);
    return !exponent.empty() && std::all_of(exponent.begin(), exponent.end(), IsAsciiDigit);
}

// The text a strict reading takes as one number: the whole text less the blanks around it, or
// nothing when that is not a number.
inline std::string StrictNumberText(std::u16string_view text) {
    const std::size_t first = text.find_first_not_of(u" \t");
    if (first == std::u16string_view::npos)
        return {};
    const std::u16string_view trimmed =
        text.substr(first, text.find_last_not_of(u" \t") - first + 1);
    return IsNumber(trimmed) ? std::string(trimmed.begin(), trimmed.end()) : std::string();
}

// The number a lenient reading takes: blanks removed everywhere, then the longest start that is a
// number, or nothing. A number holds at most one '.', one exponent letter and two signs, which
// bounds the starts worth trying.
inline std::string LenientNumberText(std::u16string_view text) {
    std::u16string packed;
    for (const char16_t c : text)
        if (c != u' ' && c != u'\t' && c != u'\n')
            packed.push_back(c);

    std::size_t end = 0;
    int points = 0;
    int letters = 0;
    int signs = 0;
    for (; end < packed.size(); ++end) {
        const char16_t c = packed[end];
        points += c == u'.';
        letters += c == u'e' || c == u'E';
        signs += IsSign(c);
        if (!(IsAsciiDigit(c) || c == u'.' || c == u'e' || c == u'E' || IsSign(c)) || points > 1 ||
            letters > 1 || signs > 2)
            break;
    }
    for (; end > 0; --end) {
        const std::u16string_view start(packed.data(), end);
        if (IsNumber(start))
            return std::string(start.begin(), start.end());
    }
    return {};
}

} // namespace fuzz
