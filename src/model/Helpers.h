#pragma once
// The bit, digit and title helpers that the pages and the factory defaults share.
#include "model/DataImage.h"
#include "model/Layout.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Module1 {

// Single-bit operations for bit numbers 0..11. Any other bit number leaves the value
// alone: BitTest answers false, BitSet and BitClear return the value unchanged.
bool BitTest(std::int64_t value, std::int64_t bit);
std::int64_t BitSet(std::int64_t value, std::int64_t bit);
std::int64_t BitClear(std::int64_t value, std::int64_t bit);

// Clears bits 4..7; every other bit stays.
std::int64_t NibCapL(std::int64_t value);

// Hundreds, tens and units of n (truncating) into BcdNum[0..2].
void BcdConv(std::int64_t n);

// Trimmed title of device entry n (0..15) or SysEx entry n (0..63), read from the
// image each call. A number outside the table gives an empty text.
std::string DevTtlRtn(std::int64_t n);
std::string SysTtlRtn(std::int64_t n);
std::string DevTtlRtn(const DataImage& image, std::int64_t n);
std::string SysTtlRtn(const DataImage& image, std::int64_t n);

// Stores typed text into a 16-byte title field: one byte per character (Unicode code
// point), padded with spaces, characters past the sixteenth dropped, every character
// outside codes 32..122 stored as "*". Returns the title as it now shows.
// Bytes that are not valid UTF-8 count as one unstorable character each.
std::string storeTitle(std::span<std::uint8_t, TitleBytes> field, std::string_view typedUtf8);
std::string storeTitle(std::span<std::uint8_t, TitleBytes> field, std::u32string_view typed);

// The title as shown and cached: blanks trimmed from both ends, inner spaces kept.
// Bytes from files, the device or the viewer may hold anything: control codes and
// 0..32 count as blanks at the ends, and every byte outside 32..126 shows as "*", so
// the text is always plain ASCII.
std::string showTitle(std::span<const std::uint8_t, TitleBytes> field);

} // namespace Module1
