#pragma once
// Record arithmetic of the SONG/SETLIST page: what a preset slot of a song and a song
// slot of a setlist hold, how many slots a song shows, and how a dragged record or
// slot moves. Plain C++ on the data image. A record or slot number outside its table
// reads as 0 and writes nothing.
#include "model/DataImage.h"
#include "model/Layout.h"

#include <cstdint>

namespace SongRecord {

// Preset slots a song shows: the global "presets per song" byte, bounded by
// `listable` (the slots the page keeps track of) and the slots a record has.
int shownSlots(const Module1::DataImage& image, int listable);

// Preset slot `slot` (0..11) of song `song` (0..799): the preset index (high byte
// first), the BPM code.
int slotPreset(const Module1::DataImage& image, int song, int slot);
void setSlotPreset(Module1::DataImage& image, int song, int slot, int preset);
int slotTempo(const Module1::DataImage& image, int song, int slot);
void setSlotTempo(Module1::DataImage& image, int song, int slot, int code);

// Song slot `slot` (0..119) of setlist `setlist` (0..63): the song index.
int slotSong(const Module1::DataImage& image, int setlist, int slot);
void setSlotSong(Module1::DataImage& image, int setlist, int slot, int song);

// Moves the record or slot at `from` to `to`; those between shift one place towards
// `from`, those outside the range stay. Equal or out-of-range places move nothing.
void moveSong(Module1::DataImage& image, int from, int to);
void moveSetlist(Module1::DataImage& image, int from, int to);
void movePresetSlot(Module1::DataImage& image, int song, int from, int to);
void moveSongSlot(Module1::DataImage& image, int setlist, int from, int to);

// The whole record `source` over `target`.
void copySong(Module1::DataImage& image, int source, int target);
void copySetlist(Module1::DataImage& image, int source, int target);

} // namespace SongRecord
