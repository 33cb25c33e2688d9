// The switch page's MIDI panel as a user meets it: the list and the five pop-ups
// for each message type and switch type, what a pick stores, the program numbers
// that follow the device's offset, and the shell's refresh after a name change.
#include "SwitchFixture.h"

#include "model/DataImage.h"
#include "model/Helpers.h"
#include "model/Layout.h"
#include "support/PutOff.h"

using namespace Module1;
using swtest::Page;

namespace {

// Row 23 is PAGE 3, switch 4 (shown as page index 2, switch index 3).
constexpr int Row = 23;

// Writes message k of a half into Row. Its five bytes (type, device or port, number, on value, off
// value) start at half + 16 + 5 * k, so message 3 of the press half fills bytes 31..35 and message
// 6 of the hold half (half 56) fills 102..106.
void setMessage(int half, int k, std::array<int, 5> bytes) {
    for (int j = 0; j < 5; ++j)
        DataSw[Row][std::size_t(half + 16 + 5 * k + j)] = std::uint8_t(bytes[std::size_t(j)]);
}

} // namespace

// Each test writes Row's bytes directly, then shows that switch with show(); init gives every test
// function and data row a fresh page.
class TestSwitchMidi : public QObject {
    Q_OBJECT

    Page p;

    // Pop-ups and captions 1..5 follow the message's byte order.
    ui::PopupMenu* popup(int n) const { return p.popup(QStringLiteral("Dcb_SwMidi%1").arg(n)); }
    ui::Label* caption(int n) const { return p.label(QStringLiteral("Lbl_SwMidi%1").arg(n)); }
    // Returns columns 1 to 5 of a list row, one per message byte; column 0 holds the row's name,
    // such as "  MIDI.4".
    QStringList cells(int row) const {
        QStringList out;
        for (int col = 1; col <= 5; ++col)
            out << p.midi()->cell(row, col);
        return out;
    }
    void show() { p.select(Row / 10, Row % 10); }
    std::array<std::uint8_t, 5> stored(int k) const {
        std::array<std::uint8_t, 5> m{};
        for (int j = 0; j < 5; ++j)
            m[std::size_t(j)] = DataSw[Row][std::size_t(16 + 5 * k + j)];
        return m;
    }

  private slots:
    void init() { p = Page::open(); }
    void cleanup() { p.close(); }

