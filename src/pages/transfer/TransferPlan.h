#pragma once
// What DUMP sends for each row of the dump-area menu, and how LOAD and DUMP count
// their progress. Plain C++: the rows of the menu map to the link's area ranges here.
#include "link/Transfer.h"

#include <cstdint>
#include <optional>

namespace transfer {

using devlink::AreaRange;
using devlink::TransferPlan;

// Rows of the dump-area menu.
enum DumpRow : int {
    DumpAll = 0,
    DumpPresets = 1,
    DumpSongs = 2,
    DumpSetlist = 3,
    DumpSwitches = 4,
    DumpDevices = 5,
    DumpXpdl = 6,
    DumpSysEx = 7,
    DumpGlobal = 8,
    DumpAdmin = 9,
};

// The plan for a dump-area row; `from` and `to` are the range rows for rows 1 .. 3.
// No plan for a row outside the menu or a range outside its area.
std::optional<TransferPlan> dumpPlan(int row, int from, int to);

// Percent shown after `count` of `total` entries: truncated, never above 100.
constexpr int percentOf(std::int64_t count, std::int64_t total) {
    if (total <= 0) return 0;
    const std::int64_t percent = count * 100 / total;
    return percent >= 100 ? 100 : static_cast<int>(percent);
}

} // namespace transfer
