#pragma once
// The wire sequences of every multi-entry exchange: the page reads and writes of
// one area entry, the transfer page's LOAD and DUMP (one run loop for all four),
// and the firmware update's line loop. One open handle, the message builders of
// Messages.h, and hooks through which the caller processes events, counts progress
// and learns that the program is closing. No widgets, so every sequence runs
// against the simulated device in tests and benchmarks as it runs in the editor.
#include "link/HidTransport.h"
#include "model/DataImage.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace devlink {

// One area's entries first .. last, in the order they go over the wire.
struct AreaRange {
    int area;
    int first;
    int last;
    bool operator==(const AreaRange&) const = default;
};

struct TransferPlan {
    std::vector<AreaRange> ranges;
    std::int64_t totalCnt = 0; // entries that count as 100 %
};

// LOAD: every entry of areas 0 .. 9. The progress counts 1,774 entries as 100 %,
// so the global and service blocks go in after the bar is full.
inline constexpr std::int64_t WholeMemoryCount = 1774;
TransferPlan loadPlan();

struct RunHooks {
    std::function<bool()> quit;        // true once the program is closing: return at once
    std::function<void()> step;        // process pending events (reads: per part; writes: per entry)
    std::function<void()> entryDone;   // one more entry moved (load and dump progress)
    std::function<void(int)> progress; // firmware progress p about to be reported to the device
};

enum class RunResult {
    Done,      // every report answered
    Failed,    // a reply was missing (or, for the update, not the acknowledge), or the device is gone
    OutOfStep, // a read got one reply more than it asked for: some part holds another request's reply
    Quit,      // the program is closing; nothing more was sent
};

// An entry as it goes on the wire; a run that fails tells the one it stopped in.
struct EntryRef {
    int area = 0;
    int entry = 0;
    bool operator==(const EntryRef&) const = default;
};

// Where an entry's bytes land (reads) or come from (writes). The entry is the one
// that goes on the wire; a single block (page titles, global, service) may travel
// under another entry number than 0, so the caller maps it.
using EntryTarget = std::function<std::span<std::uint8_t>(int area, int entry)>;
using EntrySource = std::function<std::span<const std::uint8_t>(int area, int entry)>;

// The one run loop: drops whatever input is still waiting from earlier exchanges,
// sends the hold request, then every entry of `ranges` in order, testing `quit`
// before each entry. Reads stop at the first missing or short area reply. Writes
// send every report of an entry whatever the replies (see writeEntry) and stop
// after the entry in which a reply went missing, or at once when the transport
// refuses a report; no later header is sent. Neither sends the closing requests:
// the caller does, as each operation ends its own way. After a quit nothing more
// may be sent. A failed run puts the entry it stopped in into `failedAt`.
RunResult readEntries(HidDevice& device, std::span<const AreaRange> ranges, const EntryTarget& into,
                      const RunHooks& hooks, EntryRef* failedAt = nullptr);
RunResult writeEntries(HidDevice& device, std::span<const AreaRange> ranges, const EntrySource& from,
                       const RunHooks& hooks, EntryRef* failedAt = nullptr);

// LOAD's sequence: every entry of `plan` read into `staging`, then the release
// request (not after a quit). After the last entry it ends as every read does: a
// report more within the release's own wait means the stream is out of step
// (releaseInStep: OutOfStep).
// A load that did not end Done hands back an image that mixes old and new (or
// misplaced) bytes, so the caller commits `staging` only after Done.
RunResult loadEntries(HidDevice& device, const TransferPlan& plan, Module1::DataImage& staging,
                      const RunHooks& hooks);
// DUMP's sequence: every entry of `plan` written from `image`, then the release
// and reset requests (not after a quit). A failed dump names the entry it
// stopped in: the ones before it were written and answered, the ones after it
// were not sent.
RunResult dumpEntries(HidDevice& device, const TransferPlan& plan, const Module1::DataImage& image,
                      const RunHooks& hooks, EntryRef* failedAt = nullptr);

// The firmware update's sequence: lines 0 .. lastLine, each acknowledged, with a
// progress report after every `step`th line (step = lastLine div 100). An image too
// short for a step of at least 1 goes out without progress reports. `line(k)` gives
// line k as stored, its closing F7 last.
RunResult sendFirmware(HidDevice& device, std::int64_t lastLine,
                       const std::function<std::span<const std::uint8_t>(std::int64_t)>& line,
                       const RunHooks& hooks);

} // namespace devlink
