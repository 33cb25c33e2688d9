#pragma once
// The ".zrd" data file: one complete copy of the data image as 3,717 records of
// 71 bytes (F5 0E area entryHi entryLo part, 64 data bytes, F7), back to back in
// area, entry, part order. No header, trailer, length or checksum: records are
// found by their offsets, never by scanning for the marks, because data bytes may
// be F5 or F7 themselves. Plain C++, no Qt, so it is tested and fuzzed alone.
#include "model/DataImage.h"
#include "model/Layout.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace file {

inline constexpr std::size_t RecordSize = 71;
inline constexpr std::size_t RecordDataOffset = 6; // data bytes 0..63 at record bytes 6..69
inline constexpr std::size_t RecordEndOffset = 70;
inline constexpr std::uint8_t RecordStart = 0xF5;
inline constexpr std::uint8_t RecordAddressMark = 0x0E;
inline constexpr std::uint8_t RecordEnd = 0xF7;
inline constexpr int RecordCount = Module1::TotalParts;           // 3,717
inline constexpr std::size_t FileSize = RecordCount * RecordSize; // 263,907

// Where the editor version digits travel in the service block.
inline constexpr int VersionByte0 = Module1::SecRec::EditorVersion0;
inline constexpr int VersionByte1 = Module1::SecRec::EditorVersion1;

// File offset of the first record of each area: the sum of the bytes of the areas before it.
inline constexpr std::array<std::size_t, Module1::AreaCount> AreaBase = [] {
    std::array<std::size_t, Module1::AreaCount> base{};
    std::size_t at = 0;
    for (int a = 0; a < Module1::AreaCount; ++a) {
        base[a] = at;
        at += static_cast<std::size_t>(Module1::Areas[a].entries) * Module1::Areas[a].parts * RecordSize;
    }
    return base;
}();

// File offset of record (area, entry, part). The caller passes a valid address.
constexpr std::size_t recordOffset(int area, int entry, int part) {
    return AreaBase[area] +
           (static_cast<std::size_t>(entry) * Module1::Areas[area].parts + part) * RecordSize;
}

// Builds the whole file in `out` (every one of its 263,907 bytes is rewritten).
// Like the save it serves, it first puts the version digits (low byte of each)
// into service bytes 16 and 17 of `image`; the caller clears them again once the
// save dialog has closed.
void FileMake(Module1::DataImage& image, const std::array<std::int64_t, 2>& version,
              std::span<std::uint8_t, FileSize> out);

enum class ArrangeFailure {
    None,
    WrongLength, // the bytes given are not 263,907 long: no record was examined
    BadHeader,   // a record's header bytes are wrong: errorText names the first such record
};

struct ArrangeResult {
    bool ok = false;
    ArrangeFailure failure = ArrangeFailure::None;
    std::string errorText; // empty when ok
};

// Checks `bytes` (exactly what was read from the file, nothing more) as a data
// file and, only when every record passed, replaces the file's extents of `image`
// with its cleaned contents (titles outside 32..122 become spaces, SysEx message
// bytes above 128 become 128, a Hold LED colour is dropped where the Normal half
// has one). On any failure `image` is left exactly as it was. Spare rows and
// columns of `image` that the file does not carry keep their values.
ArrangeResult FileArrange(std::span<const std::uint8_t> bytes, Module1::DataImage& image);

// The text for a file of the wrong length (also usable before reading a file
// that is plainly too large to be one).
std::string WrongLengthText(std::uint64_t size);

// The text that names a record whose header failed, e.g. "Invalid Header !!!  2 17 1".
std::string BadHeaderText(int area, int entry, int part);

} // namespace file
