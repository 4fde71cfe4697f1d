// The rate file: any bytes give a finite rate and only the first line counts; a finite rate
// written to the file reads back to itself, to seven significant digits.

#include "fuzz/fuzz_input.h"
#include "rate_file/rate_format.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const float rate = currency::RateFromFile(bytes);
    fuzz::Require(std::isfinite(rate), "any file content gives a finite rate");

    const std::string firstLine(bytes.substr(0, bytes.find_first_of("\r\n")));
    fuzz::Require(currency::RateFromFile(firstLine + "\r\n9") == rate,
                  "only the file's first line counts");

    const float written = fuzz::NumberFromBytes<float>(data, size);
    if (!std::isfinite(written))
        return 0;
    const std::string file = currency::RateFileBytes(written);
    fuzz::Require(file.size() >= 2 && file.back() == '|' &&
                      file.find_first_not_of("0123456789.-E+") == file.size() - 1,
                  "the file holds the rate's characters and a closing '|'");
    const float back = currency::RateFromFile(file);
    const float tolerance = 6e-7f * std::fabs(written) + std::numeric_limits<float>::denorm_min();
    fuzz::Require(std::fabs(back - written) <= tolerance,
                  "a rate written to the file reads back to seven significant digits");
    return 0;
}
