#include "rate_file/bank_choice.h"

#include "rate_file/native_file.h"
#include "rate_file/rate_origin.h"

namespace {

const char kChoiceFile[] = "rate-bank.txt";
const std::string kEcbLine = "ecb\n";
const std::string kBankOfIsraelLine = "boi\n";

} // namespace

std::string BankChoicePathBeside(const std::string& ratePath) {
    const std::string origin = OriginPathBeside(ratePath);
    return origin.substr(0, origin.rfind('/') + 1) + kChoiceFile;
}

RateBank ReadBankChoice(const std::string& path) {
    const native_file::FileStart start = native_file::ReadStart(path, kEcbLine.size() + 1);
    const bool ecb = start.state == native_file::FileStart::State::Read && start.bytes == kEcbLine;
    return ecb ? RateBank::EuropeanCentralBank : RateBank::BankOfIsrael;
}

bool WriteBankChoice(const std::string& path, RateBank bank) {
    return native_file::Replace(path, bank == RateBank::EuropeanCentralBank ? kEcbLine
                                                                            : kBankOfIsraelLine);
}
