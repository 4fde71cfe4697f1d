#include "currencies/currency_list.h"

#include <array>

namespace {

// The dollar's band is the one the program has always kept. The others lie from about a tenth of
// the lowest rate since 2000 to about ten times the highest; the Lebanese pound's from before its
// fall to well after it.
constexpr std::array kCurrencies{
    Currency{"USD", u"$", true, 0.1, 100},     Currency{"EUR", u"\u20AC", true, 0.3, 60},
    Currency{"GBP", u"\u00A3", true, 0.4, 80}, Currency{"JPY", u"\u00A5", true, 0.002, 0.5},
    Currency{"CHF", u"", true, 0.25, 45},      Currency{"AUD", u"$", true, 0.2, 35},
    Currency{"CAD", u"$", true, 0.2, 40},      Currency{"DKK", u"", true, 0.05, 9},
    Currency{"NOK", u"", true, 0.03, 8},       Currency{"SEK", u"", true, 0.03, 7},
    Currency{"ZAR", u"", true, 0.015, 8},      Currency{"JOD", u"", false, 0.5, 70},
    Currency{"EGP", u"", false, 0.005, 12},    Currency{"LBP", u"", false, 0.000002, 0.03},
};

} // namespace

std::span<const Currency> Currencies() {
    return kCurrencies;
}

const Currency& UsDollar() {
    return kCurrencies.front();
}

bool WithinBand(const Currency& currency, float rate) {
    return rate >= static_cast<float>(currency.lowestRate) &&
           rate <= static_cast<float>(currency.highestRate);
}

std::optional<Currency> CurrencyOf(std::string_view code) {
    for (const Currency& currency : kCurrencies)
        if (currency.code == code)
            return currency;
    return std::nullopt;
}
