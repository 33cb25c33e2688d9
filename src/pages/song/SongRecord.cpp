/*
 * Reads and writes the fields inside song and setlist records of the data image: two-byte preset
 * and song indices and a one-byte tempo code. It also moves or copies whole records and fixed-size
 * slots. Every public function checks its record and slot numbers with the local range tests
 * before touching the image. Moves use std::rotate, either on whole table rows or on slot-sized
 * byte blocks inside one record.
 */
#include "pages/song/SongRecord.h"

#include <algorithm>
#include <span>

using namespace Module1;

namespace SongRecord {

namespace {

bool validSong(int song) {
    return song >= 0 && song < SngRec::Count;
}
bool validSetlist(int setlist) {
    return setlist >= 0 && setlist < SetRec::Count;
}
bool validPresetSlot(int slot) {
    return slot >= 0 && slot < SngRec::Slots;
}
bool validSongSlot(int slot) {
    return slot >= 0 && slot < SetRec::Slots;
}

// The high byte counts 256 each, so high 1 and low 44 give 300.
int twoBytes(std::uint8_t high, std::uint8_t low) {
    return 256 * high + low;
}

// Moves the `size`-byte block numbered `from` to place `to`.
void moveBlock(std::span<std::uint8_t> bytes, int size, int from, int to) {
    // Block offsets count from the start of the span, `size` bytes per block; callers range-check
    // `from` and `to`, so at(to + 1) stays within the record.
    const auto at = [&](int block) { return bytes.begin() + std::ptrdiff_t(block) * size; };
    // Forward move, e.g. from 1 to 3: rotating blocks [1, 4) left by one block puts the old block
    // 1 in place 3, and blocks 2 and 3 move to 1 and 2.
    if (from < to) {
        std::rotate(at(from), at(from + 1), at(to + 1));
    } else if (from > to) {
        // Backward move, e.g. from 3 to 1: rotating blocks [1, 4) so block 3 comes first puts it
        // in place 1, and blocks 1 and 2 move to 2 and 3.
        std::rotate(at(to), at(from), at(from + 1));
    }
}

template <class Table> void moveRow(Table& table, int from, int to) {
    const int count = int(table.size());
    // Unlike moveBlock, this checks its own bounds against the table's row count.
    if (from < 0 || to < 0 || from >= count || to >= count) return;
    if (from < to) {
        std::rotate(table.begin() + from, table.begin() + from + 1, table.begin() + to + 1);
    } else if (from > to) {
        std::rotate(table.begin() + to, table.begin() + from, table.begin() + from + 1);
    }
}

} // namespace

int shownSlots(const DataImage& image, int listable) {
    // The stored byte is clamped from both sides; for example, a byte of 20 with `listable` 8 and
    // more than 8 slots per record gives 8.
    return std::clamp<int>(image.DataGlb[GlbRec::PresetsPerSong], 0, std::min(listable, SngRec::Slots));
}

int slotPreset(const DataImage& image, int song, int slot) {
    if (!validSong(song) || !validPresetSlot(slot)) return 0;
    const auto& r = image.DataSng[std::size_t(song)];
    const int at = SngRec::slot(slot);
    // The preset index is stored as two bytes, high byte first.
    return twoBytes(r[at + SngRec::SlotPstHi], r[at + SngRec::SlotPstLo]);
}

void setSlotPreset(DataImage& image, int song, int slot, int preset) {
    if (!validSong(song) || !validPresetSlot(slot)) return;
    auto& r = image.DataSng[std::size_t(song)];
    const int at = SngRec::slot(slot);
    // Splits into high and low bytes, so 300 stores 1 and 44; the mask drops anything above 65535.
    r[at + SngRec::SlotPstHi] = std::uint8_t((preset / 256) & 0xFF);
    r[at + SngRec::SlotPstLo] = std::uint8_t(preset % 256);
}

int slotTempo(const DataImage& image, int song, int slot) {
    if (!validSong(song) || !validPresetSlot(slot)) return 0;
    return image.DataSng[std::size_t(song)][SngRec::slot(slot) + SngRec::SlotTempo];
}

void setSlotTempo(DataImage& image, int song, int slot, int code) {
    if (!validSong(song) || !validPresetSlot(slot)) return;
    // Only the low byte of `code` is kept.
    image.DataSng[std::size_t(song)][SngRec::slot(slot) + SngRec::SlotTempo] = std::uint8_t(code & 0xFF);
}

int slotSong(const DataImage& image, int setlist, int slot) {
    if (!validSetlist(setlist) || !validSongSlot(slot)) return 0;
    const auto& r = image.DataSet[std::size_t(setlist)];
    const int at = SetRec::slot(slot);
    return twoBytes(r[at + SetRec::SlotSngHi], r[at + SetRec::SlotSngLo]);
}

void setSlotSong(DataImage& image, int setlist, int slot, int song) {
    if (!validSetlist(setlist) || !validSongSlot(slot)) return;
    auto& r = image.DataSet[std::size_t(setlist)];
    const int at = SetRec::slot(slot);
    // Same split as setSlotPreset: song 300 stores 1 and 44.
    r[at + SetRec::SlotSngHi] = std::uint8_t((song / 256) & 0xFF);
    r[at + SetRec::SlotSngLo] = std::uint8_t(song % 256);
}

void moveSong(DataImage& image, int from, int to) {
    moveRow(image.DataSng, from, to);
}

void moveSetlist(DataImage& image, int from, int to) {
    moveRow(image.DataSet, from, to);
}

void movePresetSlot(DataImage& image, int song, int from, int to) {
    if (!validSong(song) || !validPresetSlot(from) || !validPresetSlot(to)) return;
    moveBlock(image.DataSng[std::size_t(song)], SngRec::SlotBytes, from, to);
}

void moveSongSlot(DataImage& image, int setlist, int from, int to) {
    if (!validSetlist(setlist) || !validSongSlot(from) || !validSongSlot(to)) return;
    moveBlock(image.DataSet[std::size_t(setlist)], SetRec::SlotBytes, from, to);
}

void copySong(DataImage& image, int source, int target) {
    if (!validSong(source) || !validSong(target)) return;
    // Overwrites the whole target record, slots and all; a source equal to the target changes
    // nothing.
    image.DataSng[std::size_t(target)] = image.DataSng[std::size_t(source)];
}

void copySetlist(DataImage& image, int source, int target) {
    if (!validSetlist(source) || !validSetlist(target)) return;
    image.DataSet[std::size_t(target)] = image.DataSet[std::size_t(source)];
}

} // namespace SongRecord
