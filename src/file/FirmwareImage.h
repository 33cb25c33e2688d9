#pragma once
// The ".zrf" firmware image file as the transfer page holds it: one line per row,
// each line ending with F7, sent to the device line by line by UPDATE. A line is
// the bytes up to and including the next F7; bytes after the last F7 are an
// unfinished line and no line at all. Reading stops after the end record, a line
// whose bytes 8 and 9 are "01" (the Intel HEX end-of-file type behind a lead byte).
// Plain C++, no Qt, so the reader is tested and fuzzed on byte strings alone.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace file {

inline constexpr std::size_t FirmwareRows = 20001;     // rows 0 .. 20,000
inline constexpr std::size_t FirmwareColumns = 51;     // bytes of a line, F7 included
inline constexpr std::int64_t FirmwareMaxLine = 17998; // highest last-line index accepted
inline constexpr std::int64_t FirmwareMinLine = 1;     // lowest last-line index accepted
inline constexpr std::uint8_t LineEnd = 0xF7;

struct FirmwareImage {
    using Row = std::array<std::uint8_t, FirmwareColumns>;
    // Heap-held: 1 MB does not belong on the stack or inside a widget.
    std::unique_ptr<std::array<Row, FirmwareRows>> FirmwareBuffer =
        std::make_unique<std::array<Row, FirmwareRows>>();
    std::unique_ptr<std::array<std::int64_t, FirmwareRows>> FirmwareRow =
        std::make_unique<std::array<std::int64_t, FirmwareRows>>();
    std::int64_t FirmwareLine = 0; // index of the last line used; -1 when no F7 was found

    // Line k as stored, its closing F7 last (empty outside the buffer).
    std::span<const std::uint8_t> line(std::int64_t k) const;
};

enum class FirmwareOverflow {
    None,
    LineTooLong,  // a complete line has more than 51 bytes
    TooManyLines, // more than 20,001 lines
};

struct FirmwareReadResult {
    std::int64_t lastLine = -1; // lines used minus 1, as the file gives it, accepted or not
    FirmwareOverflow overflow = FirmwareOverflow::None;
    bool accepted = false; // 2 .. 17,999 lines used and nothing overflowed
};

// Reads a firmware file fed in pieces of any size. The lines are kept apart from
// the caller's image; finish() puts them there only when the file is accepted (the
// rest of the buffer cleared), so a refused file leaves the image exactly as it was.
class FirmwareReader {
  public:
    // `progress` (may be empty) receives the even percentages 2, 4, .. 100 as
    // lines complete: one per 280 lines, 100 from line 14,000 on.
    explicit FirmwareReader(std::function<void(int)> progress = {});

    // The next bytes of the file. False once nothing more is read (after the end
    // record or an overflow): the caller may stop reading the file.
    bool feed(std::span<const std::uint8_t> bytes);
    // The verdict; when accepted, `image` takes the lines read. Call once, at the end of the file.
    FirmwareReadResult finish(FirmwareImage& image);

  private:
    std::vector<std::uint8_t> m_bytes; // the lines read back to back, then what a row holds of a tail
    std::vector<std::int64_t> m_ends;  // the column of each line's F7
    std::function<void(int)> m_progress;
    std::size_t m_line = 0; // lines completed
    std::size_t m_at = 0;   // bytes of the unfinished line
    bool m_done = false;    // end record read, or overflowed
    FirmwareOverflow m_overflow = FirmwareOverflow::None;
    int m_shown = 0;
};

// The whole file at once.
FirmwareReadResult readFirmware(std::span<const std::uint8_t> bytes, FirmwareImage& image,
                                const std::function<void(int)>& progress = {});

// Why an overflowing file was not taken, for the warning box.
std::string overflowText(FirmwareOverflow overflow, const std::string& fileName);

} // namespace file
