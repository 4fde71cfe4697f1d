#pragma once

// The currency the currency window converts against the shekel, as the user chose it under
// Options > Currency, kept per user beside the bank's choice: one line, the currency's code
// ("EUR"). Only a user who has chosen has one. Paths are the system's own bytes.

#include "currencies/currency_list.h"

#include <string>

// The currency choice file beside the CC.ini at ratePath.
std::string CurrencyChoicePathBeside(const std::string& ratePath);

// The currency whose code the file holds, exactly, with LF, CRLF or no line end; the US dollar
// when there is no file, it cannot be read or believed, or it holds anything else.
Currency ReadCurrencyChoice(const std::string& path);
// Replaces the file whole, as CC.ini is replaced. False when it could not be written.
bool WriteCurrencyChoice(const std::string& path, const Currency& currency);
