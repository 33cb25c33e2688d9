#pragma once
// The words a MIDI message editor shows for stored message bytes: the texts of a
// message's list row and the rows of the pop-up that edits each byte. The preset
// page's four-byte messages and the switch page's five-byte ones follow one rule set;
// a MessageLayout says, for each message type, which kind of pop-up each data byte
// gets, its caption, and the word its list column starts with.
//
// Plain C++, no Qt. Every function takes any byte value: data files, the device and
// raw edits in the data viewer can store values no pop-up offers, and those show a
// neutral text instead of reading past a table.
#include "model/Layout.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace MidiText {

// Shown where a stored byte names nothing the editor knows.
inline constexpr std::string_view Unknown = "---";
// Caption of the type pop-up, and of every pop-up that does not apply.
inline constexpr std::string_view TypeCaption = "Msg. Type";
inline constexpr std::string_view OffCaption = "Null";
// The row that stands for no value: value 128, SysEx reference 0.
inline constexpr std::string_view NoneWord = "None";

// What a data byte's pop-up offers. The row index is always the stored byte.
enum class Items {
    Off,      // the byte does not apply: the pop-up is empty and disabled
    Devices,  // the 16 device titles
    Ports,    // "MIDI OUT", "USB"
    Numbers,  // 000..127
    Programs, // 000..127 (001..128 on a device that counts from 1), then the four extras
    Values,   // 000..127, then "None" (128)
    RealTime, // "None", "Start", "Continue", "Stop"
    SysEx,    // "None", then the 64 SysEx titles
    Times,    // 00ms..99ms
};

// One data byte of one message type.
struct Field {
    Items items = Items::Off;
    std::string_view caption = {}; // above the pop-up
    std::string_view word = {};    // starts the list column; the caption when empty
    constexpr std::string_view rowWord() const { return word.empty() ? caption : word; }
};

inline constexpr int MaxBytes = 5;
using Fields = std::array<Field, MaxBytes - 1>; // data bytes 1..4

struct MessageLayout {
    int messages = 0; // rows of the list
    int bytes = 0;    // per message: the type byte and the data bytes (at most MaxBytes)
    std::array<Fields, Module1::MsgTypeCount> types{};
    // Type codes past the table take the fields of this type; -1: every data byte off.
    int unknownTypeAs = -1;
    // The byte offered only while the editor shows off values; -1: none.
    int offByte = -1;
    // Words of program rows 128..131 when the program list is rebuilt after a device pick.
    std::array<std::string_view, 4> rebuiltProgramExtras = Module1::PcExNames;
    // Row label of message k: the prefix, then k + 1 with at least `labelDigits` digits.
    std::string_view labelPrefix = {};
    int labelDigits = 1;
};

// The preset record's 16 messages: type, device or port, number, value.
extern const MessageLayout PresetMessages;
// A switch half's 8 messages: type, device or port, number, on value, off value; the
// off value only on IA and Tap Tempo halves.
extern const MessageLayout SwitchMessages;

// What the texts need beyond the bytes. Each lookup is asked only about an entry
// inside its table (devices 0..15, SysEx entries 0..63).
struct Sources {
    std::function<std::string(int device)> deviceName; // list rows and device pop-up rows
    std::function<bool(int device)> countsFromOne;     // the device's program-number offset is not 0
    std::function<std::string(int entry)> sysexTitle;  // list rows: the title as the image holds it
    std::function<std::string(int entry)> sysexItem;   // pop-up rows: the title cache
};
// The sources of the shown image: DevTtlRtn, DevOffSet, SysTtlRtn and TtlSys.
Sources imageSources();

// A number with at least `width` digits, leading zeros added.
std::string digits(int value, int width);

// The fields of a type; every field is off for a type with none.
const Fields& fieldsOf(const MessageLayout& layout, int type);
// Whether data byte `byte` (1..bytes-1) of a message of `type` has a pop-up that applies.
bool offers(const MessageLayout& layout, int type, int byte, bool offValues);

// Rows of a pop-up of `items`; `device` numbers the program rows, `extras` are their
// rows 128..131. Off gives no rows.
std::vector<std::string> itemRows(Items items, int device, const Sources& sources,
                                  std::span<const std::string_view, 4> extras = Module1::PcExNames);
// The type pop-up's rows.
std::vector<std::string> typeRows();

// The text of stored `value` in a list column of `items` (the pop-up row's text, with
// the list's own words for values past the rows).
std::string valueText(Items items, int value, int device, const Sources& sources);

// Columns 1..bytes of a message's list row: "Msg (<type>)", then each data byte as
// "<word> (<value>)", empty where the byte does not apply.
std::vector<std::string> rowCells(const MessageLayout& layout, std::span<const std::int64_t> message,
                                  bool offValues, const Sources& sources);

// Column 0 of message k's row.
std::string rowLabel(const MessageLayout& layout, int k);

} // namespace MidiText
