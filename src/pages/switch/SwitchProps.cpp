/*
 * Builds what the property panel shows for one switch half from its stored bytes alone. panel
 * first gives all six pop-ups the Null caption, then fills the half and type pop-ups, then the LED
 * and parameter pop-ups the type calls for, and last enables pop-ups 0 through lastLiveIndex. For
 * the IA type, the parameter byte is split into three pop-ups through SwitchRecord's field
 * readers.
 */
#include "pages/switch/SwitchProps.h"

#include "model/Layout.h"
#include "pages/switch/SwitchRecord.h"

using namespace Module1;

namespace SwitchProps {

namespace {

// Registry indexes of the panel's pop-ups.
enum : int { IdxHalf = 0, IdxType = 1, IdxLed = 2, IdxParam = 3, IdxPstChange = 4, IdxGroup = 5 };

bool knownType(int type) {
    return type >= 0 && type < SwTypeCount;
}

template <std::size_t N> std::vector<std::string> names(const std::array<std::string_view, N>& table) {
    return {table.begin(), table.end()};
}

// Rows are "1" to "count", so a stored byte p selects row p and shows as p + 1. For example, with
// a parameter byte of 0 the Preset# pop-up shows "1".
std::vector<std::string> numbers(int count) {
    std::vector<std::string> rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back(std::to_string(i));
    return rows;
}

// A value outside 0..rows-1 selects no row instead of being clamped. For example, a byte of 200
// against the two Normal/Hold rows gives NoRow.
int rowOf(int value, std::size_t rows) {
    return value >= 0 && std::size_t(value) < rows ? value : NoRow;
}

void use(Popup& p, std::string caption, std::vector<std::string> rows, int value) {
    p.caption = std::move(caption);
    // The selection is worked out before rows is moved into the pop-up, while its size is still
    // the list's.
    p.selected = rowOf(value, rows.size());
    p.rows = std::move(rows);
}

} // namespace

int lastLiveIndex(int type) {
    switch (type) {
    case SwPreset:
    case SwGotoPage:
        return IdxParam;
    case SwIa:
        return IdxGroup;
    default:
        // A byte that names no type fails hasLed and so stops at IdxType, the same as SwNone.
        return hasLed(type) ? IdxLed : IdxType;
    }
}

bool hasLed(int type) {
    return knownType(type) && type != SwNone;
}

std::array<Popup, Popups> panel(std::int64_t norHld, int type, int param, int led, bool holdLedRule) {
    std::array<Popup, Popups> p;
    for (auto& one : p)
        one.caption = NullCaption;
    p[IdxHalf].caption = PressCaption;
    p[IdxHalf].rows = HalfRows;
    p[IdxHalf].selected = rowOf(int(norHld), HalfRows.size());
    use(p[IdxType], TypeCaption, names(SwTypeNames), type);

    if (hasLed(type)) {
        // Under the hold-LED rule, the LED pop-up offers only the LedNone row and selects it,
        // whatever the stored LED byte holds.
        if (holdLedRule)
            use(p[IdxLed], "LED Color", {std::string(LedNames[LedNone])}, LedNone);
        else
            use(p[IdxLed], "LED Color", names(LedNames), led);
    }
    switch (type) {
    case SwPreset:
        use(p[IdxParam], "Preset#", numbers(SwPresetParamMax + 1), param);
        break;
    case SwGotoPage:
        use(p[IdxParam], "Page#", numbers(SwPageParamMax + 1), param);
        break;
    case SwIa: {
        // Only the low eight bits of the parameter are read as the IA fields.
        const auto b = std::uint8_t(param);
        use(p[IdxParam], "SW Action", {"Latched", "Momentary"}, SwitchRecord::swActionOf(b));
        use(p[IdxPstChange], "Pst Change", {"Link", "Float.Clr", "Float.NC"}, SwitchRecord::pstChangeOf(b));
        use(p[IdxGroup], "Group", {"None", "Group.1", "Group.2", "Group.3"}, SwitchRecord::groupOf(b));
        break;
    }
    default:
        break;
    }
    const int live = lastLiveIndex(type);
    // The enabled pop-ups always form a prefix. For SwPreset, live is IdxParam (3), so pop-ups
    // 0..3 are on and 4..5 stay off with their Null captions.
    for (int k = 0; k < Popups; ++k)
        p[std::size_t(k)].enabled = k <= live;
    return p;
}

std::string assignText(std::int64_t assign) {
    return assign >= 0 && assign < AudAssignCount ? std::string(AudAssignNames[std::size_t(assign)])
                                                  : std::string();
}

std::string polarityText(std::int64_t polarity) {
    return polarity >= 0 && polarity < std::int64_t(AudPolarityNames.size())
               ? std::string(AudPolarityNames[std::size_t(polarity)])
               : std::string();
}

} // namespace SwitchProps
