#pragma once

// Turns the raw bytes a fuzzer hands over into the texts and numbers the plain cores take, and
// stops the run loudly when a property fails, so that the fuzzer keeps the input that broke it.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace fuzz {

[[noreturn]] inline void Fail(const char* property) {
    std::fprintf(stderr, "property broken: %s\n", property);
    std::fflush(stderr);
    std::abort();
}

inline void Require(bool holds, const char* property) {
    if (!holds)
        Fail(property);
}

// Every byte stands for the character of the same code, so that the seed files read as the texts
// they hold, except 0xFF: it takes the next two bytes as one UTF-16 code unit (low byte first).
// Through it the fuzzer reaches any character, lone surrogates and full-width digits included.
inline std::u16string TextFromBytes(const std::uint8_t* data, std::size_t size) {
    std::u16string text;
    text.reserve(size);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0xFF && i + 2 < size) {
            text.push_back(static_cast<char16_t>(data[i + 1] | (data[i + 2] << 8)));
            i += 2;
        } else {
            text.push_back(static_cast<char16_t>(data[i]));
        }
    }
    return text;
}

// The first sizeof(Number) bytes as the number's bit pattern, missing bytes taken as zero, so that
// NaNs, infinities and subnormals come up as often as ordinary values.
template <typename Number> Number NumberFromBytes(const std::uint8_t* data, std::size_t size) {
    unsigned char bits[sizeof(Number)] = {};
    if (size > 0) // an empty input may come without any buffer at all
        std::memcpy(bits, data, size < sizeof bits ? size : sizeof bits);
    Number number;
    std::memcpy(&number, bits, sizeof number);
    return number;
}

// The texts the cores write are plain ASCII; this narrows them for the C library's readers.
inline std::string Narrow(std::u16string_view text) {
    std::string narrow;
    narrow.reserve(text.size());
    for (const char16_t c : text) {
        Require(c < 0x80, "a written number holds only ASCII");
        narrow.push_back(static_cast<char>(c));
    }
    return narrow;
}

} // namespace fuzz
