/*
 * Runs the multi-entry exchanges by wrapping readEntry, writeEntry and the firmware messages in
 * loops that check the caller's hooks. runEntries drains stale input, sends the hold, and visits
 * every entry of each range in order, with reads and writes supplying the per-entry move.
 * loadEntries and dumpEntries add their own closing requests after that loop, chosen by how it
 * ended.
 */
#include "link/Transfer.h"

#include "link/Messages.h"

namespace devlink {

namespace {

bool quitting(const RunHooks& hooks) {
    // An absent quit hook means the run never stops for closing.
    return hooks.quit && hooks.quit();
}

void call(const std::function<void()>& f) {
    if (f) f();
}

// Hold, then `move` for every entry of `ranges` until one fails or the program closes.
template <class MoveEntry>
RunResult runEntries(HidDevice& device, std::span<const AreaRange> ranges, const RunHooks& hooks,
                     EntryRef* failedAt, MoveEntry&& move) {
    // Drained before the hold, so a late reply from an earlier operation cannot answer this run's
    // first request.
    drainInput(device);
    // The hold's reply is read but not checked.
    exchange(device, holdRequest());
    for (const AreaRange& range : ranges) {
        // first and last are both inclusive: loadPlan's range 0 .. entries-1 covers every entry.
        for (int entry = range.first; entry <= range.last; ++entry) {
            if (quitting(hooks)) return RunResult::Quit;
            if (!move(range.area, entry)) {
                if (failedAt) *failedAt = {range.area, entry};
                return RunResult::Failed;
            }
            call(hooks.entryDone);
        }
    }
    return RunResult::Done;
}

} // namespace

TransferPlan loadPlan() {
    TransferPlan plan;
    for (const auto& info : Module1::Areas)
        plan.ranges.push_back({info.code, 0, info.entries - 1});
    plan.totalCnt = WholeMemoryCount;
    return plan;
}

RunResult readEntries(HidDevice& device, std::span<const AreaRange> ranges, const EntryTarget& into,
                      const RunHooks& hooks, EntryRef* failedAt) {
    return runEntries(device, ranges, hooks, failedAt, [&](int area, int entry) {
        // step runs before every part request, so a three-part preset processes events three
        // times.
        return readEntry(device, area, entry, into(area, entry), [&hooks] { call(hooks.step); });
    });
}

RunResult writeEntries(HidDevice& device, std::span<const AreaRange> ranges, const EntrySource& from,
                       const RunHooks& hooks, EntryRef* failedAt) {
    return runEntries(device, ranges, hooks, failedAt, [&](int area, int entry) {
        // Writes process events once per entry, before the header, never between an entry's
        // reports.
        call(hooks.step);
        // Unanswered fails the run here just as Broken does, so the run stops after that entry.
        return writeEntry(device, area, entry, from(area, entry)) == EntryWrite::Answered;
    });
}

RunResult loadEntries(HidDevice& device, const TransferPlan& plan, Module1::DataImage& staging,
                      const RunHooks& hooks) {
    const RunResult result = readEntries(
        device, plan.ranges,
        [&staging](int area, int entry) { return Module1::entryBytes(staging, area, entry); }, hooks);
    // Only a run that completed gets the in-step check, which also sends the release.
    if (result == RunResult::Done) return releaseInStep(device) ? RunResult::Done : RunResult::OutOfStep;
    // A failed read still releases the device; after a quit nothing is sent.
    if (result != RunResult::Quit) exchange(device, releaseRequest());
    return result;
}

RunResult dumpEntries(HidDevice& device, const TransferPlan& plan, const Module1::DataImage& image,
                      const RunHooks& hooks, EntryRef* failedAt) {
    const RunResult result = writeEntries(
        device, plan.ranges,
        [&image](int area, int entry) { return Module1::entryBytes(image, area, entry); }, hooks, failedAt);
    if (result != RunResult::Quit) {
        exchange(device, releaseRequest());
        // Release then reset follow both a finished and a failed dump.
        exchange(device, resetRequest());
    }
    return result;
}

RunResult sendFirmware(HidDevice& device, std::int64_t lastLine,
                       const std::function<std::span<const std::uint8_t>(std::int64_t)>& line,
                       const RunHooks& hooks) {
    // Integer division: lastLine 250 gives step 2, so progress goes out at k = 2, 4 .. 200 as 1 ..
    // 100; a lastLine under 100 gives step 0 and no reports.
    const std::int64_t step = lastLine / 100;
    drainInput(device);
    for (std::int64_t k = 0; k <= lastLine; ++k) {
        if (quitting(hooks)) return RunResult::Quit;
        call(hooks.step);
        if (!isUpdateAck(exchange(device, firmwareLine(line(k))))) return RunResult::Failed;
        if (step >= 1 && k >= 1 && k % step == 0) {
            const std::int64_t p = k / step;
            // Past 100 (k 202 .. 250 in that example) no further report is sent.
            if (p <= 100) {
                if (hooks.progress) hooks.progress(static_cast<int>(p));
                // The progress report needs the acknowledge too; any other reply fails the update.
                if (!isUpdateAck(exchange(device, progressReport(static_cast<int>(p)))))
                    return RunResult::Failed;
            }
        }
    }
    return RunResult::Done;
}

} // namespace devlink
