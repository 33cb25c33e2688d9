// Cost of resetting the whole image (start-up and NEW) and of the title rule applied
// to every title the image holds: 801 + 800 + 64 + 90 + 16 + 16 + 64 + 64 = 1,915.
#include "model/Module1.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

using namespace Module1;

namespace {

// Equals the title total in the header: 801 + 800 + 64 + 90 + 16 + 16 + 64 + 64.
constexpr int TitleCount = 1915;

void BM_DataDefaultWholeImage(benchmark::State& state) {
    auto image = std::make_unique<DataImage>();
    for (auto _ : state) {
        // Each iteration resets the whole image; throughput counts TotalBytes per iteration.
        DataDefault(*image);
        benchmark::DoNotOptimize(image->DataSec.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * TotalBytes);
}
BENCHMARK(BM_DataDefaultWholeImage);

std::vector<std::string> typedTitles() {
    std::vector<std::string> typed;
    typed.reserve(TitleCount);
    for (int i = 0; i < TitleCount; ++i) {
        // Cycles through four kinds of title: i = 5 gives the accented one with leading spaces, i
        // = 6 the over-long one, i = 7 an empty one.
        switch (i % 4) {
        case 0:
            typed.push_back("Preset." + std::to_string(i));
            break;
        case 1:
            typed.push_back("  Caf\xc3\xa9 Lead " + std::to_string(i));
            break; // accented, leading spaces
        case 2:
            typed.push_back("A title typed far longer than sixteen");
            break;
        default:
            typed.emplace_back();
            break;
        }
    }
    return typed;
}

void BM_StoreTitles(benchmark::State& state) {
    const auto typed = typedTitles();
    // One fixed TitleBytes field per title, reused across iterations; storeTitle overwrites it
    // each time.
    std::vector<std::array<std::uint8_t, TitleBytes>> fields(TitleCount);
    for (auto _ : state) {
        for (int i = 0; i < TitleCount; ++i) {
            auto shown = storeTitle(fields[static_cast<std::size_t>(i)], typed[static_cast<std::size_t>(i)]);
            benchmark::DoNotOptimize(shown);
        }
    }
    state.SetItemsProcessed(state.iterations() * TitleCount);
}
BENCHMARK(BM_StoreTitles);

void BM_ShowTitles(benchmark::State& state) {
    const auto typed = typedTitles();
    std::vector<std::array<std::uint8_t, TitleBytes>> fields(TitleCount);
    // Fields are filled once, untimed, so BM_ShowTitles measures only showTitle.
    for (int i = 0; i < TitleCount; ++i)
        storeTitle(fields[static_cast<std::size_t>(i)], typed[static_cast<std::size_t>(i)]);
    for (auto _ : state) {
        for (const auto& f : fields) {
            auto shown = showTitle(f);
            benchmark::DoNotOptimize(shown);
        }
    }
    // Items are iterations times 1,915 titles, matching BM_StoreTitles so the two rates compare.
    state.SetItemsProcessed(state.iterations() * TitleCount);
}
BENCHMARK(BM_ShowTitles);

} // namespace

BENCHMARK_MAIN();
