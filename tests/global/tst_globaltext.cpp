// The words and numbers the GLOBAL page shows for stored bytes: a list cell and the
// pop-up entry that stores its value read alike, and any byte 0..255 gets a text.
#include "pages/global/GlobalText.h"

#include <QTest>

using namespace GlobalText;

namespace {

// Names device d as "Dev" plus its number, so the tempo device list reads Dev0 to Dev15 and a test
// can see which index a text came from.
QString device(int d) {
    return QStringLiteral("Dev%1").arg(d);
}

// Names setlist s as "Set" plus its number; the operation mode list puts "Preset" first and then
// Set0 to Set63, which makes 65 entries.
QString setlist(int s) {
    return QStringLiteral("Set%1").arg(s);
}

} // namespace

// Each slot checks the GlobalText functions on their own. No page or widget is built, so the
// expected strings below are the whole check.
class TestGlobalText : public QObject {
    Q_OBJECT
  private slots:
    // What the list shows for a stored value is what the entry that stores it shows.
    void cellsReadLikeTheirEntries() {
        for (int row = 0; row < MidiRows; ++row)
            for (int k = 0; k < MidiPopups; ++k) {
                const QStringList entries = midiEntries(row, k, device);
                // A popup past the row's last one has no entries. Row 0's fourth popup, for
                // example, returns an empty list and has midiLastPopup(0) == 2.
                QCOMPARE(entries.isEmpty(), k > midiLastPopup(row));
                for (int v = 0; v < entries.size(); ++v) {
                    // This is the one place where the two texts differ: the entry reads "MIDI OUT"
                    // while the cell for stored value 1 reads "Send (MIDI Out)". The "chosen" row
                    // in cellTexts_data covers the entry side.
                    if (row == 2 && k == 0 && v == 1) continue; // "MIDI OUT" entry, "MIDI Out" cell
                    // midiCell builds its text from the stored value, and midiChosenCell builds it
                    // from the entry's own text. The two paths must agree for every entry.
                    QCOMPARE(midiCell(row, k, v, device), midiChosenCell(row, k, entries[v]));
                }
            }
        for (int row = 0; row < AudRows; ++row) {
            // AUDIO cells show the bare entry text with no caption, so a cell and its entry are
            // compared directly.
            const QStringList entries = audEntries(row);
            for (int v = 0; v < entries.size(); ++v)
                QCOMPARE(audText(row, v), entries[v]);
        }
        // Both modes are run because some OTHERS lists depend on the mode. Max bank, for example,
        // has 250 entries in preset mode and 120 in setlist mode.
        for (bool setlistMode : {false, true})
            for (int row = 0; row < OthRows; ++row) {
                const QStringList entries = othEntries(row, setlistMode, setlist);
                QVERIFY(!entries.isEmpty());
                for (int i = 0; i < entries.size(); ++i) {
                    // In OTHERS rows a stored byte need not equal the entry's index.
                    // othStoredValue and othEntryIndex must therefore be inverse maps, and the
                    // text for the stored byte must match the entry it came from.
                    const int v = othStoredValue(row, i);
                    QCOMPARE(othEntryIndex(row, v), i);
                    QCOMPARE(othText(row, v, setlist), entries[i]);
                }
            }
    }