    // Message 3 of a half of each switch type: what the list row and the pop-ups show.
    void perTypes_data() {
        QTest::addColumn<int>("switchType");
        QTest::addColumn<QList<int>>("message");
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QList<int>>("rowCounts");
        QTest::addColumn<QList<int>>("selected");
        const QString n = QStringLiteral("Null");
        QTest::newRow("CC on a Preset half")
            << 1 << QList<int>{2, 5, 7, 100, 0}
            << QStringList{"Msg (CC)", "Device (Device.06)", "CC# (007)", "On.Value (100)", ""}
            << QStringList{"Msg. Type", "Device", "CC#", "On.Value", n} << QList<int>{8, 16, 128, 129, 0}
            << QList<int>{2, 5, 7, 100, -1};
        QTest::newRow("CC on an IA half")
            << 2 << QList<int>{2, 5, 7, 100, 0}
            << QStringList{"Msg (CC)", "Device (Device.06)", "CC# (007)", "On.Value (100)", "Off.Value (000)"}
            << QStringList{"Msg. Type", "Device", "CC#", "On.Value", "Off.Value"}
            << QList<int>{8, 16, 128, 129, 129} << QList<int>{2, 5, 7, 100, 0};
        // Program byte 0 on Device.01 shows as 001 because that device counts from 1, as
        // programsFollowTheDevice shows.
        QTest::newRow("PC on a Tap Tempo half")
            << 3 << QList<int>{1, 0, 0, 0, 131}
            << QStringList{"Msg (PC)", "Device (Device.01)", "", "On.PC# (001)", "Off.PC# (Same)"}
            << QStringList{"Msg. Type", "Device", n, "On.PC#", "Off.PC#"} << QList<int>{8, 16, 0, 132, 132}
            << QList<int>{1, 0, -1, 0, 131};
        QTest::newRow("Note Off on an IA half")
            << 2 << QList<int>{4, 15, 60, 128, 127}
            << QStringList{"Msg (Note Off)", "Device (Device.16)", "Note# (060)", "On.Velocity (None)",
                           "Off.Velocity (127)"}
            << QStringList{"Msg. Type", "Device", "Note#", "On.Velocity", "Off.Velocity"}
            << QList<int>{8, 16, 128, 129, 129} << QList<int>{4, 15, 60, 128, 127};
        QTest::newRow("SysRT on an IA half")
            << 2 << QList<int>{5, 1, 0, 2, 3}
            << QStringList{"Msg (SysRT)", "Port (USB)", "", "On.Msg (Continue)", "Off.Msg (Stop)"}
            << QStringList{"Msg. Type", "Port", n, "On.SysRT", "Off.SysRT"} << QList<int>{8, 2, 0, 4, 4}
            << QList<int>{5, 1, -1, 2, 3};
        QTest::newRow("SysEx on a Goto Page half")
            << 5 << QList<int>{6, 0, 0, 1, 0} << QStringList{"Msg (SysEx)", "", "", "On.Msg (SysEx.01)", ""}
            << QStringList{"Msg. Type", n, n, "On.SysEx", n} << QList<int>{8, 0, 0, 65, 0}
            << QList<int>{6, -1, -1, 1, -1};
        QTest::newRow("Delay on an IA half")
            << 2 << QList<int>{7, 0, 0, 5, 0}
            << QStringList{"Msg (Delay)", "", "", "On.Time (05ms)", "Off.Time (00ms)"}
            << QStringList{"Msg. Type", n, n, "On.Time", "Off.Time"} << QList<int>{8, 0, 0, 100, 100}
            << QList<int>{7, -1, -1, 5, 0};
        QTest::newRow("type None on an IA half")
            << 2 << QList<int>{0, 3, 3, 3, 3} << QStringList{"Msg (None)", "", "", "", ""}
            << QStringList{"Msg. Type", n, n, n, n} << QList<int>{8, 0, 0, 0, 0}
            << QList<int>{0, -1, -1, -1, -1};
        // A type byte of 9 has no row in the type pop-up, so it shows "---" with no selection, yet
        // its last two bytes still show as Delay times.
        QTest::newRow("type byte 9 shows as a Delay")
            << 2 << QList<int>{9, 0, 0, 7, 0}
            << QStringList{"Msg (---)", "", "", "On.Time (07ms)", "Off.Time (00ms)"}
            << QStringList{"Msg. Type", n, n, "On.Time", "Off.Time"} << QList<int>{8, 0, 0, 100, 100}
            << QList<int>{-1, -1, -1, 7, 0};
    }
    void perTypes() {
        QFETCH(int, switchType);
        QFETCH(QList<int>, message);
        QFETCH(QStringList, row);
        QFETCH(QStringList, captions);
        QFETCH(QList<int>, rowCounts);
        QFETCH(QList<int>, selected);
        DataSw[Row][0] = std::uint8_t(switchType);
        setMessage(0, 3, {message[0], message[1], message[2], message[3], message[4]});
        // Deferred work runs before the snapshot, so only what showing the switch does is
        // compared.
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        const auto before = DataSw[Row];
        show();
        // A newly shown switch starts on MIDI row 0; selecting row 3 moves RowMidi with it.
        QCOMPARE(p.midi()->selectedRow(), 0);
        p.midi()->selectRow(3);
        QCOMPARE(p.page->RowMidi, 3);
        QCOMPARE(cells(3), row);
        QCOMPARE(p.midi()->cell(3, 0), QStringLiteral("  MIDI.4"));
        for (int n = 1; n <= 5; ++n) {
            QCOMPARE(caption(n)->text(), captions[n - 1]);
            // A Null caption marks an unused byte. Its pop-up is disabled with no rows and its
            // caption is 0x222222.
            const bool applies = captions[n - 1] != QStringLiteral("Null");
            QCOMPARE(popup(n)->isEnabled(), applies);
            QCOMPARE(apptest::rgb(caption(n)->palette().color(QPalette::WindowText)),
                     applies ? 0xFFFFFFu : 0x222222u);
            QCOMPARE(popup(n)->rowCount(), rowCounts[n - 1]);
            QCOMPARE(popup(n)->selectedRow(), selected[n - 1]);
        }
        // Showing a message stores nothing.
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        QVERIFY(DataSw[Row] == before);
    }

