/*
 * Turns the stored bytes of a MIDI message into the texts its list row and its pop-ups show, for
 * the preset and the switch layouts. rowCells reads the type byte, takes that type's fields
 * through fieldsOf, skips each byte offers rejects, and formats the rest with valueText. itemRows
 * builds the pop-up rows so that the row index is the stored byte. Device and SysEx titles come
 * through a Sources object. A value outside a table gets a fixed word instead of an index into it.
 */
#include "model/MidiText.h"

#include "model/Module1.h"

#include <algorithm>

namespace MidiText {

using namespace Module1;

namespace {
// A field whose byte does not apply; none fills every data byte of a type with it.
constexpr Field off{};
constexpr Field device{Items::Devices, "Device"};
constexpr Field port{Items::Ports, "Port"};
constexpr Fields none{};
} // namespace

// Indexed by type code; type 0 has no data bytes. Each type lists three fields and the fourth
// stays Off, past the preset's byte count. With unknownTypeAs and offByte at -1, an unknown type
// shows no data bytes and no byte waits on offValues.
const MessageLayout PresetMessages{
    .messages = PstRec::MidiCount,
    .bytes = PstRec::MidiBytes,
    .types = {{
        none,
        {device, {Items::Programs, "PC#"}, off},
        {device, {Items::Numbers, "CC#"}, {Items::Numbers, "Value"}},
        {device, {Items::Numbers, "Note#"}, {Items::Numbers, "Velocity"}},
        {device, {Items::Numbers, "Note#"}, {Items::Numbers, "Velocity"}},
        {port, {Items::RealTime, "SysRT", "Msg"}, off},
        {off, {Items::SysEx, "SysEx", "Msg"}, off},
        {off, {Items::Times, "Time"}, off},
    }},
    .unknownTypeAs = -1,
    .offByte = -1,
    .rebuiltProgramExtras = PcExNamesRebuilt,
    .labelPrefix = "MIDI.",
    .labelDigits = 2,
};

// Program messages skip byte 2 and keep on and off values in bytes 3 and 4. Unknown type codes
// borrow the fields of MsgDelay. Byte SwHalf::MsgOff appears only when offValues is set.
const MessageLayout SwitchMessages{
    .messages = SwHalf::MidiCount,
    .bytes = SwHalf::MidiBytes,
    .types = {{
        none,
        {device, off, {Items::Programs, "On.PC#"}, {Items::Programs, "Off.PC#"}},
        {device, {Items::Numbers, "CC#"}, {Items::Values, "On.Value"}, {Items::Values, "Off.Value"}},
        {device, {Items::Numbers, "Note#"}, {Items::Values, "On.Velocity"}, {Items::Values, "Off.Velocity"}},
        {device, {Items::Numbers, "Note#"}, {Items::Values, "On.Velocity"}, {Items::Values, "Off.Velocity"}},
        {port, off, {Items::RealTime, "On.SysRT", "On.Msg"}, {Items::RealTime, "Off.SysRT", "Off.Msg"}},
        {off, off, {Items::SysEx, "On.SysEx", "On.Msg"}, {Items::SysEx, "Off.SysEx", "Off.Msg"}},
        {off, off, {Items::Times, "On.Time"}, {Items::Times, "Off.Time"}},
    }},
    .unknownTypeAs = MsgDelay,
    .offByte = SwHalf::MsgOff,
    .rebuiltProgramExtras = PcExNames,
    .labelPrefix = "  MIDI.",
    .labelDigits = 1,
};

// Each lambda reads the global caches when it is called, so the texts follow later edits to those
// tables. The lambdas do no bounds checks and rely on the callers' range tests.
Sources imageSources() {
    return {
        [](int d) { return DevTtlRtn(d); },
        [](int d) { return DevOffSet[std::size_t(d)] != 0; },
        [](int e) { return SysTtlRtn(e); },
        [](int e) { return TtlSys[std::size_t(e)]; },
    };
}

// The zeros pad the magnitude and the sign goes in front: digits(-5, 3) gives "-005", digits(7, 2)
// gives "07", and digits(1234, 3) stays "1234".
std::string digits(int value, int width) {
    std::string s = std::to_string(value < 0 ? -value : value);
    if (int(s.size()) < width) s.insert(0, std::size_t(width) - s.size(), '0');
    return value < 0 ? "-" + s : s;
}

namespace {

bool isDevice(int d) {
    return d >= 0 && d < DevRec::Count;
}

// An out-of-range index gives Unknown, never a table entry.
template <std::size_t N> std::string nameOf(const std::array<std::string_view, N>& table, int n) {
    return std::string(n >= 0 && n < int(N) ? table[std::size_t(n)] : Unknown);
}

// A device number past the table has no offset: its programs show as stored.
bool shifted(int device, const Sources& sources) {
    return isDevice(device) && sources.countsFromOne(device);
}

// Two digits at least: 5 gives "05ms".
std::string timeText(int value) {
    return digits(value, 2) + "ms";
}

} // namespace

// A known type uses its own fields, an unknown one uses the layout's fallback type, and with no
// valid fallback every byte is off.
const Fields& fieldsOf(const MessageLayout& layout, int type) {
    if (type >= 0 && type < MsgTypeCount) return layout.types[std::size_t(type)];
    if (layout.unknownTypeAs >= 0 && layout.unknownTypeAs < MsgTypeCount)
        return layout.types[std::size_t(layout.unknownTypeAs)];
    return none;
}

// Byte 0 is the type byte and is never offered, and bytes at or past layout.bytes never are
// either.
bool offers(const MessageLayout& layout, int type, int byte, bool offValues) {
    if (byte < 1 || byte >= layout.bytes) return false;
    if (byte == layout.offByte && !offValues) return false;
    // Fields holds data bytes 1..4, so byte j reads slot j - 1.
    return fieldsOf(layout, type)[std::size_t(byte - 1)].items != Items::Off;
}

// The number lists have ProgramMax + 1 rows. Values adds NoneWord after them, and Programs adds
// the four extras. The SysEx list puts NoneWord at row 0, so row e + 1 is entry e, which valueText
// mirrors with value - 1.
std::vector<std::string> itemRows(Items items, int device, const Sources& sources,
                                  std::span<const std::string_view, 4> extras) {
    std::vector<std::string> rows;
    switch (items) {
    case Items::Off:
        break;
    case Items::Devices:
        for (int d = 0; d < DevRec::Count; ++d)
            rows.push_back(sources.deviceName(d));
        break;
    case Items::Ports:
        rows.assign(PortNames.begin(), PortNames.end());
        break;
    case Items::Numbers:
    case Items::Values:
    case Items::Programs: {
        // Only program rows follow the device's offset. On a device that counts from one, stored 0
        // shows as "001".
        const bool plusOne = items == Items::Programs && shifted(device, sources);
        for (int i = 0; i <= ProgramMax; ++i)
            rows.push_back(digits(plusOne ? i + 1 : i, 3));
        if (items == Items::Values) rows.emplace_back(NoneWord);
        if (items == Items::Programs) rows.insert(rows.end(), extras.begin(), extras.end());
        break;
    }
    case Items::RealTime:
        rows.assign(SysRtNames.begin(), SysRtNames.end());
        break;
    case Items::SysEx:
        rows.emplace_back(NoneWord);
        for (int e = 0; e < SysRec::Count; ++e)
            rows.push_back(sources.sysexItem(e));
        break;
    case Items::Times:
        for (int t = 0; t <= DelayMax; ++t)
            rows.push_back(timeText(t));
        break;
    }
    return rows;
}

std::vector<std::string> typeRows() {
    return {MsgTypeNames.begin(), MsgTypeNames.end()};
}

// Values past ProgramMax show NoneWord. Program values past it are capped at PcExLast and looked
// up in PcExNames, not in the layout's rebuiltProgramExtras.
std::string valueText(Items items, int value, int device, const Sources& sources) {
    switch (items) {
    case Items::Off:
        return {};
    case Items::Devices:
        return isDevice(value) ? sources.deviceName(value) : std::string(Unknown);
    case Items::Ports:
        return nameOf(PortNames, value);
    case Items::Numbers:
        return digits(value, 3);
    case Items::Values:
        return value <= ProgramMax ? digits(value, 3) : std::string(NoneWord);
    case Items::Programs:
        if (value <= ProgramMax) return digits(shifted(device, sources) ? value + 1 : value, 3);
        return std::string(PcExNames[std::size_t(std::min(value, int(PcExLast)) - PcExFirst)]);
    case Items::RealTime:
        return nameOf(SysRtNames, value);
    case Items::SysEx:
        // Reference SysExRefNone is the None row. References up to SysExRefMax name entry value -
        // 1, and anything else shows Unknown.
        if (value == SysExRefNone) return std::string(NoneWord);
        return value > SysExRefNone && value <= SysExRefMax ? sources.sysexTitle(value - 1)
                                                            : std::string(Unknown);
    case Items::Times:
        return timeText(value);
    }
    return {};
}

std::vector<std::string> rowCells(const MessageLayout& layout, std::span<const std::int64_t> message,
                                  bool offValues, const Sources& sources) {
    // A message span shorter than the layout reads missing bytes as 0.
    auto byte = [&](int j) { return j < int(message.size()) ? int(message[std::size_t(j)]) : 0; };
    const int type = byte(0);
    std::vector<std::string> cells(std::size_t(layout.bytes));
    // An unknown type code shows as "Msg (---)".
    cells[0] = "Msg (" + nameOf(MsgTypeNames, type) + ")";
    const Fields& fields = fieldsOf(layout, type);
    for (int j = 1; j < layout.bytes; ++j) {
        if (!offers(layout, type, j, offValues)) continue;
        const Field& f = fields[std::size_t(j - 1)];
        // Byte 1 goes in as the device, so program numbers follow the offset of the device this
        // message names. Bytes that are not offered keep an empty cell.
        cells[std::size_t(j)] =
            std::string(f.rowWord()) + " (" + valueText(f.items, byte(j), byte(1), sources) + ")";
    }
    return cells;
}

// k counts from 0: preset message 0 gives "MIDI.01", switch message 3 gives "  MIDI.4".
std::string rowLabel(const MessageLayout& layout, int k) {
    return std::string(layout.labelPrefix) + digits(k + 1, layout.labelDigits);
}

} // namespace MidiText
