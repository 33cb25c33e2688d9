#include "pages/transfer/TransferPlan.h"

namespace transfer {

using namespace Module1;

namespace {
AreaRange whole(int area) {
    return {area, 0, Areas[area].entries - 1};
}
} // namespace

TransferPlan loadPlan() {
    TransferPlan plan;
    for (int a = 0; a < AreaCount; ++a)
        plan.ranges.push_back(whole(a));
    plan.totalCnt = 1774;
    return plan;
}

std::optional<TransferPlan> dumpPlan(int row, int from, int to) {
    TransferPlan plan;
    auto single = [&](int area, std::int64_t total) {
        plan.ranges.push_back(whole(area));
        plan.totalCnt = total;
    };
    switch (row) {
    case DumpAll:
        for (int a = AreaPst; a <= AreaGlb; ++a)
            plan.ranges.push_back(whole(a));
        plan.totalCnt = 1774;
        return plan;
    case DumpPresets:
    case DumpSongs:
    case DumpSetlist: {
        const int area = row == DumpPresets ? AreaPst : row == DumpSongs ? AreaSng : AreaSet;
        if (!validEntry(area, from) || !validEntry(area, to) || to < from) return std::nullopt;
        plan.ranges.push_back({area, from, to});
        plan.totalCnt = to - from + 1;
        return plan;
    }
    case DumpSwitches:
        plan.ranges.push_back(whole(AreaSw));
        plan.ranges.push_back(whole(AreaPgTtl));
        plan.totalCnt = 91;
        return plan;
    case DumpDevices:
        single(AreaDev, 2);
        return plan;
    case DumpXpdl:
        single(AreaXpdl, 8);
        return plan;
    case DumpSysEx:
        single(AreaSys, 8);
        return plan;
    case DumpGlobal:
        single(AreaGlb, 1);
        return plan;
    case DumpAdmin:
        single(AreaSec, 1);
        return plan;
    default:
        return std::nullopt;
    }
}

} // namespace transfer
