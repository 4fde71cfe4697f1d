/*
 * Tests keys by their code and text by each character. KeepTypeable and FilterText share keepOnly
 * and differ only in the test they pass: FilterText drops '-' and keeps '\b', while
 * TypeableCharacter does the reverse.
 */
#include "controls/entry_rules.h"

#include <algorithm>
#include <iterator>

namespace entry {

namespace {

bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

template <typename Keep> std::u16string keepOnly(std::u16string_view text, Keep keep) {
    std::u16string result;
    std::copy_if(text.begin(), text.end(), std::back_inserter(result), keep);
    return result;
}

} // namespace

// Digit keys are taken as ranges of ten codes: 48 to 57 on the main keyboard, 96 to 105 on the
// keypad. A code of 0, which text_lock gives any key it does not map, matches no case and is
// refused.
bool KeyAllowed(int keyCode) {
    if (keyCode >= kDigitKey0 && keyCode <= kDigitKey0 + 9)
        return true;
    if (keyCode >= kKeypadDigitKey0 && keyCode <= kKeypadDigitKey0 + 9)
        return true;
    switch (keyCode) {
    case kSpaceKey:
    case kBackspaceKey:
    case kDeleteKey:
    case kPeriodKey:
    case kKeypadPointKey:
    case kKeypadMinusKey:
    case kMinusKey:
        return true;
    default:
        return false;
    }
}

bool TypeableCharacter(char16_t c) {
    return isDigit(c) || c == u' ' || c == u'.' || c == u'-';
}

bool AllTypeable(std::u16string_view text) {
    return std::all_of(text.begin(), text.end(), TypeableCharacter);
}

std::u16string KeepTypeable(std::u16string_view text) {
    return keepOnly(text, TypeableCharacter);
}

std::u16string FilterText(std::u16string_view text) {
    return keepOnly(text,
                    [](char16_t c) { return isDigit(c) || c == u' ' || c == u'\b' || c == u'.'; });
}

} // namespace entry
