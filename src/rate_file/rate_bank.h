#pragma once

// The banks whose rates of new shekels for one US dollar the program can fetch.

enum class RateBank {
    // The representative rate, published each business day in Israel: the default.
    BankOfIsrael,
    // The euro reference rates, from which shekels per dollar is ILS ÷ USD.
    EuropeanCentralBank,
};
