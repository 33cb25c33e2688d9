#include "file/FirmwareImage.h"

#include <algorithm>
#include <cstring>

namespace file {

namespace {

// Lines per progress step of 1 %; the bar shows the even steps only.
constexpr std::size_t LinesPerPercent = 140;

// Positions 8 and 9 of a line carry the record type; "01" ends the image.
constexpr std::size_t RecordTypeAt = 8;
constexpr std::uint8_t EndTypeHigh = 0x30;
constexpr std::uint8_t EndTypeLow = 0x31;

} // namespace

std::span<const std::uint8_t> FirmwareImage::line(std::int64_t k) const {
    if (k < 0 || k >= static_cast<std::int64_t>(FirmwareRows)) return {};
    const auto& row = (*FirmwareBuffer)[static_cast<std::size_t>(k)];
    const std::int64_t last = (*FirmwareRow)[static_cast<std::size_t>(k)];
    const auto length = static_cast<std::size_t>(std::clamp<std::int64_t>(last + 1, 0, FirmwareColumns));
    return std::span(row).first(length);
}

FirmwareReader::FirmwareReader(std::function<void(int)> progress) : m_progress(std::move(progress)) {}

bool FirmwareReader::feed(std::span<const std::uint8_t> bytes) {
    for (std::uint8_t b : bytes) {
        if (m_done) return false;
        if (m_line >= FirmwareRows) {
            // Past the last row only an unfinished tail may follow; one more line does not fit.
            if (b == LineEnd) {
                m_overflow = FirmwareOverflow::TooManyLines;
                m_done = true;
            }
            continue;
        }
        // The bytes of a line are kept as far as a row holds them: an unfinished
        // tail stays in the row after the last line, uncounted.
        if (m_at < FirmwareColumns) m_bytes.push_back(b);
        if (b != LineEnd) {
            ++m_at;
            continue;
        }
        if (m_at >= FirmwareColumns) {
            m_overflow = FirmwareOverflow::LineTooLong;
            m_done = true;
            continue;
        }
        // A line too short to reach past positions 8 and 9 before its F7 is never the end record.
        const auto row = std::span(m_bytes).last(m_at + 1);
        const bool end = m_at > RecordTypeAt + 1 && row[RecordTypeAt] == EndTypeHigh &&
                         row[RecordTypeAt + 1] == EndTypeLow;
        m_ends.push_back(static_cast<std::int64_t>(m_at));
        ++m_line;
        m_at = 0;
        if (end) {
            m_done = true;
            continue;
        }
        const int percent = static_cast<int>(std::min<std::size_t>(m_line / LinesPerPercent, 100));
        if (percent != m_shown && percent % 2 == 0) {
            m_shown = percent;
            if (m_progress) m_progress(percent);
        }
    }
    return !m_done;
}

FirmwareReadResult FirmwareReader::finish(FirmwareImage& image) {
    FirmwareReadResult result;
    result.lastLine = static_cast<std::int64_t>(m_line) - 1;
    result.overflow = m_overflow;
    result.accepted = m_overflow == FirmwareOverflow::None && result.lastLine >= FirmwareMinLine &&
                      result.lastLine <= FirmwareMaxLine;
    if (result.accepted) {
        // Nothing of an earlier image survives: not a byte of a longer line, not an end record.
        auto& buffer = *image.FirmwareBuffer;
        auto& ends = *image.FirmwareRow;
        std::memset(buffer.data(), 0, sizeof(buffer));
        std::memset(ends.data(), 0, sizeof(ends));
        std::size_t from = 0;
        for (std::size_t k = 0; k <= m_line && k < FirmwareRows && from < m_bytes.size(); ++k) {
            const std::size_t length =
                k < m_line ? static_cast<std::size_t>(m_ends[k]) + 1 : m_bytes.size() - from;
            std::copy_n(m_bytes.begin() + static_cast<std::ptrdiff_t>(from), length, buffer[k].begin());
            if (k < m_line) ends[k] = m_ends[k];
            from += length;
        }
        image.FirmwareLine = result.lastLine;
    }
    m_done = true;
    return result;
}

FirmwareReadResult readFirmware(std::span<const std::uint8_t> bytes, FirmwareImage& image,
                                const std::function<void(int)>& progress) {
    FirmwareReader reader(progress);
    reader.feed(bytes);
    return reader.finish(image);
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

} // namespace file
