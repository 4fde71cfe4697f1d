#include "currency/currency_sentences.h"

#include "frame/qt_text.h"
#include "numeric/numeric_text.h"

#include <QCoreApplication>

QString RateCaption(float rate) {
    //: %1 is the number of new shekels that one US dollar buys.
    return QCoreApplication::translate("CurrencyText", "Current currency: 1 $USD = %1 ₪Nis")
        .arg(toQtText(numeric::SingleText(rate)));
}

QString ConversionSentence(const QString& amount, float rate, currency::Direction direction) {
    const QString converted =
        toQtText(currency::ConvertedAmount(toCoreText(amount), rate, direction));
    if (direction == currency::Direction::DollarsToShekels)
        //: %1 is the amount of US dollars as typed, %2 the new shekels it comes to.
        return QCoreApplication::translate("CurrencyText", "Converted value: %1 $USD = %2 ₪Nis")
            .arg(amount, converted);
    //: %1 is the amount of new shekels as typed, %2 the US dollars it comes to.
    return QCoreApplication::translate("CurrencyText", "Converted value: %1 Nis = %2 $USD")
        .arg(amount, converted);
}
