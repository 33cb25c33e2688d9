// What the SONG/SETLIST page shows for stored numbers, and how its records and slots
// hold and move what they hold. No window.
#include "model/SongText.h"
#include "pages/song/SongRecord.h"
#include "ui/Text.h"

#include <QTest>

#include <memory>
#include <vector>

using namespace SongRecord;
using Module1::DataImage;
namespace Text = Module1::SongText;

namespace {

// Records told apart by their first two bytes (a song's first preset slot, a
// setlist's first song slot), slots by their own bytes.
std::unique_ptr<DataImage> numberedImage() {
    // Filled record by record below; the test image stays on the heap rather than on the stack.
    auto image = std::make_unique<DataImage>();
    // Each song byte is (r * 3 + b) mod 256, so record 2 byte 5 holds 11, and neighbouring records
    // differ in every byte.
    for (int r = 0; r < 800; ++r)
        for (int b = 0; b < 64; ++b)
            image->DataSng[r][b] = std::uint8_t((r * 3 + b) & 0xFF);
    // Each setlist byte is (r * 5 + b) mod 256, so record 1 byte 0 holds 5.
    for (int r = 0; r < 64; ++r)
        for (int b = 0; b < 256; ++b)
            image->DataSet[r][b] = std::uint8_t((r * 5 + b) & 0xFF);
    return image;
}

// The order expected after moving the element at `from` to `to`.
std::vector<int> moved(int count, int from, int to) {
    // Starts as 0, 1, …, count - 1, so order[r] names the record that ends up at r.
    std::vector<int> order;
    for (int i = 0; i < count; ++i)
        order.push_back(i);
    const int kept = order[std::size_t(from)];
    // The element is taken out before `to` is applied, so `to` counts positions in the shortened
    // list. With 6 elements, from 5 to 2 gives 0 1 5 2 3 4, and from 0 to 2 gives 1 2 0 3 4 5.
    order.erase(order.begin() + from);
    order.insert(order.begin() + to, kept);
    return order;
}

} // namespace

class TestSongRecord : public QObject {
    Q_OBJECT
  private slots:
    // Each row pairs a label the page builds with the text expected for it. Numbers are stored
    // from 0 and shown from 1. Songs are padded to three digits and setlists to two, while slot
    // labels are not padded.
    void labels_data() {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("expected");
        auto row = [](const char* name, const std::string& shown, const char* expected) {
            QTest::newRow(name) << ui::qs(shown) << QString::fromLatin1(expected);
        };
        row("first song", Text::songLabel(0), " S.001");
        row("last song", Text::songLabel(799), " S.800");
        row("first setlist", Text::setlistLabel(0), " S.01");
        row("last setlist", Text::setlistLabel(63), " S.64");
        row("available preset", Text::presetLabel(299), " P.300");
        row("preset slot 1", Text::presetSlotLabel(0), " P.1");
        row("preset slot 7", Text::presetSlotLabel(6), " P.7");
        row("song slot 120", Text::songSlotLabel(119), " S.120");
        // A slot's number is shown one higher than stored and padded to three digits, followed by
        // two blanks and then the title.
        row("slot holding preset 0", Text::presetSlotText(0, "Preset.001"), " = (P.001)  Preset.001");
        row("slot holding the global preset", Text::presetSlotText(800, "Global.Pst"),
            " = (P.801)  Global.Pst");
        // The largest two-byte number still shows, as 65536, with nothing after the two blanks.
        row("slot past every table", Text::presetSlotText(65535, ""), " = (P.65536)  ");
        row("blank title", Text::presetSlotText(4, ""), " = (P.005)  ");
        row("song slot naming song 800", Text::songSlotText(799, "Song.800"), " = (S.800)  Song.800");
        // What a typed search reads of a slot as its title: all after the two blanks.
        row("title of a preset slot", std::string(Text::slotTitle(Text::presetSlotText(4, "CLEAN"))),
            "CLEAN");
        // The title keeps its own "  ", so the split expected is at the first separator after the
        // number.
        row("title that holds the separator",
            std::string(Text::slotTitle(Text::songSlotText(65535, "A)  B"))), "A)  B");
        row("blank title of a slot", std::string(Text::slotTitle(Text::presetSlotText(4, ""))), "");
        // Text without the " = (…)  " form yields an empty title.
        row("text that is no slot", std::string(Text::slotTitle(" P.1")), "");
    }
    void labels() {
        QFETCH(QString, shown);
        QFETCH(QString, expected);
        QCOMPARE(shown, expected);
    }

