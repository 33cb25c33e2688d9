/*
 * Runs LOAD, DUMP and UPDATE over one open device, sending each report through the link's message
 * builders and stopping at the first failed reply. Before each entry or line, each loop asks the
 * quit hook and returns Quit without sending anything more. LOAD and DUMP wrap their entries in
 * hold and release requests, and DUMP also sends a reset. UPDATE sends firmware lines and puts
 * progress reports between them.
 */
#include "pages/transfer/TransferRun.h"

#include "link/Messages.h"

#include <algorithm>

namespace transfer {

using namespace devlink;

namespace {
// An unset quit hook counts as not quitting.
bool quitting(const RunHooks& hooks) {
    return hooks.quit && hooks.quit();
}
// Unset hooks are skipped.
void call(const std::function<void()>& f) {
    if (f) f();
}
} // namespace

RunResult loadEntries(HidDevice& device, const TransferPlan& plan, Module1::DataImage& staging,
                      const RunHooks& hooks) {
    exchange(device, holdRequest());
    bool failed = false;
    for (const AreaRange& range : plan.ranges) {
        // The `!failed` test ends this inner loop, and the break below ends the outer one, so no
        // later range is read.
        for (int entry = range.first; entry <= range.last && !failed; ++entry) {
            if (quitting(hooks)) return RunResult::Quit;
            // readEntry calls the step hook through this callback, not the loop.
            failed = !readEntry(device, range.area, entry, Module1::entryBytes(staging, range.area, entry),
                                [&hooks] { call(hooks.step); });
            if (!failed) call(hooks.entryDone);
        }
        if (failed) break;
    }
    exchange(device, releaseRequest());
    return failed ? RunResult::Failed : RunResult::Done;
}

RunResult dumpEntries(HidDevice& device, const TransferPlan& plan, const Module1::DataImage& image,
                      const RunHooks& hooks) {
    exchange(device, holdRequest());
    bool failed = false;
    for (const AreaRange& range : plan.ranges) {
        for (int entry = range.first; entry <= range.last && !failed; ++entry) {
            if (quitting(hooks)) return RunResult::Quit;
            call(hooks.step);
            failed = !writeEntry(device, range.area, entry, Module1::entryBytes(image, range.area, entry));
            if (!failed) call(hooks.entryDone);
        }
        if (failed) break;
    }
    exchange(device, releaseRequest());
    // Reset follows release even after a failed write.
    exchange(device, resetRequest());
    return failed ? RunResult::Failed : RunResult::Done;
}

RunResult sendFirmware(HidDevice& device, const FirmwareImage& image, const RunHooks& hooks) {
    const std::int64_t last = image.FirmwareLine;
    const std::int64_t step = last / 100;
    for (std::int64_t k = 0; k <= last; ++k) {
        if (quitting(hooks)) return RunResult::Quit;
        call(hooks.step);
        const auto& row = (*image.FirmwareBuffer)[static_cast<std::size_t>(k)];
        // Each line sends FirmwareRow[k] + 1 bytes, capped at the row's size.
        const auto length = std::min<std::size_t>(
            static_cast<std::size_t>((*image.FirmwareRow)[static_cast<std::size_t>(k)] + 1), row.size());
        if (!isUpdateAck(exchange(device, firmwareLine(std::span(row).first(length)))))
            return RunResult::Failed;
        if (step >= 1 && k >= 1 && k % step == 0) {
            const std::int64_t p = k / step;
            if (p <= 100) {
                if (hooks.progress) hooks.progress(static_cast<int>(p));
                if (!isUpdateAck(exchange(device, progressReport(static_cast<int>(p)))))
                    return RunResult::Failed;
            }
        }
    }
    return RunResult::Done;
}

} // namespace transfer
