/*
 * Maps an (area, entry) pair onto the matching table of a DataImage, with one template serving
 * both the mutable and the const overloads. The part and slot lookups slice an entry span or a
 * table row into 64-byte parts or 32-byte slots.
 */
#include "model/DataImage.h"

#include <cassert>

namespace Module1 {

namespace {

template <class Image> auto entryBytesOf(Image& image, int area, int entry) {
    using Byte = std::conditional_t<std::is_const_v<Image>, const std::uint8_t, std::uint8_t>;
    // Validating first means the switch below only sees entry numbers the area table allows.
    if (!validEntry(area, entry)) return std::span<Byte>{};
    const auto n = static_cast<std::size_t>(entry);
    switch (area) {
    case AreaPst:
        return std::span<Byte>(image.DataPst[n]);
    case AreaSng:
        return std::span<Byte>(image.DataSng[n]);
    case AreaSet:
        return std::span<Byte>(image.DataSet[n]);
    case AreaSw:
        return std::span<Byte>(image.DataSw[n]);
    // Single-block areas have one entry, so n is 0 here and the whole array is the entry.
    case AreaPgTtl:
        return std::span<Byte>(image.DataPgTtl);
    // Each Dev, Xpdl and Sys entry is one 256-byte row (four parts); slotEntry divides the same
    // rows into 32-byte slots.
    case AreaDev:
        return std::span<Byte>(image.DataDev[n]);
    case AreaXpdl:
        return std::span<Byte>(image.DataXpdl[n]);
    case AreaSys:
        return std::span<Byte>(image.DataSys[n]);
    case AreaGlb:
        return std::span<Byte>(image.DataGlb);
    case AreaSec:
        return std::span<Byte>(image.DataSec);
    }
    return std::span<Byte>{};
}

template <class Image> auto partBytesOf(Image& image, int area, int entry, int part) {
    auto all = entryBytesOf(image, area, entry);
    // Part 2 of a preset entry (3 parts) is bytes 128 .. 191; part 3 gives an empty span.
    if (all.empty() || part < 0 || part >= Areas[area].parts) return decltype(all){};
    return all.subspan(static_cast<std::size_t>(part) * PartBytes, PartBytes);
}

template <class Table> auto slotOf(Table& table, int n) {
    // Callers index with stored bytes; fold anything outside the table onto entry 0
    // rather than reading past it.
    const int count = static_cast<int>(table.size()) * 8;
    // A table of 2 rows has 16 slots, so n of 16 or -1 lands on slot 0.
    if (n < 0 || n >= count) n = 0;
    auto& row = table[static_cast<std::size_t>(n / 8)];
    using Byte = std::remove_reference_t<decltype(row[0])>;
    // n = 9 is row 1, bytes 32 .. 63.
    return std::span<Byte, SlotBytes>(row.data() + (n % 8) * SlotBytes, SlotBytes);
}

} // namespace

std::span<std::uint8_t> entryBytes(DataImage& image, int area, int entry) {
    return entryBytesOf(image, area, entry);
}
std::span<const std::uint8_t> entryBytes(const DataImage& image, int area, int entry) {
    return entryBytesOf(image, area, entry);
}
std::span<std::uint8_t> partBytes(DataImage& image, int area, int entry, int part) {
    return partBytesOf(image, area, entry, part);
}
std::span<const std::uint8_t> partBytes(const DataImage& image, int area, int entry, int part) {
    return partBytesOf(image, area, entry, part);
}
std::span<std::uint8_t, SlotBytes> slotEntry(ByteTable<2, 256>& table, int n) {
    return slotOf(table, n);
}
std::span<std::uint8_t, SlotBytes> slotEntry(ByteTable<8, 256>& table, int n) {
    return slotOf(table, n);
}
std::span<const std::uint8_t, SlotBytes> slotEntry(const ByteTable<2, 256>& table, int n) {
    return slotOf(table, n);
}
std::span<const std::uint8_t, SlotBytes> slotEntry(const ByteTable<8, 256>& table, int n) {
    return slotOf(table, n);
}

} // namespace Module1
