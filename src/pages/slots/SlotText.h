#pragma once
// The words and numbers the SLOTS page shows for stored bytes, and the rule for a
// typed SysEx byte. Plain C++ on model/'s tables. Every function takes any byte
// value 0..255: an image opened from a file, read from the unit or edited raw may
// hold values no pop-up can store, and those show a neutral text instead of
// indexing past a table.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace SlotText {

using Rows = std::vector<std::string>;

// Shown where a stored byte names nothing the editor knows.
inline constexpr std::string_view Unknown = "---";

// Row labels of the three lists: "  Dev.01", "  XPDL.64", "  Syx.07".
inline constexpr std::string_view DevLabel = "  Dev.";
inline constexpr std::string_view XpdlLabel = "  XPDL.";
inline constexpr std::string_view SysLabel = "  Syx.";
std::string rowLabel(std::string_view prefix, int row);

// ---- devices ----
Rows portRows();    // "MIDI OUT", "USB"
Rows channelRows(); // "01".."16", "None"
Rows offsetRows();  // "0", "1"
std::string portText(std::uint8_t port);
std::string channelText(std::uint8_t channel);
std::string offsetText(std::uint8_t offset);
// How far a device's program numbers are shifted for display: 0, or 1 for any
// offset byte that is not 0 (the preset and switch pages read it the same way).
int countsFrom(std::uint8_t offset);
// The 127 rows of the highest-scroll pop-up: row k reads k + 1 + countsFrom(offset),
// without leading zeros. Row k stores k + 1 whatever the labels say.
Rows maxScrollRows(std::uint8_t offset);
int maxScrollRowOf(std::uint8_t maxScroll); // -1 when no row stands for the byte
std::uint8_t maxScrollOfRow(int row);
// The list's column: the byte plus countsFrom(offset), three digits ("001".."128").
std::string maxScrollText(std::uint8_t maxScroll, std::uint8_t offset);

// ---- pedals ----
Rows numberRows();                          // "000".."127"
Rows ccRows();                              // numberRows, then "None" (also the begin value's rows)
Rows rateRows();                            // "00 msec".."49 msec"
std::string numberText(std::uint8_t value); // three digits, any byte ("200")
std::string ccText(std::uint8_t value);     // "None" from 128 up
std::string rateText(std::uint8_t rate);    // two digits at least, then " msec"

// ---- SysEx ----
// A data byte as the list shows it: two capital hex digits, "--" above 127.
std::string sysExByteText(std::uint8_t value);
// A typed cell: "--" is the empty position (128); two characters, "0".."7" then
// "0".."9" or "A".."F", are that byte. Anything else is no byte at all.
std::optional<std::uint8_t> parseSysExByte(std::string_view text);

} // namespace SlotText
