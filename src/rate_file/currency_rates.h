#pragma once

// The rates of the currencies other than the US dollar, whose rate CC.ini keeps: one file beside
// CC.ini, rates.txt, one line for each currency that has a rate, its fields parted by single
// spaces: the code, the rate as SingleText writes it, and where it came from, "typed" or the bank
// ("boi", "ecb") followed by the day of its rate:
//
//     EUR 4.0783 boi 2026-12-11
//     CHF 4.1 typed
//
// A line of any other shape, of a currency the program does not know or of the dollar, of a day
// that does not exist, is before 2000 or after today, or a rate not written as SingleText writes
// it, is left out; the others still hold, the first line of a currency standing. A bank's rate
// outside the currency's band (currencies/currency_list.h) is no bank's: it is read as typed. The
// file is read and written as CC.ini is: only a file or link of the user's or root's is believed,
// and it is replaced whole. Paths are the system's own bytes.

#include "rate_file/rate_bank.h"

#include <QDate>

#include <map>
#include <optional>
#include <string>
#include <string_view>

struct CurrencyRate {
    // Shekels for one unit of the currency.
    float rate;
    // The bank it was fetched from, and the day of its rate; nothing when the user typed it.
    std::optional<RateBank> bank;
    QDate day;
};

// By the currency's code.
using CurrencyRates = std::map<std::string, CurrencyRate, std::less<>>;

// The rates file beside the CC.ini at ratePath.
std::string CurrencyRatesPathBeside(const std::string& ratePath);

// Nothing kept when there is no file, it cannot be read or it is not believed.
CurrencyRates ReadCurrencyRates(const std::string& path, QDate today = QDate::currentDate());
// Puts rate in the file as code's, the other currencies' lines kept as they are read now.
// False when the file could not be written, and when a file is there that cannot be read or is
// not believed: its lines would be lost.
bool WriteCurrencyRate(const std::string& path, std::string_view code, const CurrencyRate& rate);
