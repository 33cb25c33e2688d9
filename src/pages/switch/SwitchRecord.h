#pragma once
// Record arithmetic of the SWITCH page: where a switch and its halves live, the
// working copy of the edited half, the type change, the IA parameter fields, the
// page-title merges of a device read and write, and the copy target. Plain C++ on
// the data image: every function takes any stored byte 0..255.
#include "model/DataImage.h"
#include "model/Layout.h"

#include <array>
#include <cstdint>
#include <span>

namespace SwitchRecord {

using Record = std::span<std::uint8_t, Module1::SwRec::Bytes>;
using ConstRecord = std::span<const std::uint8_t, Module1::SwRec::Bytes>;

// Row of DataSw that holds switch `sw` (0..8) of switch page `page` (0..7).
constexpr int row(int page, int sw) {
    return Module1::SwRec::row(page, sw);
}
// Offset of the edited half: 0 for the press half (NorHld 0), 56 for the hold half.
constexpr int half(std::int64_t norHld) {
    return norHld == 1 ? Module1::SwRec::Hold : Module1::SwRec::Normal;
}
// Byte n (0..55) of a half.
constexpr int byteOf(std::int64_t norHld, int n) {
    return half(norHld) + n;
}

// The page's working copy of the edited half. The tables keep the extents the page
// declares (rows 0..9); rows 0..7 carry the eight audio actions and MIDI messages.
using AudioCopy = std::array<std::array<std::int64_t, 3>, 10>; // (action, 0 assign / 1 polarity)
using MidiCopy = std::array<std::array<std::int64_t, 6>, 10>;  // (message, byte 0..4)
struct WorkingCopy {
    std::int64_t type = 0;
    AudioCopy audio{};
    MidiCopy midi{};
};
// Loads the half `norHld` of a switch record: its type, the eight audio actions
// split into assign (bits 0..6) and polarity (bit 7), and the eight MIDI messages.
WorkingCopy load(ConstRecord record, std::int64_t norHld);

// A new type for a half: the type byte, every other byte of the half 0, then the
// type mark (byte 2) 128. The other half and the title are untouched.
void changeType(Record record, std::int64_t norHld, int type);

// Audio action byte of an assign with a polarity (0 Normal, else Reverse).
std::uint8_t audioByte(int assign, int polarity);

// The IA parameter byte's three fields, as the property panel's pop-ups number them.
int swActionOf(std::uint8_t param);  // 0 Latched, 1 Momentary
int pstChangeOf(std::uint8_t param); // 0 Link, 1 Float.Clr, 2 Float.NC
int groupOf(std::uint8_t param);     // 0 None, 1..3 Group.1..Group.3
// The byte with one field set to the pop-up's row; the other bits keep their values.
std::uint8_t withSwAction(std::uint8_t param, int row);
std::uint8_t withPstChange(std::uint8_t param, int row);
std::uint8_t withGroup(std::uint8_t param, int row);

// A device read of a switch keeps only the shown page's title of the device's page
// title block (`device`, the landing block): it goes into the image's block.
void mergeReadTitle(std::span<std::uint8_t, Module1::PgTtlRec::Bytes> image,
                    std::span<const std::uint8_t, Module1::PgTtlRec::Bytes> device, int page);
// A device write sends the device's block with the shown page's title from the
// image: that title goes into `device`, and the whole block becomes the image's.
void mergeWriteTitles(std::span<std::uint8_t, Module1::PgTtlRec::Bytes> image,
                      std::span<std::uint8_t, Module1::PgTtlRec::Bytes> device, int page);

// The copy dialog numbers switch positions page * 9 + switch; the row it names, or
// -1 when `index` names no position (no row was chosen).
int copyTargetRow(std::int64_t index);
// Page and switch of a copy target index (only for a row copyTargetRow accepts).
constexpr int copyTargetPage(std::int64_t index) {
    return int(index / Module1::SwRec::ShownSwitches);
}
constexpr int copyTargetSwitch(std::int64_t index) {
    return int(index % Module1::SwRec::ShownSwitches);
}

} // namespace SwitchRecord
