// The editor's own cost of an area read and write, against a simulated device
// that answers at once: what the link adds on top of the USB round trip. And the
// wall time of the pages' reads against a device that answers after 1 ms and whose
// empty reads wait out their time, as the real one does: what the check that ends
// every read costs a user.
#include "link/DeviceLink.h"
#include "model/Module1.h"
#include "support/SimDevice.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace {

struct QuietHost : devlink::LinkHost {
    void setLamp(std::uint32_t) override {}
    void setStatus(const QString&) override {}
    int showBox(int, const QString&) override { return 1; }
    void setHidError(std::int64_t) override {}
    void settleWait(int) override {}
    void processEventsExcludingUserInput() override {}
    void stopProbe() override {}
    void startProbe() override {}
    void showConnection(std::int64_t) override {}
};

template <bool Write> void areaExchange(benchmark::State& state) {
    const int area = static_cast<int>(state.range(0));
    auto device = sim::SimDevice::install();
    device->fillPattern(3);
    QuietHost host;
    std::size_t reports = 0;
    for (auto _ : state) {
        const bool ok = Write ? devlink::deviceWrite(host, area, 0) == devlink::Written::Whole
                              : devlink::deviceRead(host, area, 0);
        if (!ok) {
            state.SkipWithError("the simulated device did not answer");
            break;
        }
        reports += device->received().size();
        device->clearReceived();
    }
    sim::SimDevice::uninstall();
    // Seconds of editor time per report exchanged.
    state.counters["per_exchange"] = benchmark::Counter(
        static_cast<double>(reports), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetLabel("area " + std::to_string(area));
}

void areaArgs(benchmark::internal::Benchmark* b) {
    for (int area = 0; area < Module1::AreaCount; ++area)
        b->Arg(area);
}

// Wall time, in milliseconds, over a few reads: each one waits in real time.
void realTime(benchmark::internal::Benchmark* b) {
    b->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);
}

// One page read, its settle wait left out (the quiet host ends it at once): the
// exchange from the opening drain to the end of the check after the release.
void pageRead1ms(benchmark::State& state, std::vector<devlink::EntryRef> entries) {
    auto device = sim::SimDevice::install();
    device->fillPattern(3);
    device->setReplyDelay(std::chrono::milliseconds(1));
    device->setWaitsOutEmptyReads(true);
    QuietHost host;
    for (auto _ : state) {
        if (!devlink::deviceRead(host, entries, devlink::ReadFor::Editing)) {
            state.SkipWithError("the simulated device did not answer");
            break;
        }
        device->clearReceived();
    }
    sim::SimDevice::uninstall();
}

} // namespace

BENCHMARK(areaExchange<false>)->Name("AreaRead")->Apply(areaArgs);
BENCHMARK(areaExchange<true>)->Name("AreaWrite")->Apply(areaArgs);

// The reads the pages' context menus start: a record, a global group (the global
// block), the switch (its record, then the page titles) and a slots table.
BENCHMARK_CAPTURE(pageRead1ms, preset, {{Module1::AreaPst, 5}})->Apply(realTime);
BENCHMARK_CAPTURE(pageRead1ms, global, {{Module1::AreaGlb, 0}})->Apply(realTime);
BENCHMARK_CAPTURE(pageRead1ms, switch, {{Module1::AreaSw, 5}, {Module1::AreaPgTtl, 0}})->Apply(realTime);
BENCHMARK_CAPTURE(pageRead1ms, pedal_table, {{Module1::AreaXpdl, 0}})->Apply(realTime);

BENCHMARK_MAIN();
