#pragma once
// The ".zrf" firmware image as the page holds it: one line per row, each line
// ending with F7, sent to the device line by line by UPDATE. Plain C++ so the
// reader is tested on byte strings without a window.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace transfer {

inline constexpr std::size_t FirmwareRows = 20001;     // rows 0 .. 20,000
inline constexpr std::size_t FirmwareColumns = 51;     // bytes of a line, F7 included
inline constexpr std::int64_t FirmwareMaxLine = 17998; // highest last-line index accepted
inline constexpr std::uint8_t LineEnd = 0xF7;

struct FirmwareImage {
    using Row = std::array<std::uint8_t, FirmwareColumns>;
    // Heap-held: 1 MB does not belong on the stack or inside a widget.
    std::unique_ptr<std::array<Row, FirmwareRows>> FirmwareBuffer =
        std::make_unique<std::array<Row, FirmwareRows>>();
    std::unique_ptr<std::array<std::int64_t, FirmwareRows>> FirmwareRow =
        std::make_unique<std::array<std::int64_t, FirmwareRows>>();
    std::int64_t FirmwareLine = 0; // index of the last line used; -1 when no F7 was found

    void clear();
};

enum class FirmwareOverflow {
    None,
    LineTooLong,  // a line (or the unfinished tail) has more than 51 bytes
    TooManyLines, // more than 20,001 lines
};

struct FirmwareReadResult {
    std::int64_t lastLine = -1;
    FirmwareOverflow overflow = FirmwareOverflow::None;
    bool accepted = false; // 2 .. 17,999 lines used and nothing overflowed
};

// Reads `bytes` into `image` (cleared first). Stops at the end record, at the end of
// the bytes, or where the next byte would not fit the buffer; never writes outside it.
// `progress` (may be empty) receives the even percentages 2, 4, .. 100 as lines complete.
FirmwareReadResult readFirmware(std::span<const std::uint8_t> bytes, FirmwareImage& image,
                                const std::function<void(int)>& progress = {});

// Why an overflowing file was not taken, for the warning box.
std::string overflowText(FirmwareOverflow overflow, const std::string& fileName);

} // namespace transfer
