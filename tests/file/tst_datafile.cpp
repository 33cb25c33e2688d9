/*
 * Tests the writer and reader of a fixed-size data file that holds an image's tables as 3717
 * records of 71 bytes each. Each record carries 64 bytes of one table part, framed as F5, 0E,
 * area, entry high byte, entry low byte, part, the data, then F7. Writer tests build an image from
 * seeded random bytes, run FileMake, and check where the headers, data and editor version land.
 * Reader tests run FileArrange on written or damaged buffers. They check that a good file
 * reproduces the image, that any bad header or length is refused with the exact text and leaves
 * the image untouched, and that titles, SysEx bytes and LEDs are cleaned.
 */
#include "file/DataFile.h"

#include <QTest>

#include <memory>
#include <random>
#include <vector>

using Module1::DataImage;
using Bytes = std::vector<std::uint8_t>;
using Patch = QList<QPair<int, int>>; // (file offset, byte written there)

namespace {

// FileMake writes these two digits into bytes 16 and 17 of the service block, which sit at file
// offsets 263858 and 263859.
constexpr std::array<std::int64_t, 2> EditorVersion{1, 5};

// Every byte of every table gets a value from a seeded generator, so a byte that
// lands in the wrong place shows up; F5 and F7 are common enough to appear inside
// records.
std::unique_ptr<DataImage> randomImage(unsigned seed) {
    // The loops follow Module1::Areas and each entry's byte span, so the same seed always fills
    // the same cells with the same values.
    auto image = std::make_unique<DataImage>();
    std::mt19937 gen(seed);
    for (const auto& info : Module1::Areas)
        for (int e = 0; e < info.entries; ++e)
            for (auto& b : Module1::entryBytes(*image, info.code, e))
                b = static_cast<std::uint8_t>(gen());
    return image;
}

// An image that opening a file leaves unchanged: printable titles, SysEx message
// bytes up to 128, no Hold LED next to a Normal LED.
std::unique_ptr<DataImage> cleanImage(unsigned seed) {
    // Title bytes map to 32 + b % 91, which is 32 to 122: the range the reader keeps unchanged.
    // For example, 200 becomes 32 + 18 = 50.
    auto image = randomImage(seed);
    auto title = [](std::span<std::uint8_t> bytes) {
        for (auto& b : bytes)
            b = static_cast<std::uint8_t>(32 + b % 91);
    };
    // Preset titles are entry bytes 176 to 191, the last 16 of three 64-byte parts.
    for (auto& row : image->DataPst)
        title(std::span(row).subspan(176, 16));
    for (auto& row : image->DataSng)
        title(std::span(row).subspan(48, 16));
    for (auto& row : image->DataSet)
        title(std::span(row).subspan(240, 16));
    // Switch rows are two parts long; byte 3 is the Normal LED and byte 59 the Hold LED.
    for (auto& row : image->DataSw) {
        title(std::span(row).subspan(112, 16));
        // The reader clears Hold whenever Normal is nonzero, so a clean image must already have it
        // cleared.
        if (row[3] != 0) row[59] = 0;
    }
    title(image->DataPgTtl);
    // Device, pedal and SysEx tables are 32-byte slots: 16 bytes of settings or message followed
    // by a 16-byte title.
    for (int n = 0; n < 16; ++n)
        title(Module1::slotEntry(image->DataDev, n).subspan(16));
    for (int n = 0; n < 64; ++n) {
        title(Module1::slotEntry(image->DataXpdl, n).subspan(16));
        title(Module1::slotEntry(image->DataSys, n).subspan(16));
        // b % 129 gives 0 to 128, matching the reader, which turns any message byte above 128 into
        // 128.
        for (auto& b : Module1::slotEntry(image->DataSys, n).subspan(0, 16))
            b = static_cast<std::uint8_t>(b % 129);
    }
    return image;
}

Bytes makeFile(DataImage& image) {
    Bytes out(file::FileSize);
    // FileMake fills the whole fixed-size span and also stores the version digits into the image's
    // service block.
    file::FileMake(image, EditorVersion, std::span<std::uint8_t, file::FileSize>(out.data(), file::FileSize));
    return out;
}

// Each int is narrowed to one byte, so expected rows can be written as plain hex literals.
Bytes hex(std::initializer_list<int> values) {
    return Bytes(values.begin(), values.end());
}

} // namespace

