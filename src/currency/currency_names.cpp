/*
 * Holds each currency's English texts, marked for translation with QT_TRANSLATE_NOOP but stored
 * untranslated, and translates one of them on each call, so the language loaded at that moment
 * applies. Every public function finds the currency's row through namesOf by its ISO code and
 * picks one field. For the two direction texts it picks one of a pair, chosen by index. The
 * context each function passes, CurrencyNames or Form3, must be the context its field is marked
 * with in the table; otherwise no translation is found and the English text comes back.
 */
#include "currency/currency_names.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// One row per currency. Qt finds a translation by context and English source text together, so
// rewording an English text here detaches it from every existing translation of it until the
// translation files are updated.
struct Names {
    // Compared exactly with Currency::code. The rows hold the same fourteen codes as the currency
    // list, in the same order, though lookup does not depend on that order.
    std::string_view code;
    // The menu item text, marked in context CurrencyNames, the context CurrencyName translates it
    // with.
    const char* name;
    // The currency as written after an amount: its sign before the code, or the code alone for
    // each currency whose sign in the currency list is empty, such as CHF or JOD.
    const char* mark;
    // By currency::Direction: to shekels, then from them.
    const char* captions[2];
    // The same two directions written out in words for screen readers, ordered like captions and
    // translated in context Form3.
    const char* spoken[2];
    const char* rateQuestion;
    const char* unit;
};

