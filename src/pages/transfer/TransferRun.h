#pragma once
// The wire loops of LOAD, DUMP and UPDATE: one open device handle, the link's
// message builders, and hooks through which the page processes events, counts
// progress and learns that the program is closing. No widgets here, so the loops
// run against the simulated device in tests and benchmarks as they run in the page.
#include "link/HidTransport.h"
#include "model/DataImage.h"
#include "pages/transfer/FirmwareImage.h"
#include "pages/transfer/TransferPlan.h"

#include <functional>

namespace transfer {

struct RunHooks {
    std::function<bool()> quit;        // true once the program is closing: return at once
    std::function<void()> step;        // process pending events (once per part, entry or line)
    std::function<void()> entryDone;   // one more entry moved (load and dump progress)
    std::function<void(int)> progress; // firmware progress p about to be reported to the device
};

enum class RunResult {
    Done,   // every report answered; closing requests sent
    Failed, // a reply was missing (or, for the update, not the acknowledge)
    Quit,   // the program is closing; nothing more was sent
};

// Reads every entry of `plan` into `staging`. Stops at the first missing or short
// area reply, so a failed load never mixes old and new bytes in what it hands back.
// Sends hold first and release last (not after a quit).
RunResult loadEntries(devlink::HidDevice& device, const TransferPlan& plan, Module1::DataImage& staging,
                      const RunHooks& hooks);

// Writes every entry of `plan` from `image`. A write header or data report without a
// reply stops it before the next report. Sends hold first, release and reset last
// (not after a quit).
RunResult dumpEntries(devlink::HidDevice& device, const TransferPlan& plan, const Module1::DataImage& image,
                      const RunHooks& hooks);

// Sends lines 0 .. FirmwareLine, each acknowledged, with a progress report after every
// `step`th line (step = FirmwareLine div 100). An image too short for a step of at
// least 1 goes out without progress reports.
RunResult sendFirmware(devlink::HidDevice& device, const FirmwareImage& image, const RunHooks& hooks);

} // namespace transfer
