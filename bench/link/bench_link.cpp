// The editor's own cost of an area read and write, against a simulated device
// that answers at once: what the link adds on top of the USB round trip.
#include "link/DeviceLink.h"
#include "model/Module1.h"
#include "support/SimDevice.h"

#include <benchmark/benchmark.h>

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
        const bool ok = Write ? devlink::deviceWrite(host, area, 0) : devlink::deviceRead(host, area, 0);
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

} // namespace

BENCHMARK(areaExchange<false>)->Name("AreaRead")->Apply(areaArgs);
BENCHMARK(areaExchange<true>)->Name("AreaWrite")->Apply(areaArgs);

BENCHMARK_MAIN();