// QFETCH of a Bytes column needs the type registered with Qt's meta-type system.
Q_DECLARE_METATYPE(Bytes)

class TestDataFile : public QObject {
    Q_OBJECT
  private slots:
    // ---- writer ----

    void writerSizeAndRecordCount() {
        // 3717 records of 71 bytes each give 263907 bytes, and the service block (area 9) is the
        // last single record.
        QCOMPARE(file::FileSize, std::size_t{263907});
        QCOMPARE(file::RecordCount, 3717);
        QCOMPARE(file::AreaBase[9] + file::RecordSize, file::FileSize);
    }

    void writerPlacesRecords_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<Bytes>("expected");
        // The header is F5, 0E, area, entry high, entry low, part. Data bytes take offsets 6 to 69
        // and the F7 end mark sits at 70.
        QTest::newRow("first record") << 0 << hex({0xF5, 0x0E, 0x00, 0x00, 0x00, 0x00});
        QTest::newRow("first record end") << 70 << hex({0xF7, 0xF5});
        // Presets take 3 records each: entry 255 part 2 is record 255 * 3 + 2 = 767, at 767 * 71 =
        // 54457.
        QTest::newRow("preset 255 part 2") << 54457 << hex({0xF5, 0x0E, 0x00, 0x00, 0xFF, 0x02});
        QTest::newRow("preset 256 part 0") << 54528 << hex({0xF5, 0x0E, 0x00, 0x01, 0x00, 0x00});
        // Entry 800 (0x0320) is the 801st preset. Its 3 records end at 2403 * 71 - 1 = 170612,
        // where the one-record songs begin.
        QTest::newRow("global preset") << 170400 << hex({0xF5, 0x0E, 0x00, 0x03, 0x20, 0x00});
        QTest::newRow("global preset end, first song")
            << 170612 << hex({0xF7, 0xF5, 0x0E, 0x01, 0x00, 0x00, 0x00});
        QTest::newRow("song 799") << 227342 << hex({0xF5, 0x0E, 0x01, 0x03, 0x1F, 0x00});
        // Setlists take 4 records each: 227413 + (63 * 4 + 3) * 71 = 245518.
        QTest::newRow("setlist 63 part 3") << 245518 << hex({0xF5, 0x0E, 0x02, 0x00, 0x3F, 0x03});
        QTest::newRow("switch row 80") << 256949 << hex({0xF5, 0x0E, 0x03, 0x00, 0x50, 0x00});
        QTest::newRow("switch row 89 end") << 258368 << hex({0xF7, 0xF5, 0x0E, 0x04, 0x00, 0x00, 0x00});
        // Page titles are one entry of 4 parts, starting at 258369 right after the 90 two-part
        // switch rows.
        QTest::newRow("page titles part 3") << 258582 << hex({0xF5, 0x0E, 0x04, 0x00, 0x00, 0x03});
        QTest::newRow("device row 1 part 3") << 259150 << hex({0xF5, 0x0E, 0x05, 0x00, 0x01, 0x03});
        QTest::newRow("pedal row 0") << 259221 << hex({0xF5, 0x0E, 0x06, 0x00, 0x00, 0x00});
        QTest::newRow("SysEx row 7 part 3") << 263694 << hex({0xF5, 0x0E, 0x07, 0x00, 0x07, 0x03});
        QTest::newRow("global block") << 263765 << hex({0xF5, 0x0E, 0x08, 0x00, 0x00, 0x00});
        QTest::newRow("service block") << 263836 << hex({0xF5, 0x0E, 0x09, 0x00, 0x00, 0x00});
        // 0x01 and 0x05 are the EditorVersion digits at service data bytes 16 and 17, not the 99
        // and 98 put into the image below.
        QTest::newRow("editor version") << 263858 << hex({0x01, 0x05});
        QTest::newRow("last byte") << 263906 << hex({0xF7});
    }
    void writerPlacesRecords() {
        QFETCH(int, offset);
        QFETCH(Bytes, expected);
        auto image = randomImage(1);
        // Non-version values show that the written digits come from the version argument, not from
        // the image.
        image->DataSec[16] = 99;
        image->DataSec[17] = 98;
        const Bytes out = makeFile(*image);
        // Every offset plus its expected length stays inside the 263907-byte file.
        const Bytes got(out.begin() + offset, out.begin() + offset + static_cast<long>(expected.size()));
        QCOMPARE(got, expected);
    }

    // The data bytes of chosen records, compared with the table cells they must carry.
    void writerCarriesEntries_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("entry");
        // 'from' is a multiple of 64, since record part p carries entry bytes 64 * p to 64 * p +
        // 63.
        QTest::addColumn<int>("from"); // first entry byte the record carries
        QTest::newRow("preset 255 part 2") << 54457 << 0 << 255 << 128;
        QTest::newRow("global preset part 2") << 170542 << 0 << 800 << 128;
        QTest::newRow("setlist 63 part 3") << 245518 << 2 << 63 << 192;
        QTest::newRow("switch row 89 part 1") << 258298 << 3 << 89 << 64;
        QTest::newRow("page titles 12 to 15") << 258582 << 4 << 0 << 192;
        QTest::newRow("devices 14 and 15") << 259150 << 5 << 1 << 192;
        // SysEx entry 7 holds slots 56 to 63, eight 32-byte slots per 256-byte entry, so bytes 192
        // onward are slots 62 and 63.
        QTest::newRow("SysEx 62 and 63") << 263694 << 7 << 7 << 192;
        QTest::newRow("global block") << 263765 << 8 << 0 << 0;
    }
    void writerCarriesEntries() {
        QFETCH(int, offset);
        QFETCH(int, area);
        QFETCH(int, entry);
        QFETCH(int, from);
        const auto image = randomImage(2);
        const Bytes out = makeFile(*image);
        const auto cells =
            Module1::entryBytes(*image, area, entry).subspan(static_cast<std::size_t>(from), 64);
        // The +6 skips the six header bytes before the data.
        QVERIFY(std::equal(cells.begin(), cells.end(), out.begin() + offset + 6));
    }

    void writerCoversEveryPartOnce() {
        const auto image = randomImage(3);
        const Bytes out = makeFile(*image);
        std::size_t expectedOffset = 0;
        for (const auto& info : Module1::Areas)
            for (int e = 0; e < info.entries; ++e)
                for (int p = 0; p < info.parts; ++p, expectedOffset += file::RecordSize) {
                    QCOMPARE(file::recordOffset(info.code, e, p), expectedOffset);
                    if (info.code == Module1::AreaSec) continue; // carries the version digits
                    const auto cells = Module1::partBytes(*image, info.code, e, p);
                    QVERIFY2(std::equal(cells.begin(), cells.end(),
                                        out.begin() + static_cast<long>(expectedOffset) + 6),
                             qPrintable(QString("area %1 entry %2 part %3").arg(info.code).arg(e).arg(p)));
                }
        QCOMPARE(expectedOffset, file::FileSize);
    }

    void writerStoresVersionInImage() {
        auto image = randomImage(4);
        image->DataSec[16] = 0;
        image->DataSec[17] = 200;
        Bytes out(file::FileSize);
        // Only the low byte of each version number is stored: 0x101 becomes 1 and 0x205 becomes 5,
        // both in the image and in the file.
        file::FileMake(*image, {0x101, 0x205},
                       std::span<std::uint8_t, file::FileSize>(out.data(), file::FileSize));
        QCOMPARE(int(image->DataSec[16]), 1);
        QCOMPARE(int(image->DataSec[17]), 5);
        QCOMPARE(int(out[263858]), 1);
        QCOMPARE(int(out[263859]), 5);
    }

    void writerRewritesWholeBufferIdentically() {
        auto image = randomImage(5);
        // A data byte equal to a record mark travels unchanged.
        image->DataPst[0][0] = 0xF5;
        image->DataPst[0][63] = 0xF7;
        // Filling the two buffers with different bytes means they can match only if FileMake
        // writes every byte of the span.
        Bytes first(file::FileSize, 0xAA);
        Bytes second(file::FileSize, 0x55);
        file::FileMake(*image, EditorVersion,
                       std::span<std::uint8_t, file::FileSize>(first.data(), file::FileSize));
        file::FileMake(*image, EditorVersion,
                       std::span<std::uint8_t, file::FileSize>(second.data(), file::FileSize));
        QVERIFY(first == second);
        // Offsets 6 and 69 are the first and last data bytes of the first record, which hold
        // DataPst[0][0] and [63].
        QCOMPARE(int(first[6]), 0xF5);
        QCOMPARE(int(first[69]), 0xF7);
    }

    // ---- reader ----

    void readerRoundTripsCleanImage() {
        auto saved = cleanImage(6);
        const Bytes bytes = makeFile(*saved); // also puts 1, 5 into the saved image
        // The target starts out random, so equality with 'saved' shows that every cell was
        // overwritten from the file.
        auto opened = randomImage(7);
        const auto result = file::FileArrange(bytes, *opened);
        QVERIFY(result.ok);
        QCOMPARE(result.failure, file::ArrangeFailure::None);
        QVERIFY(result.errorText.empty());
        QVERIFY(*opened == *saved);
        QCOMPARE(int(opened->DataSec[16]), 1);
        QCOMPARE(int(opened->DataSec[17]), 5);
    }

    void readerRefusesDamagedRecord_data() {
        QTest::addColumn<Patch>("patch");
        QTest::addColumn<QString>("text");
        // These offsets are record starts. The patches below add 1 for the address mark, 2 for the
        // area, 3 and 4 for the entry bytes, 5 for the part and 70 for the end mark.
        const int setlist17part1 = int(file::recordOffset(2, 17, 1));
        const int preset800part2 = int(file::recordOffset(0, 800, 2));
        const int last = int(file::recordOffset(9, 0, 0));
        QTest::newRow("first record start") << Patch{{0, 0x00}} << "Invalid Header !!!  0 0 0";
        QTest::newRow("first record address mark") << Patch{{1, 0x0F}} << "Invalid Header !!!  0 0 0";
        QTest::newRow("end mark replaced by start mark")
            << Patch{{setlist17part1 + 70, 0xF5}} << "Invalid Header !!!  2 17 1";
        QTest::newRow("preset 800 part 2 area")
            << Patch{{preset800part2 + 2, 1}} << "Invalid Header !!!  0 800 2";
        QTest::newRow("preset 800 part 2 entry high")
            << Patch{{preset800part2 + 3, 0}} << "Invalid Header !!!  0 800 2";
        QTest::newRow("switch part number")
            << Patch{{int(file::recordOffset(3, 42, 1)) + 5, 0}} << "Invalid Header !!!  3 42 1";
        QTest::newRow("device row low byte")
            << Patch{{int(file::recordOffset(5, 1, 2)) + 4, 0}} << "Invalid Header !!!  5 1 2";
        QTest::newRow("SysEx row end mark")
            << Patch{{int(file::recordOffset(7, 7, 3)) + 70, 0x00}} << "Invalid Header !!!  7 7 3";
        QTest::newRow("last record start") << Patch{{last, 0xF7}} << "Invalid Header !!!  9 0 0";
        // A wrong final end mark is reported against the record it closes, the service block.
        QTest::newRow("last byte of file") << Patch{{263906, 0xF5}} << "Invalid Header !!!  9 0 0";
        QTest::newRow("both groups of one record")
            << Patch{{preset800part2, 0}, {preset800part2 + 70, 0}} << "Invalid Header !!!  0 800 2";
        // The reported record is the earliest in file order, not the first one patched.
        QTest::newRow("two bad records, later one first in the list")
            << Patch{{last + 1, 0}, {setlist17part1 + 3, 9}} << "Invalid Header !!!  2 17 1";
        // Swapping the entry low bytes of songs 3 and 4 leaves the file with a full set of
        // headers, but out of order. The error names song 3, where the order first breaks.
        QTest::newRow("records swapped")
            << Patch{{int(file::recordOffset(1, 3, 0)) + 4, 4}, {int(file::recordOffset(1, 4, 0)) + 4, 3}}
            << "Invalid Header !!!  1 3 0";
    }
    void readerRefusesDamagedRecord() {
        QFETCH(Patch, patch);
        QFETCH(QString, text);
        Bytes bytes = makeFile(*randomImage(8));
        for (const auto& [offset, value] : patch)
            bytes[std::size_t(offset)] = std::uint8_t(value);
        const auto before = randomImage(9);
        // The copy keeps 'before' as a reference, so the test can show that a refused file changes
        // nothing in the image.
        auto image = std::make_unique<DataImage>(*before);
        const auto result = file::FileArrange(bytes, *image);
        QVERIFY(!result.ok);
        QCOMPARE(result.failure, file::ArrangeFailure::BadHeader);
        QCOMPARE(QString::fromStdString(result.errorText), text);
        QVERIFY(*image == *before);
    }

    void readerRefusesWrongLength_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("shown"); // how the length appears in the text
        QTest::newRow("empty") << 0 << "has 0 bytes";
        QTest::newRow("one record") << 71 << "has 71 bytes";
        QTest::newRow("one byte short") << 263906 << "has 263,906 bytes";
        QTest::newRow("one byte long") << 263908 << "has 263,908 bytes";
        QTest::newRow("two files") << 2 * 263907 << "has 527,814 bytes";
    }
    void readerRefusesWrongLength() {
        QFETCH(int, length);
        // The leading bytes are a valid file, so only the length can refuse it.
        const Bytes valid = makeFile(*cleanImage(10));
        Bytes bytes(std::size_t(length), 0);
        // The first min(length, 263907) bytes come from a valid file, and any bytes past its end
        // repeat its start. A length of two files is therefore two whole copies.
        std::copy_n(valid.begin(), std::min<std::size_t>(valid.size(), bytes.size()), bytes.begin());
        if (bytes.size() > valid.size())
            std::copy(valid.begin(), valid.begin() + long(bytes.size() - valid.size()),
                      bytes.begin() + long(valid.size()));
        const auto before = randomImage(11);
        auto image = std::make_unique<DataImage>(*before);
        const auto result = file::FileArrange(bytes, *image);
        QVERIFY(!result.ok);
        QCOMPARE(result.failure, file::ArrangeFailure::WrongLength);
        QFETCH(QString, shown);
        const QString text = QString::fromStdString(result.errorText);
        // Both lengths appear with thousands separators, for example 263,906 against 263,907.
        QVERIFY2(text.contains(shown) && text.contains("not 263,907"), qPrintable(text));
        QVERIFY(*image == *before);
    }

    void readerRefusesEmptyBuffer() {
        const Bytes zeros(file::FileSize, 0);
        auto image = randomImage(12);
        const auto result = file::FileArrange(zeros, *image);
        // An all-zero buffer has the right length, so it is refused at the first record's header.
        QCOMPARE(QString::fromStdString(result.errorText), QString("Invalid Header !!!  0 0 0"));
    }

    // A byte stored at one place of a saved entry, and what opening the file makes of it.
    void readerCleansFields_data() {
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("entry");
        // 'at' indexes the whole entry, not one part. For example, 7 * 32 + 16 is the first title
        // byte of the entry's eighth slot.
        QTest::addColumn<int>("at"); // byte of the entry
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("opened");
        QTest::newRow("preset title 0") << 0 << 0 << 176 << 0 << 32;
        QTest::newRow("preset title 31") << 0 << 10 << 180 << 31 << 32;
        QTest::newRow("preset title 32") << 0 << 10 << 180 << 32 << 32;
        // 122 is the highest title byte kept; 123 and above, and anything below 32, open as a
        // space.
        QTest::newRow("preset title 122") << 0 << 799 << 191 << 122 << 122;
        QTest::newRow("preset title 123") << 0 << 799 << 191 << 123 << 32;
        QTest::newRow("global preset title 255") << 0 << 800 << 191 << 255 << 32;
        QTest::newRow("preset byte before title") << 0 << 3 << 175 << 255 << 255;
        QTest::newRow("song title 0") << 1 << 799 << 48 << 0 << 32;
        QTest::newRow("song byte before title") << 1 << 799 << 47 << 0 << 0;
        QTest::newRow("setlist title 255") << 2 << 63 << 255 << 255 << 32;
        QTest::newRow("setlist byte before title") << 2 << 63 << 239 << 200 << 200;
        QTest::newRow("hidden switch row title") << 3 << 89 << 112 << 123 << 32;
        QTest::newRow("switch 9 title") << 3 << 19 << 127 << 0 << 32;
        QTest::newRow("switch type 200") << 3 << 0 << 0 << 200 << 200;
        QTest::newRow("hidden page title 15") << 4 << 0 << 255 << 7 << 32;
        QTest::newRow("page title 0") << 4 << 0 << 0 << 200 << 32;
        QTest::newRow("device title") << 5 << 1 << 7 * 32 + 16 << 0 << 32;
        QTest::newRow("device settings untouched") << 5 << 1 << 7 * 32 + 15 << 255 << 255;
        QTest::newRow("pedal title") << 6 << 7 << 31 << 255 << 32;
        QTest::newRow("pedal settings untouched") << 6 << 7 << 0 << 255 << 255;
        QTest::newRow("SysEx message 127") << 7 << 0 << 0 << 127 << 127;
        // SysEx message bytes keep values up to 128, and anything larger is clipped to 128, not
        // replaced by a space.
        QTest::newRow("SysEx message 128") << 7 << 3 << 32 + 15 << 128 << 128;
        QTest::newRow("SysEx message 129") << 7 << 7 << 7 * 32 << 129 << 128;
        QTest::newRow("SysEx message 255") << 7 << 7 << 7 * 32 + 15 << 255 << 128;
        QTest::newRow("SysEx message 0") << 7 << 2 << 64 << 0 << 0;
        // Byte 16 of a slot is already part of the title, so 129 there becomes a space rather than
        // 128.
        QTest::newRow("SysEx title 129 is a title byte") << 7 << 7 << 7 * 32 + 16 << 129 << 32;
        QTest::newRow("SysEx title 128 is a title byte") << 7 << 0 << 31 << 128 << 32;
        // Global and service blocks have no title, so any byte value comes back unchanged.
        QTest::newRow("global byte 255") << 8 << 0 << 63 << 255 << 255;
        QTest::newRow("service byte 0") << 9 << 0 << 40 << 0 << 0;
    }
    void readerCleansFields() {
        QFETCH(int, area);
        QFETCH(int, entry);
        QFETCH(int, at);
        QFETCH(int, stored);
        QFETCH(int, opened);
        auto saved = cleanImage(13);
        // Changing a single cell of a clean image makes that cell the only one the reader can
        // alter.
        Module1::entryBytes(*saved, area, entry)[std::size_t(at)] = std::uint8_t(stored);
        const Bytes bytes = makeFile(*saved);
        auto image = randomImage(14);
        QVERIFY(file::FileArrange(bytes, *image).ok);
        QCOMPARE(int(Module1::entryBytes(*image, area, entry)[std::size_t(at)]), opened);
        // Nothing else of the entry changes.
        Module1::entryBytes(*image, area, entry)[std::size_t(at)] = std::uint8_t(stored);
        QVERIFY(*image == *saved);
    }

    void readerTurnsZeroTitleIntoSpaces() {
        auto saved = cleanImage(15);
        // DataSng rows are 64 bytes with the title at 48 to 63, so the check below runs to the
        // row's end.
        std::fill_n(saved->DataSng[5].begin() + 48, 16, 0);
        auto image = randomImage(16);
        QVERIFY(file::FileArrange(makeFile(*saved), *image).ok);
        QVERIFY(std::all_of(image->DataSng[5].begin() + 48, image->DataSng[5].end(),
                            [](auto b) { return b == 32; }));
    }

    void readerLedRule_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("normal");
        QTest::addColumn<int>("hold");
        QTest::addColumn<int>("openedHold");
        // Whenever Normal (byte 3) is nonzero, Hold (byte 59) opens as 0. A zero Normal keeps
        // whatever Hold was stored.
        QTest::newRow("both set") << 0 << 2 << 3 << 0;
        QTest::newRow("normal none") << 0 << 0 << 3 << 3;
        QTest::newRow("hold none") << 0 << 1 << 0 << 0;
        QTest::newRow("neither") << 45 << 0 << 0 << 0;
        QTest::newRow("switch 9 row") << 39 << 1 << 1 << 0;
        QTest::newRow("hidden page row") << 89 << 3 << 2 << 0;
        // The rule compares only against zero: Normal 200 still clears Hold 255, and Normal itself
        // is never changed.
        QTest::newRow("out-of-range colours") << 80 << 200 << 255 << 0;
    }
    void readerLedRule() {
        QFETCH(int, row);
        QFETCH(int, normal);
        QFETCH(int, hold);
        QFETCH(int, openedHold);
        auto saved = cleanImage(17);
        saved->DataSw[std::size_t(row)][3] = std::uint8_t(normal);
        saved->DataSw[std::size_t(row)][59] = std::uint8_t(hold);
        auto image = randomImage(18);
        QVERIFY(file::FileArrange(makeFile(*saved), *image).ok);
        QCOMPARE(int(image->DataSw[std::size_t(row)][3]), normal);
        QCOMPARE(int(image->DataSw[std::size_t(row)][59]), openedHold);
    }
};

// QTest::qExec returns the number of failed test functions, and main adds these counts across
// suites.
int runDataFileTests(int argc, char** argv) {
    TestDataFile t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_datafile.moc"
