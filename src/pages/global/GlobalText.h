#pragma once
// What the GLOBAL page shows for the bytes of the global block: the row names of its
// three lists, the captions and entries of their pop-ups and the value texts of their
// cells. Every function takes any byte value 0..255 and any row number: a block read
// from the unit, opened from a file or edited raw may hold values no pop-up stores,
// and those show a neutral text instead of indexing past a table.
//
// One rule ties the two directions together: the entry at index i of a pop-up stands
// for the stored value i (Preset/BankSong: i + 2), and shows the text that the list
// shows for that value (the one exception is the clock-send entry "MIDI OUT").
#include <QString>
#include <QStringList>

#include <functional>

namespace GlobalText {

// Shown where a stored byte names nothing the editor knows.
inline const QString Unknown = QStringLiteral("---");
// Caption of a pop-up that the selected row does not use.
inline const QString NullCaption = QStringLiteral("Null");

// Row names (column 0), each with its two leading spaces.
QStringList midiRowNames();
QStringList audRowNames();
QStringList othRowNames();

// Entry of stored value `value` in a pop-up of `count` entries, -1 when none.
int entryOf(int value, int count);

// ---- MIDI list: rows 0..3, pop-ups k = 0..3 edit columns k + 1 ----
inline constexpr int MidiRows = 4;
inline constexpr int MidiPopups = 4;
using DeviceName = std::function<QString(int device)>; // device 0..15
// The last pop-up the row uses (row 0: 2, rows 1 and 2: 1, row 3: 3); -1 for no row.
int midiLastPopup(int row);
// Caption of pop-up k for the row; "Null" where the row does not use it.
QString midiCaption(int row, int k);
// The global byte pop-up k stores for the row; -1 where the row does not use it.
int midiByte(int row, int k);
// Entries of pop-up k for the row in code order; none where the row does not use it.
QStringList midiEntries(int row, int k, const DeviceName& deviceName);
// The list's cell (row, k + 1) for the stored value: caption, " (", value text, ")".
// Empty where the row does not use pop-up k.
QString midiCell(int row, int k, int value, const DeviceName& deviceName);
// The cell a choice in pop-up k writes: caption, " (", the entry's own text, ")".
QString midiChosenCell(int row, int k, const QString& entry);

// ---- AUDIO list: rows 0..9, bytes 16..25 ----
inline constexpr int AudRows = 10;
QString audCaption(int row); // the row name without its leading spaces; empty for no row
QStringList audEntries(int row);
QString audText(int row, int value);

// ---- OTHERS list: rows 0..8, bytes 32..40 ----
inline constexpr int OthRows = 9;
using SetlistTitle = std::function<QString(int setlist)>; // setlist 0..63
QString othCaption(int row);
// Max.BankSong offers 250 numbers in preset mode and 120 in setlist mode.
QStringList othEntries(int row, bool setlistMode, const SetlistTitle& setlistTitle);
QString othText(int row, int value, const SetlistTitle& setlistTitle);
// The entry index of a stored value and the stored value of an entry index.
int othEntryIndex(int row, int value);
int othStoredValue(int row, int entry);

} // namespace GlobalText