    // A half of type None: no messages, whatever the bytes hold.
    void noneHalf() {
        DataSw[Row][0] = SwNone;
        setMessage(0, 0, {2, 1, 2, 3, 4});
        show();
        // A None half disables the list and blanks its cells but keeps the row names.
        QVERIFY(!p.midi()->isEnabled());
        QCOMPARE(p.midi()->selectedRow(), -1);
        QCOMPARE(cells(0), QStringList(5, QString()));
        QCOMPARE(p.midi()->cell(0, 0), QStringLiteral("  MIDI.1"));
        QCOMPARE(apptest::rgb(p.midi()->coloursOf(0).text), 0x222222u);
        for (int n = 1; n <= 5; ++n) {
            QVERIFY(!popup(n)->isEnabled());
            QCOMPARE(popup(n)->rowCount(), 0);
            QCOMPARE(caption(n)->text(), QStringLiteral("Null"));
        }
        // The page's DataSwMidi copy still reads the stored device byte 1, although nothing is
        // shown.
        QCOMPARE(p.page->DataSwMidi[0][1], 1);
    }

    void picksStore_data() {
        QTest::addColumn<QList<int>>("message");
        QTest::addColumn<int>("popup");
        QTest::addColumn<int>("pick");
        QTest::addColumn<QList<int>>("after");
        QTest::addColumn<QString>("cell");
        // after lists all five bytes after the pick, and cell is a text the edited row must
        // contain. A type change zeroes the other four bytes: CC 2,5,7,127,128 becomes Note On
        // 3,0,0,0,0.
        QTest::newRow("CC to Note On clears the rest")
            << QList<int>{2, 5, 7, 127, 128} << 1 << 3 << QList<int>{3, 0, 0, 0, 0} << "Msg (Note On)";
        QTest::newRow("On.Value None")
            << QList<int>{2, 0, 0, 5, 0} << 4 << 128 << QList<int>{2, 0, 0, 128, 0} << "On.Value (None)";
        QTest::newRow("On.PC# Inc+") << QList<int>{1, 0, 0, 0, 0} << 4 << 129 << QList<int>{1, 0, 0, 129, 0}
                                     << "On.PC# (Inc+)";
        QTest::newRow("On.PC# Dec-") << QList<int>{1, 0, 0, 0, 0} << 4 << 130 << QList<int>{1, 0, 0, 130, 0}
                                     << "On.PC# (Dec-)";
        QTest::newRow("On.PC# Same") << QList<int>{1, 0, 0, 0, 0} << 4 << 131 << QList<int>{1, 0, 0, 131, 0}
                                     << "On.PC# (Same)";
        QTest::newRow("On.SysRT Stop")
            << QList<int>{5, 0, 0, 0, 0} << 4 << 3 << QList<int>{5, 0, 0, 3, 0} << "On.Msg (Stop)";
        QTest::newRow("On.SysEx entry 1")
            << QList<int>{6, 0, 0, 0, 0} << 4 << 1 << QList<int>{6, 0, 0, 1, 0} << "On.Msg (SysEx.01)";
        QTest::newRow("Off.Time") << QList<int>{7, 0, 0, 0, 0} << 5 << 42 << QList<int>{7, 0, 0, 0, 42}
                                  << "Off.Time (42ms)";
        QTest::newRow("note number") << QList<int>{3, 0, 0, 0, 0} << 3 << 64 << QList<int>{3, 0, 64, 0, 0}
                                     << "Note# (064)";
        QTest::newRow("port") << QList<int>{5, 0, 0, 0, 0} << 2 << 1 << QList<int>{5, 1, 0, 0, 0}
                              << "Port (USB)";
    }
    void picksStore() {
        QFETCH(QList<int>, message);
        QFETCH(int, popup);
        QFETCH(int, pick);
        QFETCH(QList<int>, after);
        QFETCH(QString, cell);
        // The hold half of an IA switch: its bytes start at 56.
        DataSw[Row][56] = SwIa;
        setMessage(56, 6, {message[0], message[1], message[2], message[3], message[4]});
        const auto before = DataSw[Row];
        show();
        // Hold is picked before row 6 is selected, so the pop-ups edit message 6 of the hold half.
        p.pick("Dcb_SwProp1", 1);
        p.midi()->selectRow(6);
        p.pick(QStringLiteral("Dcb_SwMidi%1").arg(popup), pick);
        for (int j = 0; j < 5; ++j) {
            QCOMPARE(int(DataSw[Row][std::size_t(56 + 16 + 30 + j)]), after[j]);
            // The page's DataSwMidi copy must match the stored bytes one for one.
            QCOMPARE(p.page->DataSwMidi[6][std::size_t(j)], qint64(after[j]));
        }
        for (int b = 0; b < 128; ++b)
            if (b < 56 + 46 || b > 56 + 50) QCOMPARE(DataSw[Row][std::size_t(b)], before[std::size_t(b)]);
        QVERIFY(cells(6).contains(cell));
        QCOMPARE(p.midi()->selectedRow(), 6);
        // The other rows keep their texts.
        QCOMPARE(cells(5), (QStringList{"Msg (None)", "", "", "", ""}));
    }

