// Fuzzes the data file reader. Two inputs per run: the raw bytes as a file of
// whatever length they have, and the bytes laid over a valid file (the first
// three give the offset), which reaches the record checks and the clean-ups that
// random files of the right length almost never reach.
//
// Invariants checked: a refused file leaves the image unchanged; an accepted one
// leaves printable titles, SysEx message bytes up to 128, no Hold LED next to a
// Normal LED, and opens to the same image when it is saved and opened again.
#include "FuzzImage.h"
#include "file/DataFile.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using Module1::DataImage;

[[noreturn]] void fail(const char* what) {
    __builtin_printf("invariant broken: %s\n", what);
    std::abort();
}

const DataImage& startImage() {
    static const auto image = [] {
        auto i = std::make_unique<DataImage>();
        fuzzimage::fill(*i);
        // A start image whose opened form differs everywhere, so a partial commit shows.
        for (const auto& info : Module1::Areas)
            for (int e = 0; e < info.entries; ++e)
                for (auto& b : Module1::entryBytes(*i, info.code, e))
                    b = static_cast<std::uint8_t>(~b);
        return i;
    }();
    return *image;
}

const std::vector<std::uint8_t>& validFile() {
    static const auto bytes = [] {
        auto i = std::make_unique<DataImage>();
        fuzzimage::fill(*i);
        std::vector<std::uint8_t> out(file::FileSize);
        file::FileMake(*i, {1, 5}, std::span<std::uint8_t, file::FileSize>(out.data(), file::FileSize));
        return out;
    }();
    return bytes;
}

bool printable(std::span<const std::uint8_t> bytes) {
    for (auto b : bytes)
        if (b < 32 || b > 122) return false;
    return true;
}

void checkAccepted(const DataImage& image) {
    for (const auto& row : image.DataPst)
        if (!printable(std::span(row).subspan(176, 16))) fail("preset title");
    for (const auto& row : image.DataSng)
        if (!printable(std::span(row).subspan(48, 16))) fail("song title");
    for (const auto& row : image.DataSet)
        if (!printable(std::span(row).subspan(240, 16))) fail("setlist title");
    for (const auto& row : image.DataSw) {
        if (!printable(std::span(row).subspan(112, 16))) fail("switch title");
        if (row[3] != 0 && row[59] != 0) fail("LED rule");
    }
    if (!printable(image.DataPgTtl)) fail("page title");
    for (int n = 0; n < 64; ++n) {
        if (n < 16 && !printable(Module1::slotEntry(image.DataDev, n).subspan(16))) fail("device title");
        if (!printable(Module1::slotEntry(image.DataXpdl, n).subspan(16))) fail("pedal title");
        if (!printable(Module1::slotEntry(image.DataSys, n).subspan(16))) fail("SysEx title");
        for (auto b : Module1::slotEntry(image.DataSys, n).subspan(0, 16))
            if (b > 128) fail("SysEx message byte");
    }
}

void open(std::span<const std::uint8_t> bytes) {
    auto image = std::make_unique<DataImage>(startImage());
    const auto result = file::FileArrange(bytes, *image);
    if (!result.ok) {
        if (!(*image == startImage())) fail("refused file changed the image");
        if (result.errorText.empty()) fail("refusal without a text");
        if ((bytes.size() == file::FileSize) != (result.failure == file::ArrangeFailure::BadHeader))
            fail("wrong kind of refusal");
        return;
    }
    if (bytes.size() != file::FileSize) fail("accepted a file of the wrong length");
    checkAccepted(*image);

    // What opening gives, saved and opened again, is unchanged (service bytes 16
    // and 17 aside, which the save overwrites with the version digits).
    auto saved = std::make_unique<DataImage>(*image);
    std::vector<std::uint8_t> again(file::FileSize);
    file::FileMake(*saved, {1, 5}, std::span<std::uint8_t, file::FileSize>(again.data(), file::FileSize));
    auto reopened = std::make_unique<DataImage>(startImage());
    if (!file::FileArrange(again, *reopened).ok) fail("saved file refused");
    if (!(*reopened == *saved)) fail("save and open is not stable");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    open(std::span<const std::uint8_t>(data, size));

    if (size >= 3 && size - 3 <= file::FileSize) {
        const std::size_t at =
            ((std::size_t{data[0]} << 16) | (std::size_t{data[1]} << 8) | data[2]) % file::FileSize;
        auto bytes = validFile();
        const std::size_t n = std::min(size - 3, file::FileSize - at);
        std::memcpy(bytes.data() + at, data + 3, n);
        open(bytes);
    }
    return 0;
}
