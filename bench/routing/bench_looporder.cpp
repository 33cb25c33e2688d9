// One route button press on the loop-order model alone: the edit, the normal form,
// the grid's picture indexes, the button flags and the write-back into the record.
#include "pages/preset/routing/LoopOrder.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

namespace {

using Record = std::array<std::uint8_t, routing::RecordBytes>;
using Global = std::array<std::uint8_t, routing::GlobalBytes>;

Record factoryRecord() {
    Record r{};
    routing::LoopOrder::writeFactoryOrder(r);
    return r;
}

Global enables(bool on) {
    Global g{};
    for (int b = routing::EnableOutR; b <= routing::EnableLoop10; ++b)
        g[b] = on ? 1 : 0;
    return g;
}

// SPRIT on L05 splits the factory order and the next press joins it again, so every
// iteration starts from the same order.
void splitAndJoin(benchmark::State& state) {
    Record rec = factoryRecord();
    const Global glb = enables(state.range(0) != 0);
    routing::LoopOrder m;
    m.reload(rec, glb);
    m.OrderMouseClick(0, 5);
    for (auto _ : state) {
        benchmark::DoNotOptimize(m.press(routing::BtnSplit, rec, glb));
        benchmark::DoNotOptimize(m.press(routing::BtnSplit, rec, glb));
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(splitAndJoin)->Arg(1)->Arg(0)->ArgName("shown");

// DOWN into a split and UP again: the presses that insert a column and search the loop.
void downAndUp(benchmark::State& state) {
    Record rec = factoryRecord();
    const Global glb = enables(true);
    routing::LoopOrder m;
    m.reload(rec, glb);
    m.OrderMouseClick(0, 5);
    m.press(routing::BtnSplit, rec, glb);
    m.OrderMouseClick(0, 6);
    for (auto _ : state) {
        benchmark::DoNotOptimize(m.press(routing::BtnDown, rec, glb));
        benchmark::DoNotOptimize(m.press(routing::BtnUp, rec, glb));
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(downAndUp);

// A black button: only the flag is read.
void blackButton(benchmark::State& state) {
    Record rec = factoryRecord();
    const Global glb = enables(true);
    routing::LoopOrder m;
    m.reload(rec, glb);
    for (auto _ : state)
        benchmark::DoNotOptimize(m.press(routing::BtnLeft, rec, glb));
}
BENCHMARK(blackButton);

// What selecting a preset costs the routing: load, write-back, indexes, flags.
void reload(benchmark::State& state) {
    Record rec = factoryRecord();
    const Global glb = enables(state.range(0) != 0);
    routing::LoopOrder m;
    for (auto _ : state) {
        m.reload(rec, glb);
        benchmark::DoNotOptimize(m.EnBtnOrder);
    }
}
BENCHMARK(reload)->Arg(1)->Arg(0)->ArgName("shown");

} // namespace

BENCHMARK_MAIN();
