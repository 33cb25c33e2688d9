#pragma once
// The words and numbers the PRESET page shows for stored bytes, beside the MIDI
// messages' (model/MidiText.h). Every function here takes any byte value 0..255: a
// preset opened from a file, read from the unit or edited raw may hold values no
// pop-up can store, and those select no row instead of indexing past a table.
#include "model/Layout.h"

#include <QString>
#include <QStringList>

namespace PresetText {

// Number written with at least `digits` digits, leading zeros added.
QString digits(int value, int width);

// Row label of the preset list: " P.001" .. " P.800", " P.GLB" for the global preset.
QString presetLabel(int row);

// Tempo pop-up: "Global", "040".."209", "Same", "None"; row i stands for BPM code i + 39.
inline constexpr int BpmFirstCode = Module1::BpmListOffset;
inline constexpr int BpmRows = Module1::BpmNone - Module1::BpmGlobal + 1;
QStringList bpmRows();
// Row of a stored BPM code, or -1 when no row stands for it.
int bpmRowOf(int code);

// Pedal pop-up: 64 pedal titles then "None"; row i is pedal byte i.
inline constexpr int XpdlRows = Module1::XpdlRec::Count + 1;
int xpdlRowOf(int byte);

} // namespace PresetText
