// Record arithmetic of the SWITCH page: addressing, the working copy, the type
// change, the IA parameter fields, the page-title merges and the copy target.
#include "pages/switch/SwitchRecord.h"

#include <QTest>

#include <numeric>

using namespace SwitchRecord;
using namespace Module1;

namespace {

// Fills a record with b * 3 + 1, kept to 8 bits, so neighbouring bytes always differ and a read or
// write at a wrong offset changes a compared value.
std::array<std::uint8_t, SwRec::Bytes> numbered() {
    std::array<std::uint8_t, SwRec::Bytes> r{};
    for (int b = 0; b < SwRec::Bytes; ++b)
        r[std::size_t(b)] = std::uint8_t(b * 3 + 1);
    return r;
}

} // namespace

class TestSwitchRecord : public QObject {
    Q_OBJECT
  private slots:
    // (page, switch, half, byte of the half) -> record row and byte.
    void addressing_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("sw");
        QTest::addColumn<int>("norHld");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("byte");
        // The expected rows fit page * 10 + switch: page index 1, switch index 2 gives 12, and
        // page index 7, switch index 8 gives 78. Bytes fit half * 56 + n: the hold half with n 3
        // gives 59.
        QTest::newRow("page 1 switch 1 type") << 0 << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("page 2 switch 3 hold type") << 1 << 2 << 1 << 0 << 12 << 56;
        QTest::newRow("page 2 switch 5 audio 1") << 1 << 4 << 0 << 8 << 14 << 8;
        QTest::newRow("page 3 switch 9 hold led") << 2 << 8 << 1 << 3 << 28 << 59;
        QTest::newRow("page 8 switch 9 last midi byte") << 7 << 8 << 0 << 55 << 78 << 55;
        QTest::newRow("page 8 switch 9 hold last midi byte") << 7 << 8 << 1 << 55 << 78 << 111;
        // MIDI entries start at byte 16 of a half with five bytes each, so entry 7 begins at 16 +
        // 5 * 7 = 51.
        QTest::newRow("midi 7 of the press half") << 0 << 0 << 0 << SwHalf::midi(7) << 0 << 51;
    }
    void addressing() {
        QFETCH(int, page);
        QFETCH(int, sw);
        QFETCH(int, norHld);
        QFETCH(int, n);
        QFETCH(int, row);
        QFETCH(int, byte);
        QCOMPARE(SwitchRecord::row(page, sw), row);
        QCOMPARE(byteOf(norHld, n), byte);
    }

    // Audio bytes split into assign and polarity; MIDI bytes copied; the other half unread.
    void loadHalf_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("assign");
        QTest::addColumn<int>("polarity");
        // Bit 7 of the stored audio byte is the polarity and bits 0 to 6 are the assign: 133 = 128
        // + 5 gives assign 5 with polarity 1, and 255 gives 127 with polarity 1.
        QTest::newRow("133") << 133 << 5 << 1;
        QTest::newRow("5") << 5 << 5 << 0;
        QTest::newRow("128") << 128 << 0 << 1;
        QTest::newRow("0") << 0 << 0 << 0;
        QTest::newRow("255") << 255 << 127 << 1;
    }
    void loadHalf() {
        QFETCH(int, stored);
        QFETCH(int, assign);
        QFETCH(int, polarity);
        for (int norHld : {0, 1}) {
            auto rec = numbered();
            const int h = norHld ? 56 : 0;
            // Audio entry 6 sits at byte 8 + 6 of the half; the other bytes keep their numbered
            // values, so each read lands on a distinct value.
            rec[std::size_t(h + 8 + 6)] = std::uint8_t(stored);
            const WorkingCopy w = load(rec, norHld);
            QCOMPARE(w.type, qint64(rec[std::size_t(h)]));
            QCOMPARE(w.audio[6][0], qint64(assign));
            QCOMPARE(w.audio[6][1], qint64(polarity));
            // The eight MIDI entries of five bytes each fill bytes 16 to 55 of the half, each read
            // in order from its start.
            for (int i = 0; i < 8; ++i)
                for (int j = 0; j < 5; ++j)
                    QCOMPARE(w.midi[std::size_t(i)][std::size_t(j)],
                             qint64(rec[std::size_t(h + 16 + 5 * i + j)]));
            // Rows 8 and 9 of the tables stay empty.
            QCOMPARE(w.midi[8][0], 0);
            QCOMPARE(w.audio[9][0], 0);
        }
    }

    // The type change is checked byte by byte across the whole record: the type byte becomes 2 and
    // byte 2 of the half becomes 128. Bytes 1 to 55 of that half are otherwise 0, and every byte
    // of the other half is unchanged.
    void typeChangeClearsTheHalfOnly() {
        for (int norHld : {0, 1}) {
            auto rec = numbered();
            const auto before = rec;
            changeType(rec, norHld, SwIa);
            const int h = norHld ? 56 : 0;
            for (int b = 0; b < SwRec::Bytes; ++b) {
                if (b == h)
                    QCOMPARE(rec[std::size_t(b)], std::uint8_t(2));
                else if (b == h + 2)
                    QCOMPARE(rec[std::size_t(b)], std::uint8_t(128));
                else if (b > h && b < h + 56)
                    QCOMPARE(rec[std::size_t(b)], std::uint8_t(0));
                else
                    QCOMPARE(rec[std::size_t(b)], before[std::size_t(b)]);
            }
        }
    }

    void audioBytes_data() {
        QTest::addColumn<int>("assign");
        QTest::addColumn<int>("polarity");
        QTest::addColumn<int>("byte");
        // audioByte adds 128 for reverse polarity on top of the assign: 13 becomes 141, and None
        // reversed is 128 alone.
        QTest::newRow("Out.L reverse") << 13 << 1 << 141;
        QTest::newRow("Out.L normal") << 13 << 0 << 13;
        QTest::newRow("None reverse") << 0 << 1 << 128;
        QTest::newRow("Mute normal") << 19 << 0 << 19;
    }
    void audioBytes() {
        QFETCH(int, assign);
        QFETCH(int, polarity);
        QFETCH(int, byte);
        QCOMPARE(int(audioByte(assign, polarity)), byte);
    }

    // The IA fields shown from any parameter byte, and each edit keeping the other bits.
    void iaFields_data() {
        QTest::addColumn<int>("param");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("pst");
        QTest::addColumn<int>("group");
        // Bit 0 gives the switch action, bits 1 and 2 give the preset change (bit 2 wins when both
        // are set), and bits 5 and 6 give the group, read as a two-bit number.
        QTest::newRow("0") << 0 << 0 << 0 << 0;
        QTest::newRow("momentary") << 0x01 << 1 << 0 << 0;
        QTest::newRow("float clr") << 0x02 << 0 << 1 << 0;
        QTest::newRow("float nc") << 0x04 << 0 << 2 << 0;
        QTest::newRow("both float bits show Float.NC") << 0x06 << 0 << 2 << 0;
        QTest::newRow("group 1") << 0x20 << 0 << 0 << 1;
        QTest::newRow("group 2") << 0x40 << 0 << 0 << 2;
        // 0xFF sets every field at once: Momentary, Float.NC from bit 2, and Group.3 from 0x60.
        QTest::newRow("group 3, everything") << 0xFF << 1 << 2 << 3;
    }
    void iaFields() {
        QFETCH(int, param);
        QFETCH(int, action);
        QFETCH(int, pst);
        QFETCH(int, group);
        const auto p = std::uint8_t(param);
        QCOMPARE(swActionOf(p), action);
        QCOMPARE(pstChangeOf(p), pst);
        QCOMPARE(groupOf(p), group);
    }

    void iaEdits() {
        // Momentary sets bit 0 only; Latched clears it only.
        QCOMPARE(int(withSwAction(0x00, 1)), 0x01);
        QCOMPARE(int(withSwAction(0xFF, 0)), 0xFE);
        // Float.NC from both bits set stores bit 1 clear and bit 2 set.
        QCOMPARE(int(withPstChange(0x06, 2)), 0x04);
        // Choosing Latched with Float.Clr (0) clears bits 1 and 2 only, so 0xFF becomes 0xF9.
        QCOMPARE(int(withPstChange(0xFF, 0)), 0xF9);
        QCOMPARE(int(withPstChange(0x04, 1)), 0x02);
        // A preset-change choice past 2 stores the same bits as Float.NC.
        QCOMPARE(int(withPstChange(0x00, 7)), 0x04);
        // Group.3 sets bits 5 and 6, leaving 0..4 and 7.
        QCOMPARE(int(withGroup(0x9F, 3)), 0xFF);
        QCOMPARE(int(withGroup(0xFF, 0)), 0x9F);
        QCOMPARE(int(withGroup(0x00, 1)), 0x20);
        QCOMPARE(int(withGroup(0x00, 2)), 0x40);
        // A group past 3 stores 0x60, the same bits as Group.3.
        QCOMPARE(int(withGroup(0x00, 9)), 0x60);
    }

    void readMergeTakesTheShownPageOnly() {
        // The device image counts 0 to 255, so each byte names its own offset. Page index 2 copies
        // only its 16-byte title, bytes 32 to 47, and the rest of the image stays 0.
        std::array<std::uint8_t, 256> image{}, device{};
        std::iota(device.begin(), device.end(), std::uint8_t(0));
        mergeReadTitle(image, device, 2);
        for (int b = 0; b < 256; ++b)
            QCOMPARE(int(image[std::size_t(b)]), b >= 32 && b < 48 ? b : 0);
    }

    void writeMergeKeepsTheShownPageOfTheImage() {
        std::array<std::uint8_t, 256> image{}, device{};
        image.fill(0xEE);
        std::iota(device.begin(), device.end(), std::uint8_t(0));
        // For page index 0, the image keeps its own bytes 0 to 15 and takes every other byte from
        // the device, and the device receives those 16 bytes. Both arrays end identical.
        mergeWriteTitles(image, device, 0);
        for (int b = 0; b < 256; ++b) {
            const int expected = b < 16 ? 0xEE : b;
            QCOMPARE(int(image[std::size_t(b)]), expected);
            QCOMPARE(int(device[std::size_t(b)]), expected);
        }
    }

    void copyTargets_data() {
        QTest::addColumn<qint64>("index");
        QTest::addColumn<int>("row");
        // The list index fits page * 9 + switch, while the row fits page * 10 + switch: index 26
        // is page 2, switch 8, which gives row 28. The final row of each page is skipped.
        QTest::newRow("first") << qint64(0) << 0;
        QTest::newRow("page 1 switch 9") << qint64(8) << 8;
        QTest::newRow("page 2 switch 1") << qint64(9) << 10;
        QTest::newRow("page 3 switch 9") << qint64(26) << 28;
        QTest::newRow("last") << qint64(71) << 78;
        // -1 and anything past index 71 give -1, so the caller can tell that no target was chosen.
        QTest::newRow("no row chosen") << qint64(-1) << -1;
        QTest::newRow("past the list") << qint64(72) << -1;
    }
    void copyTargets() {
        QFETCH(qint64, index);
        QFETCH(int, row);
        QCOMPARE(copyTargetRow(index), row);
    }
};

QTEST_APPLESS_MAIN(TestSwitchRecord)
#include "tst_switchrecord.moc"
