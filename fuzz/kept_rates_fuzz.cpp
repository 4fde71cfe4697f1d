// The kept rates' file: any bytes are refused or read, and read only when they are exactly what
// writing what was read gives; what is read, with the days of a span answered joined to it, is
// written as a file that reads back.

#include "fetched_rates/kept_rates_format.h"
#include "fuzz/fuzz_input.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // After every day of the seeds and of the week answered below.
    const QDate today(2026, 12, 14);
    std::optional<KeptRates> kept = ReadKeptRates(bytes, today);
    if (!kept)
        return 0;
    fuzz::Require(KeptRatesBytes(*kept) == bytes, "a file read is what writing it back gives");
    // A week of November 2026 answered with one rate, wherever it falls among the spans kept.
    const QDate monday(2026, 11, 30);
    Keep(*kept, "USD", {monday, monday.addDays(6), {{3.7f, monday.addDays(2)}}});
    const std::optional<KeptRates> joined = ReadKeptRates(KeptRatesBytes(*kept), today);
    fuzz::Require(joined.has_value(), "rates kept with an answer joined read back");
    const std::vector<SpanRates> week = KeptWithin(*joined, "USD", monday, monday.addDays(6));
    fuzz::Require(week.size() == 1 && week[0].from == monday && week[0].to == monday.addDays(6) &&
                      week[0].series.size() == 1 && week[0].series[0].rate == 3.7f,
                  "the answer's week is kept whole, with its one rate");
    return 0;
}
