// The numeric core beside the standard conversions it builds on, over the same inputs: what the
// core adds (blank removal, the grammar, rounding and the text rules) should cost no more than
// the conversion itself.

#include "numeric/numeric_text.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <string>
#include <string_view>

namespace {

// Texts as users type them and as the rate file holds them.
constexpr std::array<std::string_view, 8> kTexts{
    "12.5", "212", "98.6", "-17.7777", "1234567.891", "4.21", "1.234568E+07", "0.004",
};

// Values as the windows' arithmetic produces them.
constexpr std::array<double, 8> kValues{
    212.0, 98.6, 90.5, 0.4, -17.7777, 4210.0, 1234567.891, 1.005,
};

constexpr std::array<float, 8> kSingles{
    4.21f, 3.8f, 0.5f, 1.0f / 3.0f, 1.0863095f, 34.44691f, 12345678.0f, 1.5e-6f,
};

std::array<std::u16string, kTexts.size()> WideTexts() {
    std::array<std::u16string, kTexts.size()> wide;
    for (std::size_t i = 0; i < kTexts.size(); ++i)
        wide[i].assign(kTexts[i].begin(), kTexts[i].end());
    return wide;
}

void ReadNumber(benchmark::State& state) {
    const auto texts = WideTexts();
    for (auto _ : state)
        for (const std::u16string& text : texts)
            benchmark::DoNotOptimize(numeric::ReadNumber(text));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(texts.size()));
}
BENCHMARK(ReadNumber);

void FromChars(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string_view text : kTexts) {
            double value = 0;
            benchmark::DoNotOptimize(
                std::from_chars(text.data(), text.data() + text.size(), value));
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(kTexts.size()));
}
BENCHMARK(FromChars);

void FormatNumber(benchmark::State& state) {
    const auto pattern = static_cast<numeric::Pattern>(state.range(0));
    for (auto _ : state)
        for (const double value : kValues)
            benchmark::DoNotOptimize(numeric::FormatNumber(value, pattern));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(kValues.size()));
}
BENCHMARK(FormatNumber)
    ->ArgName("pattern")
    ->Arg(static_cast<int>(numeric::Pattern::Whole))
    ->Arg(static_cast<int>(numeric::Pattern::TwoPlaces))
    ->Arg(static_cast<int>(numeric::Pattern::GroupedTwoPlaces));

// FormatNumber's own conversion: fifteen significant digits.
void ToCharsDouble(benchmark::State& state) {
    char buffer[64];
    for (auto _ : state) {
        for (const double value : kValues) {
            benchmark::DoNotOptimize(std::to_chars(buffer, buffer + sizeof buffer, value,
                                                   std::chars_format::scientific, 14));
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(kValues.size()));
}
BENCHMARK(ToCharsDouble);

void SingleText(benchmark::State& state) {
    for (auto _ : state)
        for (const float value : kSingles)
            benchmark::DoNotOptimize(numeric::SingleText(value));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(kSingles.size()));
}
BENCHMARK(SingleText);

// SingleText's own conversion: seven significant digits of the float.
void ToCharsSingle(benchmark::State& state) {
    char buffer[64];
    for (auto _ : state) {
        for (const float value : kSingles) {
            benchmark::DoNotOptimize(std::to_chars(buffer, buffer + sizeof buffer, value,
                                                   std::chars_format::scientific, 6));
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(kSingles.size()));
}
BENCHMARK(ToCharsSingle);

} // namespace

BENCHMARK_MAIN();
