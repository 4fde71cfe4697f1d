#include "bank_rates/boi_reader.h"

#include "bank_rates/reader_parts.h"

#include <QStringList>

#include <cmath>

namespace {

const QLatin1String kSeries("RER_USD_ILS");
// A multiplier beyond this is not one the bank would give for the dollar.
constexpr int kLargestMultiplier = 6;

// The fields of one CSV line, or nothing when a quote is left open or stray.
std::optional<QStringList> fieldsOf(QStringView line) {
    QStringList fields;
    QString field;
    bool quoted = false;
    bool wasQuoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c != QLatin1Char('"'))
                field += c;
            else if (i + 1 < line.size() && line[i + 1] == QLatin1Char('"'))
                field += line[++i];
            else
                quoted = false;
        } else if (c == QLatin1Char(',')) {
            fields.append(std::exchange(field, QString()));
            wasQuoted = false;
        } else if (c == QLatin1Char('"') && field.isEmpty() && !wasQuoted) {
            quoted = wasQuoted = true;
        } else if (c == QLatin1Char('"') || wasQuoted) {
            return std::nullopt; // a quote inside a field, or text after a closing one
        } else {
            field += c;
        }
    }
    if (quoted)
        return std::nullopt;
    fields.append(field);
    return fields;
}

// The lines of the answer, each without its line end; a last line end ends the last line.
QStringList linesOf(const QByteArray& answer) {
    QString text = QString::fromUtf8(answer);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() > 1 && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

// OBS_VALUE shekels for 10^UNIT_MULT dollars, as shekels for one dollar; UNIT_MULT one digit.
std::optional<double> perDollar(const QString& value, const QString& multiplier) {
    const std::optional<double> shekels = reader_parts::PlainPositiveNumber(value);
    if (!shekels || multiplier.size() != 1 || multiplier[0] < QLatin1Char('0') ||
        multiplier[0] > QLatin1Char('0' + kLargestMultiplier))
        return std::nullopt;
    return *shekels / std::pow(10.0, multiplier[0].unicode() - '0');
}

} // namespace

RateReading ReadBoiRates(const QByteArray& answer, QDate today) {
    using Reason = RateRefusal::Reason;
    const QStringList lines = linesOf(answer);
    const std::optional<QStringList> header = fieldsOf(lines.front());
    if (!header)
        return RateReading::Refused(Reason::NotARateFile);
    const qsizetype series = header->indexOf(QLatin1String("SERIES_CODE"));
    const qsizetype multiplier = header->indexOf(QLatin1String("UNIT_MULT"));
    const qsizetype period = header->indexOf(QLatin1String("TIME_PERIOD"));
    const qsizetype value = header->indexOf(QLatin1String("OBS_VALUE"));
    if (series < 0 || multiplier < 0 || period < 0 || value < 0)
        return RateReading::Refused(Reason::NotARateFile);

    std::vector<std::pair<QDate, double>> perDay;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const std::optional<QStringList> fields = fieldsOf(lines[i]);
        if (!fields || fields->size() != header->size())
            return RateReading::Refused(Reason::NotARateFile);
        if ((*fields)[series] != kSeries)
            continue;
        const std::optional<QDate> day = reader_parts::IsoDay((*fields)[period]);
        const std::optional<double> rate = perDollar((*fields)[value], (*fields)[multiplier]);
        if (!day || !rate)
            return RateReading::Refused(Reason::NotARateFile);
        perDay.emplace_back(*day, *rate);
    }
    return reader_parts::SeriesOf(std::move(perDay), today);
}
