#pragma once
// Record arithmetic of the PRESET page: where an IA switch lives in a preset, which
// switches a preset may set, which bytes a copy takes and how a dragged preset moves.
// Plain C++ on the data image.
#include "model/DataImage.h"
#include "model/Layout.h"

#include <cstdint>
#include <span>

namespace PresetRecord {

// The byte and bit of switch s (0..8) of switch page p (0..7) in IA layer L (0, 1).
struct IaPlace {
    int byte;
    int bit;
};
IaPlace iaPlace(int layer, int page, int sw);

// Whether the half of a switch record that belongs to `layer` makes an IA switch that
// a preset may turn on and off: type IA with "SW Action" Latched and "Pst Change"
// Link (the low four parameter bits clear; the group bits do not count).
bool iaCapable(std::span<const std::uint8_t, Module1::SwRec::Bytes> switchRecord, int layer);

// The page word of layer L, page p as the IA lamps read it (low byte first).
int iaWord(std::span<const std::uint8_t, Module1::PstRec::Bytes> preset, int layer, int page);

// Whether a copy of `part` (0 all, 1 audio, 2 MIDI, 3 title) carries the title.
bool copyCarriesTitle(int part);

// Copies the bytes of `part` from preset `source` to `target` (both 0..800). An
// unknown part copies nothing.
void copyPart(Module1::DataImage& image, int source, int target, int part);

// Moves preset `from` to place `to` (both 0..800); the presets between shift by one.
void movePreset(Module1::DataImage& image, int from, int to);

} // namespace PresetRecord
