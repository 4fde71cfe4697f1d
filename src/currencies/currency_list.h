#pragma once

// The currencies the program converts against the new shekel: those the Bank of Israel publishes a
// representative rate of every business day, in the order it lists them. Each is named as both
// banks name it, by its ISO 4217 code. Plain C++, so that the readers and the rate's files share
// one list without Qt.

#include <optional>
#include <span>
#include <string_view>

struct Currency {
    // The ISO 4217 code: "USD", the Bank of Israel's series RER_USD_ILS.
    std::string_view code;
    // The sign written before the code in the window's texts ("$USD", "€EUR"); empty for a
    // currency whose sign would not read as one before its code.
    std::u16string_view sign;
    // Whether the European Central Bank's reference rates include it: they do not for every one.
    bool publishedByEcb;
    // Shekels for one unit: any rate outside this band is not a rate of this world's currency. The
    // band is wide enough for every rate since 2000 and a good way beyond.
    double lowestRate;
    double highestRate;
};

// Every currency, the US dollar first: it is the default, and the one CC.ini keeps.
std::span<const Currency> Currencies();
const Currency& UsDollar();
// The currency of code, exactly as written ("EUR"), or nothing.
std::optional<Currency> CurrencyOf(std::string_view code);
// Whether rate, a float as the program keeps every rate, lies within currency's band, whose ends
// are taken as floats too: a rate kept at an end of the band reads back as inside it. No NaN or
// infinity lies within a band.
bool WithinBand(const Currency& currency, float rate);
