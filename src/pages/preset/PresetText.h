#pragma once
// The words and numbers the PRESET page shows for stored bytes. Every function here
// takes any byte value 0..255: a preset opened from a file, read from the unit or
// edited raw may hold values no pop-up can store, and those show a neutral text
// instead of indexing past a table.
#include <QString>
#include <QStringList>

#include <functional>

namespace PresetText {

// Shown where a stored byte names nothing the editor knows.
inline const QString Unknown = QStringLiteral("---");

// Number written with at least `digits` digits, leading zeros added.
QString digits(int value, int width);

// Row label of the preset list: " P.001" .. " P.800", " P.GLB" for row 800.
QString presetLabel(int row);
// Row label of the MIDI list: "MIDI.01" .. "MIDI.16".
QString midiLabel(int row);

// Tempo pop-up: row i stands for BPM code i + 39.
inline constexpr int BpmFirstCode = 39;
inline constexpr int BpmRows = 173;
QStringList bpmRows();
// Row of a stored BPM code, or -1 when no row stands for it.
int bpmRowOf(int code);

// Pedal pop-up: 64 pedal titles then "None"; row i is pedal byte i.
inline constexpr int XpdlRows = 65;
int xpdlRowOf(int byte);

inline const QStringList TypeNames = {"None", "PC", "CC", "Note On", "Note Off", "SysRT", "SysEx", "Delay"};
inline const QStringList PortNames = {"MIDI OUT", "USB"};
inline const QStringList RealTimeNames = {"None", "Start", "Continue", "Stop"};
inline const QStringList ProgramExtras = {"None", "Inc+", "Dec-", "Same"};
// The words the device pop-up's program list rebuild gives rows 128..131.
inline const QStringList ProgramExtrasAfterDeviceChange = {"None", "Up", "Down", "Same"};

// Name of entry n in a short fixed table, Unknown outside it.
QString nameOf(const QStringList& table, int n);

// The 128 program rows of a program change: 000..127, or 001..128 when the device
// counts from 1; followed by the four extras given.
QStringList programRows(bool countsFromOne, const QStringList& extras);
// 000 .. 127, the rows of controller, value, note and velocity pop-ups.
QStringList numberRows();
// 00ms .. 99ms.
QStringList timeRows();

// What the message row needs to know beyond the four bytes. Each lookup gets the
// stored byte as it is; they must answer for any value (the page's lookups bound it).
struct Lookups {
    std::function<QString(int device)> deviceName;
    std::function<bool(int device)> countsFromOne; // program-number offset not 0
    std::function<QString(int entry)> sysexTitle;  // entry 0..63
};

// Columns 1 to 4 of a MIDI message row.
struct MidiCells {
    QString type, device, number, value;
    bool operator==(const MidiCells&) const = default;
};
MidiCells midiCells(int type, int b1, int b2, int b3, const Lookups& names);

} // namespace PresetText
