// What the time window reads from its boxes: the seconds entry, the row check, and the sum of the
// rows, each held against the value the independent grammar and strtod find in the same text.

#include "fuzz/fuzz_input.h"
#include "fuzz/number_grammar.h"
#include "fuzz/time_calendar.h"
#include "time/time_breakdown.h"
#include "time/time_sum.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

// The lenient value of text, or nothing when it lies beyond the double range.
std::optional<double> LenientValue(std::u16string_view text) {
    const std::string number = fuzz::LenientNumberText(text);
    if (number.empty())
        return 0.0;
    errno = 0;
    const double value = std::strtod(number.c_str(), nullptr);
    if (errno == ERANGE && std::isinf(value))
        return std::nullopt;
    return value;
}

void CheckSecondsEntry(std::u16string_view text) {
    const std::optional<std::int32_t> seconds = timecore::SecondsFromEntry(text);
    const std::optional<double> value = LenientValue(text);
    if (text.empty() || !value || *value < 1) {
        fuzz::Require(!seconds, "an empty, huge or below-1 entry gives no seconds");
        return;
    }
    // Halves round away from zero, taken on fifteen significant digits: only near the top of the
    // range may the fifteen-digit form decide whether the count still fits.
    constexpr double kLargest = 2147483647.0;
    if (*value > kLargest + 0.75) {
        fuzz::Require(!seconds, "an entry beyond the Integer32 range gives no seconds");
        return;
    }
    if (*value < kLargest + 0.25) {
        fuzz::Require(seconds.has_value(), "an entry from 1 within range gives seconds");
        fuzz::Require(std::fabs(*seconds - *value) <= 0.5 + 1e-14 * *value,
                      "the seconds are the entry rounded to a whole number");
        if (*value - std::floor(*value) == 0.5)
            fuzz::Require(*seconds == std::floor(*value) + 1, "a half rounds away from zero");
    }
}

void CheckRowLimits(std::u16string_view text) {
    const std::optional<double> value = LenientValue(text);
    for (std::size_t row = 0; row < fuzz::kCalendar.size(); ++row) {
        const bool expected =
            !text.empty() && (!value || *value < 1 || *value > fuzz::kCalendar[row].rowLimit);
        fuzz::Require(timecore::AmountOutOfRange(row, text) == expected,
                      "a row's amount is out of range below 1 or above the row's limit");
    }
}

// rows: the amounts, ticked by the bits of mask. Each running total may be off the exact one by
// half a second per row added so far, so the bounds below allow for that.
void CheckSum(std::uint8_t mask, const std::array<std::u16string, fuzz::kCalendar.size()>& texts) {
    std::array<timecore::RowAmount, timecore::kUnitCount> rows;
    double exact = 0;
    double largestRunning = 0;
    int ticked = 0;
    bool finite = true;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        rows[row] = {((mask >> row) & 1) != 0, texts[row]};
        if (!rows[row].ticked)
            continue;
        ++ticked;
        const std::optional<double> value = LenientValue(texts[row]);
        finite = finite && value.has_value();
        if (value)
            exact += *value * fuzz::kCalendar[row].seconds;
        finite = finite && std::isfinite(exact);
        largestRunning = std::fmax(largestRunning, std::fabs(exact));
    }
    const double drift = 0.5 * ticked + 1e-9 * largestRunning;
    constexpr double kTooBig = 2147483647.5;

    const timecore::RowSum sum = timecore::SumRows(rows);
    switch (sum.status) {
    case timecore::SumStatus::TooBig:
        fuzz::Require(!finite || largestRunning >= kTooBig - drift,
                      "the sum is too big only when a running total leaves the Integer32 range");
        break;
    case timecore::SumStatus::NothingToConvert:
        fuzz::Require(finite && std::fabs(exact) <= drift, "nothing to convert means a sum near 0");
        break;
    case timecore::SumStatus::Converted:
        fuzz::Require(finite && sum.total != 0 && std::fabs(sum.total - exact) <= drift,
                      "a converted sum is the ticked amounts times their seconds");
        break;
    }
    if (finite && largestRunning < kTooBig - drift)
        fuzz::Require(sum.status != timecore::SumStatus::TooBig,
                      "a sum whose running totals stay in range is not too big");
}

} // namespace

// The first byte ticks the rows, the rest is the rows' texts separated by '|'; the whole text is
// also the seconds entry and each row's amount.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = fuzz::TextFromBytes(data, size);
    CheckSecondsEntry(text);
    CheckRowLimits(text);

    if (size == 0)
        return 0;
    const std::u16string rest = fuzz::TextFromBytes(data + 1, size - 1);
    std::array<std::u16string, fuzz::kCalendar.size()> texts;
    std::size_t start = 0;
    for (std::size_t row = 0; row < texts.size() && start <= rest.size(); ++row) {
        const std::size_t bar = std::min(rest.find(u'|', start), rest.size());
        texts[row] = rest.substr(start, bar - start);
        start = bar + 1;
    }
    CheckSum(data[0], texts);
    return 0;
}