    // The program numbers follow the device's offset; the stored byte stays.
    void programsFollowTheDevice() {
        DataSw[Row][0] = SwIa;
        // Message 2 of the press half (bytes 26..30) is a PC on Device.01 with program byte 9 and
        // off byte 128.
        setMessage(0, 2, {1, 0, 0, 9, 128});
        // Device 2 counts from 0.
        DataDev[0][32 * 1 + 2] = 0;
        p.main->ReadTtl();
        show();
        p.midi()->selectRow(2);
        // Before the device pick, Device.01 counts from 1, so byte 9 shows as 010.
        QCOMPARE(cells(2)[3], QStringLiteral("On.PC# (010)"));
        QCOMPARE(popup(4)->selectedText(), QStringLiteral("010"));
        // Picking Device.02 leaves byte 29 (16 + 10 + 3) at 9 and only relabels: the program shows
        // as 009, the rows start at 000 with Same still at 131, and off byte 128 shows None.
        p.pick("Dcb_SwMidi2", 1);
        QCOMPARE(int(DataSw[Row][16 + 10 + 3]), 9);
        QCOMPARE(cells(2)[1], QStringLiteral("Device (Device.02)"));
        QCOMPARE(cells(2)[3], QStringLiteral("On.PC# (009)"));
        QCOMPARE(cells(2)[4], QStringLiteral("Off.PC# (None)"));
        QCOMPARE(popup(4)->rowText(0), QStringLiteral("000"));
        QCOMPARE(popup(4)->rowText(131), QStringLiteral("Same"));
        QCOMPARE(popup(4)->selectedRow(), 9);
        QCOMPARE(popup(5)->selectedText(), QStringLiteral("None"));
        QCOMPARE(caption(5)->text(), QStringLiteral("Off.PC#"));
    }

    // On a half without off values the device pick leaves the off pop-up out of use.
    void deviceChangeWithoutOffValues() {
        DataSw[Row][0] = SwPreset;
        setMessage(0, 0, {1, 0, 0, 5, 0});
        show();
        // On this Preset half, picking Device.04 shows on byte 5 as 006, and the off pop-up stays
        // disabled with a Null caption and a blank cell.
        p.pick("Dcb_SwMidi2", 3);
        QVERIFY(!popup(5)->isEnabled());
        QCOMPARE(caption(5)->text(), QStringLiteral("Null"));
        QCOMPARE(cells(0)[4], QString());
        QCOMPARE(cells(0)[3], QStringLiteral("On.PC# (006)"));
    }

