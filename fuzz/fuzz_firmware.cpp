// Fuzzes the firmware image file reader. The input is the file; it is read once
// whole and once in pieces (the first byte chooses their size), as the page feeds
// the file it reads.
//
// Invariants checked: a refused file leaves the image held before exactly as it
// was; an accepted one holds 2 to 17,999 lines (so at most 20,001), each of 1 to
// 51 bytes ending in its only F7, which are the file's first bytes in order; the
// progress shown rises in even steps up to 100; the pieces give the same verdict,
// image and progress as the whole.
#include "file/FirmwareImage.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using file::FirmwareImage;

[[noreturn]] void fail(const char* what) {
    __builtin_printf("invariant broken: %s\n", what);
    std::abort();
}

// An accepted image the input must not disturb unless it is accepted itself.
const std::vector<std::uint8_t>& earlierFile() {
    static const auto bytes = [] {
        std::vector<std::uint8_t> out;
        for (int k = 0; k < 9; ++k) {
            std::vector<std::uint8_t> line(static_cast<std::size_t>(11 + 3 * k),
                                           static_cast<std::uint8_t>(0x40 + k));
            line.back() = file::LineEnd;
            out.insert(out.end(), line.begin(), line.end());
        }
        return out;
    }();
    return bytes;
}

const FirmwareImage& earlierImage() {
    static const auto image = [] {
        auto i = std::make_unique<FirmwareImage>();
        if (!file::readFirmware(earlierFile(), *i).accepted) fail("the earlier file is refused");
        return i;
    }();
    return *image;
}

bool sameImage(const FirmwareImage& a, const FirmwareImage& b) {
    return a.FirmwareLine == b.FirmwareLine &&
           std::memcmp(a.FirmwareBuffer->data(), b.FirmwareBuffer->data(), sizeof(*a.FirmwareBuffer)) == 0 &&
           std::memcmp(a.FirmwareRow->data(), b.FirmwareRow->data(), sizeof(*a.FirmwareRow)) == 0;
}

void checkAccepted(const FirmwareImage& image, const file::FirmwareReadResult& result,
                   std::span<const std::uint8_t> bytes) {
    if (result.overflow != file::FirmwareOverflow::None) fail("accepted with an overflow");
    if (image.FirmwareLine != result.lastLine) fail("image and verdict disagree on the last line");
    if (image.FirmwareLine < 1 || image.FirmwareLine > file::FirmwareMaxLine) fail("line count");
    if (static_cast<std::size_t>(image.FirmwareLine) >= file::FirmwareRows) fail("more lines than rows");
    std::size_t at = 0;
    for (std::int64_t k = 0; k <= image.FirmwareLine; ++k) {
        const std::int64_t last = (*image.FirmwareRow)[static_cast<std::size_t>(k)];
        if (last < 0 || last + 1 > static_cast<std::int64_t>(file::FirmwareColumns)) fail("line length");
        const auto line = image.line(k);
        if (line.size() != static_cast<std::size_t>(last + 1)) fail("line() length");
        if (line.back() != file::LineEnd) fail("line does not end in F7");
        if (std::find(line.begin(), line.end() - 1, file::LineEnd) != line.end() - 1)
            fail("F7 inside a line");
        if (at + line.size() > bytes.size() || !std::equal(line.begin(), line.end(), bytes.begin() + at))
            fail("line is not the file's next bytes");
        at += line.size();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    // Two images kept from run to run (the buffer is a megabyte), each holding the earlier file.
    static const auto image = std::make_unique<FirmwareImage>();
    static const auto pieces = std::make_unique<FirmwareImage>();

    std::vector<int> shown;
    auto record = [](std::vector<int>& into) {
        return [&into](int percent) {
            if (percent <= (into.empty() ? 0 : into.back()) || percent > 100 || percent % 2 != 0)
                fail("progress out of step");
            into.push_back(percent);
        };
    };
    file::readFirmware(earlierFile(), *image);
    const auto result = file::readFirmware(bytes, *image, record(shown));
    if (result.accepted)
        checkAccepted(*image, result, bytes);
    else if (!sameImage(*image, earlierImage()))
        fail("refused file changed the image");

    if (size > 0) {
        const std::size_t piece = data[0] % 64 + 1;
        file::readFirmware(earlierFile(), *pieces);
        std::vector<int> shownInPieces;
        file::FirmwareReader reader(record(shownInPieces));
        bool more = true;
        for (std::size_t at = 0; at < size && more; at += piece)
            more = reader.feed(bytes.subspan(at, std::min(piece, size - at)));
        const auto again = reader.finish(*pieces);
        if (again.accepted != result.accepted || again.lastLine != result.lastLine ||
            again.overflow != result.overflow)
            fail("pieces give another verdict");
        if (!sameImage(*pieces, *image)) fail("pieces give another image");
        if (shownInPieces != shown) fail("pieces show another progress");
    }
    return 0;
}
