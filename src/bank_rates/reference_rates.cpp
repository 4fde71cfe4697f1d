/*
 * Reads the bank's daily euro file into one rate: shekels for one dollar on the file's day. The
 * XML is walked once, keeping the time of the first Cube that has one and the USD and ILS rates of
 * the Cubes directly inside it. The texts are then checked by plainPositiveNumber and
 * pastOrPresentDay, divided, held to a fixed band, and rounded as typed text would be.
 */
#include "bank_rates/reference_rates.h"

#include "frame/qt_text.h"
#include "numeric/numeric_text.h"

#include <QXmlStreamReader>

#include <cmath>

namespace {

// The band, in shekels for one dollar, that the quotient must lie within.
constexpr double kLowestRate = 0.1;
constexpr double kHighestRate = 100;

// Digits with at most one '.' between digits: the form the bank writes, and nothing a looser
// reading could turn into a different number.
std::optional<double> plainPositiveNumber(const QString& text) {
    bool point = false;
    bool digitBefore = false;
    bool digitAfter = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('.') && !point && digitBefore)
            point = true;
        else if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            (point ? digitAfter : digitBefore) = true;
        else
            return std::nullopt;
    }
    if (!digitBefore || (point && !digitAfter))
        return std::nullopt;
    try {
        // Reached only with digits and at most one point; a NumericError or a value of zero gives
        // nothing.
        const double value = numeric::ReadNumber(toCoreText(text));
        if (value > 0)
            return value;
    } catch (const numeric::NumericError&) {
    }
    return std::nullopt;
}

std::optional<QDate> pastOrPresentDay(const QString& text, QDate today) {
    const QDate day = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    // A day after today is refused along with any text not of ten characters or not a real day.
    if (text.size() != 10 || !day.isValid() || day > today)
        return std::nullopt;
    return day;
}

} // namespace

std::optional<ReferenceRate> ReadReferenceRates(const QByteArray& answer, QDate today) {
    QXmlStreamReader xml(answer);
    // Counts open elements: 1 while inside the root.
    int depth = 0;
    int dayDepth = 0; // depth of the dated Cube while inside it, else 0
    bool dayRead = false;
    QString day;
    QString dollars;
    QString shekels;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            // Entities are how XML is made to grow or to reach for other files; the bank's file
            // has none.
            return std::nullopt;
        case QXmlStreamReader::StartElement: {
            ++depth;
            // Only the root's local name is compared.
            if (depth == 1 && xml.name() != QLatin1String("Envelope"))
                return std::nullopt;
            if (xml.name() != QLatin1String("Cube"))
                break;
            const QXmlStreamAttributes attributes = xml.attributes();
            // Only the first dated Cube is taken: a later one neither replaces day nor sets
            // dayDepth again.
            if (!dayRead && attributes.hasAttribute(QLatin1String("time"))) {
                dayRead = true;
                dayDepth = depth;
                day = attributes.value(QLatin1String("time")).toString();
            } else if (dayDepth > 0 && depth == dayDepth + 1) {
                const auto currency = attributes.value(QLatin1String("currency"));
                if (currency == QLatin1String("USD"))
                    dollars = attributes.value(QLatin1String("rate")).toString();
                else if (currency == QLatin1String("ILS"))
                    shekels = attributes.value(QLatin1String("rate")).toString();
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            // Leaving the dated Cube sets dayDepth back to 0, so no Cube after it is taken as a
            // rate.
            if (depth == dayDepth)
                dayDepth = 0;
            --depth;
            break;
        default:
            break;
        }
    }
    // A document cut short ends in an error too: the whole answer must have arrived.
    if (xml.hasError())
        return std::nullopt;

    // A missing time or rate attribute leaves its text empty, which these checks refuse.
    const std::optional<QDate> dated = pastOrPresentDay(day, today);
    const std::optional<double> perDollar = plainPositiveNumber(dollars);
    const std::optional<double> perShekel = plainPositiveNumber(shekels);
    if (!dated || !perDollar || !perShekel)
        return std::nullopt;
    // ILS 4.0 and USD 1.08 for one euro give 4.0 / 1.08 ≈ 3.7037 shekels for one dollar.
    const double quotient = *perShekel / *perDollar;
    if (!std::isfinite(quotient) || quotient < kLowestRate || quotient > kHighestRate)
        return std::nullopt;
    // Rounded as AsTypedRate does, so the rate in use is the one its shown text gives back.
    const float rate = numeric::TextToSingle(numeric::SingleText(static_cast<float>(quotient)));
    return ReferenceRate{rate, *dated};
}
