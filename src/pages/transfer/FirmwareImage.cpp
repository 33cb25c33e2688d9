/*
 * Reads a firmware file's bytes into a FirmwareImage one line per row, and turns an overflow into
 * the warning text. readFirmware clears the image, copies each byte into the current row and
 * closes the row at F7. It stops early at the end record or when the next byte has no room, then
 * judges the line count.
 */
#include "pages/transfer/FirmwareImage.h"

namespace transfer {

void FirmwareImage::clear() {
    for (auto& row : *FirmwareBuffer)
        row.fill(0);
    FirmwareRow->fill(0);
}

FirmwareReadResult readFirmware(std::span<const std::uint8_t> bytes, FirmwareImage& image,
                                const std::function<void(int)>& progress) {
    image.clear();
    auto& buffer = *image.FirmwareBuffer;
    auto& rows = *image.FirmwareRow;
    FirmwareReadResult result;
    std::size_t n = 0;
    std::size_t p = 0;
    int shown = 0;
    for (std::uint8_t b : bytes) {
        // Both limits are checked before the byte is stored, so nothing is written outside the
        // buffer.
        if (n >= FirmwareRows) {
            result.overflow = FirmwareOverflow::TooManyLines;
            break;
        }
        if (p >= FirmwareColumns) {
            result.overflow = FirmwareOverflow::LineTooLong;
            break;
        }
        buffer[n][p] = b;
        bool end = false;
        if (b == LineEnd) {
            // Positions 8 and 9 carry the record type; a line too short to reach
            // past them before its F7 is never the end record.
            end = p >= 10 && buffer[n][8] == 0x30 && buffer[n][9] == 0x31;
            // The length stored is the F7's index, so "ABC" plus F7 stores 3.
            rows[n] = static_cast<std::int64_t>(p);
            ++n;
            p = 0;
        } else {
            ++p;
        }
        if (end) break;
        // Completed lines over 140, capped at 100: 840 lines gives 6 and is reported, while 700
        // gives the odd 5 and is skipped.
        int c = static_cast<int>(n / 140);
        if (c > 100) c = 100;
        if (c != shown && c % 2 == 0) {
            shown = c;
            if (progress) progress(c);
        }
    }
    // With no F7 at all, n stays 0 and lastLine is -1. Acceptance needs at least two lines.
    result.lastLine = static_cast<std::int64_t>(n) - 1;
    image.FirmwareLine = result.lastLine;
    result.accepted = result.overflow == FirmwareOverflow::None && result.lastLine >= 1 &&
                      result.lastLine <= FirmwareMaxLine;
    return result;
}

std::string overflowText(FirmwareOverflow overflow, const std::string& fileName) {
    switch (overflow) {
    case FirmwareOverflow::LineTooLong:
        return "\"" + fileName + "\" is not a firmware file: a line is longer than 51 bytes.";
    case FirmwareOverflow::TooManyLines:
        return "\"" + fileName + "\" is not a firmware file: it has more than 20001 lines.";
    case FirmwareOverflow::None:
        break;
    }
    return {};
}

} // namespace transfer
