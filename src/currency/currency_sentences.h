#pragma once

// The sentences the currency window shows, in the user's language: the rate in force and the
// converted amount.

#include "currencies/currency_list.h"
#include "currency/currency_text.h"

#include <QString>

// "Current currency: 1 $USD = " + SingleText(rate) + " ₪Nis", the currency written as
// CurrencyMark writes it ("1 €EUR", "1 CHF").
QString RateCaption(float rate, const Currency& currency = UsDollar());
// "Current currency: no rate of €EUR yet", for a currency the user has given no rate of.
QString NoRateCaption(const Currency& currency);

// "Converted value: " + amount + " $USD = " + the converted amount + " ₪Nis", or for shekels
// "Converted value: " + amount + " Nis = " + the converted amount + " $USD", the amount standing
// exactly as typed, the converted one with its groups of three digits parted as the user's
// language parts them ("3,700" or, in Russian, "3 700"). Another currency takes the dollar's
// place as CurrencyMark writes it. Throws what currency::ConvertedAmount throws.
QString ConversionSentence(const QString& amount, float rate, currency::Direction direction,
                           const Currency& currency = UsDollar());
