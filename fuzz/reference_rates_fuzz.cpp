// The bank's answer, the one document that comes from outside over the network: any bytes either
// are refused or give a rate inside the sane band, of a day that has come; a later day reads the
// answer the same way; and what is taken is refused once a document type is put before its root, or
// once it is cut short before its last '>'.

#include "bank_rates/reference_rates.h"

#include "fuzz/fuzz_input.h"

#include <QByteArray>
#include <QDate>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

const QDate kToday(2026, 12, 12);

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray answer(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<ReferenceRate> read = ReadReferenceRates(answer, kToday);
    if (!read)
        return 0;

    fuzz::Require(std::isfinite(read->rate) && read->rate >= 0.1f && read->rate <= 100.0f,
                  "a rate taken lies between 0.1 and 100 shekels per dollar");
    fuzz::Require(read->day.isValid() && read->day <= kToday, "a rate taken is of a day that came");

    const std::optional<ReferenceRate> later = ReadReferenceRates(answer, kToday.addDays(1));
    fuzz::Require(later && later->rate == read->rate && later->day == read->day,
                  "a later day reads the answer the same way");

    // The document type goes where one may stand: after the XML declaration, if any.
    const qsizetype declared = answer.startsWith("<?xml") ? answer.indexOf("?>") + 2 : 0;
    QByteArray typed = answer;
    typed.insert(declared, "<!DOCTYPE Envelope>");
    fuzz::Require(!ReadReferenceRates(typed, kToday), "a document with a DTD is refused");

    const QByteArray cut = answer.left(answer.lastIndexOf('>'));
    fuzz::Require(!ReadReferenceRates(cut, kToday), "a document cut short is refused");
    return 0;
}
