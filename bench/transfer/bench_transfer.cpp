// LOAD and DUMP of the whole data image against the simulated device.
//  - *Wire/instant: the link's sequences alone against a device that answers at once: the
//    editor's own time per report.
//  - LoadWire_1ms: LOAD's sequence from the hold to its last read against a device that
//    answers after 1 ms and whose empty reads wait out their time: as LOAD runs it, its
//    release followed by the check that listens for a report more until the release's
//    own wait has passed, and with the release alone. The difference is what that
//    check adds to a whole LOAD; after_last_part_ms shows it apart from the run's jitter.
//  - *Page/1ms: the LOAD and DUMP buttons against a device that answers after 1 ms,
//    wall time next to the ideal of reports x 1 ms plus the 300 ms settle wait (and,
//    for LOAD, the rest of the release's wait that its check listens through).
#include "app/Main.h"
#include "link/HidTransport.h"
#include "link/LinkHost.h"
#include "link/Messages.h"
#include "link/Transfer.h"
#include "model/Module1.h"
#include "pages/transfer/Ctn_Trn.h"
#include "pages/transfer/TransferPlan.h"
#include "support/SimDevice.h"
#include "ui/Dialogs.h"

#include <QApplication>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr double LoadReports = 1 + 3717 + 1; // hold, parts, release
constexpr double DumpReports =
    1 + (801 * 4 + 800 * 2 + 64 * 5 + 90 * 3 + 5 + 2 * 5 + 8 * 5 + 8 * 5 + 2) + 2; // all data
constexpr double SettleMs = 300;

devlink::RunHooks noHooks() {
    devlink::RunHooks hooks;
    hooks.quit = [] { return false; };
    return hooks;
}

void BM_LoadWire_instant(benchmark::State& state) {
    auto sim = sim::SimDevice::create();
    sim->fillPattern(3);
    auto device = sim->open(devlink::VendorId, devlink::ProductId);
    auto staging = std::make_unique<Module1::DataImage>();
    for (auto _ : state) {
        sim->clearReceived();
        benchmark::DoNotOptimize(devlink::loadEntries(*device, devlink::loadPlan(), *staging, noHooks()));
    }
    state.counters["reports"] = LoadReports;
    state.counters["per_report"] = benchmark::Counter(
        LoadReports, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LoadWire_instant)->Unit(benchmark::kMillisecond);

void BM_LoadWire_1ms(benchmark::State& state, bool check) {
    auto sim = sim::SimDevice::create();
    sim->fillPattern(3);
    sim->setReplyDelay(std::chrono::milliseconds(1));
    sim->setWaitsOutEmptyReads(true);
    auto device = sim->open(devlink::VendorId, devlink::ProductId);
    auto staging = std::make_unique<Module1::DataImage>();
    const auto plan = devlink::loadPlan();
    // The whole run jitters by more than the check lasts, so the time after the
    // last part's reply (release, and the check) is also counted on its own.
    auto lastPart = std::chrono::steady_clock::now();
    auto hooks = noHooks();
    hooks.entryDone = [&lastPart] { lastPart = std::chrono::steady_clock::now(); };
    double tailMs = 0;
    for (auto _ : state) {
        sim->clearReceived();
        if (check) {
            benchmark::DoNotOptimize(devlink::loadEntries(*device, plan, *staging, hooks));
        } else {
            benchmark::DoNotOptimize(devlink::readEntries(
                *device, plan.ranges,
                [&staging](int area, int entry) { return Module1::entryBytes(*staging, area, entry); },
                hooks));
            devlink::exchange(*device, devlink::releaseRequest());
        }
        tailMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - lastPart).count();
    }
    state.counters["reports"] = LoadReports;
    state.counters["after_last_part_ms"] = benchmark::Counter(tailMs, benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_LoadWire_1ms, release_in_step, true)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadWire_1ms, release_only, false)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_DumpWire_instant(benchmark::State& state) {
    auto sim = sim::SimDevice::create();
    auto device = sim->open(devlink::VendorId, devlink::ProductId);
    const auto plan = *transfer::dumpPlan(transfer::DumpAll, -1, -1);
    for (auto _ : state) {
        sim->clearReceived();
        benchmark::DoNotOptimize(devlink::dumpEntries(*device, plan, Module1::Image, noHooks()));
    }
    state.counters["reports"] = DumpReports;
    state.counters["per_report"] = benchmark::Counter(
        DumpReports, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DumpWire_instant)->Unit(benchmark::kMillisecond);

// One press of LOAD or DUMP through the page, confirmed with OK.
void pressPage(benchmark::State& state, bool dump) {
    auto sim = sim::SimDevice::install();
    sim->setReplyDelay(std::chrono::milliseconds(1));
    sim->setWaitsOutEmptyReads(true);
    Main& main = Main::instance();
    main.Tmr_Connect()->stop();
    Module1::ConnectDevice = devlink::NormalMode;
    const double reports = dump ? DumpReports : LoadReports;
    for (auto _ : state) {
        ui::DialogScript script;
        script.answerOk();
        sim->clearReceived();
        const auto start = std::chrono::steady_clock::now();
        (dump ? main.Ctn_Trn1()->controls().Btn_TransDump : main.Ctn_Trn1()->controls().Btn_TransLoad)
            ->click();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count() / 1000.0);
        state.counters["wall_ms"] = took.count();
    }
    // LOAD's check listens until the release's wait has passed since its reply was asked for.
    state.counters["ideal_ms"] = reports * 1.0 + SettleMs + (dump ? 0 : devlink::ReleaseWaitMs - 1.0);
    state.counters["reports"] = reports;
    sim::SimDevice::uninstall();
}

void BM_LoadPage_1ms(benchmark::State& state) {
    pressPage(state, false);
}
BENCHMARK(BM_LoadPage_1ms)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_DumpPage_1ms(benchmark::State& state) {
    pressPage(state, true);
}
BENCHMARK(BM_DumpPage_1ms)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Main::destroyInstance();
    return 0;
}