// Whole texts for each currency, not a name put into a sentence: the languages inflect the
// names, and write some signs where English writes a code.
// clang-format off
constexpr std::array kNames{
    Names{"USD",
     QT_TRANSLATE_NOOP("CurrencyNames", "US dollar (USD)"),
     QT_TRANSLATE_NOOP("CurrencyNames", "$USD"),
     {QT_TRANSLATE_NOOP("Form3", "$USD to ₪Nis"),
      QT_TRANSLATE_NOOP("Form3", "₪Nis to $USD")},
     {QT_TRANSLATE_NOOP("Form3", "US dollars to new shekels"),
      QT_TRANSLATE_NOOP("Form3", "New shekels to US dollars")},
     QT_TRANSLATE_NOOP("Form3", "Asks for a new rate, in new shekels for one US dollar"),
     QT_TRANSLATE_NOOP("CurrencyNames", "in new shekels for one US dollar")},
    Names{"EUR",
     QT_TRANSLATE_NOOP("CurrencyNames", "Euro (EUR)"),
     QT_TRANSLATE_NOOP("CurrencyNames", "€EUR"),
     {QT_TRANSLATE_NOOP("Form3", "€EUR to ₪Nis"),
      QT_TRANSLATE_NOOP("Form3", "₪Nis to €EUR")},
     {QT_TRANSLATE_NOOP("Form3", "Euros to new shekels"),
      QT_TRANSLATE_NOOP("Form3", "New shekels to euros")},
     QT_TRANSLATE_NOOP("Form3", "Asks for a new rate, in new shekels for one euro"),
     QT_TRANSLATE_NOOP("CurrencyNames", "in new shekels for one euro")},
    Names{"GBP",
     QT_TRANSLATE_NOOP("CurrencyNames", "Pound sterling (GBP)"),
     QT_TRANSLATE_NOOP("CurrencyNames", "£GBP"),
     {QT_TRANSLATE_NOOP("Form3", "£GBP to ₪Nis"),
      QT_TRANSLATE_NOOP("Form3", "₪Nis to £GBP")},
     {QT_TRANSLATE_NOOP("Form3", "Pounds sterling to new shekels"),
      QT_TRANSLATE_NOOP("Form3", "New shekels to pounds sterling")},
     QT_TRANSLATE_NOOP("Form3", "Asks for a new rate, in new shekels for one pound sterling"),
     QT_TRANSLATE_NOOP("CurrencyNames", "in new shekels for one pound sterling")},
    Names{"JPY",
     QT_TRANSLATE_NOOP("CurrencyNames", "Japanese yen (JPY)"),
     QT_TRANSLATE_NOOP("CurrencyNames", "¥JPY"),
     {QT_TRANSLATE_NOOP("Form3", "¥JPY to ₪Nis"),
      QT_TRANSLATE_NOOP("Form3", "₪Nis to ¥JPY")},
     {QT_TRANSLATE_NOOP("Form3", "Japanese yen to new shekels"),
      QT_TRANSLATE_NOOP("Form3", "New shekels to Japanese yen")},
     QT_TRANSLATE_NOOP("Form3", "Asks for a new rate, in new shekels for one Japanese yen"),
     QT_TRANSLATE_NOOP("CurrencyNames", "in new shekels for one Japanese yen")},
    Names{"CHF",
     QT_TRANSLATE_NOOP("CurrencyNames", "Swiss franc (CHF)"),
     QT_TRANSLATE_NOOP("CurrencyNames", "CHF"),
     {QT_TRANSLATE_NOOP("Form3", "CHF to ₪Nis"),
      QT_TRANSLATE_NOOP("Form3", "₪Nis to CHF")},
     {QT_TRANSLATE_NOOP("Form3", "Swiss francs to new shekels"),
      QT_TRANSLATE_NOOP("Form3", "New shekels to Swiss francs")},
     QT_TRANSLATE_NOOP("Form3", "Asks for a new rate, in new shekels for one Swiss franc"),
     QT_TRANSLATE_NOOP("CurrencyNames", "in new shekels for one Swiss franc")},
    Names{"AUD",
     QT_TRANSLATE_NOOP("CurrencyNames", "Australian dollar (AUD)"),
     QT_TRANSLATE_NOOP("CurrencyNames", "$AUD"),
     {QT_TRANSLATE_NOOP("Form3", "$AUD to ₪Nis"),
      QT_TRANSLATE_NOOP("Form3", "₪Nis to $AUD")},
     {QT_TRANSLATE_NOOP("Form3", "Australian dollars to new shekels"),
      QT_TRANSLATE_NOOP("Form3", "New shekels to Australian dollars")},
     QT_TRANSLATE_NOOP("Form3", "Asks for a new rate, in new shekels for one Australian dollar"),
     QT_TRANSLATE_NOOP("CurrencyNames", "in new shekels for one Australian dollar")},
    Names{"CAD",
     QT_TRANSLATE_NOOP("CurrencyNames", "Canadian dollar (CAD)"),
     QT_TRANSLATE_NOOP("CurrencyNames", "$CAD"),
     {QT_TRANSLATE_NOOP("Form3", "$CAD to ₪Nis"),
      QT_TRANSLATE_NOOP("Form3", "₪Nis to $CAD")},
     {QT_TRANSLATE_NOOP("Form3", "Canadian dollars to new shekels"),
      QT_TRANSLATE_NOOP("Form3", "New shekels to Canadian dollars")},
     QT_TRANSLATE_NOOP("Form3", "Asks for a new rate, in new shekels for one Canadian dollar"),
     QT_TRANSLATE_NOOP("CurrencyNames", "in new shekels for one Canadian dollar")},
    Names{"DKK",
     QT_TRANSLATE_NOOP("CurrencyNames", "Danish krone (DKK)"),
     QT_TRANSLATE_NOOP("CurrencyNames", "DKK"),
     {QT_TRANSLATE_NOOP("Form3", "DKK to ₪Nis"),
      QT_TRANSLATE_NOOP("Form3", "₪Nis to DKK")},
     {QT_TRANSLATE_NOOP("Form3", "Danish kroner to new shekels"),
      QT_TRANSLATE_NOOP("Form3", "New shekels to Danish kroner")},
     QT_TRANSLATE_NOOP("Form3", "Asks for a new rate, in new shekels for one Danish krone"),
     QT_TRANSLATE_NOOP("CurrencyNames", "in new shekels for one Danish krone")},
    Names{"NOK",
     QT_TRANSLATE_NOOP("CurrencyNames", "Norwegian krone (NOK)"),
     QT_TRANSLATE_NOOP("CurrencyNames", "NOK"),
     {QT_TRANSLATE_NOOP("Form3", "NOK to ₪Nis"),
      QT_TRANSLATE_NOOP("Form3", "₪Nis to NOK")},
     {QT_TRANSLATE_NOOP("Form3", "Norwegian kroner to new shekels"),
      QT_TRANSLATE_NOOP("Form3", "New shekels to Norwegian kroner")},
     QT_TRANSLATE_NOOP("Form3", "Asks for a new rate, in new shekels for one Norwegian krone"),
     QT_TRANSLATE_NOOP("CurrencyNames", "in new shekels for one Norwegian krone")},
    Names{"SEK",
     QT_TRANSLATE_NOOP("CurrencyNames", "Swedish krona (SEK)"),
     QT_TRANSLATE_NOOP("CurrencyNames", "SEK"),
     {QT_TRANSLATE_NOOP("Form3", "SEK to ₪Nis"),
      QT_TRANSLATE_NOOP("Form3", "₪Nis to SEK")},
     {QT_TRANSLATE_NOOP("Form3", "Swedish kronor to new shekels"),
      QT_TRANSLATE_NOOP("Form3", "New shekels to Swedish kronor")},
     QT_TRANSLATE_NOOP("Form3", "Asks for a new rate, in new shekels for one Swedish krona"),
     QT_TRANSLATE_NOOP("CurrencyNames", "in new shekels for one Swedish krona")},
    Names{"ZAR",
     QT_TRANSLATE_NOOP("CurrencyNames", "South African rand (ZAR)"),
     QT_TRANSLATE_NOOP("CurrencyNames", "ZAR"),
     {QT_TRANSLATE_NOOP("Form3", "ZAR to ₪Nis"),
      QT_TRANSLATE_NOOP("Form3", "₪Nis to ZAR")},
     {QT_TRANSLATE_NOOP("Form3", "South African rand to new shekels"),
      QT_TRANSLATE_NOOP("Form3", "New shekels to South African rand")},
     QT_TRANSLATE_NOOP("Form3", "Asks for a new rate, in new shekels for one South African rand"),
     QT_TRANSLATE_NOOP("CurrencyNames", "in new shekels for one South African rand")},
    Names{"JOD",
     QT_TRANSLATE_NOOP("CurrencyNames", "Jordanian dinar (JOD)"),
     QT_TRANSLATE_NOOP("CurrencyNames", "JOD"),
     {QT_TRANSLATE_NOOP("Form3", "JOD to ₪Nis"),
      QT_TRANSLATE_NOOP("Form3", "₪Nis to JOD")},
     {QT_TRANSLATE_NOOP("Form3", "Jordanian dinars to new shekels"),
      QT_TRANSLATE_NOOP("Form3", "New shekels to Jordanian dinars")},
     QT_TRANSLATE_NOOP("Form3", "Asks for a new rate, in new shekels for one Jordanian dinar"),
     QT_TRANSLATE_NOOP("CurrencyNames", "in new shekels for one Jordanian dinar")},
    Names{"EGP",
     QT_TRANSLATE_NOOP("CurrencyNames", "Egyptian pound (EGP)"),
     QT_TRANSLATE_NOOP("CurrencyNames", "EGP"),
     {QT_TRANSLATE_NOOP("Form3", "EGP to ₪Nis"),
      QT_TRANSLATE_NOOP("Form3", "₪Nis to EGP")},
     {QT_TRANSLATE_NOOP("Form3", "Egyptian pounds to new shekels"),
      QT_TRANSLATE_NOOP("Form3", "New shekels to Egyptian pounds")},
     QT_TRANSLATE_NOOP("Form3", "Asks for a new rate, in new shekels for one Egyptian pound"),
     QT_TRANSLATE_NOOP("CurrencyNames", "in new shekels for one Egyptian pound")},
    Names{"LBP",
     QT_TRANSLATE_NOOP("CurrencyNames", "Lebanese pound (LBP)"),
     QT_TRANSLATE_NOOP("CurrencyNames", "LBP"),
     {QT_TRANSLATE_NOOP("Form3", "LBP to ₪Nis"),
      QT_TRANSLATE_NOOP("Form3", "₪Nis to LBP")},
     {QT_TRANSLATE_NOOP("Form3", "Lebanese pounds to new shekels"),
      QT_TRANSLATE_NOOP("Form3", "New shekels to Lebanese pounds")},
     QT_TRANSLATE_NOOP("Form3", "Asks for a new rate, in new shekels for one Lebanese pound"),
     QT_TRANSLATE_NOOP("CurrencyNames", "in new shekels for one Lebanese pound")},
};
// clang-format on

