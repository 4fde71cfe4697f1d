#pragma once

// What the numeric-entry field lets in. Keys are judged by their Windows virtual-key codes, the
// codes the field was designed around; text is judged character by character. Typing and the
// Text property accept different characters: the keyboard lets a minus sign through, the
// property drops it but keeps the backspace character.

#include <string>
#include <string_view>

namespace entry {

// The virtual-key codes of the keys that may edit the field.
inline constexpr int kBackspaceKey = 8;
inline constexpr int kSpaceKey = 32;
inline constexpr int kDeleteKey = 46;
inline constexpr int kDigitKey0 = 48;
inline constexpr int kKeypadDigitKey0 = 96;
inline constexpr int kKeypadMinusKey = 109;
inline constexpr int kKeypadPointKey = 110;
inline constexpr int kMinusKey = 189;
inline constexpr int kPeriodKey = 190;

// Digits of either keyboard, space, backspace, delete, period or decimal point, and minus.
bool KeyAllowed(int keyCode);

// The characters those keys type: digits, space, '.' and '-'.
bool TypeableCharacter(char16_t c);
bool AllTypeable(std::u16string_view text);
// The text with every character that could not have been typed removed.
std::u16string KeepTypeable(std::u16string_view text);

// The characters the Text property keeps: digits, space, the backspace character and '.'.
std::u16string FilterText(std::u16string_view text);

} // namespace entry
