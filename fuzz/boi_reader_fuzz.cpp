// The Bank of Israel's answer, CSV that comes from outside over the network: any bytes either are
// refused or give rates inside the sane band, of days that have come, each once and in ascending
// order; a later day reads the answer the same way; the same answer with CRLF line ends reads the
// same; and what is taken is refused once its header loses the OBS_VALUE column.

#include "bank_rates/boi_reader.h"

#include "fuzz/fuzz_input.h"
#include "fuzz/rate_series.h"

#include <QByteArray>
#include <QDate>

#include <cstddef>
#include <cstdint>

namespace {

const QDate kToday(2026, 12, 12);

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray answer(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const RateReading read = ReadBoiRates(answer, kToday);
    if (!read.series)
        return 0;
    fuzz::RequireSeries(*read.series, kToday);

    const RateReading later = ReadBoiRates(answer, kToday.addDays(1));
    fuzz::Require(later.series && fuzz::SameSeries(*later.series, *read.series),
                  "a later day reads the answer the same way");

    if (!answer.contains('\r')) {
        const RateReading crlf = ReadBoiRates(QByteArray(answer).replace("\n", "\r\n"), kToday);
        fuzz::Require(crlf.series && fuzz::SameSeries(*crlf.series, *read.series),
                      "CRLF line ends read as LF ones");
    }

    const qsizetype header = answer.indexOf('\n');
    QByteArray unnamed = answer;
    const qsizetype column =
        unnamed.left(header < 0 ? unnamed.size() : header).indexOf("OBS_VALUE");
    if (column >= 0 && unnamed.count("OBS_VALUE") == 1) {
        unnamed.replace(column, 3, "XXX");
        fuzz::Require(!ReadBoiRates(unnamed, kToday).series,
                      "an answer without an OBS_VALUE column is refused");
    }
    return 0;
}
