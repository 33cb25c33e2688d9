// Record arithmetic of the PRESET page: IA switch places, IA-capable switches, copy
// parts and moving presets.
#include "pages/preset/PresetRecord.h"

#include <QTest>

#include <memory>

using namespace PresetRecord;
using Module1::DataImage;
namespace PstRec = Module1::PstRec;

namespace {
// Every byte of every preset distinct enough to tell records and bytes apart.
std::unique_ptr<DataImage> numberedImage() {
    // Record r byte b holds (r·7 + b) mod 256, so record 5 byte 0 is 35 and record 9 byte 0 is 63.
    // Neighbouring records and bytes always differ, which is what lets the copy and move tests see
    // which record landed where.
    auto image = std::make_unique<DataImage>();
    for (int r = 0; r < PstRec::Count; ++r)
        for (int b = 0; b < PstRec::Bytes; ++b)
            image->DataPst[r][b] = static_cast<std::uint8_t>((r * 7 + b) & 0xFF);
    return image;
}
} // namespace

// Each `_data` slot fills a table whose columns the slot of the same name reads back with QFETCH,
// once per row.
class TestPresetRecord : public QObject {
    Q_OBJECT
  private slots:
    void iaPlaces_data() {
        QTest::addColumn<int>("layer");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("sw");
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("bit");
        // The expected places follow byte = 16·layer + 2·page + sw/8 and bit = sw mod 8. For
        // example, layer 0, page 3, switch 2 gives byte 6, bit 2, and layer 1, page 2, switch 8
        // gives 16 + 4 + 1 = 21, bit 0.
        QTest::newRow("normal p1 fs1") << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("normal p1 fs8") << 0 << 0 << 7 << 0 << 7;
        QTest::newRow("normal p1 fs9") << 0 << 0 << 8 << 1 << 0;
        QTest::newRow("normal p4 fs3") << 0 << 3 << 2 << 6 << 2;
        QTest::newRow("normal p8 fs9") << 0 << 7 << 8 << 15 << 0;
        // The hold layer's rows start at byte 16, right after the sixteen bytes of the normal
        // layer.
        QTest::newRow("hold p1 fs1") << 1 << 0 << 0 << 16 << 0;
        QTest::newRow("hold p3 fs9") << 1 << 2 << 8 << 21 << 0;
        QTest::newRow("hold p8 fs1") << 1 << 7 << 0 << 30 << 0;
        QTest::newRow("hold p8 fs9") << 1 << 7 << 8 << 31 << 0;
    }
    void iaPlaces() {
        QFETCH(int, layer);
        QFETCH(int, page);
        QFETCH(int, sw);
        QFETCH(int, byte);
        QFETCH(int, bit);
        const auto place = iaPlace(layer, page, sw);
        QCOMPARE(place.byte, byte);
        QCOMPARE(place.bit, bit);

        // The lamp word sees exactly that bit.
        std::array<std::uint8_t, PstRec::Bytes> rec{};
        // Only the one bit the place names is set, so iaWord must give exactly the switch's own
        // bit. For switch 8 that is 256, bit 8 of the word, even though its stored bit is bit 0 of
        // the next byte.
        rec[byte] = static_cast<std::uint8_t>(1 << bit);
        QCOMPARE(iaWord(rec, layer, page), 1 << sw);
    }

