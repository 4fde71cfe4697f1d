#include "currency/currency_sentences.h"

#include "currency/currency_names.h"
#include "numeric/numeric_text.h"
#include "qt_text/qt_text.h"

#include <QCoreApplication>

QString RateCaption(float rate, const Currency& currency) {
    //: %1 is the number of new shekels that one unit of the currency buys; %2 the currency as a
    //: sentence writes it after an amount ("$USD", "€EUR").
    return QCoreApplication::translate("CurrencyText", "Current currency: 1 %2 = %1 ₪Nis")
        .arg(toQtText(numeric::SingleText(rate)), CurrencyMark(currency));
}

QString NoRateCaption(const Currency& currency) {
    //: %1 is the currency as a sentence writes it after an amount ("€EUR").
    return QCoreApplication::translate("CurrencyText", "Current currency: no rate of %1 yet")
        .arg(CurrencyMark(currency));
}

namespace {

// The mark between the groups of three digits in the user's language, as its translation writes
// a thousand; ',' where that gives no mark a number could hold.
char16_t groupSeparator() {
    //: A thousand as the converted amounts write it, for the mark between each group of three
    //: digits: "1,000", or "1 000" with a no-break space where a comma is the decimal mark. No
    //: direction marks. '.' is the decimal point in every language, so the mark is never '.'.
    const QString thousand = QCoreApplication::translate("CurrencyText", "1,000");
    if (thousand.size() == 5 && thousand.startsWith(u'1') && thousand.endsWith(u"000")) {
        const QChar mark = thousand.at(1);
        if (!mark.isDigit() && mark != u'.')
            return mark.unicode();
    }
    return u',';
}

} // namespace

QString ConversionSentence(const QString& amount, float rate, currency::Direction direction,
                           const Currency& currency) {
    const QString converted =
        toQtText(currency::ConvertedAmount(toCoreText(amount), rate, direction, groupSeparator()));
    if (direction == currency::Direction::DollarsToShekels)
        //: %1 is the amount of the currency as typed, %2 the new shekels it comes to, %3 the
        //: currency as a sentence writes it after an amount ("$USD", "€EUR").
        return QCoreApplication::translate("CurrencyText", "Converted value: %1 %3 = %2 ₪Nis")
            .arg(amount, converted, CurrencyMark(currency));
    //: %1 is the amount of new shekels as typed, %2 the amount of the currency it comes to, %3
    //: the currency as a sentence writes it after an amount ("$USD", "€EUR").
    return QCoreApplication::translate("CurrencyText", "Converted value: %1 Nis = %2 %3")
        .arg(amount, converted, CurrencyMark(currency));
}
