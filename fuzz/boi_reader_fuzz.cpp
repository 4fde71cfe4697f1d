// The Bank of Israel's answer, CSV that comes from outside over the network: any bytes, read for
// any currency, either are refused or give rates inside that currency's band, of days that have
// come, each once and in ascending order; read for the dollar, a later day reads the answer the
// same way; the same answer with CRLF line ends, with its
// line ends doubled or with two more at its end reads the same; what is taken is refused once its
// header loses the OBS_VALUE column or names another column OBS_VALUE a second time; and a rate
// whose OBS_VALUE is emptied is the one day less.

#include "bank_rates/boi_reader.h"

#include "fuzz/fuzz_input.h"
#include "fuzz/rate_series.h"

#include <QByteArray>
#include <QDate>
#include <QList>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

const QDate kToday(2026, 12, 12);

void requireSame(const QByteArray& answer, const RateSeries& series, const char* property) {
    const RateReading read = ReadBoiRates(answer, kToday, UsDollar());
    fuzz::Require(read.series && fuzz::SameSeries(*read.series, series), property);
}

// In an answer without quotes, each line is a record and each comma ends a field. The header's
// column of name, or -1.
qsizetype columnOf(const QList<QByteArray>& header, const char* name) {
    return header.indexOf(QByteArray(name));
}

// A quote-free answer with one more column named OBS_VALUE in place of one the reader does not
// use, or nothing when there is none such.
std::optional<QByteArray> valueNamedTwice(QList<QByteArray> lines) {
    QList<QByteArray> header = lines.front().split(',');
    for (QByteArray& name : header) {
        if (name != "SERIES_CODE" && name != "UNIT_MULT" && name != "TIME_PERIOD" &&
            name != "OBS_VALUE") {
            name = "OBS_VALUE";
            lines.front() = header.join(',');
            return lines.join('\n');
        }
    }
    return std::nullopt;
}

// The quote-free answer's first record of the series with its OBS_VALUE emptied, and the day of
// that record; nothing when no record of the series is there.
std::optional<std::pair<QByteArray, QDate>> firstValueEmptied(QList<QByteArray> lines) {
    const QList<QByteArray> header = lines.front().split(',');
    const qsizetype series = columnOf(header, "SERIES_CODE");
    const qsizetype period = columnOf(header, "TIME_PERIOD");
    const qsizetype value = columnOf(header, "OBS_VALUE");
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QList<QByteArray> fields = lines[i].split(',');
        if (fields.size() != header.size() || fields[series] != "RER_USD_ILS")
            continue;
        fields[value].clear();
        const QDate day = QDate::fromString(QString::fromLatin1(fields[period]), Qt::ISODate);
        lines[i] = fields.join(',');
        return std::pair{lines.join('\n'), day};
    }
    return std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray answer(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    fuzz::RequireEveryCurrency(
        [&](const Currency& currency) { return ReadBoiRates(answer, kToday, currency); }, kToday);
    const RateReading read = ReadBoiRates(answer, kToday, UsDollar());
    if (!read.series)
        return 0;
    const RateSeries& series = *read.series;

    const RateReading later = ReadBoiRates(answer, kToday.addDays(1), UsDollar());
    fuzz::Require(later.series && fuzz::SameSeries(*later.series, series),
                  "a later day reads the answer the same way");

    if (!answer.contains('\r'))
        requireSame(QByteArray(answer).replace("\n", "\r\n"), series,
                    "CRLF line ends read as LF ones");
    requireSame(answer + "\n\n", series, "empty lines at the end are left out");

    const qsizetype header = answer.indexOf('\n');
    QByteArray unnamed = answer;
    const qsizetype column =
        unnamed.left(header < 0 ? unnamed.size() : header).indexOf("OBS_VALUE");
    if (column >= 0 && unnamed.count("OBS_VALUE") == 1) {
        unnamed.replace(column, 3, "XXX");
        fuzz::Require(!ReadBoiRates(unnamed, kToday, UsDollar()).series,
                      "an answer without an OBS_VALUE column is refused");
    }

    // Quotes could hold line ends and commas; without them the lines are the records.
    if (answer.contains('"') || answer.contains('\r'))
        return 0;
    requireSame(QByteArray(answer).replace("\n", "\n\n"), series,
                "empty lines between records are left out");
    // The header is the first line here: no empty line before it, nor a byte order mark.
    if (answer.startsWith('\n') || answer.startsWith("\xEF\xBB\xBF"))
        return 0;
    const QList<QByteArray> lines = answer.split('\n');
    if (const std::optional<QByteArray> twice = valueNamedTwice(lines))
        fuzz::Require(!ReadBoiRates(*twice, kToday, UsDollar()).series,
                      "a header naming a column twice is refused");
    if (const auto emptied = firstValueEmptied(lines)) {
        RateSeries fewer;
        std::ranges::copy_if(series, std::back_inserter(fewer), [&](const ReferenceRate& rate) {
            return rate.day != emptied->second;
        });
        const RateReading without = ReadBoiRates(emptied->first, kToday, UsDollar());
        fuzz::Require(fewer.empty() ? !without.series
                                    : without.series && fuzz::SameSeries(*without.series, fewer),
                      "an empty OBS_VALUE is no rate that day, and only that");
    }
    return 0;
}