    void iaCapableRule_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("param");
        QTest::addColumn<bool>("capable");
        // The rows expect a switch to count only when its type is 2 and the low four bits of its
        // parameter are clear. Bits 4–7 (0xF0) are ignored, and types 0, 1 and 255 never count.
        QTest::newRow("ia latched link") << 2 << 0x00 << true;
        QTest::newRow("group bits do not count") << 2 << 0xF0 << true;
        QTest::newRow("momentary") << 2 << 0x01 << false;
        QTest::newRow("float clr") << 2 << 0x02 << false;
        QTest::newRow("float nc") << 2 << 0x04 << false;
        QTest::newRow("bit 3") << 2 << 0x08 << false;
        QTest::newRow("not ia") << 1 << 0x00 << false;
        QTest::newRow("type 0") << 0 << 0x00 << false;
        QTest::newRow("type 255") << 255 << 0x00 << false;
    }
    void iaCapableRule() {
        QFETCH(int, type);
        QFETCH(int, param);
        QFETCH(bool, capable);
        for (int layer = 0; layer < 2; ++layer) {
            std::array<std::uint8_t, Module1::SwRec::Bytes> sw{};
            // The second layer's type and parameter sit 56 bytes into the switch record, right
            // after the first layer's.
            const int half = layer ? 56 : 0;
            sw[half] = static_cast<std::uint8_t>(type);
            sw[half + 1] = static_cast<std::uint8_t>(param);
            QCOMPARE(iaCapable(sw, layer), capable);
            // The other half's setting never counts.
            QCOMPARE(iaCapable(sw, 1 - layer), false);
        }
    }

    void copyParts_data() {
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<bool>("title");
        // Each part is a byte range: 0 is the whole record 0..191, 1 is 0..103, 2 is 104..175 and
        // 3 is 176..191. Part 4 uses first = last = −1, so no byte counts as copied and the image
        // must stay untouched. Only parts 0 and 3 carry the title.
        QTest::newRow("all") << 0 << 0 << 191 << true;
        QTest::newRow("audio") << 1 << 0 << 103 << false;
        QTest::newRow("midi") << 2 << 104 << 175 << false;
        QTest::newRow("title") << 3 << 176 << 191 << true;
        QTest::newRow("unknown") << 4 << -1 << -1 << false;
    }
    void copyParts() {
        QFETCH(int, part);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(bool, title);
        auto image = numberedImage();
        // The snapshot is compared byte by byte after copying from record 5 into record 9.
        const auto before = *image;
        copyPart(*image, 5, 9, part);
        QCOMPARE(copyCarriesTitle(part), title);
        for (int r = 0; r < PstRec::Count; ++r) {
            for (int b = 0; b < PstRec::Bytes; ++b) {
                // Only the destination record's bytes inside the part's range may change. The
                // source record and every other record must keep their old bytes.
                const bool copied = r == 9 && b >= first && b <= last;
                const int want = copied ? before.DataPst[5][b] : before.DataPst[r][b];
                // The failure names the first record and byte that differ from the expectation.
                if (image->DataPst[r][b] != want)
                    QFAIL(qPrintable(QStringLiteral("record %1 byte %2").arg(r).arg(b)));
            }
        }
    }

    void moves_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // The rows move records both ways, to and from the row named global (800), and onto
        // itself.
        QTest::newRow("2 down to 5") << 2 << 5;
        QTest::newRow("5 up to 2") << 5 << 2;
        QTest::newRow("global up to 10") << 800 << 10;
        QTest::newRow("first to global") << 0 << 800;
        QTest::newRow("onto itself") << 7 << 7;
    }
    void moves() {
        QFETCH(int, from);
        QFETCH(int, to);
        auto image = numberedImage();
        const auto before = *image;
        movePreset(*image, from, to);
        // Where each old record ends up: the moved one at `to`, those between shift by one.
        for (int r = 0; r < PstRec::Count; ++r) {
            // This is the expected mapping. Moving 2 to 5 makes new records 2, 3 and 4 hold old 3,
            // 4 and 5, and new 5 hold old 2. Moving 5 to 2 makes new 3, 4 and 5 hold old 2, 3 and
            // 4. When from equals to, only the first branch applies and it picks the record
            // itself.
            int source = r;
            if (r == to)
                source = from;
            else if (from < to && r >= from && r < to)
                source = r + 1;
            else if (from > to && r > to && r <= from)
                source = r - 1;
            // std::array equality compares whole records, so one stray byte fails the row.
            if (image->DataPst[r] != before.DataPst[source])
                QFAIL(qPrintable(QStringLiteral("record %1 should hold old %2").arg(r).arg(source)));
        }
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, with no widgets.
QTEST_GUILESS_MAIN(TestPresetRecord)
#include "tst_presetrecord.moc"
