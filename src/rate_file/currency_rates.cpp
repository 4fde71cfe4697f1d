#include "rate_file/currency_rates.h"

#include "currencies/currency_list.h"
#include "rate_file/native_file.h"
#include "rate_file/rate_origin.h"

#include <QStringList>

namespace {

const char kRatesFile[] = "rates.txt";
// Many times what the program writes for every currency it knows; a longer file keeps the lines
// that end within it.
constexpr std::size_t kLongestFile = 16 * 1024;
QString originWord(const std::optional<RateBank>& bank) {
    if (!bank)
        return QStringLiteral("typed");
    return *bank == RateBank::BankOfIsrael ? QStringLiteral("boi") : QStringLiteral("ecb");
}

std::optional<CurrencyRate> readLine(const QStringList& fields, const Currency& currency,
                                     QDate today) {
    if (fields.size() < 3)
        return std::nullopt;
    const std::optional<float> rate = ReadOriginRate(fields[1]);
    if (!rate)
        return std::nullopt;
    if (fields.size() == 3 && fields[2] == originWord(std::nullopt))
        return CurrencyRate{*rate, std::nullopt, {}};
    if (fields.size() != 4)
        return std::nullopt;
    std::optional<RateBank> bank;
    for (const RateBank each : {RateBank::BankOfIsrael, RateBank::EuropeanCentralBank})
        if (fields[2] == originWord(each))
            bank = each;
    const std::optional<QDate> day = ReadOriginDay(fields[3], today);
    if (!bank || !day)
        return std::nullopt;
    // No bank published a rate outside the currency's band: the rate stands, as the user's own.
    if (!WithinBand(currency, *rate))
        return CurrencyRate{*rate, std::nullopt, {}};
    return CurrencyRate{*rate, bank, *day};
}

QString lineOf(const std::string& code, const CurrencyRate& kept) {
    QStringList fields{QString::fromStdString(code), OriginRateText(kept.rate),
                       originWord(kept.bank)};
    if (kept.bank)
        fields.append(OriginDayText(kept.day));
    return fields.join(QLatin1Char(' '));
}

// Nothing when a file is there and is not believed or cannot be read: its lines are unknown, and
// replacing it would lose them. (A file read in part, or with lines the reader leaves out, is
// rewritten with the lines it took.)
std::optional<CurrencyRates> readBelieved(const std::string& path, QDate today) {
    const native_file::FileStart start = native_file::ReadStart(path, kLongestFile);
    if (start.state == native_file::FileStart::State::Missing)
        return CurrencyRates{};
    if (start.state != native_file::FileStart::State::Read)
        return std::nullopt;
    QString text = QString::fromLatin1(start.bytes);
    // A line cut off at the limit is not the line that was written.
    if (!start.whole)
        text.truncate(text.lastIndexOf(QLatin1Char('\n')) + 1);
    CurrencyRates rates;
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QStringList fields = line.split(QLatin1Char(' '));
        const std::string code = fields[0].toStdString();
        const std::optional<Currency> currency = CurrencyOf(code);
        if (!currency || currency->code == UsDollar().code || rates.contains(code))
            continue;
        if (const std::optional<CurrencyRate> kept = readLine(fields, *currency, today))
            rates.emplace(code, *kept);
    }
    return rates;
}

} // namespace

std::string CurrencyRatesPathBeside(const std::string& ratePath) {
    return PathBesideRate(ratePath, kRatesFile);
}

CurrencyRates ReadCurrencyRates(const std::string& path, QDate today) {
    return readBelieved(path, today).value_or(CurrencyRates{});
}

bool WriteCurrencyRate(const std::string& path, std::string_view code, const CurrencyRate& rate) {
    std::optional<CurrencyRates> read = readBelieved(path, QDate::currentDate());
    if (!read)
        return false;
    CurrencyRates& rates = *read;
    rates.insert_or_assign(std::string(code), rate);
    std::string bytes;
    for (const auto& [each, kept] : rates)
        bytes += lineOf(each, kept).toStdString() + '\n';
    return native_file::Replace(path, bytes);
}
