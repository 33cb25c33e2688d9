#include "pages/transfer/TransferPlan.h"

namespace transfer {

using namespace Module1;

namespace {

AreaRange whole(int area) {
    return {area, 0, Areas[area].entries - 1};
}

// Every row but "All Data" counts each entry it sends.
TransferPlan counted(std::vector<AreaRange> ranges) {
    TransferPlan plan{std::move(ranges), 0};
    for (const AreaRange& r : plan.ranges)
        plan.totalCnt += r.last - r.first + 1;
    return plan;
}

} // namespace

std::optional<TransferPlan> dumpPlan(int row, int from, int to) {
    switch (row) {
    case DumpAll: {
        // The areas of a LOAD but the service block, counted as a LOAD counts.
        TransferPlan plan = devlink::loadPlan();
        plan.ranges.pop_back();
        return plan;
    }
    case DumpPresets:
    case DumpSongs:
    case DumpSetlist: {
        const int area = row == DumpPresets ? AreaPst : row == DumpSongs ? AreaSng : AreaSet;
        if (!validEntry(area, from) || !validEntry(area, to) || to < from) return std::nullopt;
        return counted({{area, from, to}});
    }
    case DumpSwitches:
        return counted({whole(AreaSw), whole(AreaPgTtl)});
    case DumpDevices:
        return counted({whole(AreaDev)});
    case DumpXpdl:
        return counted({whole(AreaXpdl)});
    case DumpSysEx:
        return counted({whole(AreaSys)});
    case DumpGlobal:
        return counted({whole(AreaGlb)});
    case DumpAdmin:
        return counted({whole(AreaSec)});
    default:
        return std::nullopt;
    }
}

} // namespace transfer
