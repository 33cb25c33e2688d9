#include "model/Module1.h"

#include <QTest>

using namespace Module1;

class TestAreaTable : public QObject {
    Q_OBJECT
  private slots:
    void totals() {
        int entries = 0, parts = 0, bytes = 0;
        for (const auto& a : Areas) {
            entries += a.entries;
            parts += a.entries * a.parts;
            bytes += a.entries * a.bytesPerEntry;
            QCOMPARE(a.bytesPerEntry, a.parts * PartBytes);
        }
        QCOMPARE(entries, TotalEntries);
        QCOMPARE(parts, TotalParts);
        QCOMPARE(bytes, TotalBytes);
    }

    void entryAddressOfGlobalPreset() {
        const auto addr = entryAddress(AreaPst, 800);
        QCOMPARE(addr[0], 0x00);
        QCOMPARE(addr[1], 0x03);
        QCOMPARE(addr[2], 0x20);
        QCOMPARE(entryBytes(Image, AreaPst, 800).data(), DataPst[800].data());
    }

    void partsMapOntoTableCells() {
        // Device entry 9 is row 1, bytes 32..63, and travels in part 0 of entry 1 of area 5.
        QCOMPARE(slotEntry(DataDev, 9).data(), DataDev[1].data() + 32);
        QCOMPARE(partBytes(Image, AreaDev, 1, 0).data(), DataDev[1].data());
        QCOMPARE(partBytes(Image, AreaPgTtl, 0, 3).data(), DataPgTtl.data() + 192);
        QCOMPARE(partBytes(Image, AreaPst, 5, 2).data(), DataPst[5].data() + 128);
        QCOMPARE(partBytes(Image, AreaSw, 89, 1).data(), DataSw[89].data() + 64);
    }

    void outOfRangeGivesNothing_data() {
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("part");
        QTest::newRow("area -1") << -1 << 0 << 0;
        QTest::newRow("area 10") << 10 << 0 << 0;
        QTest::newRow("preset 801") << 0 << 801 << 0;
        QTest::newRow("switch 90") << 3 << 90 << 0;
        QTest::newRow("preset part 3") << 0 << 0 << 3;
        QTest::newRow("global entry 1") << 8 << 1 << 0;
        QTest::newRow("negative part") << 5 << 0 << -1;
    }
    void outOfRangeGivesNothing() {
        QFETCH(int, area);
        QFETCH(int, entry);
        QFETCH(int, part);
        QVERIFY(partBytes(Image, area, entry, part).empty());
    }

    void slotIndexOutsideTableStaysInside() {
        QCOMPARE(slotEntry(DataDev, 16).data(), DataDev[0].data());
        QCOMPARE(slotEntry(DataSys, 255).data(), DataSys[0].data());
        QCOMPARE(slotEntry(DataXpdl, 63).data(), DataXpdl[7].data() + 224);
    }
};

QTEST_GUILESS_MAIN(TestAreaTable)
#include "tst_areatable.moc"