    // Selecting a row shows its message and stores nothing.
    void selectingARowStoresNothing() {
        DataSw[Row][0] = SwIa;
        // Message 5 is a CC with bytes 2..6, so its number byte 4 shows as 004.
        setMessage(0, 5, {2, 3, 4, 5, 6});
        show();
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        const auto before = DataSw[Row];
        p.midi()->selectRow(5);
        QCOMPARE(popup(1)->selectedText(), QStringLiteral("CC"));
        QCOMPARE(popup(3)->selectedText(), QStringLiteral("004"));
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        QVERIFY(DataSw[Row] == before);
        // The next switch selection returns to the first row.
        p.pressOval(3);
        QCOMPARE(p.page->RowMidi, 0);
        QCOMPARE(p.midi()->selectedRow(), 0);
    }

    // A device or SysEx name changed on the slots page.
    void nameChangeRefresh_data() {
        QTest::addColumn<int>("switchType");
        QTest::addColumn<int>("rowAfter");
        // rowAfter is RowMidi after the refresh: 0 for a half with a type, while a None half keeps
        // the 4 forced below.
        QTest::newRow("half with a type") << int(SwIa) << 0;
        QTest::newRow("half of type None") << int(SwNone) << 4;
    }
    void nameChangeRefresh() {
        QFETCH(int, switchType);
        QFETCH(int, rowAfter);
        DataSw[Row][0] = std::uint8_t(switchType);
        // Message 0 is a SysEx whose on byte 6 shows DataSys slot entry 5 once it is renamed, so
        // value n shows entry n - 1.
        setMessage(0, 0, {6, 0, 0, 6, 0});
        show();
        // On a None half the list is disabled, so no row is selected. RowMidi is then forced to 4
        // in both cases so a reset shows.
        if (switchType != SwNone) p.midi()->selectRow(4);
        p.page->RowMidi = 4;
        // The rename is followed by ReadTtl and ChangeDev(0), which together refresh the shown
        // switch.
        storeTitle(slotEntry(DataSys, 5).subspan<SysRec::Title, TitleBytes>(), "Renamed");
        p.main->ReadTtl();
        p.main->ChangeDev(0);
        QCOMPARE(p.page->RowMidi, rowAfter);
        QCOMPARE(p.page->SwDisplaying, 0);
        if (switchType == SwNone) {
            QCOMPARE(p.midi()->cell(0, 4), QString());
            return;
        }
        // On a half with a type, the list cell, the selection on row 0 and pop-up 4's row 6 all
        // carry the new name.
        QCOMPARE(p.midi()->cell(0, 4), QStringLiteral("On.Msg (Renamed)"));
        QCOMPARE(p.midi()->selectedRow(), 0);
        QCOMPARE(popup(4)->rowText(6), QStringLiteral("Renamed"));
        QCOMPARE(popup(4)->selectedText(), QStringLiteral("Renamed"));
    }

    // Out-of-range bytes show without reading past a table and are not written back.
    void strayBytes() {
        DataSw[Row][0] = SwTapTempo;
        // The messages hold bytes past their ranges: PC device 200 with programs 140 and 255,
        // SysRT port 9, SysEx entry 99, and CC device 16 with number and value 200.
        setMessage(0, 0, {1, 200, 0, 140, 255});
        setMessage(0, 1, {5, 9, 0, 9, 9});
        setMessage(0, 2, {6, 0, 0, 99, 65});
        setMessage(0, 3, {2, 16, 200, 200, 129});
        show();
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        const auto before = DataSw[Row];
        for (int r = 0; r < 4; ++r)
            p.midi()->selectRow(r);
        // PC program 140 shows as Same and CC value 200 shows as None; neither is written back.
        QCOMPARE(cells(0)[3], QStringLiteral("On.PC# (Same)"));
        QCOMPARE(cells(3)[3], QStringLiteral("On.Value (None)"));
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        QVERIFY(DataSw[Row] == before);
    }
};

// QTEST_MAIN creates the application object the page's widgets need.
QTEST_MAIN(TestSwitchMidi)
#include "tst_switchmidi.moc"
