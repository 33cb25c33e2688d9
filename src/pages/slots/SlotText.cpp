/*
 * Turns stored device, pedal and SysEx bytes into the labels and pop-up rows the slots page shows,
 * and turns a typed SysEx cell back into a byte. portText, channelText and offsetText look the
 * byte up in the pop-up's own row list, so their text matches the row that stores that byte.
 */
#include "pages/slots/SlotText.h"

#include "model/Layout.h"

#include <cstdio>

using namespace Module1;

namespace SlotText {

namespace {

// Pads with leading zeros up to width and never cuts: padded(7, 2) is "07", and padded(200, 2)
// stays "200".
std::string padded(int value, int width) {
    std::string s = std::to_string(value);
    if (int(s.size()) < width) s.insert(0, std::size_t(width) - s.size(), '0');
    return s;
}

// A byte past the last row shows Unknown instead of indexing beyond the list.
std::string nameOf(const Rows& rows, std::uint8_t n) {
    return n < rows.size() ? rows[n] : std::string(Unknown);
}

} // namespace

// The row counts from 0 but shows from 1: row 0 with DevLabel reads "  Dev.01".
std::string rowLabel(std::string_view prefix, int row) {
    return std::string(prefix) + padded(row + 1, 2);
}

Rows portRows() {
    return {PortNames.begin(), PortNames.end()};
}

Rows channelRows() {
    Rows rows;
    for (int c = 1; c <= DevRec::Channels; ++c)
        rows.push_back(padded(c, 2));
    rows.emplace_back("None");
    return rows;
}

Rows offsetRows() {
    Rows rows;
    for (int v = 0; v <= DevRec::PcOffsetMax; ++v)
        rows.push_back(std::to_string(v));
    return rows;
}

std::string portText(std::uint8_t port) {
    return nameOf(portRows(), port);
}

std::string channelText(std::uint8_t channel) {
    return nameOf(channelRows(), channel);
}

std::string offsetText(std::uint8_t offset) {
    return nameOf(offsetRows(), offset);
}

// Any nonzero byte counts as an offset of 1, not just the value 1 itself.
int countsFrom(std::uint8_t offset) {
    return offset != 0 ? 1 : 0;
}

// Only the labels shift by countsFrom(offset), never the stored byte: with a nonzero offset, row k
// reads one more than maxScrollOfRow(k) stores.
Rows maxScrollRows(std::uint8_t offset) {
    Rows rows;
    for (int k = 0; k <= DevRec::MaxScrollLast - DevRec::MaxScrollFirst; ++k)
        rows.push_back(std::to_string(k + DevRec::MaxScrollFirst + countsFrom(offset)));
    return rows;
}

// The inverse of maxScrollOfRow, giving -1 for any byte outside MaxScrollFirst..MaxScrollLast.
int maxScrollRowOf(std::uint8_t maxScroll) {
    if (maxScroll < DevRec::MaxScrollFirst || maxScroll > DevRec::MaxScrollLast) return -1;
    return maxScroll - DevRec::MaxScrollFirst;
}

std::uint8_t maxScrollOfRow(int row) {
    return std::uint8_t(row + DevRec::MaxScrollFirst);
}

std::string maxScrollText(std::uint8_t maxScroll, std::uint8_t offset) {
    return padded(maxScroll + countsFrom(offset), 3);
}

Rows numberRows() {
    Rows rows;
    for (int v = 0; v <= ProgramMax; ++v)
        rows.push_back(padded(v, 3));
    return rows;
}

Rows ccRows() {
    Rows rows = numberRows();
    rows.emplace_back("None");
    return rows;
}

Rows rateRows() {
    Rows rows;
    for (int v = 0; v <= XpdlRec::RateMax; ++v)
        rows.push_back(rateText(std::uint8_t(v)));
    return rows;
}

std::string numberText(std::uint8_t value) {
    return padded(value, 3);
}

std::string ccText(std::uint8_t value) {
    // Every byte from ValueNone up reads "None".
    return value >= ValueNone ? std::string("None") : numberText(value);
}

std::string rateText(std::uint8_t rate) {
    return padded(rate, 2) + " msec";
}

std::string sysExByteText(std::uint8_t value) {
    if (value > SysRec::DataMax) return "--";
    // Room for two hex digits and the terminator; no uint8_t prints more than two.
    char text[3];
    std::snprintf(text, sizeof text, "%02X", unsigned(value));
    return text;
}

std::optional<std::uint8_t> parseSysExByte(std::string_view text) {
    // The empty cell is checked first, because "--" would fail the digit tests below.
    if (text == "--") return SysRec::Empty;
    if (text.size() != 2) return std::nullopt;
    const char hi = text[0];
    const char lo = text[1];
    // A first digit limited to 0..7 keeps the result at 7F or below, and lowercase letters are
    // rejected: "7F" gives 7*16+15 = 127, while "7f" gives no byte.
    if (hi < '0' || hi > '7') return std::nullopt;
    int low = 0;
    if (lo >= '0' && lo <= '9')
        low = lo - '0';
    else if (lo >= 'A' && lo <= 'F')
        low = lo - 'A' + 10;
    else
        return std::nullopt;
    return std::uint8_t((hi - '0') * 16 + low);
}

} // namespace SlotText
