#include "fetched_rates/kept_rates.h"

#include "program_files/program_place.h"
#include "rate_file/native_file.h"
#include "rate_file/rate_path.h"

#include <cstdio>
#include <cstdlib>

namespace {

struct Loaded {
    KeptRates kept;
    // Whether the file may be replaced: it is missing, or was read (or set aside).
    bool replaceable;
};

Loaded load(const std::string& path) {
    // One byte past the limit tells a file too large from one just at it.
    const native_file::FileStart start = native_file::ReadStart(path, kLargestKeptRates + 1);
    switch (start.state) {
    case native_file::FileStart::State::Missing:
        return {{}, true};
    case native_file::FileStart::State::Unreadable:
    case native_file::FileStart::State::Others:
        return {{}, false};
    case native_file::FileStart::State::Read:
        break;
    }
    std::optional<KeptRates> kept;
    if (start.whole)
        kept = ReadKeptRates(start.bytes, QDate::currentDate());
    if (kept)
        return {std::move(*kept), true};
    // Days to come: kept under a clock that was ahead, or read under one that is behind. Neither
    // taken nor replaced, so that a clock set right finds them again.
    if (start.whole && ReadKeptRates(start.bytes, QDate(9999, 12, 31)))
        return {{}, false};
    // Kept as it was for whoever wants to see what went wrong, and out of the way of the next
    // file, which is built anew.
    std::rename(path.c_str(), (path + ".bad").c_str());
    return {{}, true};
}

} // namespace

std::string KeptRatesFolder(const char* xdgCacheHome, const char* home) {
    return currency::UserFolder(xdgCacheHome, home, ".cache", "converter");
}

std::string UserKeptRatesFolder() {
    return KeptRatesFolder(std::getenv("XDG_CACHE_HOME"), std::getenv("HOME"));
}

std::string KeptRatesPath(const std::string& folder, RateBank bank) {
    return program_files::JoinPath(folder, bank == RateBank::BankOfIsrael ? "boi-rates.txt"
                                                                          : "ecb-rates.txt");
}

KeptRates LoadKeptRates(const std::string& folder, RateBank bank) {
    return load(KeptRatesPath(folder, bank)).kept;
}

void KeepFetched(const std::string& folder, RateBank bank, std::string_view code,
                 const SpanRates& answered, KeptRates& kept) {
    const std::string path = KeptRatesPath(folder, bank);
    const Loaded loaded = load(path);
    Join(kept, loaded.kept);
    Keep(kept, code, answered);
    if (loaded.replaceable)
        native_file::Replace(path, KeptRatesBytes(kept));
}
