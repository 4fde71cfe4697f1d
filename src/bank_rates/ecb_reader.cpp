#include "bank_rates/ecb_reader.h"

#include "bank_rates/reader_parts.h"

#include <QSet>
#include <QXmlStreamReader>

namespace {

const QLatin1String kEnvelopeSpace("http://www.gesmes.org/xml/2002-08-01");
const QLatin1String kCubeSpace("http://www.ecb.int/vocabulary/2002-08-01/eurofxref");

// One dated Cube as read so far.
struct Day {
    QString time;
    // The rates of the currency asked for and of the shekel, units for one euro.
    QString units;
    QString shekels;
    QSet<QString> currencies;
};

// Where an element stands in the bank's document.
enum class Part { Envelope, EnvelopePart, Cubes, Day, Rate, Foreign };

// What may stand inside parent: the envelope holds its own elements and one Cube of days, each day
// a Cube of rates.
Part childOf(Part parent, QStringView space, QStringView name, bool dated) {
    const bool cube = space == kCubeSpace && name == QLatin1String("Cube");
    switch (parent) {
    case Part::Envelope:
        if (space == kEnvelopeSpace)
            return Part::EnvelopePart;
        return cube ? Part::Cubes : Part::Foreign;
    case Part::EnvelopePart:
        return space == kEnvelopeSpace ? Part::EnvelopePart : Part::Foreign;
    case Part::Cubes:
        return cube && dated ? Part::Day : Part::Foreign;
    case Part::Day:
        return cube ? Part::Rate : Part::Foreign;
    case Part::Rate:
    case Part::Foreign:
        break;
    }
    return Part::Foreign;
}

// Reads the answer's days as written, with the rates of code and of the shekel, or nothing when it
// is not the bank's document.
std::optional<std::vector<Day>> readDays(const QByteArray& answer, QLatin1String code) {
    QXmlStreamReader xml(answer);
    std::vector<Part> open;
    std::vector<Day> days;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            // Entities are how XML is made to grow or to reach for other files; the bank's file
            // has none.
            return std::nullopt;
        case QXmlStreamReader::StartElement: {
            const QXmlStreamAttributes attributes = xml.attributes();
            Part part = Part::Foreign;
            if (open.empty())
                part =
                    xml.namespaceUri() == kEnvelopeSpace && xml.name() == QLatin1String("Envelope")
                        ? Part::Envelope
                        : Part::Foreign;
            else
                part = childOf(open.back(), xml.namespaceUri(), xml.name(),
                               attributes.hasAttribute(QLatin1String("time")));
            if (part == Part::Foreign)
                return std::nullopt;
            open.push_back(part);
            if (part == Part::Day) {
                days.push_back({attributes.value(QLatin1String("time")).toString(), {}, {}, {}});
            } else if (part == Part::Rate) {
                Day& day = days.back();
                const QString currency = attributes.value(QLatin1String("currency")).toString();
                if (day.currencies.contains(currency))
                    return std::nullopt;
                day.currencies.insert(currency);
                const QString rate = attributes.value(QLatin1String("rate")).toString();
                if (currency == code)
                    day.units = rate;
                else if (currency == QLatin1String("ILS"))
                    day.shekels = rate;
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            open.pop_back();
            break;
        default:
            break;
        }
    }
    // A document cut short ends in an error too: the whole answer must have arrived.
    if (xml.hasError())
        return std::nullopt;
    return days;
}

} // namespace

RateReading ReadEcbRates(const QByteArray& answer, QDate today, const Currency& currency) {
    const QLatin1String code(currency.code.data(), static_cast<qsizetype>(currency.code.size()));
    // The bank's rates are of the euro: it is one euro for one euro.
    const bool euro = code == QLatin1String("EUR");
    const std::optional<std::vector<Day>> days = readDays(answer, code);
    if (!days)
        return RateReading::Refused(RateRefusal::Reason::NotARateFile);
    std::vector<std::pair<QDate, double>> perDay;
    for (const Day& day : *days) {
        const std::optional<QDate> dated = reader_parts::IsoDay(day.time);
        const std::optional<double> units =
            euro ? 1.0 : reader_parts::PlainPositiveNumber(day.units);
        const std::optional<double> perShekel = reader_parts::PlainPositiveNumber(day.shekels);
        if (!dated || !units || !perShekel)
            return RateReading::Refused(RateRefusal::Reason::NotARateFile);
        perDay.emplace_back(*dated, *perShekel / *units);
    }
    return reader_parts::SeriesOf(std::move(perDay), today, currency);
}
