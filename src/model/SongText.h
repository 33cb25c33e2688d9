#pragma once
// The texts the SONG/SETLIST page shows for songs, setlists and their slots, and the
// rows of its tempo pop-up. Numbers are shown counted from 1. Every function takes
// any stored number (a slot read from a file or the device may name no record) and
// never looks anything up: titles are passed in by the caller.
#include "model/Layout.h"

#include <string>
#include <string_view>
#include <vector>

namespace Module1::SongText {

// `value` with at least `width` digits, zero-padded on the left (800 stays "800",
// 1234 stays "1234").
inline std::string digits(long long value, int width) {
    std::string s = std::to_string(value < 0 ? 0 : value);
    if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<std::size_t>(width) - s.size(), '0');
    return s;
}

// Number cells. Songs and song slots in three digits, setlists in two, preset slots
// without leading zeros.
inline std::string songLabel(long long song) {
    return " S." + digits(song + 1, 3);
}
inline std::string setlistLabel(long long setlist) {
    return " S." + digits(setlist + 1, 2);
}
inline std::string presetLabel(long long preset) {
    return " P." + digits(preset + 1, 3);
}
inline std::string presetSlotLabel(long long slot) {
    return " P." + std::to_string(slot + 1);
}
inline std::string songSlotLabel(long long slot) {
    return songLabel(slot);
}

// Text cells of the slot rows: what the slot names, then its title after two blanks.
inline std::string presetSlotText(long long preset, std::string_view title) {
    return " = (P." + digits(preset + 1, 3) + ")  " + std::string(title);
}
inline std::string songSlotText(long long song, std::string_view title) {
    return " = (S." + digits(song + 1, 3) + ")  " + std::string(title);
}
// The title a slot's text cell shows (what follows the two blanks); empty when none.
inline std::string_view slotTitle(std::string_view text) {
    const std::size_t blanks = text.find(")  ");
    return blanks == std::string_view::npos ? std::string_view() : text.substr(blanks + 3);
}

// The tempo pop-up: "Global", "040".."209", "Same", "None"; row r stands for BPM code
// r + BpmListOffset.
inline constexpr int BpmRows = BpmNone - BpmGlobal + 1;
inline std::vector<std::string> bpmRows() {
    std::vector<std::string> rows{"Global"};
    for (int t = BpmFirst; t <= BpmLast; ++t)
        rows.push_back(digits(t, 3));
    rows.emplace_back("Same");
    rows.emplace_back("None");
    return rows;
}
// The row of a stored BPM code; -1 for a code no row stands for.
inline int bpmRowOf(int code) {
    const int row = code - BpmListOffset;
    return row >= 0 && row < BpmRows ? row : -1;
}

} // namespace Module1::SongText
