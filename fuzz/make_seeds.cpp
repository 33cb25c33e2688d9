// Writes the fuzz seed corpora. Data file: one valid file, damaged copies of it,
// and short inputs for the overlay mode of its target. Firmware file: accepted
// images, the bounds of the line count and of a line, end records and unfinished
// tails.
#include "FuzzImage.h"
#include "file/DataFile.h"
#include "file/FirmwareImage.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

void write(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// `count` firmware lines of `len` bytes (F7 included); bytes 8 and 9 are "00" where the line reaches them.
Bytes lines(int count, int len) {
    Bytes out;
    for (int i = 0; i < count; ++i) {
        Bytes line(static_cast<std::size_t>(len), 0x41);
        line[0] = 0x3A;
        if (len > 9) line[8] = line[9] = 0x30;
        line.back() = file::LineEnd;
        out.insert(out.end(), line.begin(), line.end());
    }
    return out;
}

Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

void firmwareSeeds(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    Bytes endRecord = lines(1, 12);
    endRecord[9] = 0x31;
    write(dir / "end-record.zrf", lines(2, 44) + endRecord + Bytes(30, 0x55));
    write(dir / "tail.zrf", lines(20, 44) + Bytes(60, 0x41));
    write(dir / "line-51.zrf", lines(2, 51));
    write(dir / "line-52.zrf", lines(1, 20) + lines(1, 52));
    write(dir / "lone-f7.zrf", Bytes(3, file::LineEnd));
    write(dir / "lines-18000.zrf", Bytes(18000, file::LineEnd));
    write(dir / "lines-20002.zrf", Bytes(20002, file::LineEnd));
    write(dir / "lines-20001-tail.zrf", Bytes(20001, file::LineEnd) + Bytes(10, 0x41));
    write(dir / "short-end.zrf", lines(1, 20) + Bytes{0x3A, 0, 0, 0, 0, 0, 0, 0, 0x30, 0x31, file::LineEnd});
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " <data file corpus folder> <firmware corpus folder>\n";
        return 2;
    }
    firmwareSeeds(argv[2]);
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);

    auto image = std::make_unique<Module1::DataImage>();
    fuzzimage::fill(*image);
    Bytes valid(file::FileSize);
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
