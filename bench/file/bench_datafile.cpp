// What the data file format costs above moving the same 263,907 bytes: each
// format benchmark has a plain copy through memory or disk next to it.
#include "file/DataFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <vector>

namespace {

using Module1::DataImage;
// Passed unchanged to every FileMake call, so the bytes that BM_FileArrange reads back are made
// exactly as BM_FileMake makes them.
constexpr std::array<std::int64_t, 2> EditorVersion{1, 5};

// Fills every entry of every area in Module1::Areas with bytes from a Mersenne Twister seeded with
// 7, so each run encodes the same content; the image is on the heap, as all images here are.
std::unique_ptr<DataImage> sampleImage() {
    auto image = std::make_unique<DataImage>();
    std::mt19937 gen(7);
    for (const auto& info : Module1::Areas)
        for (int e = 0; e < info.entries; ++e)
            for (auto& b : Module1::entryBytes(*image, info.code, e))
                b = static_cast<std::uint8_t>(gen());
    return image;
}

std::filesystem::path benchPath(const char* name) {
    return std::filesystem::temp_directory_path() / name;
}

void writeAll(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    // Truncating means each iteration replaces the file rather than appending, so the file stays
    // at one file's size however many iterations run.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Reads into a buffer that lives across iterations, as the editor reads into its
// one input buffer; returns the bytes that arrived.
std::span<const std::uint8_t> readAll(const std::filesystem::path& path, std::vector<std::uint8_t>& buffer) {
    std::ifstream in(path, std::ios::binary);
    // Reads at most buffer.size() bytes; gcount() gives how many arrived, so a short file yields a
    // shorter span, which BM_CopyDiskRead checks against FileSize.
    in.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(buffer.size()));
    return std::span<const std::uint8_t>(buffer.data(), static_cast<std::size_t>(in.gcount()));
}

std::span<std::uint8_t, file::FileSize> whole(std::vector<std::uint8_t>& v) {
    // A fixed-extent view of FileSize bytes; every caller sizes its vector to exactly FileSize, so
    // the view never reaches past the storage.
    return std::span<std::uint8_t, file::FileSize>(v.data(), file::FileSize);
}

void setBytes(benchmark::State& state) {
    // Throughput is iterations times FileSize: 1,000 iterations report 1,000 × FileSize bytes, the
    // same measure for format and copy benchmarks, so their rates compare directly.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(file::FileSize));
}

// ---- through memory ----

void BM_FileMake(benchmark::State& state) {
    auto image = sampleImage();
    std::vector<std::uint8_t> out(file::FileSize);
    for (auto _ : state) {
        file::FileMake(*image, EditorVersion, whole(out));
        // Nothing reads `out` after the loop, so DoNotOptimize and ClobberMemory keep FileMake's
        // writes from being dropped.
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    setBytes(state);
}

void BM_FileArrange(benchmark::State& state) {
    auto source = sampleImage();
    std::vector<std::uint8_t> bytes(file::FileSize);
    // The input is made once, untimed, so only FileArrange is measured; the destination image is
    // reused across iterations.
    file::FileMake(*source, EditorVersion, whole(bytes));
    auto image = std::make_unique<DataImage>();
    for (auto _ : state) {
        const auto result = file::FileArrange(bytes, *image);
        // A refused file marks the run as failed instead of reporting a time for work that was not
        // done.
        if (!result.ok) state.SkipWithError("file refused");
        benchmark::DoNotOptimize(image.get());
        benchmark::ClobberMemory();
    }
    setBytes(state);
}

void BM_CopyMemory(benchmark::State& state) {
    // Baseline: a plain memcpy of the same number of bytes.
    std::vector<std::uint8_t> from(file::FileSize, 0x5A), to(file::FileSize);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    setBytes(state);
}

// ---- through disk ----

void BM_FileMakeAndWrite(benchmark::State& state) {
    auto image = sampleImage();
    std::vector<std::uint8_t> out(file::FileSize);
    // Both FileMake and the write are inside the timed loop; the file is removed once after it.
    const auto path = benchPath("zqk-bench-make.zrd");
    for (auto _ : state) {
        file::FileMake(*image, EditorVersion, whole(out));
        writeAll(path, out);
    }
    std::filesystem::remove(path);
    setBytes(state);
}

void BM_ReadAndFileArrange(benchmark::State& state) {
    auto source = sampleImage();
    std::vector<std::uint8_t> bytes(file::FileSize);
    file::FileMake(*source, EditorVersion, whole(bytes));
    const auto path = benchPath("zqk-bench-arrange.zrd");
    // The file is written once, untimed; each iteration reads it into the persistent buffer and
    // arranges it.
    writeAll(path, bytes);
    auto image = std::make_unique<DataImage>();
    std::vector<std::uint8_t> buffer(file::FileSize);
    for (auto _ : state) {
        const auto read = readAll(path, buffer);
        if (!file::FileArrange(read, *image).ok) state.SkipWithError("file refused");
        benchmark::DoNotOptimize(image.get());
    }
    std::filesystem::remove(path);
    setBytes(state);
}

void BM_CopyDiskWrite(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes(file::FileSize, 0x5A);
    const auto path = benchPath("zqk-bench-copy-write.bin");
    // Disk baseline: writing the same number of bytes with no format work.
    for (auto _ : state)
        writeAll(path, bytes);
    std::filesystem::remove(path);
    setBytes(state);
}

void BM_CopyDiskRead(benchmark::State& state) {
    const auto path = benchPath("zqk-bench-copy-read.bin");
    writeAll(path, std::vector<std::uint8_t>(file::FileSize, 0x5A));
    std::vector<std::uint8_t> buffer(file::FileSize);
    for (auto _ : state) {
        const auto read = readAll(path, buffer);
        // A read that brings back fewer than FileSize bytes would make the rate meaningless, so it
        // fails the run.
        if (read.size() != file::FileSize) state.SkipWithError("short read");
        benchmark::DoNotOptimize(read.data());
    }
    std::filesystem::remove(path);
    setBytes(state);
}

} // namespace

BENCHMARK(BM_CopyMemory);
BENCHMARK(BM_FileMake);
BENCHMARK(BM_FileArrange);
// For disk work, UseRealTime lets wall time drive the iteration count and the reported figure,
// since time blocked on the file system is not CPU time.
BENCHMARK(BM_CopyDiskWrite)->UseRealTime();
BENCHMARK(BM_FileMakeAndWrite)->UseRealTime();
BENCHMARK(BM_CopyDiskRead)->UseRealTime();
BENCHMARK(BM_ReadAndFileArrange)->UseRealTime();

// Supplies main, which runs the benchmarks registered above.
BENCHMARK_MAIN();
