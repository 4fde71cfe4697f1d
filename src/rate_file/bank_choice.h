#pragma once

// The bank whose rate Today's Rate fetches, as the user chose it under Options > Rate Source,
// kept per user in a small file beside the file of the rate's origin: one line, "boi" or "ecb".
// Only a user who has chosen has one. Paths are the system's own bytes.

#include "rate_file/rate_bank.h"

#include <string>

// The bank choice file beside the CC.ini at ratePath.
std::string BankChoicePathBeside(const std::string& ratePath);

// The European Central Bank when the file holds "ecb", with LF, CRLF or no line end; the Bank of
// Israel when there is none or it holds anything else.
RateBank ReadBankChoice(const std::string& path);
// Replaces the file whole, as CC.ini is replaced. False when it could not be written.
bool WriteBankChoice(const std::string& path, RateBank bank);
