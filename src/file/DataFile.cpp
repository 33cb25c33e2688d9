/*
 * Converts between the data image and the .zrd byte layout. FileMake and FileArrange walk
 * Module1::Areas in the same area, entry and part order, stepping RecordSize bytes per part, so
 * each record sits at the same offset in both directions. Reading checks every header before
 * trusting its data and copies each part into a staged copy of the image. It cleans each entry
 * once all its parts are in, applies the LED rule over all switch rows, and only then commits with
 * a single assignment. The text builders give the messages for a file of the wrong size or with a
 * bad record header.
 */
#include "file/DataFile.h"

#include "model/Layout.h"

#include <algorithm>
#include <memory>

namespace file {

namespace {

// The record layouts name every field that opening a file cleans.
using namespace Module1;

// A field within an entry, given as its first byte offset and its length.
struct ByteRange {
    int first;
    int count;
};
inline constexpr ByteRange PresetTitle{PstRec::Title, TitleBytes};
inline constexpr ByteRange SongTitle{SngRec::Title, TitleBytes};
inline constexpr ByteRange SetlistTitle{SetRec::Title, TitleBytes};
inline constexpr ByteRange SwitchTitle{SwRec::Title, TitleBytes};
inline constexpr ByteRange SlotTitle{DevRec::Title, TitleBytes}; // same place in every slot entry
inline constexpr ByteRange SysExMessage{SysRec::Data, SysRec::DataBytes};
inline constexpr int SwitchNormalLed = SwRec::Normal + SwHalf::Led;
inline constexpr int SwitchHoldLed = SwRec::Hold + SwHalf::Led;
// SlotTitle also serves the Xpdl and Sys slots, which holds only while their titles share DevRec's
// offset; the build fails otherwise.
static_assert(XpdlRec::Title == DevRec::Title && SysRec::Title == DevRec::Title);

// Any byte outside TitleFirstCode..TitleLastCode becomes TitlePad. Bytes inside are kept, so an
// already clean title is unchanged.
void cleanTitle(std::span<std::uint8_t> bytes) {
    for (auto& b : bytes)
        if (b < TitleFirstCode || b > TitleLastCode) b = TitlePad;
}

// Clamps rather than masks: any byte above SysRec::Empty becomes Empty itself, so a stray value
// reads as an empty position.
void cleanSysEx(std::span<std::uint8_t> bytes) {
    for (auto& b : bytes)
        if (b > SysRec::Empty) b = SysRec::Empty;
}

// Titles must be printable for the caches and pages; SysEx message bytes above
// 128 have no meaning (128 marks an empty position). Everything else is taken as
// the file holds it.
void cleanEntry(DataImage& staged, int area, int entry) {
    // The span covers the whole entry across all its parts, which is why cleaning waits until
    // every part has been copied.
    auto bytes = Module1::entryBytes(staged, area, entry);
    auto field = [&](ByteRange r, int base = 0) {
        return bytes.subspan(static_cast<std::size_t>(base + r.first), static_cast<std::size_t>(r.count));
    };
    switch (area) {
    case Module1::AreaPst:
        cleanTitle(field(PresetTitle));
        break;
    case Module1::AreaSng:
        cleanTitle(field(SongTitle));
        break;
    case Module1::AreaSet:
        cleanTitle(field(SetlistTitle));
        break;
    case Module1::AreaSw:
        cleanTitle(field(SwitchTitle));
        break;
    case Module1::AreaPgTtl:
        // A page-title entry is title throughout, so every byte is cleaned.
        cleanTitle(bytes);
        break;
    case Module1::AreaDev:
    case Module1::AreaXpdl:
        for (int m = 0; m < SlotsPerRow; ++m)
            cleanTitle(field(SlotTitle, m * Module1::SlotBytes));
        break;
    case Module1::AreaSys:
        for (int m = 0; m < SlotsPerRow; ++m)
            cleanSysEx(field(SysExMessage, m * Module1::SlotBytes));
        for (int m = 0; m < SlotsPerRow; ++m)
            cleanTitle(field(SlotTitle, m * Module1::SlotBytes));
        break;
    default:
        break;
    }
}

// A Hold LED colour is kept only where the Normal half has none.
void applyLedRule(DataImage& staged) {
    for (auto& row : staged.DataSw)
        if (row[SwitchNormalLed] != 0 && row[SwitchHoldLed] != 0) row[SwitchHoldLed] = 0;
}

// Only header bytes 0..5 and the end byte at RecordEndOffset are checked. Data bytes are never
// inspected, so an F5 or F7 among them cannot fail a record.
bool headerMatches(std::span<const std::uint8_t, RecordSize> rec, int area, int entry, int part) {
    const auto address = Module1::entryAddress(area, entry);
    // Both groups of checks name the same record, so one verdict is all that is needed.
    const bool first = rec[0] == RecordStart && rec[1] == RecordAddressMark && rec[2] == address[0];
    const bool second =
        rec[3] == address[1] && rec[4] == address[2] && rec[5] == part && rec[RecordEndOffset] == RecordEnd;
    return first && second;
}

} // namespace

void FileMake(Module1::DataImage& image, const std::array<std::int64_t, 2>& version,
              std::span<std::uint8_t, FileSize> out) {
    // Only the low byte is stored, so a version digit of 263 becomes 7. The caller's image itself
    // is changed.
    image.DataSec[VersionByte0] = static_cast<std::uint8_t>(version[0] & 0xFF);
    image.DataSec[VersionByte1] = static_cast<std::uint8_t>(version[1] & 0xFF);

    const DataImage& src = image;
    std::size_t o = 0;
    for (const auto& info : Module1::Areas) {
        for (int e = 0; e < info.entries; ++e) {
            const auto address = Module1::entryAddress(info.code, e);
            for (int p = 0; p < info.parts; ++p) {
                const auto data = Module1::partBytes(src, info.code, e, p);
                out[o + 0] = RecordStart;
                out[o + 1] = RecordAddressMark;
                out[o + 2] = address[0];
                out[o + 3] = address[1];
                out[o + 4] = address[2];
                out[o + 5] = static_cast<std::uint8_t>(p);
                std::copy(data.begin(), data.end(),
                          out.begin() + static_cast<std::ptrdiff_t>(o + RecordDataOffset));
                out[o + RecordEndOffset] = RecordEnd;
                // Records are packed back to back, so part p of entry e lands where recordOffset
                // computes it.
                o += RecordSize;
            }
        }
    }
}

namespace {
// 263907 -> "263,907": the sizes are shown to the user.
std::string grouped(std::uint64_t n) {
    std::string digits = std::to_string(n);
    // Inserting from the right keeps the earlier positions valid. For 1234567 a comma goes in at
    // 4, then at 1, giving 1,234,567; the loop stops before 0, so no leading comma appears.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}
} // namespace

std::string WrongLengthText(std::uint64_t size) {
    return "This is not a ZQK-35M data file: it has " + grouped(size) + " bytes, not " + grouped(FileSize) +
           ".\nNothing was changed.";
}

std::string BadHeaderText(int area, int entry, int part) {
    return "Invalid Header !!!  " + std::to_string(area) + " " + std::to_string(entry) + " " +
           std::to_string(part);
}

ArrangeResult FileArrange(std::span<const std::uint8_t> bytes, Module1::DataImage& image) {
    // The length is checked before any byte is read as a record, so no record span below runs past
    // the end.
    if (bytes.size() != FileSize) return {false, ArrangeFailure::WrongLength, WrongLengthText(bytes.size())};

    // Staged in a full copy so that the parts of the image the file does not carry
    // survive the single assignment that commits it.
    auto staged = std::make_unique<DataImage>(image);
    std::size_t o = 0;
    for (const auto& info : Module1::Areas) {
        for (int e = 0; e < info.entries; ++e) {
            for (int p = 0; p < info.parts; ++p) {
                const std::span<const std::uint8_t, RecordSize> rec(bytes.data() + o, RecordSize);
                // Returning here discards the staged copy, leaving image untouched.
                if (!headerMatches(rec, info.code, e, p))
                    return {false, ArrangeFailure::BadHeader, BadHeaderText(info.code, e, p)};
                // Exactly PartBytes data bytes starting at RecordDataOffset, a size fixed at
                // compile time.
                const auto data = rec.subspan<RecordDataOffset, Module1::PartBytes>();
                std::ranges::copy(data, Module1::partBytes(*staged, info.code, e, p).begin());
                o += RecordSize;
            }
            cleanEntry(*staged, info.code, e);
        }
    }
    applyLedRule(*staged);
    // The only write to image, reached only after every record has passed.
    image = *staged;
    return {true, ArrangeFailure::None, {}};
}

} // namespace file
