#pragma once

// How the currency window names each currency it converts against the shekel, in the user's
// language: in its menu, in its sentences beside a number ("$USD", "€EUR", "CHF"), on the
// buttons of the two directions and for screen readers.

#include "currencies/currency_list.h"
#include "currency/currency_text.h"

#include <QString>

// "US dollar (USD)": the item of Options > Currency.
QString CurrencyName(const Currency& currency);
// "$USD", "€EUR", or the code alone for a currency without a sign, as a sentence writes it after
// an amount.
QString CurrencyMark(const Currency& currency);
// "$USD to ₪Nis" or "₪Nis to $USD".
QString DirectionCaption(const Currency& currency, currency::Direction direction);
// "US dollars to new shekels" or "New shekels to US dollars", for screen readers.
QString DirectionName(const Currency& currency, currency::Direction direction);
// What Change asks for: "Asks for a new rate, in new shekels for one US dollar".
QString RateQuestionDescription(const Currency& currency);
// What a rate of the currency counts, as a heading says it after a comma: "in new shekels for one
// US dollar".
QString RateUnitText(const Currency& currency);
