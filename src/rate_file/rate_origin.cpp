#include "rate_file/rate_origin.h"

#include "currencies/currency_list.h"
#include "frame/shown_text.h"
#include "numeric/numeric_text.h"
#include "qt_text/qt_text.h"
#include "rate_file/native_file.h"
#include "rate_file/rate_format.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace {

const char kOriginFile[] = "rate-source.txt";
// A line longer than any the program writes is not one of them.
constexpr std::size_t kLongestLine = 64;
// No rate the program keeps is of a day before the first its rate history offers.
const QDate kFirstDay(2000, 1, 1);
const QString kDayForm = QStringLiteral("yyyy-MM-dd");

constexpr RateOrigin::Kind kKinds[] = {RateOrigin::Kind::EuropeanCentralBank,
                                       RateOrigin::Kind::ByHand, RateOrigin::Kind::BankOfIsrael};

QLatin1String kindWord(RateOrigin::Kind kind) {
    switch (kind) {
    case RateOrigin::Kind::EuropeanCentralBank:
        return QLatin1String("ecb");
    case RateOrigin::Kind::BankOfIsrael:
        return QLatin1String("boi");
    case RateOrigin::Kind::ByHand:
        break;
    }
    return QLatin1String("hand");
}

} // namespace

RateOrigin RateOrigin::Fetched(RateBank bank, QDate day, float rate) {
    return {bank == RateBank::BankOfIsrael ? Kind::BankOfIsrael : Kind::EuropeanCentralBank, day,
            rate};
}

std::optional<RateBank> RateOrigin::bank() const {
    switch (kind) {
    case Kind::BankOfIsrael:
        return RateBank::BankOfIsrael;
    case Kind::EuropeanCentralBank:
        return RateBank::EuropeanCentralBank;
    case Kind::ByHand:
        break;
    }
    return std::nullopt;
}

QString OriginDayText(QDate day) {
    return day.toString(kDayForm);
}

std::optional<QDate> ReadOriginDay(const QString& field, QDate today) {
    const QDate day = QDate::fromString(field, kDayForm);
    if (field.size() != 10 || !day.isValid() || day < kFirstDay || day > today)
        return std::nullopt;
    return day;
}

QString OriginRateText(float rate) {
    return toQtText(numeric::SingleText(rate));
}

std::optional<float> ReadOriginRate(const QString& field) {
    // Only a rate written as the program writes it: anything else could read as some number the
    // file never meant, 0 for a word among them.
    const float rate = currency::ReadRate(toCoreText(field));
    if (OriginRateText(rate) != field)
        return std::nullopt;
    return rate;
}

QString OriginText(const RateOrigin& origin) {
    const QString day = ShortDateText(origin.day);
    switch (origin.kind) {
    case RateOrigin::Kind::BankOfIsrael:
        //: %1 is the day the bank published the rate for, as 2026-12-11.
        return QCoreApplication::translate("RateOrigin", "Bank of Israel representative rate of %1")
            .arg(day);
    case RateOrigin::Kind::EuropeanCentralBank:
        //: %1 is the day the bank published the rate for, as 2026-12-11.
        return QCoreApplication::translate("RateOrigin",
                                           "European Central Bank reference rate of %1")
            .arg(day);
    case RateOrigin::Kind::ByHand:
        break;
    }
    //: %1 is the day the user entered the rate, as 2026-12-12.
    return QCoreApplication::translate("RateOrigin", "Entered by hand on %1").arg(day);
}

std::string OriginPathBeside(const std::string& ratePath) {
    return PathBesideRate(ratePath, kOriginFile);
}

std::string PathBesideRate(const std::string& ratePath, const char* name) {
    const std::size_t slash = ratePath.rfind('/');
    return ratePath.substr(0, slash == std::string::npos ? 0 : slash + 1) + name;
}

std::optional<RateOrigin> ReadRateOrigin(const std::string& path, QDate today) {
    const native_file::FileStart start = native_file::ReadStart(path, kLongestLine + 1);
    if (start.state != native_file::FileStart::State::Read || start.bytes.size() > kLongestLine)
        return std::nullopt;
    const QStringList fields = QString::fromLatin1(start.bytes).trimmed().split(QLatin1Char(' '));
    if (fields.size() != 3)
        return std::nullopt;
    const auto kind = std::ranges::find(kKinds, fields[0], kindWord);
    if (kind == std::end(kKinds))
        return std::nullopt;
    const std::optional<QDate> day = ReadOriginDay(fields[1], today);
    const std::optional<float> rate = ReadOriginRate(fields[2]);
    if (!day || !rate)
        return std::nullopt;
    // No bank published a dollar's rate outside its band.
    if (*kind != RateOrigin::Kind::ByHand && !WithinBand(UsDollar(), *rate))
        return std::nullopt;
    return RateOrigin{*kind, *day, *rate};
}

bool WriteRateOrigin(const std::string& path, const RateOrigin& origin) {
    const QString line =
        QStringList{kindWord(origin.kind), OriginDayText(origin.day), OriginRateText(origin.rate)}
            .join(QLatin1Char(' '));
    return native_file::Replace(path, line.toStdString() + '\n');
}
