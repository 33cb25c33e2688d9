/*
 * Checks the area table and the address helpers in the data image. The per-area counts must sum to
 * the named totals, and each entry gets a three-byte address. Part and slot lookups must land on
 * the right table cells, and bad indices must give an empty span or stay inside the table. The
 * cases compare raw pointers, which shows that the helpers return views into the tables' own
 * storage.
 */
#include "model/Module1.h"
#include "model/TestModel.h"

#include <QTest>

using namespace Module1;

// Besides matching the named totals, the sums are pinned to fixed numbers. A change to any area's
// entry or part count therefore fails here, even when the totals are changed along with it.
void TestModel::totals() {
    int entries = 0, parts = 0, bytes = 0;
    for (const auto& a : Areas) {
        entries += a.entries;
        parts += a.entries * a.parts;
        bytes += a.entries * a.bytesPerEntry;
        // Every entry must be a whole number of parts, so a part index times PartBytes always
        // stays inside the entry.
        QCOMPARE(a.bytesPerEntry, a.parts * PartBytes);
    }
    QCOMPARE(entries, TotalEntries);
    QCOMPARE(parts, TotalParts);
    QCOMPARE(bytes, TotalBytes);
    QCOMPARE(entries, 1776);
    QCOMPARE(parts, 3717);
    QCOMPARE(bytes, 237888);
}

void TestModel::entryAddress_data() {
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QByteArray>("expected");
    // The address is the area byte, then the entry number split into a high and a low byte. Entry
    // 800 is 0x320, giving 00 03 20, and song 799 is 0x31f, giving 01 03 1f.
    QTest::newRow("preset 0") << 0 << 0 << QByteArray::fromHex("000000");
    QTest::newRow("preset 255") << 0 << 255 << QByteArray::fromHex("0000ff");
    QTest::newRow("preset 256") << 0 << 256 << QByteArray::fromHex("000100");
    QTest::newRow("preset 800") << 0 << 800 << QByteArray::fromHex("000320");
    QTest::newRow("song 799") << 1 << 799 << QByteArray::fromHex("01031f");
    QTest::newRow("switch 89") << 3 << 89 << QByteArray::fromHex("030059");
    QTest::newRow("service block") << 9 << 0 << QByteArray::fromHex("090000");
}

void TestModel::entryAddress() {
    QFETCH(int, area);
    QFETCH(int, entry);
    QFETCH(QByteArray, expected);
    const auto addr = Module1::entryAddress(area, entry);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(addr.data()), 3), expected);
}

void TestModel::entryAddressOfGlobalPreset() {
    // Entry 800 follows presets 0..799 but is still a valid preset, and its bytes are DataPst[800]
    // itself.
    const auto addr = Module1::entryAddress(AreaPst, 800);
    QCOMPARE(addr[0], 0x00);
    QCOMPARE(addr[1], 0x03);
    QCOMPARE(addr[2], 0x20);
    QCOMPARE(entryBytes(Image, AreaPst, 800).data(), DataPst[800].data());
}

void TestModel::partsMapOntoTableCells() {
    // Device entry 9 is row 1, bytes 32..63, and travels in part 0 of entry 1 of area 5.
    QCOMPARE(slotEntry(DataDev, 9).data(), DataDev[1].data() + 32);
    QCOMPARE(partBytes(Image, AreaDev, 1, 0).data(), DataDev[1].data());
    // Page titles are one record of 64-byte parts, so part 3 starts at byte 3 × 64 = 192. By the
    // same rule, preset 5 part 2 starts at 128 and switch 89 part 1 starts at 64.
    QCOMPARE(partBytes(Image, AreaPgTtl, 0, 3).data(), DataPgTtl.data() + 192);
    QCOMPARE(partBytes(Image, AreaPst, 5, 2).data(), DataPst[5].data() + 128);
    QCOMPARE(partBytes(Image, AreaSw, 89, 1).data(), DataSw[89].data() + 64);
}

void TestModel::outOfRangeGivesNothing_data() {
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("part");
    QTest::newRow("area -1") << -1 << 0 << 0;
    QTest::newRow("area 10") << 10 << 0 << 0;
    QTest::newRow("preset 801") << 0 << 801 << 0;
    QTest::newRow("switch 90") << 3 << 90 << 0;
    // Presets only have parts 0..2, and the global area holds a single entry, so these rows step
    // just past the last valid index.
    QTest::newRow("preset part 3") << 0 << 0 << 3;
    QTest::newRow("global entry 1") << 8 << 1 << 0;
    QTest::newRow("negative part") << 5 << 0 << -1;
}

void TestModel::outOfRangeGivesNothing() {
    QFETCH(int, area);
    QFETCH(int, entry);
    QFETCH(int, part);
    QVERIFY(partBytes(Image, area, entry, part).empty());
}

void TestModel::slotIndexOutsideTableStaysInside() {
    // Device slot 16 and SysEx slot 255 lie past their tables and land on entry 0. Pedal 63 is the
    // last slot: row 63 / 8 = 7, offset 63 % 8 × 32 = 224.
    QCOMPARE(slotEntry(DataDev, 16).data(), DataDev[0].data());
    QCOMPARE(slotEntry(DataSys, 255).data(), DataSys[0].data());
    QCOMPARE(slotEntry(DataXpdl, 63).data(), DataXpdl[7].data() + 224);
}

QTEST_GUILESS_MAIN(TestModel)
