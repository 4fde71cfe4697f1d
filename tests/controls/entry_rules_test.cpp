/*
 * Checks the entry rules on their own, without a widget. KeyAllowed decides which key codes may
 * reach the field. KeepTypeable keeps what typing allows, digits, space, point and minus, and
 * AllTypeable is true only when nothing would be dropped. FilterText is the rule for text written
 * directly: it keeps digits, space, point and the backspace character, but drops minus.
 */
#include "controls/entry_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The edges of every run of allowed codes, and the keys next to them that must stay out.
TEST(KeyAllowed, LetsOnlyNumberKeysThrough) {
    struct Case {
        int code;
        bool allowed;
        const char* key;
    };
    // Allowed codes, as the cases show: 8, 32, 46, 48 to 57, 96 to 105, 109, 110, 189 and 190.
    // Each run is checked at its ends and at its neighbours.
    const Case cases[] = {
        {8, true, "Backspace"},    {9, false, "Tab"},        {16, false, "Shift"},
        {17, false, "Ctrl"},       {32, true, "Space"},      {37, false, "Left arrow"},
        {45, false, "Insert"},     {46, true, "Delete"},     {47, false, "Help"},
        {48, true, "0"},           {57, true, "9"},          {58, false, "after 9"},
        {65, false, "A"},          {95, false, "Sleep"},     {96, true, "keypad 0"},
        {105, true, "keypad 9"},   {106, false, "keypad *"}, {107, false, "keypad +"},
        {108, false, "separator"}, {109, true, "keypad -"},  {110, true, "keypad ."},
        {111, false, "keypad /"},  {187, false, "= and +"},  {188, false, "comma"},
        {189, true, "minus"},      {190, true, "period"},    {191, false, "slash"},
        {0, false, "no key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(entry::KeyAllowed(c.code), c.allowed);
    }
}

// Typing lets the minus sign in; the Text property keeps the backspace character instead.
TEST(EntryText, TypingAndTheTextPropertyKeepDifferentCharacters) {
    struct Case {
        const char* what;
        std::u16string text;
        std::u16string typeable;
        std::u16string filtered;
    };
    // Both rules drop letters, commas, plus, tab, exponents and anything beyond ASCII, such as a
    // full-width digit. Example: "-12a.5 " keeps its minus when typed ("-12.5 ") but loses it when
    // filtered ("12.5 ").
    const Case cases[] = {
        {"empty", u"", u"", u""},
        {"letter and minus", u"-12a.5 ", u"-12.5 ", u"12.5 "},
        {"backspace character", u"1\b2", u"12", u"1\b2"},
        {"other number characters", u"1,5e3+\t", u"153", u"153"},
        {"beyond ASCII", u"\uFF11\u00B0", u"", u""},
        {"all allowed", u"0123456789 .-", u"0123456789 .-", u"0123456789 ."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(entry::KeepTypeable(c.text), c.typeable);
        // AllTypeable agrees with KeepTypeable: true exactly when keeping changes nothing.
        EXPECT_EQ(entry::AllTypeable(c.text), c.typeable == c.text);
        EXPECT_EQ(entry::FilterText(c.text), c.filtered);
    }
}

} // namespace
