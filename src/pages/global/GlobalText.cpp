/*
 * Turns the global block's stored values into the GLOBAL page's text and back: row names, pop-up
 * captions and entries, list cells, and the map between entry index and stored value. Each MIDI
 * row is a row of a 4-by-4 settings table; an empty setting marks a pop-up the row does not use,
 * and midiLastPopup, midiCaption, midiByte and the cell builders all read the table through
 * midiSetting. AUDIO rows choose one of two name tables by row, and OTHERS rows are a switch over
 * the row enum. Device and setlist names come from callbacks the caller passes.
 */
#include "pages/global/GlobalText.h"

#include "model/Layout.h"
#include "ui/Text.h"

#include <array>
#include <span>
#include <string_view>

namespace GlobalText {

using namespace Module1;
using ui::qs;

namespace {

// Pads with zeros to width, e.g. digits(7, 3) gives "007"; a wider value is not cut.
QString digits(int value, int width) {
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

QStringList names(std::span<const std::string_view> table) {
    QStringList out;
    for (auto s : table)
        out << qs(s);
    return out;
}

// A negative value or one past the end, e.g. 5 in a two-name table, gives Unknown.
QString nameOf(std::span<const std::string_view> table, int value) {
    return value >= 0 && value < int(table.size()) ? qs(table[std::size_t(value)]) : Unknown;
}

// Row names as the lists show them, after two spaces.
QStringList spaced(std::span<const char* const> rows) {
    QStringList out;
    for (const char* r : rows)
        out << QStringLiteral("  ") + QLatin1String(r);
    return out;
}

// ---- MIDI ----

enum class Values {
    Names,   // a fixed name table
    Channel, // "01".."16", then "None"
    Device,  // the sixteen device titles
    Number   // "000".."127", then "None"; the list shows every value from 128 up as "None"
};

// One pop-up of one MIDI row; byte is the setting's offset in the global block.
struct MidiSetting {
    const char* caption = nullptr; // nullptr: the row does not use this pop-up
    int byte = -1;
    Values values = Values::Names;
    std::span<const std::string_view> entries = {};
    std::span<const std::string_view> listNames = {}; // when the list words a value otherwise
};

using namespace GlbRec;

// Indexed [row][pop-up]: row 0 uses pop-ups 0..2, rows 1 and 2 use 0..1, row 3 all four, so
// midiLastPopup gives 2, 1, 1 and 3.
const std::array<std::array<MidiSetting, MidiPopups>, MidiRows> Midi{{
    {{{"In Port", InPort, Values::Names, InPortNames},
      {"In Channel", InChannel, Values::Channel},
      {"Out/Thru", OutThru, Values::Names, OutThruNames},
      {}}},
    {{{"Repeat.PC", RepeatPc, Values::Names, RepeatPcNames},
      {"XPDL.Source", XpdlSource, Values::Names, XpdlSourceNames},
      {},
      {}}},
    {{{"Send", ClockSend, Values::Names, ClockSendNames, ClockSendListNames},
      {"Receive", ClockReceive, Values::Names, OnOffNames},
      {},
      {}}},
    {{{"Device", TempoDevice, Values::Device},
      {"CC#", TempoCc, Values::Number},
      {"On.Value", TempoOn, Values::Number},
      {"Off.Value", TempoOff, Values::Number}}},
}};

// An out-of-range row or pop-up and an unused slot both give nullptr, so callers treat them alike.
const MidiSetting* midiSetting(int row, int k) {
    if (row < 0 || row >= MidiRows || k < 0 || k >= MidiPopups) return nullptr;
    const MidiSetting& s = Midi[std::size_t(row)][std::size_t(k)];
    return s.caption ? &s : nullptr;
}

// A channel v below ChannelNone shows as v + 1, e.g. 0 as "01"; ChannelNone shows NoneName and
// anything else Unknown. A Number outside 0..ValueNone-1, negatives included, shows NoneName.
QString midiValueText(const MidiSetting& s, int value, const DeviceName& deviceName) {
    switch (s.values) {
    case Values::Names:
        return nameOf(s.listNames.empty() ? s.entries : s.listNames, value);
    case Values::Channel:
        if (value >= 0 && value < ChannelNone) return digits(value + 1, 2);
        return value == ChannelNone ? qs(NoneName) : Unknown;
    case Values::Device:
        return value >= 0 && value < DevRec::Count ? deviceName(value) : Unknown;
    case Values::Number:
        return value >= 0 && value < ValueNone ? digits(value, 3) : qs(NoneName);
    }
    return Unknown;
}

// ---- AUDIO and OTHERS ----

const std::array<const char*, MidiRows> MidiNames{"MIDI In/OUT", "Repeat.PC/XPDL.Source", "Time Clock",
                                                  "Tempo CC"};
// Row r is stored at Clickless + r, so this order must follow the block's byte order; Out.R and
// Loop.6 to Loop.10 are rows 2 to 5.
const std::array<const char*, AudRows> AudNames{"Clickless",    "In.2",        "Out.R",        "Loop.6",
                                                "Loop.8",       "Loop.10",     "Func.Switch1", "Func.Switch2",
                                                "Func.Switch3", "Func.Switch4"};
// Row r is stored at OperationMode + r and must match the OthRow enum below.
const std::array<const char*, OthRows> OthNames{"Operation Mode",   "2nd Press Preset",   "Preset/BankSong",
                                                "Max.BankSong",     "Max.Page Scroll",    "Max.Page Execute",
                                                "Hold Switch Time", "Hold Switch Scroll", "LCD Brightness"};

enum OthRow { Mode, Second, PerSong, BankSong, PageScroll, PageExecute, HoldTimeRow, HoldScrollRow, Lcd };

// Rows below AudioOnOffRows choose from the on/off names, the rest from the function-switch names.
std::span<const std::string_view> audTable(int row) {
    return row < AudioOnOffRows ? std::span<const std::string_view>(OnOffNames)
                                : std::span<const std::string_view>(FuncSwitchNames);
}

// The number counts hundreds of milliseconds: a value whose sum with HoldTimeBase is 5 shows "500
// msec".
QString holdTime(int value) {
    return QString::number(value + HoldTimeBase) + QStringLiteral("00 msec");
}

// Both ends included; first greater than last gives an empty list.
QStringList numbers(int first, int last) {
    QStringList out;
    for (int n = first; n <= last; ++n)
        out << QString::number(n);
    return out;
}

} // namespace

QStringList midiRowNames() {
    return spaced(MidiNames);
}

QStringList audRowNames() {
    return spaced(AudNames);
}

QStringList othRowNames() {
    return spaced(OthNames);
}

// The value is an entry index only inside 0..count-1; otherwise -1.
int entryOf(int value, int count) {
    return value >= 0 && value < count ? value : -1;
}

// ---- MIDI ----

int midiLastPopup(int row) {
    if (row < 0 || row >= MidiRows) return -1;
    // Keeps the highest pop-up the row uses; -1 for an out-of-range row.
    int last = -1;
    for (int k = 0; k < MidiPopups; ++k)
        if (midiSetting(row, k)) last = k;
    return last;
}

QString midiCaption(int row, int k) {
    const MidiSetting* s = midiSetting(row, k);
    // An unused slot's caption is NullCaption, which the page shows greyed out.
    return s ? QLatin1String(s->caption) : NullCaption;
}

int midiByte(int row, int k) {
    const MidiSetting* s = midiSetting(row, k);
    // -1 for an unused slot; the page's pop-up handler returns on a negative byte.
    return s ? s->byte : -1;
}

QStringList midiEntries(int row, int k, const DeviceName& deviceName) {
    const MidiSetting* s = midiSetting(row, k);
    if (!s) return {};
    QStringList out;
    // Each entry's index equals the stored value: channels 0..ChannelNone-1 then None at
    // ChannelNone, numbers 0..ValueNone-1 then None at ValueNone, which is why the page stores the
    // chosen index as the byte.
    switch (s->values) {
    case Values::Names:
        return names(s->entries);
    case Values::Channel:
        for (int c = 0; c < ChannelNone; ++c)
            out << digits(c + 1, 2);
        out << qs(NoneName);
        break;
    case Values::Device:
        for (int d = 0; d < DevRec::Count; ++d)
            out << deviceName(d);
        break;
    case Values::Number:
        for (int v = 0; v < ValueNone; ++v)
            out << digits(v, 3);
        out << qs(NoneName);
        break;
    }
    return out;
}

QString midiCell(int row, int k, int value, const DeviceName& deviceName) {
    const MidiSetting* s = midiSetting(row, k);
    if (!s) return {};
    // The cell reads "caption (value)", e.g. "In Channel (01)" for a stored 0.
    return QLatin1String(s->caption) + QStringLiteral(" (") + midiValueText(*s, value, deviceName) +
           QLatin1Char(')');
}

QString midiChosenCell(int row, int k, const QString& entry) {
    const MidiSetting* s = midiSetting(row, k);
    if (!s) return {};
    // Takes the pop-up entry's own text instead of working it out from the byte.
    return QLatin1String(s->caption) + QStringLiteral(" (") + entry + QLatin1Char(')');
}

// ---- AUDIO ----

QString audCaption(int row) {
    return row >= 0 && row < AudRows ? QLatin1String(AudNames[std::size_t(row)]) : QString();
}

QStringList audEntries(int row) {
    if (row < 0 || row >= AudRows) return {};
    return names(audTable(row));
}

QString audText(int row, int value) {
    if (row < 0 || row >= AudRows) return Unknown;
    return nameOf(audTable(row), value);
}

// ---- OTHERS ----

QString othCaption(int row) {
    return row >= 0 && row < OthRows ? QLatin1String(OthNames[std::size_t(row)]) : QString();
}

// Mode gives the preset entry and then one per setlist, so setlist s is entry s + 1, as othText
// reads it. Max.BankSong lists up to MaxBankSongSetlist + 1 in setlist mode, else up to
// MaxBankSongPreset + 1. Page rows list 1..MaxPage + 1, so entry v stands for value v. An unknown
// row gives an empty list.
QStringList othEntries(int row, bool setlistMode, const SetlistTitle& setlistTitle) {
    QStringList out;
    switch (row) {
    case Mode:
        out << qs(OperationPresetName);
        for (int s = 0; s < SetRec::Count; ++s)
            out << setlistTitle(s);
        break;
    case Second:
        return names(SecondPressNames);
    case PerSong:
        return numbers(PresetsPerSongMin, PresetsPerSongMax);
    case BankSong: {
        const int last = setlistMode ? MaxBankSongSetlist : MaxBankSongPreset;
        for (int v = 0; v <= last; ++v)
            out << digits(v + 1, 3);
        break;
    }
    case PageScroll:
    case PageExecute:
        return numbers(1, MaxPage + 1);
    case HoldTimeRow:
        for (int v = 0; v <= HoldTimeMax; ++v)
            out << holdTime(v);
        break;
    case HoldScrollRow:
        return names(HoldScrollNames);
    case Lcd:
        return numbers(0, LcdBrightnessMax);
    default:
        break;
    }
    return out;
}

// Max.BankSong and Hold Switch Time format any value without a range check; the other rows give
// Unknown outside their range.
QString othText(int row, int value, const SetlistTitle& setlistTitle) {
    switch (row) {
    case Mode:
        if (value == OperationPreset) return qs(OperationPresetName);
        return value >= 1 && value <= SetRec::Count ? setlistTitle(value - 1) : Unknown;
    case Second:
        return nameOf(SecondPressNames, value);
    case PerSong:
        return value >= PresetsPerSongMin && value <= PresetsPerSongMax ? QString::number(value) : Unknown;
    case BankSong:
        return digits(value + 1, 3);
    case PageScroll:
    case PageExecute:
        return value >= 0 && value <= MaxPage ? QString::number(value + 1) : Unknown;
    case HoldTimeRow:
        return holdTime(value);
    case HoldScrollRow:
        return nameOf(HoldScrollNames, value);
    case Lcd:
        return value >= 0 && value <= LcdBrightnessMax ? QString::number(value) : Unknown;
    default:
        return Unknown;
    }
}

int othEntryIndex(int row, int value) {
    // Only Preset/BankSong entries start above zero: the value PresetsPerSongMin is entry 0;
    // othStoredValue below is the inverse.
    return row == PerSong ? value - PresetsPerSongMin : value;
}

int othStoredValue(int row, int entry) {
    return row == PerSong ? entry + PresetsPerSongMin : entry;
}

} // namespace GlobalText
