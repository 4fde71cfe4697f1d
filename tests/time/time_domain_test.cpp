// Every count of seconds that the nine-character entry can hold without an exponent, broken down
// and added back up: the round trip gives the count again, and every unit but the years stays
// below the next larger one. Plain counts, no text, so that the billion cases take seconds.

#include "time/time_breakdown.h"
#include "time/time_sum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <thread>
#include <vector>

namespace {

using timecore::kTimeUnits;
using timecore::kUnitCount;

constexpr std::int32_t kLargestEntry = 999'999'999;

// The first count in [first, last] that fails the round trip or a unit's range, or 0.
std::int32_t firstFailure(std::int32_t first, std::int32_t last) {
    for (std::int32_t total = first; total <= last; ++total) {
        const timecore::UnitCounts counts = timecore::CountUnits(total);
        std::array<std::optional<double>, kUnitCount> amounts;
        for (std::size_t i = 0; i < kUnitCount; ++i) {
            const std::int32_t ceiling =
                i == 0 ? kLargestEntry : kTimeUnits[i - 1].seconds / kTimeUnits[i].seconds;
            if (counts[i] < 0 || counts[i] >= ceiling)
                return total;
            // A person ticks the units the breakdown names, and only those.
            if (counts[i] > 0)
                amounts[i] = counts[i];
        }
        if (timecore::AddUpAmounts(amounts) != total)
            return total;
    }
    return 0;
}

TEST(TimeDomain, EveryNineDigitCountBreaksDownAndAddsBackUp) {
    const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
    const std::int32_t share = kLargestEntry / static_cast<std::int32_t>(workers) + 1;
    std::vector<std::int32_t> failures(workers, 0);
    std::vector<std::thread> threads;
    for (unsigned w = 0; w < workers; ++w) {
        const std::int32_t first = 1 + static_cast<std::int32_t>(w) * share;
        const std::int32_t last = std::min(kLargestEntry, first + share - 1);
        threads.emplace_back(
            [&failures, w, first, last] { failures[w] = firstFailure(first, last); });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (const std::int32_t failure : failures)
        EXPECT_EQ(failure, 0) << "the count " << failure << " does not come back whole";
}

} // namespace
