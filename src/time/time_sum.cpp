/*
 * Checks each typed amount against its row's range and adds the ticked amounts up into seconds.
 */
#include "time/time_sum.h"

#include "numeric/numeric_text.h"

namespace timecore {

bool AmountOutOfRange(std::size_t row, std::u16string_view text) {
    if (text.empty())
        return false;
    try {
        const double amount = numeric::ReadNumber(text);
        // Both ends count as in range: for the years row 32 passes and 33 fails, while 0 and
        // negatives fail everywhere.
        return amount > kTimeUnits.at(row).limit || amount < 1;
    } catch (const numeric::NumericError&) {
        return true; // too large for a double is certainly above the limit
    }
}

std::int32_t AddUpAmounts(const std::array<std::optional<double>, kUnitCount>& amounts) {
    std::int32_t total = 0;
    for (std::size_t i = 0; i < kUnitCount; ++i) {
        // The amount times its unit's seconds is added to the running total before conversion, so
        // the throw comes at the first row that takes the total out of range.
        if (amounts[i])
            total = numeric::ToInteger32(total + *amounts[i] * kTimeUnits[i].seconds);
    }
    return total;
}

RowSum SumRows(const std::array<RowAmount, kUnitCount>& rows) {
    std::int32_t total = 0;
    try {
        std::array<std::optional<double>, kUnitCount> amounts;
        for (std::size_t i = 0; i < kUnitCount; ++i) {
            if (rows[i].ticked)
                amounts[i] = numeric::ReadNumber(rows[i].text);
        }
        total = AddUpAmounts(amounts);
    } catch (const numeric::NumericError&) {
        // Any NumericError, from reading a ticked text or from adding, ends up reported as TooBig.
        return {SumStatus::TooBig, 0};
    }
    // Besides nothing ticked, amounts that round away give 0 here, such as 0.5 in the seconds row
    // alone.
    if (total == 0)
        return {SumStatus::NothingToConvert, 0};
    return {SumStatus::Converted, total};
}

} // namespace timecore
