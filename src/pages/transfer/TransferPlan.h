#pragma once
// What LOAD and DUMP move, entry by entry, and how their progress is counted.
// Plain C++: the rows of the dump-area menu map to area ranges here.
#include "model/DataImage.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace transfer {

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

// Every entry of areas 0 .. 9; 1,774 entries count as 100 %.
TransferPlan loadPlan();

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