const Names& namesOf(const Currency& currency) {
    // std::ranges::find compares each row's code with currency.code through the projection
    // &Names::code and returns kNames.end() when none matches. A currency without a row is then
    // named as the first row, the US dollar: a Currency with code "XYZ" would get "US dollar
    // (USD)" rather than an error or an empty text.
    const auto found = std::ranges::find(kNames, currency.code, &Names::code);
    return found == kNames.end() ? kNames.front() : *found;
}

// Looks the text up in the translators loaded at the time of the call, so a language switch shows
// at the next call. With no matching translation, Qt returns the English text itself.
QString translated(const char* context, const char* text) {
    return QCoreApplication::translate(context, text);
}

// Picks the slot of captions and spoken: DollarsToShekels gives 0 and every other direction gives
// 1, matching the order of each pair in the table, to shekels first.
int index(currency::Direction direction) {
    return direction == currency::Direction::DollarsToShekels ? 0 : 1;
}

} // namespace

// Translated in context CurrencyNames, where the name field is marked.
QString CurrencyName(const Currency& currency) {
    return translated("CurrencyNames", namesOf(currency).name);
}

QString CurrencyMark(const Currency& currency) {
    return translated("CurrencyNames", namesOf(currency).mark);
}

// For the euro and the direction other than DollarsToShekels, index gives 1, so captions[1], "₪Nis
// to €EUR", is translated in context Form3.
QString DirectionCaption(const Currency& currency, currency::Direction direction) {
    return translated("Form3", namesOf(currency).captions[index(direction)]);
}

// index chooses the same slot as DirectionCaption, so a button's spoken form and its caption
// describe one direction.
QString DirectionName(const Currency& currency, currency::Direction direction) {
    return translated("Form3", namesOf(currency).spoken[index(direction)]);
}

// Context Form3, the one rateQuestion is marked with.
QString RateQuestionDescription(const Currency& currency) {
    return translated("Form3", namesOf(currency).rateQuestion);
}

// Translated in CurrencyNames, unlike the three Form3 texts above it, matching the context the
// unit field is marked with.
QString RateUnitText(const Currency& currency) {
    return translated("CurrencyNames", namesOf(currency).unit);
}
