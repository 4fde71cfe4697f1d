#include "bank_rates/boi_reader.h"

#include "bank_rates/reader_parts.h"

#include <QSet>
#include <QStringList>

#include <cmath>

namespace {

// A multiplier beyond this is not one the bank would give for any currency.
constexpr int kLargestMultiplier = 6;

struct Record {
    // The line the record starts on, counted from 1.
    qsizetype line;
    QStringList fields;
};

// The records of the answer's text, read as RFC 4180 CSV (a quoted field may hold commas, line
// ends and "" for one quote; records end with CRLF or LF), empty lines left out; or, in badLine,
// the line where a quote is left open or stray.
struct Records {
    std::vector<Record> records;
    qsizetype badLine = 0;
};

Records recordsOf(QStringView text) {
    Records read;
    QStringList fields;
    QString field;
    bool quoted = false;
    bool wasQuoted = false;
    bool begun = false;
    qsizetype line = 1;
    qsizetype recordLine = 1;
    const auto endRecord = [&] {
        if (begun) {
            fields.append(std::exchange(field, QString()));
            read.records.push_back({recordLine, std::exchange(fields, QStringList())});
        }
        begun = wasQuoted = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c != QLatin1Char('"'))
                field += c;
            else if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"'))
                field += text[++i];
            else
                quoted = false;
            line += c == QLatin1Char('\n');
            continue;
        }
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            continue; // the LF that follows ends the record
        if (c == QLatin1Char('\n')) {
            endRecord();
            recordLine = ++line;
            continue;
        }
        begun = true;
        if (c == QLatin1Char(',')) {
            fields.append(std::exchange(field, QString()));
            wasQuoted = false;
        } else if (c == QLatin1Char('"') && field.isEmpty() && !wasQuoted) {
            quoted = wasQuoted = true;
        } else if (c == QLatin1Char('"') || wasQuoted) {
            read.badLine = line; // a quote inside a field, or text after a closing one
            return read;
        } else {
            field += c;
        }
    }
    if (quoted) {
        read.badLine = recordLine;
        return read;
    }
    endRecord();
    return read;
}

// OBS_VALUE shekels for 10^UNIT_MULT units, as shekels for one unit; UNIT_MULT one digit.
std::optional<double> perUnit(const QString& value, const QString& multiplier) {
    const std::optional<double> shekels = reader_parts::PlainPositiveNumber(value);
    if (!shekels || multiplier.size() != 1 || multiplier[0] < QLatin1Char('0') ||
        multiplier[0] > QLatin1Char('0' + kLargestMultiplier))
        return std::nullopt;
    return *shekels / std::pow(10.0, multiplier[0].unicode() - '0');
}

} // namespace

QString BoiSeries(const Currency& currency) {
    return QStringLiteral("RER_%1_ILS")
        .arg(QLatin1String(currency.code.data(), static_cast<qsizetype>(currency.code.size())));
}

RateReading ReadBoiRates(const QByteArray& answer, QDate today, const Currency& currency) {
    using Reason = RateRefusal::Reason;
    const QString wanted = BoiSeries(currency);
    QString text = QString::fromUtf8(answer);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const Records read = recordsOf(text);
    if (read.badLine > 0)
        return RateReading::RefusedAtLine(read.badLine);
    if (read.records.empty())
        return RateReading::Refused(Reason::NotARateFile);
    const QStringList& header = read.records.front().fields;
    // A column named twice leaves no telling which one the bank meant.
    if (QSet<QString>(header.begin(), header.end()).size() != header.size())
        return RateReading::Refused(Reason::NotARateFile);
    const qsizetype series = header.indexOf(QLatin1String("SERIES_CODE"));
    const qsizetype multiplier = header.indexOf(QLatin1String("UNIT_MULT"));
    const qsizetype period = header.indexOf(QLatin1String("TIME_PERIOD"));
    const qsizetype value = header.indexOf(QLatin1String("OBS_VALUE"));
    if (series < 0 || multiplier < 0 || period < 0 || value < 0)
        return RateReading::Refused(Reason::NotARateFile);

    std::vector<std::pair<QDate, double>> perDay;
    for (auto record = read.records.begin() + 1; record != read.records.end(); ++record) {
        const QStringList& fields = record->fields;
        if (fields.size() != header.size())
            return RateReading::RefusedAtLine(record->line);
        if (fields[series] != wanted)
            continue;
        const std::optional<QDate> day = reader_parts::IsoDay(fields[period]);
        if (!day)
            return RateReading::RefusedAtLine(record->line);
        // How SDMX writes a day without an observation: no rate that day.
        if (fields[value].isEmpty())
            continue;
        const std::optional<double> rate = perUnit(fields[value], fields[multiplier]);
        if (!rate)
            return RateReading::Refused(Reason::NotARateFile, *day);
        perDay.emplace_back(*day, *rate);
    }
    return reader_parts::SeriesOf(std::move(perDay), today, currency);
}