    // Each row gives a list's size and its first and last texts. Rows and popups that do not exist
    // must give empty lists.
    void entries_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("in port") << midiEntries(0, 0, device) << 2 << "MIDI In"
                                 << "USB";
        QTest::newRow("in channel") << midiEntries(0, 1, device) << 17 << "01"
                                    << "None";
        QTest::newRow("xpdl source") << midiEntries(1, 1, device) << 4 << "Disabled"
                                     << "2xSwitches-NC";
        QTest::newRow("clock send") << midiEntries(2, 0, device) << 3 << "Disabled"
                                    << "USB";
        QTest::newRow("tempo device") << midiEntries(3, 0, device) << 16 << "Dev0"
                                      << "Dev15";
        // The tempo CC list holds "000" to "127" and then "None", which makes 129 entries.
        QTest::newRow("tempo cc") << midiEntries(3, 1, device) << 129 << "000"
                                  << "None";
        QTest::newRow("row 0 has no fourth") << midiEntries(0, 3, device) << 0 << ""
                                             << "";
        QTest::newRow("func switch") << audEntries(9) << 4 << "Latched"
                                     << "Tempo Sync";
        QTest::newRow("operation mode") << othEntries(0, false, setlist) << 65 << "Preset"
                                        << "Set63";
        QTest::newRow("presets per song") << othEntries(2, false, setlist) << 6 << "2"
                                          << "7";
        QTest::newRow("max bank, preset mode") << othEntries(3, false, setlist) << 250 << "001"
                                               << "250";
        QTest::newRow("max bank, setlist mode") << othEntries(3, true, setlist) << 120 << "001"
                                                << "120";
        QTest::newRow("page scroll") << othEntries(4, false, setlist) << 8 << "1"
                                     << "8";
        QTest::newRow("hold time") << othEntries(6, false, setlist) << 21 << "1000 msec"
                                   << "3000 msec";
        QTest::newRow("hold scroll") << othEntries(7, false, setlist) << 2 << "Enabled"
                                     << "Disabled";
        QTest::newRow("brightness") << othEntries(8, false, setlist) << 10 << "0"
                                    << "9";
        QTest::newRow("no AUDIO row 10") << audEntries(10) << 0 << ""
                                         << "";
        QTest::newRow("no OTHERS row 9") << othEntries(9, false, setlist) << 0 << ""
                                         << "";
        QTest::newRow("no OTHERS row -1") << othEntries(-1, false, setlist) << 0 << ""
                                          << "";
    }
    void entries() {
        QFETCH(QStringList, entries);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QCOMPARE(entries.size(), count);
        // QStringList::value returns an empty string for an index out of range. An empty list with
        // count 0 therefore passes with "" for first and last, even at index -1.
        QCOMPARE(entries.value(0), first);
        QCOMPARE(entries.value(count - 1), last);
    }

    void cellTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("channel 16") << midiCell(0, 1, 15, device) << "In Channel (16)";
        // Stored channel byte 15 is channel 16 and byte 16 is None. Byte 17 has no entry, so its
        // text falls back to "---" inside the parentheses.
        QTest::newRow("channel none") << midiCell(0, 1, 16, device) << "In Channel (None)";
        QTest::newRow("channel past none") << midiCell(0, 1, 17, device) << "In Channel (---)";
        QTest::newRow("clock send 1") << midiCell(2, 0, 1, device) << "Send (MIDI Out)";
        QTest::newRow("device 15") << midiCell(3, 0, 15, device) << "Device (Dev15)";
        QTest::newRow("device 16") << midiCell(3, 0, 16, device) << "Device (---)";
        QTest::newRow("cc 7") << midiCell(3, 1, 7, device) << "CC# (007)";
        QTest::newRow("on 127") << midiCell(3, 2, 127, device) << "On.Value (127)";
        // Unlike the channel, any off value from 128 up shows None, so 255 reads the same as 128.
        QTest::newRow("off 128") << midiCell(3, 3, 128, device) << "Off.Value (None)";
        QTest::newRow("off 255") << midiCell(3, 3, 255, device) << "Off.Value (None)";
        // A popup the row does not use, and a row past the last, both give an empty string rather
        // than a caption.
        QTest::newRow("unused column") << midiCell(1, 2, 0, device) << "";
        QTest::newRow("row 4") << midiCell(4, 0, 0, device) << "";
        QTest::newRow("chosen") << midiChosenCell(2, 0, "MIDI OUT") << "Send (MIDI OUT)";
        QTest::newRow("audio 2") << audText(0, 2) << "---";
        QTest::newRow("func 4") << audText(6, 4) << "---";
        // Byte 0 is Preset, so byte 64 is the last setlist, Set63, and byte 65 is past the list.
        QTest::newRow("mode 64") << othText(0, 64, setlist) << "Set63";
        QTest::newRow("mode 65") << othText(0, 65, setlist) << "---";
        QTest::newRow("per song 1") << othText(2, 1, setlist) << "---";
        QTest::newRow("per song 8") << othText(2, 8, setlist) << "---";
        // The text for max bank is the byte plus one, even past the 250 entries. Byte 255
        // therefore reads "256".
        QTest::newRow("max bank 255") << othText(3, 255, setlist) << "256";
        QTest::newRow("page 8") << othText(5, 8, setlist) << "---";
        // Hold time shows (v + 10) × 100 msec: byte 0 gives 1000, byte 20 gives 3000 (the last of
        // the 21 entries), and byte 255 gives 26500.
        QTest::newRow("hold 255") << othText(6, 255, setlist) << "26500 msec";
        QTest::newRow("scroll 2") << othText(7, 2, setlist) << "---";
        QTest::newRow("brightness 10") << othText(8, 10, setlist) << "---";
    }
    void cellTexts() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    void captions() {
        const QStringList midi[] = {{"In Port", "In Channel", "Out/Thru", "Null"},
                                    {"Repeat.PC", "XPDL.Source", "Null", "Null"},
                                    {"Send", "Receive", "Null", "Null"},
                                    {"Device", "CC#", "On.Value", "Off.Value"}};
        // This table gives the stored byte each MIDI popup edits, and -1 where the caption is
        // "Null" and no byte is edited.
        const int bytes[4][4] = {{0, 1, 2, -1}, {3, 4, -1, -1}, {5, 6, -1, -1}, {7, 8, 9, 10}};
        for (int row = 0; row < MidiRows; ++row)
            for (int k = 0; k < MidiPopups; ++k) {
                QCOMPARE(midiCaption(row, k), midi[row][k]);
                QCOMPARE(midiByte(row, k), bytes[row][k]);
            }
        QCOMPARE(midiCaption(-1, 0), "Null");
        QCOMPARE(midiLastPopup(4), -1);
        for (int row = 0; row < AudRows; ++row)
            QCOMPARE(QStringLiteral("  ") + audCaption(row), audRowNames()[row]);
        for (int row = 0; row < OthRows; ++row)
            QCOMPARE(QStringLiteral("  ") + othCaption(row), othRowNames()[row]);
        QCOMPARE(midiRowNames(),
                 QStringList({"  MIDI In/OUT", "  Repeat.PC/XPDL.Source", "  Time Clock", "  Tempo CC"}));
    }

    // Any stored byte in any row gives some text, and an entry only when one stands for it.
    void everyByteHasAText() {
        // Every byte value from 0 to 255 is run through every row, including values no entry
        // stands for.
        for (int v = 0; v < 256; ++v) {
            for (int row = 0; row < MidiRows; ++row)
                for (int k = 0; k <= midiLastPopup(row); ++k)
                    QVERIFY(midiCell(row, k, v, device).endsWith(')'));
            for (int row = 0; row < AudRows; ++row)
                QVERIFY(!audText(row, v).isEmpty());
            for (int row = 0; row < OthRows; ++row) {
                QVERIFY(!othText(row, v, setlist).isEmpty());
                const int entry = othEntryIndex(row, v);
                const int count = int(othEntries(row, false, setlist).size());
                // entryOf must give a nonnegative result just when the index from othEntryIndex
                // falls inside the preset-mode list.
                QCOMPARE(entryOf(entry, count) >= 0, entry >= 0 && entry < count);
            }
        }
    }
};

// The tests build text only, so QTEST_GUILESS_MAIN runs them under a QCoreApplication.
QTEST_GUILESS_MAIN(TestGlobalText)
#include "tst_globaltext.moc"
