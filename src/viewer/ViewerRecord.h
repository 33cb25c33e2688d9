#pragma once
// Which byte of the data image the data viewer means by (area, address, offset), and
// the texts of its pop-up rows and list cells. Plain C++: no Qt here.
//
// The viewer names a record by its area code and its index in that area, and a byte
// by its offset from the start of the record. Every lookup is bounds-checked, so a
// choice that names nothing gives no byte rather than a stray one.
#include "model/DataImage.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace viewer {

// The area pop-up's rows, in area-code order.
inline constexpr std::array<std::string_view, Module1::AreaCount> AreaNames{
    "Preset", "Song", "Setlist", "Switch", "PageTitle", "Device", "Xpdl", "SysEx", "Global", "Secret"};

// The address pop-up's row for the global and service blocks, which have one record.
inline constexpr std::string_view NoAddress = "Null";
inline constexpr int NoAddressRows = 8;

// The value pop-up's rows: every byte value.
inline constexpr int ValueRows = 256;

// Bytes in one list row.
inline constexpr int BytesPerRow = 16;

// Length of one record of `area` (0..9). Any other area is treated as a block of the
// global block's size, as the area choice does when nothing is selected.
int recordBytes(int area);

// Rows of the address pop-up for `area`: the records the viewer reaches (switch
// records of pages 1 to 8 only, page titles 1 to 8 only), or NoAddressRows "Null"
// rows for the global block, the service block and any other area.
int addressRows(int area);
// True when `area` has records to choose from (the address pop-up is usable).
bool hasAddresses(int area);

// Text of address row `row` of `area` ("Preset.001", "Preset.GLB", "Pg.3  Sw.10", ...);
// "Null" for the areas without addresses; empty when `row` is not a row of the area.
std::string addressText(int area, int row);

// Three-digit offset or value row ("000" .. "255").
std::string threeDigits(int n);

// One list cell: offset and value, "005 : 032".
std::string cellText(int offset, int value);

// The byte that (area, address, offset) names in `image`, or nullptr when the area,
// the address or the offset lies outside what the viewer offers.
std::uint8_t* recordByte(Module1::DataImage& image, int area, int address, int offset);
const std::uint8_t* recordByte(const Module1::DataImage& image, int area, int address, int offset);

} // namespace viewer
