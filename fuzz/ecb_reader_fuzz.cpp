// The European Central Bank's answer, a document that comes from outside over the network: any
// bytes, read for any currency, either are refused or give rates inside that currency's band, of
// days that have come, each once and in ascending order; read for the dollar, a later day reads
// the answer the same way; and what is taken is refused once a document type is put before its
// root, or once it is cut short before its last '>'.

#include "bank_rates/ecb_reader.h"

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
    fuzz::RequireEveryCurrency(
        [&](const Currency& currency) { return ReadEcbRates(answer, kToday, currency); }, kToday);
    const RateReading read = ReadEcbRates(answer, kToday, UsDollar());
    if (!read.series)
        return 0;

    const RateReading later = ReadEcbRates(answer, kToday.addDays(1), UsDollar());
    fuzz::Require(later.series && fuzz::SameSeries(*later.series, *read.series),
                  "a later day reads the answer the same way");

    // The document type goes where one may stand: after the XML declaration, if any.
    const qsizetype declared = answer.startsWith("<?xml") ? answer.indexOf("?>") + 2 : 0;
    QByteArray typed = answer;
    typed.insert(declared, "<!DOCTYPE Envelope>");
    fuzz::Require(!ReadEcbRates(typed, kToday, UsDollar()).series,
                  "a document with a DTD is refused");

    const QByteArray cut = answer.left(answer.lastIndexOf('>'));
    fuzz::Require(!ReadEcbRates(cut, kToday, UsDollar()).series, "a document cut short is refused");
    return 0;
}
