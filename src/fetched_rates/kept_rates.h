#pragma once

// The rates the program has fetched, kept in the user's cache folder, one file per bank
// (kept_rates_format.h gives its form), so that Rate History need not ask again for what a bank
// has already answered and can show it without a connection. Keeping is a help, never a need: a
// file that cannot be read or written leaves the program working as it would without it. A file
// is believed and replaced as CC.ini is (rate_file/native_file.h): another user's file, or a link
// of another user's on the way to it, is neither read nor replaced; a file is written whole beside
// the old one and renamed into its place, so that two programs keeping rates at once never leave a
// torn file. Paths are the system's own bytes.

#include "fetched_rates/kept_rates_format.h"
#include "rate_file/rate_bank.h"

#include <string>
#include <string_view>

// The folder for the program's kept rates: "converter" in XDG_CACHE_HOME when it is an absolute
// path, else in .cache in the home folder. Each value is the variable as the environment gives it,
// or nullptr when it is not set.
std::string KeptRatesFolder(const char* xdgCacheHome, const char* home);
// The folder for the running program, from its environment.
std::string UserKeptRatesFolder();
// bank's file in folder: boi-rates.txt, ecb-rates.txt.
std::string KeptRatesPath(const std::string& folder, RateBank bank);

// What is kept of bank's rates in folder: nothing when there is no file, or it is not believed or
// cannot be read. A file that is not one the program writes (damaged, foreign, larger than
// kLargestKeptRates) is set aside beside it, its name ending ".bad" (in the place of any older
// one), and nothing of it is taken. A file the program wrote that holds days after today (the clock
// was ahead then, or is behind now) is neither taken nor replaced.
KeptRates LoadKeptRates(const std::string& folder, RateBank bank);

// Adds a bank's answer for the currency of code to kept, the rates the session holds, with what
// folder's file holds now, read again since another copy of the program may have kept rates since,
// and writes the whole file. kept holds them for the session even when the file cannot be written.
void KeepFetched(const std::string& folder, RateBank bank, std::string_view code,
                 const SpanRates& answered, KeptRates& kept);
