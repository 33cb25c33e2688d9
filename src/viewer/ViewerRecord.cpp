/*
 * Maps the viewer's (area, address, offset) choice onto one byte of the data image through a table
 * of record shapes indexed by area code. shapeOf gives each lookup its record length and record
 * count, falling back to a global-sized block for unknown codes. byteOf checks the choice against
 * that shape before it picks the array. The public functions wrap byteOf and build the pop-up and
 * list texts with numbered.
 */
#include "viewer/ViewerRecord.h"

#include "model/Layout.h"

#include <cstdio>
#include <span>

namespace viewer {

using namespace Module1;

namespace {

// Record length and the records the viewer reaches, by area code.
struct AreaShape {
    int bytes;
    int records; // 0: a single block without addresses
};

// Indexed by area code, so its rows must keep the order of the codes that byteOf's switch names; a
// record count of 0 marks an area whose address is ignored.
constexpr std::array<AreaShape, AreaCount> Shapes{{
    {PstRec::Bytes, PstRec::Count},
    {SngRec::Bytes, SngRec::Count},
    {SetRec::Bytes, SetRec::Count},
    {SwRec::Bytes, SwRec::ViewerRows},
    {TitleBytes, PgTtlRec::Shown},
    {SlotBytes, DevRec::Count},
    {SlotBytes, XpdlRec::Count},
    {SlotBytes, SysRec::Count},
    {GlbRec::Bytes, 0},
    {SecRec::Bytes, 0},
}};

// Shape of any code outside 0..AreaCount-1, such as -1 for an empty choice: global-sized, without
// addresses.
constexpr AreaShape OtherArea{GlbRec::Bytes, 0};

const AreaShape& shapeOf(int area) {
    return area >= 0 && area < AreaCount ? Shapes[static_cast<std::size_t>(area)] : OtherArea;
}

// Zero-pads n to digits places after prefix, so numbered("Song.", 7, 3) gives "Song.007"; a number
// wider than digits is printed in full.
std::string numbered(const char* prefix, int n, int digits) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%0*d", prefix, digits, n);
    return text;
}

// Byte follows the constness of Image, so one body serves both recordByte overloads.
template <class Image, class Byte = std::remove_reference_t<decltype(std::declval<Image&>().DataGlb[0])>>
Byte* byteOf(Image& image, int area, int address, int offset) {
    const AreaShape& shape = shapeOf(area);
    // The area must be checked here as well: shapeOf hands an unknown area the global block's
    // length, which would let its offsets pass the length test.
    if (area < 0 || area >= AreaCount || offset < 0 || offset >= shape.bytes) return nullptr;
    // Areas without records skip this test, so any address reaches their single block.
    if (shape.records > 0 && (address < 0 || address >= shape.records)) return nullptr;
    const auto a = static_cast<std::size_t>(address);
    const auto b = static_cast<std::size_t>(offset);
    switch (area) {
    case AreaPst:
        return &image.DataPst[a][b];
    case AreaSng:
        return &image.DataSng[a][b];
    case AreaSet:
        return &image.DataSet[a][b];
    case AreaSw:
        return &image.DataSw[a][b];
    case AreaPgTtl:
        return &image.DataPgTtl[static_cast<std::size_t>(PgTtlRec::title(address)) + b];
    case AreaDev:
        return &slotEntry(image.DataDev, address)[b];
    case AreaXpdl:
        return &slotEntry(image.DataXpdl, address)[b];
    case AreaSys:
        return &slotEntry(image.DataSys, address)[b];
    case AreaGlb:
        return &image.DataGlb[b];
    case AreaSec:
        return &image.DataSec[b];
    default:
        return nullptr;
    }
}

} // namespace

int recordBytes(int area) {
    return shapeOf(area).bytes;
}

int addressRows(int area) {
    const int records = shapeOf(area).records;
    return records > 0 ? records : NoAddressRows;
}

bool hasAddresses(int area) {
    return shapeOf(area).records > 0;
}

// The row is checked against addressRows first, so only the default case can answer for the global
// block, the service block or an unknown area; there it gives "Null" for each of their 8 rows.
std::string addressText(int area, int row) {
    if (row < 0 || row >= addressRows(area)) return {};
    switch (area) {
    case AreaPst:
        return row == PstRec::GlobalPreset ? std::string("Preset.GLB") : numbered("Preset.", row + 1, 3);
    case AreaSng:
        return numbered("Song.", row + 1, 3);
    case AreaSet:
        return numbered("Setlist.", row + 1, 2);
    case AreaSw:
        return numbered("Pg.", row / SwRec::Switches + 1, 1) +
               numbered("  Sw.", row % SwRec::Switches + 1, 2);
    case AreaPgTtl:
        return numbered("Pg.", row + 1, 1);
    case AreaDev:
        return numbered("Dev.", row + 1, 2);
    case AreaXpdl:
        return numbered("Xpdl.", row + 1, 2);
    case AreaSys:
        return numbered("SysEx.", row + 1, 2);
    default:
        return std::string(NoAddress);
    }
}

std::string threeDigits(int n) {
    return numbered("", n, 3);
}

// For example, cellText(5, 32) gives "005 : 032".
std::string cellText(int offset, int value) {
    return threeDigits(offset) + " : " + threeDigits(value);
}

std::uint8_t* recordByte(DataImage& image, int area, int address, int offset) {
    return byteOf(image, area, address, offset);
}

const std::uint8_t* recordByte(const DataImage& image, int area, int address, int offset) {
    return byteOf(image, area, address, offset);
}

} // namespace viewer
