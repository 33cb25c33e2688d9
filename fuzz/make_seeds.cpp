// Writes the fuzz seed corpus: one valid data file, damaged copies of it, and
// short inputs for the overlay mode of the fuzz target.
#include "FuzzImage.h"
#include "file/DataFile.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

void write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <corpus folder>\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);

    auto image = std::make_unique<Module1::DataImage>();
    fuzzimage::fill(*image);
    std::vector<std::uint8_t> valid(file::FileSize);
    file::FileMake(*image, {1, 5}, std::span<std::uint8_t, file::FileSize>(valid.data(), file::FileSize));
    write(dir / "valid.zrd", valid);

    auto damaged = [&](const std::string& name, std::size_t offset, std::uint8_t value) {
        auto bytes = valid;
        bytes[offset] = value;
        write(dir / name, bytes);
    };
    damaged("bad-first-start.zrd", 0, 0x00);
    damaged("bad-preset800-area.zrd", file::recordOffset(0, 800, 2) + 2, 1);
    damaged("bad-setlist-end.zrd", file::recordOffset(2, 17, 1) + 70, 0xF5);
    damaged("bad-last-record.zrd", file::recordOffset(9, 0, 0), 0xF7);

    auto shortened = valid;
    shortened.pop_back();
    write(dir / "short.zrd", shortened);

    // Overlay inputs: three bytes of offset, then bytes laid over the valid file.
    write(dir / "overlay-header", {0x04, 0x07, 0x4F, 0x00}); // byte 2 of SysEx row 7 part 3
    write(dir / "overlay-title", {0x00, 0x00, 0xBC, 0x00, 0x7B, 0xFF});
    return 0;
}
