#pragma once
// The device's whole memory as the editor mirrors it, and the area table that
// numbers its tables for the device link and the data file.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace Module1 {

template <std::size_t Rows, std::size_t Cols>
using ByteTable = std::array<std::array<std::uint8_t, Cols>, Rows>;

// Only the used extents exist: nothing gives the spare declared cells a meaning.
struct DataImage {
    ByteTable<801, 192> DataPst{}; // row 800 is the global preset
    ByteTable<800, 64> DataSng{};
    ByteTable<64, 256> DataSet{};
    ByteTable<90, 128> DataSw{}; // row = page * 10 + switch
    std::array<std::uint8_t, 256> DataPgTtl{};
    ByteTable<2, 256> DataDev{}; // 16 entries of 32 bytes, eight to a row
    ByteTable<8, 256> DataXpdl{};
    ByteTable<8, 256> DataSys{};
    std::array<std::uint8_t, 64> DataGlb{};
    std::array<std::uint8_t, 64> DataSec{};

    bool operator==(const DataImage&) const = default;
};

// Area codes: the number of a table on the wire and in the data file.
enum Area : int {
    AreaPst = 0,
    AreaSng = 1,
    AreaSet = 2,
    AreaSw = 3,
    AreaPgTtl = 4,
    AreaDev = 5,
    AreaXpdl = 6,
    AreaSys = 7,
    AreaGlb = 8,
    AreaSec = 9,
};

struct AreaInfo {
    int code;
    int entries;       // entries 0 .. entries-1
    int parts;         // 64-byte parts per entry
    int bytesPerEntry; // parts * 64
};

inline constexpr int PartBytes = 64;
inline constexpr int AreaCount = 10;
inline constexpr std::array<AreaInfo, AreaCount> Areas{{
    {AreaPst, 801, 3, 192},
    {AreaSng, 800, 1, 64},
    {AreaSet, 64, 4, 256},
    {AreaSw, 90, 2, 128},
    {AreaPgTtl, 1, 4, 256},
    {AreaDev, 2, 4, 256},
    {AreaXpdl, 8, 4, 256},
    {AreaSys, 8, 4, 256},
    {AreaGlb, 1, 1, 64},
    {AreaSec, 1, 1, 64},
}};

inline constexpr int TotalEntries = 1776;
inline constexpr int TotalParts = 3717;
inline constexpr int TotalBytes = 237888;

// True when (area, entry) names an entry of the image.
constexpr bool validEntry(int area, int entry) {
    return area >= 0 && area < AreaCount && entry >= 0 && entry < Areas[area].entries;
}

// The bytes of one area entry inside an image (parts follow each other in memory).
// An out-of-range area or entry gives an empty span, never a stray pointer.
std::span<std::uint8_t> entryBytes(DataImage& image, int area, int entry);
std::span<const std::uint8_t> entryBytes(const DataImage& image, int area, int entry);

// Part j of an entry: bytes j*64 .. j*64+63. Empty when out of range.
std::span<std::uint8_t> partBytes(DataImage& image, int area, int entry, int part);
std::span<const std::uint8_t> partBytes(const DataImage& image, int area, int entry, int part);

// Entry address on the wire and in the data file: area, entry div 256, entry mod 256.
constexpr std::array<std::uint8_t, 3> entryAddress(int area, int entry) {
    return {static_cast<std::uint8_t>(area), static_cast<std::uint8_t>(entry / 256),
            static_cast<std::uint8_t>(entry % 256)};
}

// Slot entry n of DataDev, DataXpdl or DataSys: row n div 8, bytes (n mod 8) * 32 .. +31.
inline constexpr int SlotBytes = 32;
std::span<std::uint8_t, SlotBytes> slotEntry(ByteTable<2, 256>& table, int n);
std::span<std::uint8_t, SlotBytes> slotEntry(ByteTable<8, 256>& table, int n);
std::span<const std::uint8_t, SlotBytes> slotEntry(const ByteTable<2, 256>& table, int n);
std::span<const std::uint8_t, SlotBytes> slotEntry(const ByteTable<8, 256>& table, int n);

} // namespace Module1
