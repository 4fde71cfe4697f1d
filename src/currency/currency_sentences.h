#pragma once

// The sentences the currency window shows, in the user's language: the rate in force and the
// converted amount.

#include "currency/currency_text.h"

#include <QString>

// "Current currency: 1 $USD = " + SingleText(rate) + " ₪Nis".
QString RateCaption(float rate);

// "Converted value: " + amount + " $USD = " + the converted amount + " ₪Nis", or for shekels
// "Converted value: " + amount + " Nis = " + the converted amount + " $USD", the amount standing
// exactly as typed, the converted one with its groups of three digits parted as the user's
// language parts them ("3,700" or, in Russian, "3 700"). Throws what currency::ConvertedAmount
// throws.
QString ConversionSentence(const QString& amount, float rate, currency::Direction direction);
