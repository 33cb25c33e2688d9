// The SLOTS page driven as a user drives it: rows clicked, titles typed, pop-up rows
// picked, SysEx cells edited, context-menu items picked by their text; the unit is
// the simulated one.
#include "SlotsFixture.h"
#include "Suites.h"

#include "link/DeviceLink.h"
#include "model/Helpers.h"
#include "model/Layout.h"
#include "pages/Registry.h"
#include "pages/preset/Ctn_Pst.h"
#include "support/PutOff.h"
#include "ui/Form.h"
#include "ui/Text.h"

#include <QPointer>

using namespace Module1;
using slttest::Page;

namespace {

using ui::qs;

// The three tables keep a slot's title in the same place.
static_assert(DevRec::Title == XpdlRec::Title && DevRec::Title == SysRec::Title);

// A slot's title as stored, padding and all.
QString titleBytes(std::span<const std::uint8_t, SlotBytes> entry) {
    // The title sits at the same offset in all three tables (see the static_assert), so one
    // subspan serves device, pedal and SysEx entries alike. The bytes are returned raw, padding
    // included, so tests can compare the stored padding exactly.
    const auto title = entry.subspan<DevRec::Title, TitleBytes>();
    return qs(std::string_view(reinterpret_cast<const char*>(title.data()), title.size()));
}

// Pads the whole field first and then overwrites its start, so a shorter title leaves the rest as
// TitlePad. The callers here pass titles shorter than TitleBytes.
void setTitle(std::span<std::uint8_t, SlotBytes> entry, const std::string& title) {
    const auto field = entry.subspan<DevRec::Title, TitleBytes>();
    std::fill(field.begin(), field.end(), TitlePad);
    std::copy(title.begin(), title.end(), field.begin());
}

using Bytes = std::vector<std::uint8_t>;

// Renders bytes as space-separated lowercase hex, so a failing QCOMPARE prints readable reports;
// {0xF1, 0x0A, 0xF7} becomes "f1 0a f7".
QByteArray hex(const Bytes& b) {
    return QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size())).toHex(' ');
}

// The reports a whole-table read or write of `area` sends, as their payloads.
std::vector<Bytes> tableReports(int area, bool write) {
    // The expected sequence is one opening report, a group per row, one closing report, and for a
    // write one more final report. A read group is a request plus three follow-up reports; a write
    // group is a request plus four data reports. The 16 device rows therefore give 1 + 16·4 + 1 =
    // 66 reports for a read and 1 + 16·5 + 2 = 83 for a write.
    const int rows = Areas[area].entries;
    std::vector<Bytes> out{{0xF1, 0x0A, 0xF7}};
    for (int r = 0; r < rows; ++r) {
        if (write) {
            out.push_back({0xF3, 0x0E, std::uint8_t(area), 0x00, std::uint8_t(r), 0xF7});
            // Four parts of 64 bytes cover one 256-byte row. writeTable checks each empty
            // placeholder against the matching slice of tableOf.
            for (int part = 0; part < 4; ++part)
                out.push_back({}); // a data report; its bytes are compared apart
        } else {
            out.push_back({0xF2, 0x0E, std::uint8_t(area), 0x00, std::uint8_t(r), 0xF7});
            // Counting from 1 gives three follow-ups, so with the request each read group is four
            // reports long.
            for (int part = 1; part < 4; ++part)
                out.push_back({0xF2, 0x06, 0xF7});
        }
    }
    out.push_back({0xF1, 0x0B, 0xF7});
    // Only writes end with this extra report. writeTable expects every reply except the one to
    // this last report to be read.
    if (write) out.push_back({0xF1, 0x7F, 0xF7});
    return out;
}

// The image's table of an area, rows of 256 bytes.
std::vector<std::uint8_t> tableOf(const DataImage& image, int area) {
    // Row r's bytes start at 256·r in the result. readTable's copy_n and writeTable's dataIndex
    // both depend on that layout.
    std::vector<std::uint8_t> out;
    for (int r = 0; r < Areas[area].entries; ++r) {
        const auto e = entryBytes(image, area, r);
        out.insert(out.end(), e.begin(), e.end());
    }
    return out;
}

// Any area other than the device or pedal area maps to the SysEx list.
const char* listOf(int area) {
    return area == AreaDev ? "Lbx_SltDev" : area == AreaXpdl ? "Lbx_SltXpdl" : "Lbx_SltSys";
}

} // namespace

// Each test function gets a freshly opened page in init, and cleanup closes it, so no test sees
// another's selections or image edits.
class TestSlotsPage : public QObject {
    Q_OBJECT

    Page p;

    // Returns a reference to the page's remembered row for the area, not a copy, so comparisons
    // read the live value. As in listOf, any other area means SysEx.
    qint64& rowOf(int area) {
        return area == AreaDev ? p.page->RowDev : area == AreaXpdl ? p.page->RowXpdl : p.page->RowSys;
    }

