#pragma once
// Record arithmetic of the PRESET page: where an IA switch lives in a preset, which
// switches a preset may set, which bytes a copy takes, how a dragged preset moves,
// and how a typed title is stored. Plain C++ on the data image.
#include "model/DataImage.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace PresetRecord {

inline constexpr int Presets = 801; // 0..799 and the global preset 800
inline constexpr int RecordBytes = 192;
inline constexpr int TitleFirst = 176;
inline constexpr int TitleBytes = 16;
inline constexpr int XpdlByte = 104;
inline constexpr int BpmByte = 106;
inline constexpr int MidiFirst = 112;

// The byte and bit of switch s (0..8) of switch page p (0..7) in IA layer L (0, 1).
struct IaPlace {
    int byte;
    int bit;
};
IaPlace iaPlace(int layer, int page, int sw);

// Whether the half of a switch record that belongs to `layer` makes an IA switch that
// a preset may turn on and off: type IA with "SW Action" Latched and "Pst Change"
// Link (the low four parameter bits clear; the group bits do not count).
bool iaCapable(std::span<const std::uint8_t, 128> switchRecord, int layer);

// The page word of layer L, page p as the IA lamps read it (low byte first).
int iaWord(std::span<const std::uint8_t, RecordBytes> preset, int layer, int page);

// Byte ranges of the copy parts: 0 all, 1 audio, 2 MIDI, 3 title. An unknown part
// copies nothing (first > last).
struct ByteRange {
    int first;
    int last;
};
ByteRange copyRange(int part);
bool copyCarriesTitle(int part);

// Copies the bytes of `part` from preset `source` to `target` (both 0..800).
void copyPart(Module1::DataImage& image, int source, int target, int part);

// Moves preset `from` to place `to` (both 0..800); the presets between shift by one.
void movePreset(Module1::DataImage& image, int from, int to);

// Stores a title as typed: up to 16 characters, padded with spaces; a character
// outside codes 32..122 is stored as "*". Takes UTF-16 code units as the field holds them.
void storeTitle(std::span<std::uint8_t, RecordBytes> preset, std::u16string_view typed);

// The title field read back: each byte one character, spaces trimmed at both ends.
std::string titleOf(std::span<const std::uint8_t, RecordBytes> preset);

} // namespace PresetRecord
