/*
 * Keeps the bank choice in a one-line file beside the rate file, read as the European Central Bank
 * only on an exact ECB form and otherwise as the Bank of Israel.
 */
#include "rate_file/bank_choice.h"

#include "rate_file/native_file.h"
#include "rate_file/rate_origin.h"

#include <algorithm>

namespace {

const char kChoiceFile[] = "rate-bank.txt";
const std::string kEcbLine = "ecb\n";
// What a hand or another system may have left of that line, and still means it.
const std::string kEcbLines[] = {kEcbLine, "ecb", "ecb\r\n"};
const std::string kBankOfIsraelLine = "boi\n";

} // namespace

std::string BankChoicePathBeside(const std::string& ratePath) {
    return PathBesideRate(ratePath, kChoiceFile);
}

RateBank ReadBankChoice(const std::string& path) {
    // Six bytes reach past the longest accepted form, "ecb\r\n" at five, so a longer file such as
    // "ecb\r\nx" matches none.
    const native_file::FileStart start = native_file::ReadStart(path, kEcbLine.size() + 2);
    const bool ecb = start.state == native_file::FileStart::State::Read &&
                     std::ranges::find(kEcbLines, start.bytes) != std::end(kEcbLines);
    // A missing or unreadable file, or another user's, gives the Bank of Israel too.
    return ecb ? RateBank::EuropeanCentralBank : RateBank::BankOfIsrael;
}

bool WriteBankChoice(const std::string& path, RateBank bank) {
    return native_file::Replace(path, bank == RateBank::EuropeanCentralBank ? kEcbLine
                                                                            : kBankOfIsraelLine);
}