    // Ends an open SysEx cell edit with `typed` in the editor and the given key.
    void finishEdit(const QString& typed, Qt::Key key = Qt::Key_Return) {
        // A cell editor must already be open, normally from Page::clickCell. Select-all plus
        // Backspace empties it before the new text is typed.
        QLineEdit* editor = Page::editor(p.sysex());
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, typed);
        // The key can delete the editor. The guarded pointer turns null in that case, so the wait
        // below succeeds whether the editor is deleted or only hidden.
        QPointer<QLineEdit> typedInto(editor);
        QTest::keyClick(editor, key);
        // Enter ends the edit on the next turn of the event loop.
        QTRY_VERIFY(!typedInto || !typedInto->isVisible());
    }

  private slots:
    // Every test starts from a new page with the connection in normal mode. Tests that change the
    // simulated unit call p.probe themselves.
    void init() {
        p = Page::open();
        QCOMPARE(ConnectDevice, devlink::NormalMode);
    }
    void cleanup() { p.close(); }

    // ---- frame and full refresh --------------------------------------------------

    void startUpShowsTheFirstEntries() {
        QCOMPARE(p.main->Pnl_Main()->value(), 5);
        // One list row per slot: 16 devices, 64 pedals and 64 SysEx entries.
        QCOMPARE(p.devices()->rowCount(), 16);
        QCOMPARE(p.pedals()->rowCount(), 64);
        QCOMPARE(p.sysex()->rowCount(), 64);
        // Column 0 is a label counted from 1 and indented by two spaces.
        QCOMPARE(p.devices()->cell(0, 0), "  Dev.01");
        QCOMPARE(p.devices()->cell(15, 0), "  Dev.16");
        QCOMPARE(p.pedals()->cell(63, 0), "  XPDL.64");
        QCOMPARE(p.sysex()->cell(9, 0), "  Syx.10");
        for (ui::List* list : {p.devices(), p.pedals(), p.sysex()}) {
            QCOMPARE(list->selectedRow(), 0);
            // The selected row uses its own colours; every other row is checked against row 1's
            // colours.
            QCOMPARE(apptest::rgb(list->coloursOf(0).back), 0x0080FFu);
            QCOMPARE(apptest::rgb(list->coloursOf(0).text), 0x000000u);
            QCOMPARE(apptest::rgb(list->coloursOf(1).back), 0x000000u);
            QCOMPARE(apptest::rgb(list->coloursOf(1).text), 0xFFFFFFu);
        }
        QCOMPARE(p.page->RowDev, 0);
        QCOMPARE(p.page->RowXpdl, 0);
        QCOMPARE(p.page->RowSys, 0);
        // ClmSys is the SysEx byte index, which is the list column minus 2. Clicking column 9
        // gives 7 and column 7 gives 5, as later tests show.
        QCOMPARE(p.page->ClmSys, 1);
        // Every test that refreshes, reads or writes checks that this is 0 again afterwards.
        QCOMPARE(p.page->SltDisplaying, 0);

        // Factory device 1: channel 01, offset 1, highest scroll 127 shown as 128.
        QCOMPARE(p.field("Txf_SltDevTtl")->text(), "Device.01");
        QCOMPARE(p.devices()->cell(0, 1), "Device.01");
        QCOMPARE(p.devices()->cell(0, 2), "MIDI OUT");
        QCOMPARE(p.devices()->cell(0, 3), "01");
        QCOMPARE(p.devices()->cell(1, 3), "None");
        QCOMPARE(p.devices()->cell(0, 4), "1");
        QCOMPARE(p.devices()->cell(1, 5), "128");
        QCOMPARE(p.popup("Dcb_SltDev1")->selectedText(), "MIDI OUT");
        // Sixteen channel rows plus "None", which stores 16 (see deviceChoice).
        QCOMPARE(p.popup("Dcb_SltDev2")->rowCount(), 17);
        QCOMPARE(p.popup("Dcb_SltDev2")->selectedText(), "01");
        QCOMPARE(p.popup("Dcb_SltDev3")->selectedText(), "1");
        // Row k stores k + 1, and its text adds the device's offset. With offset 1, row 0 stores 1
        // and reads "2", and row 126 stores 127 and reads "128".
        QCOMPARE(p.popup("Dcb_SltDev4")->rowCount(), 127);
        QCOMPARE(p.popup("Dcb_SltDev4")->selectedText(), "128");

        QCOMPARE(p.field("Txf_SltXpdlTtl")->text(), "XPDL.01");
        QCOMPARE(p.pedals()->cell(4, 1), "XPDL.05");
        QCOMPARE(p.pedals()->cell(4, 2), "Device.01");
        QCOMPARE(p.pedals()->cell(4, 3), "None");
        QCOMPARE(p.pedals()->cell(4, 4), "127");
        QCOMPARE(p.pedals()->cell(4, 5), "000");
        QCOMPARE(p.pedals()->cell(4, 6), "None");
        QCOMPARE(p.pedals()->cell(4, 7), "10 msec");
        // Expected row counts and choices for pop-ups 1 to 6. A pedal pop-up's row number is the
        // byte it stores, so 129 rows hold 0–127 plus "None" at 128.
        const std::array<int, 6> pedalRows{16, 129, 128, 128, 129, 50};
        const std::array<QString, 6> pedalChoice{"Device.01", "None", "127", "000", "None", "10 msec"};
        for (int k = 0; k < 6; ++k) {
            // The global arrays must hold the same pop-up objects, in the same order, as the
            // numbered names.
            auto* popup = SelDcb_SltXpdl[std::size_t(k)];
            QCOMPARE(popup, p.popup(qPrintable(QStringLiteral("Dcb_SltXpdl%1").arg(k + 1))));
            QCOMPARE(popup->rowCount(), pedalRows[std::size_t(k)]);
            QCOMPARE(popup->selectedText(), pedalChoice[std::size_t(k)]);
        }
        for (int k = 0; k < 4; ++k)
            QCOMPARE(SelDcb_SltDev[std::size_t(k)],
                     p.popup(qPrintable(QStringLiteral("Dcb_SltDev%1").arg(k + 1))));

        QCOMPARE(p.field("Txf_SltSysTtl")->text(), "SysEx.01");
        QCOMPARE(p.sysex()->cell(63, 1), "SysEx.64");
        // Columns 2 to 17 are the entry's sixteen bytes. "--" is what a stored 128 shows (see
        // sysExInput).
        for (int column = 2; column < 18; ++column)
            QCOMPARE(p.sysex()->cell(0, column), "--");
    }

    // The controls in the order they are made, every title field limited to 16
    // characters, nothing on the page a tab stop.
    void formAsLaidOut() {
        // The names must match the layout table's order exactly; duplicates or a missing control
        // fail the comparison.
        const QStringList order = p.page->form().names();
        const QStringList want{"Rr_Slt1",      "Lbl_SltDev0",    "Txf_SltDevTtl", "Lbl_SltDev4",
                               "Lbl_SltDev3",  "Lbl_SltDev2",    "Lbl_SltDev1",   "Dcb_SltDev4",
                               "Dcb_SltDev3",  "Dcb_SltDev2",    "Dcb_SltDev1",   "Lbx_SltDev",
                               "Lbl_SltBg1",   "Rr_Slt4",        "Lbx_SltSys",    "Txf_SltSysTtl",
                               "Lbl_SltSys0",  "Lbl_SltBg3",     "Lbl_SltBg2",    "Rr_Slt2",
                               "Lbx_SltXpdl",  "Dcb_SltXpdl1",   "Dcb_SltXpdl2",  "Dcb_SltXpdl3",
                               "Dcb_SltXpdl4", "Lbl_SltXpdl1",   "Lbl_SltXpdl2",  "Lbl_SltXpdl3",
                               "Lbl_SltXpdl4", "Txf_SltXpdlTtl", "Lbl_SltXpdl0",  "Dcb_SltXpdl5",
                               "Lbl_SltXpdl5", "Dcb_SltXpdl6",   "Lbl_SltXpdl6",  "Lbl_SltBg4"};
        QCOMPARE(order, want);
        QCOMPARE(p.page->form().tablePosition("Lbx_SltSys"), QPoint(30, 515));
        QCOMPARE(p.page->form().tablePosition("Dcb_SltXpdl6"), QPoint(1024, 386));
        QCOMPARE(p.sysex()->columnCount(), 18);
        QCOMPARE(p.pedals()->columnWidth(2), 220);
        // Seventeen characters are typed and only the first sixteen are kept.
        for (const char* name : {"Txf_SltDevTtl", "Txf_SltXpdlTtl", "Txf_SltSysTtl"}) {
            auto* field = p.field(name);
            field->selectAll();
            QTest::keyClicks(field, "0123456789ABCDEFG");
            QCOMPARE(field->text(), "0123456789ABCDEF");
        }
        // Only named widgets are checked. Qt's own "qt_" children are skipped because the page
        // does not set their focus policy.
        for (auto* w : p.page->findChildren<QWidget*>()) {
            if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) continue;
            QVERIFY2((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus, qPrintable(w->objectName()));
        }
    }

    // A whole-image refresh writes entry 0's own values back through the pop-ups:
    // twice in a row it changes no byte, in range or not, and every section ends on
    // its first entry, whoever called it.
    void fullRefreshTwiceChangesNoByte() {
        // Writes through dev0 land in the image, as the later cell checks prove. In range: port 1,
        // channel 9, offset 0 and highest scroll 5, so row 0 shows "5".
        auto dev0 = slotEntry(DataDev, 0);
        dev0[DevRec::Port] = 1;
        dev0[DevRec::Channel] = 9;
        dev0[DevRec::PcOffset] = 0;
        dev0[DevRec::MaxScroll] = 5;
        auto pedal0 = slotEntry(DataXpdl, 0);
        // Device 7 shows as "Device.08" because devices count from 0. The minimum above the
        // maximum is allowed, as in pedalChoice. Rate 49 is the last of the 50 rate rows.
        pedal0[XpdlRec::Device] = 7;
        pedal0[XpdlRec::MinValue] = 100;
        pedal0[XpdlRec::MaxValue] = 20;
        pedal0[XpdlRec::Rate] = 49;
        // SysEx byte 3 shows in list column 5.
        slotEntry(DataSys, 0)[3] = 0x42;
        // Bytes no pop-up row stands for, in entry 0 and elsewhere.
        auto dev1 = slotEntry(DataDev, 1);
        // Port 7 has no pop-up row and shows "---". Stored scroll 0 has no row either; with the
        // factory offset 1 it shows "001".
        dev1[DevRec::Port] = 7;
        dev1[DevRec::MaxScroll] = 0;
        auto pedal1 = slotEntry(DataXpdl, 1);
        // Device 40 lies past the 16 rows and shows "---". Rate 200 lies past row 49 but still
        // shows "200 msec". SysEx byte 200 shows "--".
        pedal1[XpdlRec::Device] = 40;
        pedal1[XpdlRec::Rate] = 200;
        slotEntry(DataSys, 1)[0] = 200;

        // Moves every section off entry 0 and ends a cell edit at column 9, so ClmSys becomes 7.
        // This lets the refresh be seen resetting the rows but not the column.
        Page::clickRow(p.devices(), 5);
        Page::clickRow(p.pedals(), 10);
        Page::clickRow(p.sysex(), 12);
        Page::clickCell(p.sysex(), 12, 9);
        finishEdit("--");
        QCOMPARE(p.page->ClmSys, 7);

        // The viewer's Apply keeps the page's remembered rows; the refresh itself
        // still ends every section on its first entry.
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        // The snapshot lets the test see whether writing the values back through the pop-ups
        // during the refresh altered any byte.
        const DataImage before = Image;
        p.main->DisplayApply();
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        QVERIFY(Image == before);
        QCOMPARE(p.page->RowXpdl, 0);
        p.main->DisplayLoad();
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        QVERIFY(Image == before);

        QCOMPARE(p.page->RowDev, 0);
        QCOMPARE(p.page->RowXpdl, 0);
        QCOMPARE(p.page->RowSys, 0);
        // The refresh leaves the SysEx column as it was.
        QCOMPARE(p.page->ClmSys, 7);
        QCOMPARE(p.page->SltDisplaying, 0);
        QCOMPARE(p.devices()->selectedRow(), 0);
        QCOMPARE(p.pedals()->selectedRow(), 0);
        QCOMPARE(p.sysex()->selectedRow(), 0);
        // Row 0's highest scroll shows the max pop-up's own text; other rows three digits.
        QCOMPARE(p.devices()->cell(0, 5), "5");
        QCOMPARE(p.popup("Dcb_SltDev4")->selectedText(), "5");
        // Only row 0's values pass through the pop-ups; other rows format their bytes directly.
        QCOMPARE(p.devices()->cell(1, 2), "---");
        QCOMPARE(p.devices()->cell(1, 5), "001");
        QCOMPARE(p.pedals()->cell(0, 2), "Device.08");
        QCOMPARE(p.pedals()->cell(0, 4), "020");
        QCOMPARE(p.pedals()->cell(0, 5), "100");
        QCOMPARE(p.pedals()->cell(1, 2), "---");
        QCOMPARE(p.pedals()->cell(1, 7), "200 msec");
        QCOMPARE(p.sysex()->cell(0, 5), "42");
        QCOMPARE(p.sysex()->cell(1, 2), "--");

        // Back on entry 0: a choice now writes entry 0, not the entry chosen before.
        p.popup("Dcb_SltXpdl2")->setSelectedRow(64);
        // Pop-up row 64 stores 64 in entry 0. Entry 10, chosen before the refresh, keeps 128.
        QCOMPARE(int(slotEntry(DataXpdl, 0)[XpdlRec::Cc]), 64);
        QCOMPARE(int(slotEntry(DataXpdl, 10)[XpdlRec::Cc]), 128);
    }

    void outOfRangeBytesSelectNothing() {
        // Each byte lies outside its pop-up's rows: port 9, channel 200 (rows 0–16), highest
        // scroll 0 (rows store 1–127), pedal device 16 (rows 0–15), CC 129 (rows 0–128) and rate
        // 50 (rows 0–49).
        auto dev = slotEntry(DataDev, 2);
        dev[DevRec::Port] = 9;
        dev[DevRec::Channel] = 200;
        dev[DevRec::PcOffset] = 3;
        dev[DevRec::MaxScroll] = 0;
        auto pedal = slotEntry(DataXpdl, 2);
        pedal[XpdlRec::Device] = 16;
        pedal[XpdlRec::Cc] = 129;
        pedal[XpdlRec::Rate] = 50;
        // Pending posts are delivered before the snapshot, so only the refresh and the clicks can
        // change bytes afterwards.
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        const DataImage before = Image;
        p.main->DisplayLoad();
        Page::clickRow(p.devices(), 2);
        Page::clickRow(p.pedals(), 2);
        QCOMPARE(p.popup("Dcb_SltDev1")->selectedRow(), -1);
        QCOMPARE(p.popup("Dcb_SltDev2")->selectedRow(), -1);
        QCOMPARE(p.popup("Dcb_SltDev3")->selectedRow(), -1);
        QCOMPARE(p.popup("Dcb_SltDev4")->selectedRow(), -1);
        // An offset byte other than 0 counts from 1.
        QCOMPARE(p.popup("Dcb_SltDev4")->rowText(0), "2");
        // Stored 0 plus the effective offset 1 shows "001".
        QCOMPARE(p.devices()->cell(2, 5), "001");
        QCOMPARE(p.popup("Dcb_SltXpdl1")->selectedRow(), -1);
        QCOMPARE(p.popup("Dcb_SltXpdl2")->selectedRow(), -1);
        QCOMPARE(p.popup("Dcb_SltXpdl6")->selectedRow(), -1);
        // CC 129 has no selected row, yet its list cell reads "None".
        QCOMPARE(p.pedals()->cell(2, 3), "None");
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        QVERIFY(Image == before);
    }

    // ---- DEVICE -------------------------------------------------------------------

    void deviceChoice_data() {
        // Each case gives the pop-up to pick from, its row, the byte index in the entry, the value
        // expected there, the list column and the text expected in it.
        QTest::addColumn<QString>("popup");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("shown");
        QTest::newRow("port USB") << "Dcb_SltDev1" << 1 << DevRec::Port << 1 << 2 << "USB";
        QTest::newRow("channel 05") << "Dcb_SltDev2" << 4 << DevRec::Channel << 4 << 3 << "05";
        // Row 16 is the extra "None" row and stores 16; row 4 stores 4 and shows "05" because
        // channels are shown from 1.
        QTest::newRow("channel None") << "Dcb_SltDev2" << 16 << DevRec::Channel << 16 << 3 << "None";
        // Offset 1: the fifth row reads "6" and stores 5.
        QTest::newRow("max scroll") << "Dcb_SltDev4" << 4 << DevRec::MaxScroll << 5 << 5 << "6";
    }
    void deviceChoice() {
        QFETCH(QString, popup);
        QFETCH(int, row);
        QFETCH(int, byte);
        QFETCH(int, stored);
        QFETCH(int, column);
        QFETCH(QString, shown);
        // Works on entry 3, so only that entry's byte may change in the expected image.
        Page::clickRow(p.devices(), 3);
        // The preset page's MIDI list stays where it is: no other page shows these values.
        Ctn_Pst* pst = p.main->Ctn_Pst1();
        // A refill of the preset page would reset RowMidi to 0 (see offsetChangeRelabels). Keeping
        // it at 2 shows the preset page was left alone.
        pst->controls().Lbx_PstMidi->selectRow(2);
        DataImage want = Image;
        slotEntry(want.DataDev, 3)[std::size_t(byte)] = std::uint8_t(stored);

        // Setting the row in code runs the page's handler just as a user's pick would.
        p.popup(qPrintable(popup))->setSelectedRow(row);
        QVERIFY(Image == want);
        QCOMPARE(p.devices()->cell(3, column), shown);
        QCOMPARE(pst->RowMidi, 2);
    }

    // The offset relabels the highest-scroll pop-up and every program number shown
    // for the device, and no stored byte but the offset changes.
    void offsetChangeRelabels() {
        Ctn_Pst* pst = p.main->Ctn_Pst1();
        const DataImage original = Image;
        // Factory preset 1 sends program 0 to device 1, which counts from 1.
        QCOMPARE(pst->controls().Lbx_PstMidi->cell(0, 3), "PC# (001)");
        pst->controls().Lbx_PstMidi->selectRow(2);
        DataImage want = Image;
        // Offset row 0 stores 0. The highest-scroll byte stays 127.
        slotEntry(want.DataDev, 0)[DevRec::PcOffset] = 0;

        p.popup("Dcb_SltDev3")->setSelectedRow(0);
        QVERIFY(Image == want);
        auto* max = p.popup("Dcb_SltDev4");
        QCOMPARE(max->rowCount(), 127);
        QCOMPARE(max->rowText(0), "1");
        // The stored 127 is now row 126 of a list reading 1 to 127.
        QCOMPARE(max->selectedRow(), 126);
        QCOMPARE(max->selectedText(), "127");
        QCOMPARE(p.devices()->cell(0, 4), "0");
        QCOMPARE(p.devices()->cell(0, 5), "127");
        // The cached offset follows the stored byte.
        QCOMPARE(DevOffSet[0], 0);
        // The preset page is refilled: program 0 plus offset 0 reads "000", and its selection goes
        // back to row 0.
        QCOMPARE(pst->controls().Lbx_PstMidi->cell(0, 3), "PC# (000)");
        QCOMPARE(pst->RowMidi, 0);
        QCOMPARE(pst->PstDisplaying, 0);

        // Picking offset row 1 again restores the original image byte for byte, and every label
        // moves back up by one.
        p.popup("Dcb_SltDev3")->setSelectedRow(1);
        QVERIFY(Image == original);
        QCOMPARE(max->rowText(0), "2");
        QCOMPARE(max->selectedText(), "128");
        QCOMPARE(p.devices()->cell(0, 5), "128");
        QCOMPARE(DevOffSet[0], 1);
        QCOMPARE(pst->controls().Lbx_PstMidi->cell(0, 3), "PC# (001)");
    }

    // A row is only looked at: nothing is stored, no other page is told.
    void choosingADeviceRowWritesNothing() {
        Ctn_Pst* pst = p.main->Ctn_Pst1();
        pst->controls().Lbx_PstMidi->selectRow(2);
        // The leading spaces are stored, but the title field shows the title without them. Scroll
        // 40 with offset 0 shows "40".
        setTitle(slotEntry(DataDev, 6), "  Two Spaces");
        slotEntry(DataDev, 6)[DevRec::MaxScroll] = 40;
        slotEntry(DataDev, 6)[DevRec::PcOffset] = 0;
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        const DataImage changed = Image;
        Page::clickRow(p.devices(), 6);
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        QVERIFY(Image == changed);
        QCOMPARE(p.page->RowDev, 6);
        QCOMPARE(p.field("Txf_SltDevTtl")->text(), "Two Spaces");
        QCOMPARE(p.popup("Dcb_SltDev4")->selectedText(), "40");
        QCOMPARE(pst->RowMidi, 2);
    }

    // ---- titles -------------------------------------------------------------------

    void typedTitle_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("area");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("listed");
        const struct {
            const char* name;
            const char* field;
            const char* list;
            int area;
        } sections[] = {{"device", "Txf_SltDevTtl", "Lbx_SltDev", AreaDev},
                        {"pedal", "Txf_SltXpdlTtl", "Lbx_SltXpdl", AreaXpdl},
                        {"sysex", "Txf_SltSysTtl", "Lbx_SltSys", AreaSys}};
        for (const auto& s : sections) {
            // Each typed title is stored padded with spaces to 16 bytes, while the list and the
            // cache show it without padding.
            QTest::addRow("%s plain", s.name) << s.field << s.list << s.area << "Abc"
                                              << "Abc             "
                                              << "Abc";
            // The accented letter and the brace are each stored as one '*', so the five characters
            // typed store five bytes.
            QTest::addRow("%s accent and brace", s.name)
                << s.field << s.list << s.area << QString::fromUtf8("Ab\xC3\xA9{z") << "Ab**z           "
                << "Ab**z";
            // The leading spaces are kept in the bytes but dropped from the list cell and the
            // cached title.
            QTest::addRow("%s leading spaces", s.name) << s.field << s.list << s.area << "  Lead"
                                                       << "  Lead          "
                                                       << "Lead";
        }
    }
    void typedTitle() {
        QFETCH(QString, field);
        QFETCH(QString, list);
        QFETCH(int, area);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, listed);
        auto* l = p.find<ui::List>(qPrintable(list));
        // Entry 5 of each section is used, so the factory entry 0 stays untouched.
        Page::clickRow(l, 5);
        auto* f = p.field(qPrintable(field));
        f->selectAll();
        QTest::keyClick(f, Qt::Key_Backspace);
        Page::type(f, typed);
        // entry is a view into the live image, so titleBytes reads the current bytes after each
        // later keystroke.
        auto entry = area == AreaDev    ? slotEntry(DataDev, 5)
                     : area == AreaXpdl ? slotEntry(DataXpdl, 5)
                                        : slotEntry(DataSys, 5);
        QCOMPARE(titleBytes(entry), stored);
        QCOMPARE(l->cell(5, 1), listed);
        // The cached titles hold the same text the list shows.
        const std::string& cached = area == AreaDev ? TtlDev[5] : area == AreaXpdl ? TtlXpdl[5] : TtlSys[5];
        QCOMPARE(qs(cached), listed);
        // The field itself keeps exactly what was typed, accents and spaces included.
        QCOMPARE(f->text(), typed);
        // An emptied field stores sixteen spaces.
        f->selectAll();
        QTest::keyClick(f, Qt::Key_Backspace);
        QCOMPARE(titleBytes(entry), QString(16, ' '));
        QCOMPARE(l->cell(5, 1), QString());
    }

    // A device's name reaches the pedals that use it and the pedal device pop-up;
    // a pedal keeps its device, and the preset page's MIDI list shows the name.
    void renamingADevice() {
        // Device bytes count from 0, so pedals 5 and 9 use the fourth device and pedal 6 uses the
        // third ("Device.03").
        for (int m : {5, 9})
            slotEntry(DataXpdl, m)[XpdlRec::Device] = 3;
        slotEntry(DataXpdl, 6)[XpdlRec::Device] = 2;
        // Makes preset 0's second MIDI message a program change to device 3, so the preset MIDI
        // list names that device on row 1.
        DataPst[0][PstRec::midi(1) + PstRec::MsgType] = MsgPc;
        DataPst[0][PstRec::midi(1) + PstRec::MsgB1] = 3;
        // The refresh makes the lists and pop-ups show the bytes just set.
        p.main->DisplayLoad();
        Page::clickRow(p.pedals(), 5);
        QCOMPARE(p.popup("Dcb_SltXpdl1")->selectedRow(), 3);
        const DataImage before = Image;

        Page::clickRow(p.devices(), 3);
        auto* f = p.field("Txf_SltDevTtl");
        f->selectAll();
        QTest::keyClick(f, Qt::Key_Backspace);
        // Renaming entry 3 changes only text. The pedal pop-up keeps row 3 selected, and neither
        // the pedal table nor the preset table gains a changed byte.
        Page::type(f, "Synth");
        QCOMPARE(p.pedals()->cell(5, 2), "Synth");
        QCOMPARE(p.pedals()->cell(9, 2), "Synth");
        QCOMPARE(p.pedals()->cell(6, 2), "Device.03");
        QCOMPARE(p.popup("Dcb_SltXpdl1")->rowText(3), "Synth");
        QCOMPARE(p.popup("Dcb_SltXpdl1")->selectedRow(), 3);
        QCOMPARE(int(slotEntry(DataXpdl, 5)[XpdlRec::Device]), 3);
        QVERIFY(DataXpdl == before.DataXpdl);
        QVERIFY(DataPst == before.DataPst);
        QCOMPARE(p.main->Ctn_Pst1()->controls().Lbx_PstMidi->cell(1, 2), "Device (Synth)");
        // Back on the pedal, the device pop-up still names the new name.
        Page::clickRow(p.pedals(), 9);
        QCOMPARE(p.popup("Dcb_SltXpdl1")->selectedText(), "Synth");
    }

    void pedalTitleReachesThePresetPage() {
        Ctn_Pst* pst = p.main->Ctn_Pst1();
        // Preset 0 uses pedal 4. Select-all followed by typing replaces the title, and the preset
        // page's pedal pop-up renames row 4 without changing its selection or its 65 rows.
        DataPst[0][PstRec::Xpdl] = 4;
        p.main->DisplayLoad();
        Page::clickRow(p.pedals(), 4);
        auto* f = p.field("Txf_SltXpdlTtl");
        f->selectAll();
        Page::type(f, "Volume");
        QCOMPARE(pst->controls().Dcb_PstXpdl->rowText(4), "Volume");
        QCOMPARE(pst->controls().Dcb_PstXpdl->selectedRow(), 4);
        QCOMPARE(pst->controls().Dcb_PstXpdl->rowCount(), 65);
    }

    // ---- XPDL ---------------------------------------------------------------------

    void pedalChoice_data() {
        // The pop-up number 1–6 picks Dcb_SltXpdlN. The row is also the byte stored, and the shown
        // text appears in list column popup + 1.
        QTest::addColumn<int>("popup");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("shown");
        QTest::newRow("device") << 1 << 2 << "Device.03";
        QTest::newRow("cc") << 2 << 74 << "074";
        QTest::newRow("cc none") << 2 << 128 << "None";
        QTest::newRow("max") << 3 << 20 << "020";
        QTest::newRow("min above max") << 4 << 100 << "100";
        QTest::newRow("begin none") << 5 << 128 << "None";
        QTest::newRow("rate") << 6 << 5 << "05 msec";
    }
    void pedalChoice() {
        QFETCH(int, popup);
        QFETCH(int, row);
        QFETCH(QString, shown);
        Page::clickRow(p.pedals(), 12);
        Ctn_Pst* pst = p.main->Ctn_Pst1();
        // A marker text would be overwritten if the preset pedal pop-up were refilled.
        pst->controls().Dcb_PstXpdl->setItemText(12, QStringLiteral("marker"));
        const int byte = popup - 1; // the pop-ups store bytes +0..+5 in order
        auto* menu = p.popup(qPrintable(QStringLiteral("Dcb_SltXpdl%1").arg(popup)));
        // When the row is already selected, the test first moves off it so the real pick is a
        // change. For "begin none", row 128 may already be chosen, so row 0 comes first and then
        // 128.
        if (menu->selectedRow() == row) menu->setSelectedRow(row == 0 ? 1 : 0);
        DataImage want = Image;
        // Only the chosen byte of entry 12 should differ.
        slotEntry(want.DataXpdl, 12)[std::size_t(byte)] = std::uint8_t(row);
        menu->setSelectedRow(row);
        QVERIFY(Image == want);
        QCOMPARE(p.pedals()->cell(12, popup + 1), shown);
        // The preset page was not refilled: only names reach it.
        QCOMPARE(pst->controls().Dcb_PstXpdl->rowText(12), "marker");
    }

    // ---- MIDI SYSEX -------------------------------------------------------------

    void sysExInput_data() {
        // Only two uppercase hex digits from 00 to 7F, or "--", are accepted, and "--" stores 128.
        // Every refused input also stores 128 and shows the "Invalid number." warning. The byte
        // does not keep its earlier 0x11.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("refused");
        QTest::newRow("7F") << "7F" << 127 << "7F" << false;
        QTest::newRow("0A") << "0A" << 10 << "0A" << false;
        QTest::newRow("00") << "00" << 0 << "00" << false;
        QTest::newRow("--") << "--" << 128 << "--" << false;
        QTest::newRow("7f") << "7f" << 128 << "--" << true;
        QTest::newRow("80") << "80" << 128 << "--" << true;
        QTest::newRow("FF") << "FF" << 128 << "--" << true;
        QTest::newRow("123") << "123" << 128 << "--" << true;
        QTest::newRow("blank 5") << " 5" << 128 << "--" << true;
        QTest::newRow("nothing") << "" << 128 << "--" << true;
    }
    void sysExInput() {
        QFETCH(QString, typed);
        QFETCH(int, stored);
        QFETCH(QString, shown);
        QFETCH(bool, refused);
        // Starting from 0x11 makes every case, "--" included, an actual change of byte 5.
        slotEntry(DataSys, 4)[5] = 0x11;
        p.main->DisplayLoad();
        DataImage want = Image;
        slotEntry(want.DataSys, 4)[5] = std::uint8_t(stored);
        // Clears shown messages, so only this edit's messages are counted.
        p.script->clearShown();

        // Column 7 is byte 5 (column minus 2) of entry 4.
        Page::clickCell(p.sysex(), 4, 7);
        QCOMPARE(p.page->ClmSys, 5);
        QCOMPARE(p.page->RowSys, 4);
        finishEdit(typed);
        // After Return the editor is gone, whether the input was accepted or refused.
        QVERIFY(!Page::editor(p.sysex()));
        QVERIFY(Image == want);
        QCOMPARE(p.sysex()->cell(4, 7), shown);
        QCOMPARE(p.script->messages(), refused ? QStringList{"Invalid number."} : QStringList{});
        if (refused) QCOMPARE(p.script->shown().front().style, ui::MsgWarning);
    }

    // Tab moves the open editor on along its row; each finished cell stores into its
    // own byte. Past the row's last byte the editor closes and the selection, with
    // the title field, stays on the row: Tab never selects another entry.
    void tabMovesTheEditor() {
        // Column 5 is byte 3. Each Tab stores the cell and opens the next byte: "12" goes to byte
        // 3, "7F" to byte 4, the refused "zz" to byte 5 as 128 with a warning, and "05" to byte 6
        // before Return.
        Page::clickCell(p.sysex(), 3, 5);
        finishEdit("12", Qt::Key_Tab);
        finishEdit("7F", Qt::Key_Tab);
        finishEdit("zz", Qt::Key_Tab);
        QCOMPARE(p.script->messages(), QStringList{"Invalid number."});
        finishEdit("05", Qt::Key_Return);
        auto e3 = slotEntry(DataSys, 3);
        QCOMPARE(int(e3[3]), 0x12);
        QCOMPARE(int(e3[4]), 0x7F);
        QCOMPARE(int(e3[5]), 128);
        QCOMPARE(int(e3[6]), 0x05);
        // Column 6 is byte 4.
        QCOMPARE(p.sysex()->cell(3, 6), "7F");

        // Column 17 is the last byte, byte 15. Tab there stores it and closes the editor instead
        // of moving on.
        Page::clickCell(p.sysex(), 3, 17);
        finishEdit("01", Qt::Key_Tab);
        QCOMPARE(int(e3[15]), 1);
        QVERIFY(!Page::editor(p.sysex()));
        QCOMPARE(p.sysex()->selectedRow(), 3);
        QCOMPARE(p.page->RowSys, 3);
        QCOMPARE(p.field("Txf_SltSysTtl")->text(), "SysEx.04");
        // Typing without select-all appends, so only entry 3's title gains the "X".
        Page::type(p.field("Txf_SltSysTtl"), "X");
        QCOMPARE(qs(TtlSys[3]), "SysEx.04X");
        QCOMPARE(qs(TtlSys[4]), "SysEx.05");
    }

    // A click on a byte of another row makes that row the one the title field shows
    // and writes.
    void titleFollowsTheClickedByte() {
        // The row click selects entry 2 first. Clicking byte 1 of row 6 then moves the selection
        // and the title field's target to entry 6.
        Page::clickRow(p.sysex(), 2);
        Page::clickCell(p.sysex(), 6, 3);
        QCOMPARE(p.sysex()->selectedRow(), 6);
        QCOMPARE(p.page->RowSys, 6);
        QCOMPARE(p.field("Txf_SltSysTtl")->text(), "SysEx.07");
        // Escape ends the edit without the test depending on the byte's value.
        finishEdit("33", Qt::Key_Escape);
        auto* f = p.field("Txf_SltSysTtl");
        f->selectAll();
        Page::type(f, "Reverb");
        QCOMPARE(titleBytes(slotEntry(DataSys, 6)), "Reverb          ");
        // Entry 2's stored title is untouched and keeps its padding.
        QCOMPARE(titleBytes(slotEntry(DataSys, 2)), "SysEx.03        ");
    }

    void sysExTitleReachesTheMidiLists() {
        Ctn_Pst* pst = p.main->Ctn_Pst1();
        // Makes preset 0's third MIDI message a SysEx message pointing at SysEx entry 7, the one
        // renamed below.
        DataPst[0][PstRec::midi(2) + PstRec::MsgType] = MsgSysEx;
        DataPst[0][PstRec::midi(2) + PstRec::MsgB2] = 8; // SysEx entry 7
        p.main->DisplayLoad();
        // The rename refills the preset MIDI list, which shows "Msg (Patch)" and puts its
        // selection back on row 0.
        pst->controls().Lbx_PstMidi->selectRow(5);
        Page::clickRow(p.sysex(), 7);
        auto* f = p.field("Txf_SltSysTtl");
        f->selectAll();
        Page::type(f, "Patch");
        QCOMPARE(pst->controls().Lbx_PstMidi->cell(2, 3), "Msg (Patch)");
        QCOMPARE(pst->RowMidi, 0);
    }

    // ---- device read and write ------------------------------------------------

    void contextMenuFollowsTheConnection_data() {
        // For each table, an unplugged unit and a unit in update mode offer no menu items; only
        // normal mode offers the read and write items.
        QTest::addColumn<int>("area");
        QTest::addColumn<bool>("plugged");
        QTest::addColumn<bool>("updateMode");
        QTest::addColumn<QStringList>("items");
        const struct {
            int area;
            const char* what;
        } tables[] = {{AreaDev, "DEVICE"}, {AreaXpdl, "XPDL"}, {AreaSys, "MIDI SYSEX"}};
        for (const auto& t : tables) {
            QTest::addRow("%s not connected", t.what) << t.area << false << false << QStringList{};
            QTest::addRow("%s update mode", t.what) << t.area << true << true << QStringList{};
            QTest::addRow("%s normal mode", t.what)
                << t.area << true << false
                << QStringList{QStringLiteral("Read %1 from ZQK-35M").arg(t.what),
                               QStringLiteral("Write %1 to ZQK-35M").arg(t.what)};
        }
    }
    void contextMenuFollowsTheConnection() {
        QFETCH(int, area);
        QFETCH(bool, plugged);
        QFETCH(bool, updateMode);
        QFETCH(QStringList, items);
        // The simulated unit's state reaches the page only after the probe.
        p.unit->setPlugged(plugged);
        p.unit->setUpdateMode(updateMode);
        p.probe();
        // Forgets the probe's own reports, so an empty received list means the menu sent nothing.
        p.unit->clearReceived();
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        const DataImage before = Image;
        // An empty item text picks nothing. The call returns the items the menu offered on row 3,
        // and neither the image nor the unit may change.
        QCOMPARE(p.menuPick(p.find<ui::List>(listOf(area)), 3, QString()), items);
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        QVERIFY(Image == before);
        QVERIFY(p.unit->received().empty());
    }

    // The same three areas also drive failedReadChangesNothing and writeTable.
    void readTable_data() {
        QTest::addColumn<int>("area");
        QTest::newRow("devices") << int(AreaDev);
        QTest::newRow("pedals") << int(AreaXpdl);
        QTest::newRow("sysex") << int(AreaSys);
    }
    void readTable() {
        QFETCH(int, area);
        // Entry 0 of each unit table gets a known title. The device entry also gets offset 0 and
        // highest scroll 5, so the read's effect on labels can be checked.
        p.unit->fillPattern(5);
        DataImage& unit = p.unit->image();
        setTitle(slotEntry(unit.DataDev, 0), "Unit Synth");
        slotEntry(unit.DataDev, 0)[DevRec::PcOffset] = 0;
        slotEntry(unit.DataDev, 0)[DevRec::MaxScroll] = 5;
        setTitle(slotEntry(unit.DataXpdl, 0), "Unit Pedal");
        setTitle(slotEntry(unit.DataSys, 0), "Unit Patch");
        // Puts every section on row 3, so the checks can tell the section that was read from the
        // others.
        for (ui::List* list : {p.devices(), p.pedals(), p.sysex()})
            Page::clickRow(list, 3);
        Ctn_Pst* pst = p.main->Ctn_Pst1();
        // After a device or SysEx read, RowMidi is 0 again because the preset MIDI list is
        // refilled; after a pedal read it stays 2.
        pst->controls().Lbx_PstMidi->selectRow(2);
        DataImage want = Image;
        // The expected image is the local one with only this area's table replaced by the unit's,
        // 256 bytes per entry.
        const auto fromUnit = tableOf(unit, area);
        for (int r = 0; r < Areas[area].entries; ++r) {
            auto e = entryBytes(want, area, r);
            std::copy_n(fromUnit.begin() + 256 * r, 256, e.begin());
        }

        ui::List* list = p.find<ui::List>(listOf(area));
        p.menuPick(list, 3,
                   QStringLiteral("Read %1 from ZQK-35M")
                       .arg(area == AreaDev    ? "DEVICE"
                            : area == AreaXpdl ? "XPDL"
                                               : "MIDI SYSEX"));
        QVERIFY(Image == want);
        QCOMPARE(p.status(), "Reading completed.");
        QCOMPARE(p.script->messages(), QStringList{});

        const auto expected = tableReports(area, false);
        QCOMPARE(p.unit->received().size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            // Every report sent, requests and follow-ups alike, must have had its reply read.
            QCOMPARE(hex(p.unit->payload(i)), hex(expected[i]));
            QVERIFY(p.unit->replyRead(i));
        }

        // The section read starts again from its first entry; the others keep theirs.
        QCOMPARE(rowOf(area), 0);
        QCOMPARE(list->selectedRow(), 0);
        QCOMPARE(p.page->SltDisplaying, 0);
        for (int other : {int(AreaDev), int(AreaXpdl), int(AreaSys)}) {
            if (other == area) continue;
            QCOMPARE(rowOf(other), 3);
            QCOMPARE(p.find<ui::List>(listOf(other))->selectedRow(), 3);
        }
        if (area == AreaDev) {
            QCOMPARE(p.devices()->cell(0, 1), "Unit Synth");
            // Scroll 5 with offset 0 shows "005" in the list cell and "5" in the pop-up.
            QCOMPARE(p.devices()->cell(0, 5), "005");
            QCOMPARE(p.field("Txf_SltDevTtl")->text(), "Unit Synth");
            QCOMPARE(p.popup("Dcb_SltDev4")->selectedText(), "5");
            QCOMPARE(DevOffSet[0], 0);
            QCOMPARE(qs(TtlDev[0]), "Unit Synth");
            // The new device name also reaches the pedal device pop-up and the preset MIDI list.
            QCOMPARE(p.popup("Dcb_SltXpdl1")->rowText(0), "Unit Synth");
            QCOMPARE(pst->controls().Lbx_PstMidi->cell(0, 2), "Device (Unit Synth)");
            QCOMPARE(pst->RowMidi, 0);
        } else if (area == AreaXpdl) {
            QCOMPARE(p.pedals()->cell(0, 1), "Unit Pedal");
            QCOMPARE(p.field("Txf_SltXpdlTtl")->text(), "Unit Pedal");
            QCOMPARE(pst->controls().Dcb_PstXpdl->rowText(0), "Unit Pedal");
            QCOMPARE(pst->RowMidi, 2);
        } else {
            QCOMPARE(p.sysex()->cell(0, 1), "Unit Patch");
            QCOMPARE(p.field("Txf_SltSysTtl")->text(), "Unit Patch");
            QCOMPARE(qs(TtlSys[0]), "Unit Patch");
            QCOMPARE(pst->RowMidi, 0);
        }
    }

    // Runs over the same three areas as readTable.
    void failedReadChangesNothing_data() { readTable_data(); }
    void failedReadChangesNothing() {
        QFETCH(int, area);
        p.unit->fillPattern(9);
        ui::List* list = p.find<ui::List>(listOf(area));
        Page::clickRow(list, 3);
        const DataImage before = Image;
        // Hold, the first read request, then no answer to the first read-next.
        p.unit->dropReply(p.unit->reportCount() + 2);
        p.menuPick(list, 3,
                   QStringLiteral("Read %1 from ZQK-35M")
                       .arg(area == AreaDev    ? "DEVICE"
                            : area == AreaXpdl ? "XPDL"
                                               : "MIDI SYSEX"));
        // A read that fails partway leaves the image exactly as it was, and the section keeps row
        // 3 instead of going back to row 0.
        QVERIFY(Image == before);
        QCOMPARE(p.status(), "Reading failed.");
        QCOMPARE(p.script->messages(), QStringList{devlink::ReadFailedBoxText});
        QCOMPARE(rowOf(area), 3);
        QCOMPARE(list->selectedRow(), 3);
        QCOMPARE(p.page->SltDisplaying, 0);
    }

    void writeTable_data() { readTable_data(); }
    void writeTable() {
        QFETCH(int, area);
        ui::List* list = p.find<ui::List>(listOf(area));
        // The menu pick below is made on row 5, the row selected here.
        Page::clickRow(list, 5);
        // Edits in the last or middle entries of each table make the written data differ from the
        // factory data.
        slotEntry(DataDev, 9)[DevRec::Port] = 1;
        slotEntry(DataXpdl, 40)[XpdlRec::Rate] = 3;
        slotEntry(DataSys, 63)[15] = 0x7F;
        const DataImage before = Image;
        // The write must not touch the SysEx title field, whichever table is written.
        const QString titleShown = p.field("Txf_SltSysTtl")->text();
        p.menuPick(list, 5,
                   QStringLiteral("Write %1 to ZQK-35M")
                       .arg(area == AreaDev    ? "DEVICE"
                            : area == AreaXpdl ? "XPDL"
                                               : "MIDI SYSEX"));
        QVERIFY(Image == before);
        QCOMPARE(p.status(), "Writing completed.");
        // After the write, the unit holds the same table as the page.
        QCOMPARE(tableOf(p.unit->image(), area), tableOf(Image, area));

        const auto expected = tableReports(area, true);
        QCOMPARE(p.unit->received().size(), expected.size());
        const auto table = tableOf(Image, area);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            if (expected[i].empty()) {
                // Data report: report ID 0, then the part's 64 bytes.
                const std::size_t dataIndex = (i - 1) / 5 * 4 + ((i - 1) % 5 - 1);
                const auto& report = p.unit->received()[i];
                QCOMPARE(int(report[0]), 0);
                // Bytes 1 to 64 of the report must equal that part's 64 table bytes.
                QVERIFY(std::equal(report.begin() + 1, report.begin() + 65, table.begin() + 64 * dataIndex));
            } else {
                QCOMPARE(hex(p.unit->payload(i)), hex(expected[i]));
            }
            // The reply to every report except the final one is read.
            QCOMPARE(p.unit->replyRead(i), i + 1 < expected.size());
        }
        // Unlike a read, a write leaves the section on its chosen row.
        QCOMPARE(rowOf(area), 5);
        QCOMPARE(list->selectedRow(), 5);
        QCOMPARE(p.field("Txf_SltSysTtl")->text(), titleShown);
        QCOMPARE(p.page->SltDisplaying, 0);
    }

    void failedWriteSaysSo() {
        // The reply to the report after next, counted from the current report count, is dropped.
        p.unit->dropReply(p.unit->reportCount() + 1);
        const DataImage before = Image;
        // The status text, the failure box and SltDisplaying must all report the failed write, and
        // the image must stay unchanged.
        p.menuPick(p.sysex(), 0, QStringLiteral("Write MIDI SYSEX to ZQK-35M"));
        QVERIFY(Image == before);
        QCOMPARE(p.status(), "Writing failed.");
        QCOMPARE(p.script->messages(), QStringList{devlink::WriteFailedBoxText});
        QCOMPARE(p.page->SltDisplaying, 0);
        // The page answers the user again.
        Page::clickRow(p.sysex(), 2);
        QCOMPARE(p.page->RowSys, 2);
    }
};

// Runs every test function of a fresh suite object with the command-line arguments. The result is
// 0 when all pass, and main adds it to its failure count.
int runSlotsPageTests(int argc, char** argv) {
    TestSlotsPage t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_slotspage.moc"
