#pragma once

// The rates the program has fetched and keeps, one bank's to a file, and the file's bytes. A
// published rate never changes, so a span of days once asked for and answered need not be asked
// for again; the days of such a span without a rate (a weekend, a holiday) are known to have none.
// Read strictly: only the bytes the program itself writes are taken. Qt Core's days and plain
// code, so that it is tested and fuzzed without windows or files.
//
// The form, one line each, every line ending in "\n", fields parted by one space:
//   converter-kept-rates 1
//   span USD 2026-09-02 2026-12-11
//   rate USD 2026-09-02 3.687
//   ...
// The currencies in ascending order of code; of each, its spans in ascending order of day, none
// touching or overlapping another, each followed by the rates of its days in ascending order of
// day, each day once. A rate is the shortest text that reads back as the same float, and lies
// within its currency's band.

#include "bank_rates/rate_reading.h"

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Rates since 2000 of every currency the program knows take about 3 MiB; a larger file is no file
// the program wrote.
constexpr std::size_t kLargestKeptRates = 8 * 1024 * 1024;

// Each currency's spans by its ISO 4217 code: each span's rates lie within it.
using KeptRates = std::map<std::string, std::vector<SpanRates>, std::less<>>;

std::string KeptRatesBytes(const KeptRates& kept);
// Nothing unless bytes are exactly those KeptRatesBytes gives of some rates, of currencies the
// program knows, each within its band, and no span reaches past today: what is kept of days to
// come was kept under a clock that was wrong.
std::optional<KeptRates> ReadKeptRates(std::string_view bytes, QDate today);

// Adds a bank's answer for the currency of code to kept: the rates of the days it asked for take
// the place of any kept, and its span joins those it touches or overlaps.
void Keep(KeptRates& kept, std::string_view code, const SpanRates& answered);

// Adds what other keeps to kept, each currency's spans joined where they touch or overlap; within
// other's spans, other's rates stand and no others, as an answer's do in Keep(). Linear in the
// spans and rates of both, however many there are.
void Join(KeptRates& kept, const KeptRates& other);

// What is kept of the currency of code from day from to day to: the spans that reach into those
// days, each cut to them, with its rates there. A span without a rate stays: its days had none.
std::vector<SpanRates> KeptWithin(const KeptRates& kept, std::string_view code, QDate from,
                                  QDate to);
