#include "rate_file/currency_choice.h"

#include "rate_file/native_file.h"
#include "rate_file/rate_origin.h"

#include <string_view>

namespace {

const char kChoiceFile[] = "rate-currency.txt";
// A code and CR LF: anything longer is not a line the program or a hand wrote for it.
constexpr std::size_t kLongestLine = 5;

} // namespace

std::string CurrencyChoicePathBeside(const std::string& ratePath) {
    return PathBesideRate(ratePath, kChoiceFile);
}

Currency ReadCurrencyChoice(const std::string& path) {
    const native_file::FileStart start = native_file::ReadStart(path, kLongestLine + 1);
    if (start.state != native_file::FileStart::State::Read)
        return UsDollar();
    std::string_view line = start.bytes;
    if (line.ends_with("\r\n"))
        line.remove_suffix(2);
    else if (line.ends_with('\n'))
        line.remove_suffix(1);
    return CurrencyOf(line).value_or(UsDollar());
}

bool WriteCurrencyChoice(const std::string& path, const Currency& currency) {
    return native_file::Replace(path, std::string(currency.code) + '\n');
}