    // Stored tempo codes 39 to 211 map to rows 0 to 172 (row = code - 39): code 39 is Global, 210
    // is Same, 211 is None, and codes in between are shown as three digits. Every other code has
    // no row (-1).
    void tempoRows_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::newRow("global") << 39 << 0 << "Global";
        QTest::newRow("040") << 40 << 1 << "040";
        QTest::newRow("120") << 120 << 81 << "120";
        QTest::newRow("209") << 209 << 170 << "209";
        QTest::newRow("same") << 210 << 171 << "Same";
        QTest::newRow("none") << 211 << 172 << "None";
        QTest::newRow("zero") << 0 << -1 << "";
        QTest::newRow("38") << 38 << -1 << "";
        QTest::newRow("212") << 212 << -1 << "";
        QTest::newRow("255") << 255 << -1 << "";
    }
    void tempoRows() {
        QFETCH(int, code);
        QFETCH(int, row);
        QFETCH(QString, text);
        const auto rows = Text::bpmRows();
        QCOMPARE(int(rows.size()), 173);
        QCOMPARE(Text::bpmRowOf(code), row);
        // Rows of -1 have no text to check.
        if (row >= 0) QCOMPARE(ui::qs(rows[std::size_t(row)]), text);
    }

    // The count of slots shown is read from DataGlb[34] and capped at the limit passed in: stored
    // 11 or 255 with a limit of 10 both show 10.
    void shownSlotsStayInsideTheList_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        for (int v : {0, 1, 2, 4, 7, 10})
            QTest::newRow(qPrintable(QString::number(v))) << v << v;
        QTest::newRow("11") << 11 << 10;
        QTest::newRow("12") << 12 << 10;
        QTest::newRow("255") << 255 << 10;
    }
    void shownSlotsStayInsideTheList() {
        QFETCH(int, stored);
        QFETCH(int, shown);
        auto image = std::make_unique<DataImage>();
        image->DataGlb[34] = std::uint8_t(stored);
        QCOMPARE(shownSlots(*image, 10), shown);
    }

    // Numbers are stored high byte first: 299 = 1 * 256 + 43. A song's preset slots take four
    // bytes each, so slot 2 starts at byte 8, and its tempo sits two bytes in, so slot 1's tempo
    // is byte 6. A setlist's song slots take two bytes each, so slot 7 is at bytes 14 and 15.
    void slotsHoldTwoByteNumbers() {
        auto image = std::make_unique<DataImage>();
        setSlotPreset(*image, 0, 2, 299);
        QCOMPARE(image->DataSng[0][8], 1);
        QCOMPARE(image->DataSng[0][9], 43);
        QCOMPARE(slotPreset(*image, 0, 2), 299);
        setSlotTempo(*image, 4, 1, 210);
        QCOMPARE(image->DataSng[4][6], 210);
        setSlotSong(*image, 2, 7, 299);
        QCOMPARE(image->DataSet[2][14], 1);
        QCOMPARE(image->DataSet[2][15], 43);
        QCOMPARE(slotSong(*image, 2, 7), 299);
        image->DataSet[1][0] = 0xFF;
        image->DataSet[1][1] = 0xFF;
        // Both bytes at 0xFF read back unsigned, as 65535.
        QCOMPARE(slotSong(*image, 1, 0), 65535);
    }

    // Valid ranges are songs 0 to 799, setlists 0 to 63, preset slots 0 to 11 and song slots 0 to
    // 119. Each call here is one step past an end, or below zero, and must leave every byte as it
    // was.
    void numbersOutsideTheTablesTouchNothing() {
        auto image = numberedImage();
        const DataImage before = *image;
        setSlotPreset(*image, 800, 0, 1);
        setSlotPreset(*image, 0, 12, 1);
        setSlotTempo(*image, -1, 0, 1);
        setSlotSong(*image, 64, 0, 1);
        setSlotSong(*image, 0, 120, 1);
        moveSong(*image, 0, 800);
        moveSetlist(*image, -1, 3);
        movePresetSlot(*image, 0, 0, 12);
        moveSongSlot(*image, 0, 120, 0);
        copySong(*image, 0, 800);
        copySetlist(*image, 64, 0);
        QVERIFY(*image == before);
        // Reads past an end give 0 rather than a byte from elsewhere.
        QCOMPARE(slotPreset(*image, 800, 0), 0);
        QCOMPARE(slotSong(*image, 0, 120), 0);
    }

    void recordMoves_data() {
        QTest::addColumn<bool>("songs");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("song 5 to 2") << true << 5 << 2;
        QTest::newRow("song 0 to 2") << true << 0 << 2;
        QTest::newRow("song 799 to 0") << true << 799 << 0;
        QTest::newRow("song onto itself") << true << 7 << 7;
        QTest::newRow("setlist 63 to 0") << false << 63 << 0;
        QTest::newRow("setlist 0 to 63") << false << 0 << 63;
        QTest::newRow("setlist 5 to 2") << false << 5 << 2;
    }
    // Records are compared whole against the order moved() predicts. Moving a record onto itself
    // must change nothing.
    void recordMoves() {
        QFETCH(bool, songs);
        QFETCH(int, from);
        QFETCH(int, to);
        auto image = numberedImage();
        const DataImage before = *image;
        const int count = songs ? 800 : 64;
        songs ? moveSong(*image, from, to) : moveSetlist(*image, from, to);
        const auto order = moved(count, from, to);
        for (int r = 0; r < count; ++r) {
            if (songs)
                QVERIFY2(image->DataSng[r] == before.DataSng[order[r]], qPrintable(QString::number(r)));
            else
                QVERIFY2(image->DataSet[r] == before.DataSet[order[r]], qPrintable(QString::number(r)));
        }
        // The preset table and whichever record table was not moved must stay untouched.
        QVERIFY(image->DataPst == before.DataPst);
        QVERIFY(songs ? image->DataSet == before.DataSet : image->DataSng == before.DataSng);
    }

    void slotMoves_data() {
        QTest::addColumn<bool>("presetSlots");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("preset slot 0 to 3") << true << 0 << 3;
        QTest::newRow("preset slot 3 to 1") << true << 3 << 1;
        QTest::newRow("preset slot 1 to 0") << true << 1 << 0;
        QTest::newRow("song slot 119 to 0") << false << 119 << 0;
        QTest::newRow("song slot 0 to 119") << false << 0 << 119;
        QTest::newRow("song slot onto itself") << false << 4 << 4;
    }
    // Record 3 is used throughout. Preset slots fill bytes 0 to 47 of a song (12 × 4), and song
    // slots fill bytes 0 to 239 of a setlist (120 × 2).
    void slotMoves() {
        QFETCH(bool, presetSlots);
        QFETCH(int, from);
        QFETCH(int, to);
        auto image = numberedImage();
        const DataImage before = *image;
        const int record = 3;
        const int slotCount = presetSlots ? 12 : 120;
        const int size = presetSlots ? 4 : 2;
        presetSlots ? movePresetSlot(*image, record, from, to) : moveSongSlot(*image, record, from, to);
        const auto order = moved(slotCount, from, to);
        for (int k = 0; k < slotCount; ++k) {
            for (int b = 0; b < size; ++b) {
                // A slot moves whole: its preset, its tempo and its fourth byte.
                const int now = k * size + b;
                // With preset slot 0 moved to 3, the order begins 1 2 3 0, so bytes 12 to 15 now
                // hold what bytes 0 to 3 held.
                const int was = order[std::size_t(k)] * size + b;
                if (presetSlots)
                    QCOMPARE(image->DataSng[record][now], before.DataSng[record][was]);
                else
                    QCOMPARE(image->DataSet[record][now], before.DataSet[record][was]);
            }
        }
        // The title and the other records stay.
        for (int b = presetSlots ? 48 : 240; b < (presetSlots ? 64 : 256); ++b)
            QCOMPARE(presetSlots ? image->DataSng[record][b] : image->DataSet[record][b],
                     presetSlots ? before.DataSng[record][b] : before.DataSet[record][b]);
        // Only the first 64 records of each table are checked here; record 3 of the other table is
        // never touched by a slot move.
        for (int r = 0; r < 64; ++r)
            if (r != record)
                QVERIFY(image->DataSet[r] == before.DataSet[r] && image->DataSng[r] == before.DataSng[r]);
    }
};

// Runs the tests without creating an application object, so no display is needed.
QTEST_APPLESS_MAIN(TestSongRecord)
#include "tst_songrecord.moc"
