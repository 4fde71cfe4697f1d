#include "currency/currency_sentences.h"

#include "numeric/numeric_text.h"
#include "qt_text/qt_text.h"

#include <QCoreApplication>

QString RateCaption(float rate) {
    //: %1 is the number of new shekels that one US dollar buys.
    return QCoreApplication::translate("CurrencyText", "Current currency: 1 $USD = %1 ₪Nis")
        .arg(toQtText(numeric::SingleText(rate)));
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

QString ConversionSentence(const QString& amount, float rate, currency::Direction direction) {
    const QString converted =
        toQtText(currency::ConvertedAmount(toCoreText(amount), rate, direction, groupSeparator()));
    if (direction == currency::Direction::DollarsToShekels)
        //: %1 is the amount of US dollars as typed, %2 the new shekels it comes to.
        return QCoreApplication::translate("CurrencyText", "Converted value: %1 $USD = %2 ₪Nis")
            .arg(amount, converted);
    //: %1 is the amount of new shekels as typed, %2 the US dollars it comes to.
    return QCoreApplication::translate("CurrencyText", "Converted value: %1 Nis = %2 $USD")
        .arg(amount, converted);
}
