// The GLOBAL page driven as a user drives it: list rows clicked, pop-up entries
// picked, context-menu items picked by their text, and the shell's refreshes.
#include "GlobalFixture.h"
#include "RecordingHost.h"
#include "link/LinkHost.h"

#include "model/Helpers.h"
#include "pages/Registry.h"
#include "pages/preset/Ctn_Pst.h"
#include "support/PutOff.h"
#include "ui/Refill.h"
#include "ui/Text.h"

using namespace Module1;
using glbtest::GlobalBlock;
using glbtest::Page;
using ui::qs;

namespace {

// Object names of the three lists; the page's child widgets are looked up by these names, so each
// must match the name the page gives its list.
const QString Midi = QStringLiteral("Lbx_GlbMidi");
const QString Aud = QStringLiteral("Lbx_GlbAud");
const QString Oth = QStringLiteral("Lbx_GlbOth");
// The four MIDI pop-ups in column order, paired index by index with MidiCaptions: entry k of each
// belongs to value column k + 1 of the MIDI list.
const QStringList MidiPopups{"Dcb_GlbMidi1", "Dcb_GlbMidi2", "Dcb_GlbMidi3", "Dcb_GlbMidi4"};
const QStringList MidiCaptions{"Lbl_GlbMidi1", "Lbl_GlbMidi2", "Lbl_GlbMidi3", "Lbl_GlbMidi4"};
// Label text colours the tests expect. NullGrey marks the caption of an unused MIDI pop-up after a
// different row is selected; ClickGrey marks it after the same row is clicked again, as
// midiCellClick_data shows.
constexpr QRgb White = 0xFFFFFF;
constexpr QRgb NullGrey = 0x222222;
constexpr QRgb ClickGrey = 0x444444;

// Reads the WindowText role of the widget's palette and converts it with apptest::rgb, so it can
// be compared directly with the QRgb constants above.
QRgb textColour(const QWidget* w) {
    return apptest::rgb(w->palette().color(QPalette::WindowText));
}

// Column 0 holds the row's name, so only columns 1 to columnCount - 1 are collected. For MIDI row
// 0 this gives four strings, the last one empty because that row uses three pop-ups.
QStringList cells(ui::List* list, int row) {
    QStringList out;
    for (int c = 1; c < list->columnCount(); ++c)
        out << list->cell(row, c);
    return out;
}

// Every value cell of the three lists, to hold what the page shows against a fresh display.
QStringList allCells(const Page& p) {
    QStringList out;
    // Lists and rows are walked in a fixed order, so two snapshots are equal only when every cell
    // holds the same text in the same place.
    for (const QString& name : {Midi, Aud, Oth}) {
        ui::List* list = p.list(name);
        for (int r = 0; r < list->rowCount(); ++r)
            out << cells(list, r);
    }
    return out;
}

// The indexes of the bytes that differ.
QList<int> changedBytes(const GlobalBlock& a, const GlobalBlock& b) {
    QList<int> out;
    // Only indexes 0 to 63 are compared, in ascending order, so the result can be compared
    // directly with a list from range().
    for (int i = 0; i < 64; ++i)
        if (a[std::size_t(i)] != b[std::size_t(i)]) out << i;
    return out;
}

// Both ends are inclusive: range(16, 31) gives the 16 indexes 16 to 31. The list is empty when
// first is greater than last.
QList<int> range(int first, int last) {
    QList<int> out;
    for (int i = first; i <= last; ++i)
        out << i;
    return out;
}

// The list of group `group` (0 MIDI, 1 AUDIO, 2 OTHERS) and its context-menu items.
QString groupList(int group) {
    // group must be 0, 1 or 2; it indexes a three-entry list.
    return QStringList{Midi, Aud, Oth}[group];
}
QString readItem(int group) {
    // Builds the exact context-menu text. menuPick picks items by their text, so this string must
    // match the menu word for word.
    return "Read " + QStringList{"MIDI", "AUDIO", "OTHERS"}[group] + " from ZQK-35M";
}
QString writeItem(int group) {
    return "Write " + QStringList{"MIDI", "AUDIO", "OTHERS"}[group] + " to ZQK-35M";
}

// Passes a C string to storeTitle as a string_view over a title field of exactly TitleBytes bytes.
// The tests then check how the page shows the stored title.
void retitle(std::span<std::uint8_t, TitleBytes> field, const char* title) {
    storeTitle(field, std::string_view(title));
}

} // namespace

// Every slot starts from the page opened by init and ends with cleanup closing it. Each _data slot
// feeds the slot of the same name once per row.
class TestGlobalPage : public QObject {
    Q_OBJECT

    Page p;

  private slots:
    void init() {
        // Opens a fresh page for each test. The check that follows requires the device link to be
        // in normal mode, so tests that talk to the unit start connected.
        p = Page::open();
        QCOMPARE(ConnectDevice, devlink::NormalMode);
    }
    // Closes the page so the next init opens a new one and no state carries over between tests.
    void cleanup() { p.close(); }

    // ---- what the page shows -------------------------------------------------

    void factoryTexts_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("values");
        const QString device = QStringLiteral("Device (Device.01)");
        // MIDI rows have four value columns, each shown as "Caption (value)"; a column whose
        // pop-up is unused is empty.
        QTest::newRow("MIDI 0") << Midi << 0 << "  MIDI In/OUT"
                                << QStringList{"In Port (MIDI In)", "In Channel (None)", "Out/Thru (Out)",
                                               ""};
        QTest::newRow("MIDI 1") << Midi << 1 << "  Repeat.PC/XPDL.Source"
                                << QStringList{"Repeat.PC (Send)", "XPDL.Source (Disabled)", "", ""};
        QTest::newRow("MIDI 2") << Midi << 2 << "  Time Clock"
                                << QStringList{"Send (Disabled)", "Receive (Disabled)", "", ""};
        QTest::newRow("MIDI 3") << Midi << 3 << "  Tempo CC"
                                << QStringList{device, "CC# (None)", "On.Value (127)", "Off.Value (000)"};
        const char* aud[] = {"Clickless", "In.2",         "Out.R",        "Loop.6",       "Loop.8",
                             "Loop.10",   "Func.Switch1", "Func.Switch2", "Func.Switch3", "Func.Switch4"};
        // AUDIO rows have one value column: rows 0 to 5 show Disabled and rows 6 to 9 show
        // Latched. Names carry the same two leading spaces as the MIDI rows.
        for (int r = 0; r < 10; ++r)
            QTest::addRow("AUDIO %d", r)
                << Aud << r << QStringLiteral("  ") + aud[r] << QStringList{r < 6 ? "Disabled" : "Latched"};
        const char* oth[][2] = {{"Operation Mode", "Preset"},
                                {"2nd Press Preset", "Global Preset"},
                                {"Preset/BankSong", "4"},
                                {"Max.BankSong", "200"},
                                {"Max.Page Scroll", "4"},
                                {"Max.Page Execute", "4"},
                                {"Hold Switch Time", "1000 msec"},
                                {"Hold Switch Scroll", "Enabled"},
                                {"LCD Brightness", "5"}};
        // OTHERS rows also have one value column holding the value alone, without a caption.
        for (int r = 0; r < 9; ++r)
            QTest::addRow("OTHERS %d", r)
                << Oth << r << QStringLiteral("  ") + oth[r][0] << QStringList{oth[r][1]};
    }
    void factoryTexts() {
        QFETCH(QString, list);
        QFETCH(int, row);
        QFETCH(QString, name);
        QFETCH(QStringList, values);
        ui::List* l = p.list(list);
        // Column 0 must hold the name with its two leading spaces; the value columns are compared
        // through cells().
        QCOMPARE(l->cell(row, 0), name);
        QCOMPARE(cells(l, row), values);
    }

    void firstDisplay() {
        // The row counts must match the rows listed in factoryTexts_data.
        QCOMPARE(p.list(Midi)->rowCount(), 4);
        QCOMPARE(p.list(Aud)->rowCount(), 10);
        QCOMPARE(p.list(Oth)->rowCount(), 9);
        for (const QString& name : {Midi, Aud, Oth})
            QCOMPARE(p.list(name)->selectedRow(), 0);
        // The page's row trackers and its filling flag must agree with the lists: row 0
        // everywhere, and GlbDisplaying back at 0 once the first display is done.
        QCOMPARE(p.page->RowMidi, 0);
        QCOMPARE(p.page->RowAud, 0);
        QCOMPARE(p.page->RowOth, 0);
        QCOMPARE(p.page->GlbDisplaying, 0);
        const QStringList captions{"In Port", "In Channel", "Out/Thru", "Null"};
        const QStringList selected{"MIDI In", "None", "Out", ""};
        // MIDI row 0 uses only three pop-ups. The fourth is captioned "Null", greyed with
        // NullGrey, disabled, and shows no selection.
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(p.label(MidiCaptions[k])->text(), captions[k]);
            QCOMPARE(textColour(p.label(MidiCaptions[k])), k < 3 ? White : NullGrey);
            QCOMPARE(p.popup(MidiPopups[k])->isEnabled(), k < 3);
            QCOMPARE(p.popup(MidiPopups[k])->selectedText(), selected[k]);
        }
        QCOMPARE(p.label("Lbl_GlbAud")->text(), "Clickless");
        QCOMPARE(p.popup("Dcb_GlbAud")->selectedText(), "Disabled");
        QCOMPARE(p.label("Lbl_GlbOth")->text(), "Operation Mode");
        // The Operation Mode pop-up has 65 entries: "Preset" in entry 0, then entry m shows
        // TtlSet[m - 1], as setlistLimit checks.
        QCOMPARE(p.popup("Dcb_GlbOth")->rowCount(), 65);
        QCOMPARE(p.popup("Dcb_GlbOth")->selectedText(), "Preset");
        for (const char* single : {"Lbl_GlbAud", "Lbl_GlbOth"})
            QCOMPARE(textColour(p.label(single)), White);
        QVERIFY(p.popup("Dcb_GlbAud")->isEnabled());
        QVERIFY(p.popup("Dcb_GlbOth")->isEnabled());
        // The selected row blue with black text, the others black with white text.
        QCOMPARE(apptest::rgb(p.list(Oth)->coloursOf(0).back), QRgb(0x0080FF));
        QCOMPARE(apptest::rgb(p.list(Oth)->coloursOf(0).text), QRgb(0x000000));
        QCOMPARE(apptest::rgb(p.list(Oth)->coloursOf(5).back), QRgb(0x000000));
        QCOMPARE(apptest::rgb(p.list(Oth)->coloursOf(5).text), White);
    }

    void registryHoldsThePageControls() {
        // The global selection arrays must point at this page instance's own controls, in the
        // order MIDI 1 to 4, AUDIO, OTHERS. The checks compare pointers, so arrays filled from any
        // other instance would fail.
        const Ctn_Glb::Controls& c = p.page->controls();
        const std::array<ui::PopupMenu*, 6> popups{c.Dcb_GlbMidi1, c.Dcb_GlbMidi2, c.Dcb_GlbMidi3,
                                                   c.Dcb_GlbMidi4, c.Dcb_GlbAud,   c.Dcb_GlbOth};
        const std::array<ui::Label*, 6> labels{c.Lbl_GlbMidi1, c.Lbl_GlbMidi2, c.Lbl_GlbMidi3,
                                               c.Lbl_GlbMidi4, c.Lbl_GlbAud,   c.Lbl_GlbOth};
        QVERIFY(SelDcb_GlbAll == popups);
        QVERIFY(SelLbl_GlbAll == labels);
        for (std::size_t k = 0; k < 4; ++k) {
            QCOMPARE(SelDcb_GlbMidi[k], popups[k]);
            QCOMPARE(SelLbl_GlbMidi[k], labels[k]);
        }
    }

    // Selecting a row gives its pop-ups: caption, entry count and the stored value selected.
    void rowPopups_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("popup");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<bool>("enabled");
        // Inside the pop-up, the device entry shows the name alone, without the "Device (...)"
        // wrapper used in the list cell.
        const QString device = QStringLiteral("Device.01");
        QTest::newRow("tempo device") << Midi << 3 << "Dcb_GlbMidi1"
                                      << "Device" << 16 << device << true;
        // CC# has 129 entries: "None" stores 128 and "064" stores 64, as choiceStoresItsByte_data
        // shows. On.Value and Off.Value also have 129 entries.
        QTest::newRow("tempo cc") << Midi << 3 << "Dcb_GlbMidi2"
                                  << "CC#" << 129 << "None" << true;
        QTest::newRow("tempo on") << Midi << 3 << "Dcb_GlbMidi3"
                                  << "On.Value" << 129 << "127" << true;
        QTest::newRow("tempo off") << Midi << 3 << "Dcb_GlbMidi4"
                                   << "Off.Value" << 129 << "000" << true;
        QTest::newRow("repeat pc") << Midi << 1 << "Dcb_GlbMidi1"
                                   << "Repeat.PC" << 2 << "Send" << true;
        QTest::newRow("xpdl source") << Midi << 1 << "Dcb_GlbMidi2"
                                     << "XPDL.Source" << 4 << "Disabled" << true;
        // A pop-up that a row does not use has no entries, is captioned "Null", and is disabled.
        QTest::newRow("row 1 third") << Midi << 1 << "Dcb_GlbMidi3"
                                     << "Null" << 0 << "" << false;
        QTest::newRow("row 2 fourth") << Midi << 2 << "Dcb_GlbMidi4"
                                      << "Null" << 0 << "" << false;
        QTest::newRow("clock send") << Midi << 2 << "Dcb_GlbMidi1"
                                    << "Send" << 3 << "Disabled" << true;
        QTest::newRow("func switch 1") << Aud << 6 << "Dcb_GlbAud"
                                       << "Func.Switch1" << 4 << "Latched" << true;
        QTest::newRow("loop 10") << Aud << 5 << "Dcb_GlbAud"
                                 << "Loop.10" << 2 << "Disabled" << true;
        QTest::newRow("second press") << Oth << 1 << "Dcb_GlbOth"
                                      << "2nd Press Preset" << 2 << "Global Preset" << true;
        // Preset/BankSong offers 6 entries; "2" through "7" are the counts picked elsewhere, and
        // each stores its own value.
        QTest::newRow("presets per song") << Oth << 2 << "Dcb_GlbOth"
                                          << "Preset/BankSong" << 6 << "4" << true;
        // Max.BankSong lists 250 counts. The shown "200" is stored as 199, one below the number
        // shown.
        QTest::newRow("max bank") << Oth << 3 << "Dcb_GlbOth"
                                  << "Max.BankSong" << 250 << "200" << true;
        QTest::newRow("page execute") << Oth << 5 << "Dcb_GlbOth"
                                      << "Max.Page Execute" << 8 << "4" << true;
        // Hold Switch Time has 21 entries. Each shows 1000 + 100 × the stored byte: 0 shows "1000
        // msec" and 20 shows "3000 msec".
        QTest::newRow("hold time") << Oth << 6 << "Dcb_GlbOth"
                                   << "Hold Switch Time" << 21 << "1000 msec" << true;
        QTest::newRow("hold scroll") << Oth << 7 << "Dcb_GlbOth"
                                     << "Hold Switch Scroll" << 2 << "Enabled" << true;
        QTest::newRow("brightness") << Oth << 8 << "Dcb_GlbOth"
                                    << "LCD Brightness" << 10 << "5" << true;
    }
    void rowPopups() {
        QFETCH(QString, list);
        QFETCH(int, row);
        QFETCH(QString, popup);
        QFETCH(QString, caption);
        QFETCH(int, count);
        QFETCH(QString, selected);
        QFETCH(bool, enabled);
        // Only the row click fills the pop-ups. The caption label is found by turning the pop-up's
        // Dcb_ name into the matching Lbl_ name.
        Page::clickRow(p.list(list), row);
        ui::PopupMenu* menu = p.popup(popup);
        QCOMPARE(p.label(QString(popup).replace("Dcb_", "Lbl_"))->text(), caption);
        QCOMPARE(menu->rowCount(), count);
        QCOMPARE(menu->selectedText(), selected);
        QCOMPARE(menu->isEnabled(), enabled);
        QCOMPARE(p.page->GlbDisplaying, 0);
        // For row 2, entry 1 of the first pop-up is also checked; choiceStoresItsByte stores 1 for
        // that entry.
        if (popup == "Dcb_GlbMidi1" && row == 2) QCOMPARE(menu->rowText(1), "MIDI OUT");
    }

    // The cell click sets the MIDI pop-ups' states before the selection moves; a new
    // row's refill then greys the unused captions &c222222, the same row keeps &c444444.
    void midiCellClick_data() {
        // from is clicked first and clicked second. Equal values test a repeat click on the
        // selected row; different values test a move to a new row.
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QList<QRgb>>("colours");
        const QStringList row0{"In Port", "In Channel", "Out/Thru", "Null"};
        const QStringList row1{"Repeat.PC", "XPDL.Source", "Null", "Null"};
        const QStringList row3{"Device", "CC#", "On.Value", "Off.Value"};
        // Row 1 uses two pop-ups, so after a move its third and fourth captions are NullGrey.
        // Clicking row 1 again turns those two ClickGrey instead.
        QTest::newRow("new row 1") << 0 << 1 << row1 << QList<QRgb>{White, White, NullGrey, NullGrey};
        QTest::newRow("same row 1") << 1 << 1 << row1 << QList<QRgb>{White, White, ClickGrey, ClickGrey};
        QTest::newRow("same row 0") << 0 << 0 << row0 << QList<QRgb>{White, White, White, ClickGrey};
        // Row 3 uses all four pop-ups, so every caption is white whichever row came before.
        QTest::newRow("new row 3") << 1 << 3 << row3 << QList<QRgb>{White, White, White, White};
        QTest::newRow("back to row 0") << 3 << 0 << row0 << QList<QRgb>{White, White, White, NullGrey};
    }
    void midiCellClick() {
        QFETCH(int, from);
        QFETCH(int, clicked);
        QFETCH(QStringList, captions);
        QFETCH(QList<QRgb>, colours);
        Page::clickRow(p.list(Midi), from);
        // A pop-up must be enabled exactly when its caption is white, as the loop below checks;
        // either grey means disabled.
        Page::clickRow(p.list(Midi), clicked);
        QCOMPARE(p.page->RowMidi, clicked);
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(p.label(MidiCaptions[k])->text(), captions[k]);
            QCOMPARE(textColour(p.label(MidiCaptions[k])), colours[k]);
            QCOMPARE(p.popup(MidiPopups[k])->isEnabled(), colours[k] == White);
        }
    }

    void singlePopupsStayUsable() {
        // The AUDIO and OTHERS pop-ups are disabled by hand first, so the test shows that a row
        // click enables them again. Each of these lists has one pop-up, and every row uses it.
        for (const char* name : {"Dcb_GlbAud", "Dcb_GlbOth"})
            p.popup(name)->setEnabled(false);
        Page::clickRow(p.list(Aud), 0);
        Page::clickRow(p.list(Oth), 4);
        for (const char* name : {"Dcb_GlbAud", "Dcb_GlbOth"}) {
            QVERIFY(p.popup(name)->isEnabled());
            QCOMPARE(textColour(p.label(QString(name).replace("Dcb_", "Lbl_"))), White);
        }
        QCOMPARE(p.page->RowAud, 0);
        QCOMPARE(p.page->RowOth, 4);
    }

    // ---- what a choice stores ------------------------------------------------

    void choiceStoresItsByte_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("popup");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("cell");
        // byte is the index in DataGlb that the entry writes, value is the byte written, and
        // column is the list column that shows it. MIDI settings lie in bytes 0 to 15, AUDIO in 16
        // to 25, and OTHERS from 32 on.
        QTest::newRow("in port USB") << Midi << 0 << "Dcb_GlbMidi1"
                                     << "USB" << 0 << 1 << 1 << "In Port (USB)";
        QTest::newRow("in channel 16") << Midi << 0 << "Dcb_GlbMidi2"
                                       << "16" << 1 << 15 << 2 << "In Channel (16)";
        QTest::newRow("thru") << Midi << 0 << "Dcb_GlbMidi3"
                              << "Thru" << 2 << 1 << 3 << "Out/Thru (Thru)";
        QTest::newRow("xpdl NC") << Midi << 1 << "Dcb_GlbMidi2"
                                 << "2xSwitches-NC" << 4 << 3 << 2 << "XPDL.Source (2xSwitches-NC)";
        QTest::newRow("clock MIDI OUT") << Midi << 2 << "Dcb_GlbMidi1"
                                        << "MIDI OUT" << 5 << 1 << 1 << "Send (MIDI OUT)";
        // "None" stores 128, one past the numbered CC entries.
        QTest::newRow("cc none") << Midi << 3 << "Dcb_GlbMidi2"
                                 << "None" << 8 << 128 << 2 << "CC# (None)";
        QTest::newRow("cc 64") << Midi << 3 << "Dcb_GlbMidi2"
                               << "064" << 8 << 64 << 2 << "CC# (064)";
        QTest::newRow("off value 127") << Midi << 3 << "Dcb_GlbMidi4"
                                       << "127" << 10 << 127 << 4 << "Off.Value (127)";
        QTest::newRow("clickless") << Aud << 0 << "Dcb_GlbAud"
                                   << "Enabled" << 16 << 1 << 1 << "Enabled";
        QTest::newRow("func 1 momentary A") << Aud << 6 << "Dcb_GlbAud"
                                            << "Momentary.A" << 22 << 1 << 1 << "Momentary.A";
        QTest::newRow("func 4 tempo sync") << Aud << 9 << "Dcb_GlbAud"
                                           << "Tempo Sync" << 25 << 3 << 1 << "Tempo Sync";
        QTest::newRow("no second press") << Oth << 1 << "Dcb_GlbOth"
                                         << "None" << 33 << 0 << 1 << "None";
        // Presets per song stores the count itself, while Max.BankSong and Max.Page Scroll store
        // one less than the count shown: "250" stores 249 and "8" stores 7.
        QTest::newRow("5 presets a song (+2)") << Oth << 2 << "Dcb_GlbOth"
                                               << "5" << 34 << 5 << 1 << "5";
        QTest::newRow("2 presets a song (+2)") << Oth << 2 << "Dcb_GlbOth"
                                               << "2" << 34 << 2 << 1 << "2";
        QTest::newRow("max bank 250") << Oth << 3 << "Dcb_GlbOth"
                                      << "250" << 35 << 249 << 1 << "250";
        QTest::newRow("page scroll 8") << Oth << 4 << "Dcb_GlbOth"
                                       << "8" << 36 << 7 << 1 << "8";
        // Hold time stores (msec - 1000) / 100: 3000 gives 20 and 1100 gives 1.
        QTest::newRow("hold 3000") << Oth << 6 << "Dcb_GlbOth"
                                   << "3000 msec" << 38 << 20 << 1 << "3000 msec";
        QTest::newRow("hold 1100") << Oth << 6 << "Dcb_GlbOth"
                                   << "1100 msec" << 38 << 1 << 1 << "1100 msec";
        QTest::newRow("scroll disabled") << Oth << 7 << "Dcb_GlbOth"
                                         << "Disabled" << 39 << 1 << 1 << "Disabled";
        QTest::newRow("brightness 0") << Oth << 8 << "Dcb_GlbOth"
                                      << "0" << 40 << 0 << 1 << "0";
    }
    void choiceStoresItsByte() {
        QFETCH(QString, list);
        QFETCH(int, row);
        QFETCH(QString, popup);
        QFETCH(QString, entry);
        QFETCH(int, byte);
        QFETCH(int, value);
        QFETCH(int, column);
        QFETCH(QString, cell);
        Page::clickRow(p.list(list), row);
        // The snapshot is taken after the row click, so only the choice itself is measured.
        const GlobalBlock before = DataGlb;
        Page::choose(p.popup(popup), entry);
        QCOMPARE(int(DataGlb[std::size_t(byte)]), value);
        const QList<int> changed = changedBytes(before, DataGlb);
        // The list may be empty when the entry equals the byte already stored. Otherwise exactly
        // the one byte may differ.
        QVERIFY(changed.isEmpty() || changed == QList<int>{byte});
        QCOMPARE(p.list(list)->cell(row, column), cell);
        // The choice redraws the cell but must leave the selection on the edited row.
        QCOMPARE(p.list(list)->selectedRow(), row);
    }

    // While the page fills itself, neither a list nor a pop-up acts on a selection.
    void displayingFlagMutesTheHandlers() {
        // Deferred posts are delivered first, so nothing pending from opening the page can land
        // inside the measured span. The check fails with the StillPosting message if delivery
        // reports that posts remain.
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        const GlobalBlock before = DataGlb;
        {
            // While this scoped Refill holds GlbDisplaying, the page counts as filling itself.
            // Every click, choice and direct selection inside the braces must then be ignored.
            ui::Refill filling(p.page->GlbDisplaying);
            Page::clickRow(p.list(Midi), 2);
            Page::clickRow(p.list(Aud), 3);
            Page::clickRow(p.list(Oth), 4);
            Page::choose(p.popup("Dcb_GlbMidi1"), "USB");
            Page::choose(p.popup("Dcb_GlbAud"), "Enabled");
            p.popup("Dcb_GlbOth")->setSelectedRow(7);
        }
        // Delivering again after the scope shows that the handlers also left no deferred work that
        // would act once the flag clears.
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        QVERIFY(DataGlb == before);
        QCOMPARE(p.page->RowMidi, 0);
        QCOMPARE(p.page->RowAud, 0);
        QCOMPARE(p.page->RowOth, 0);
        QCOMPARE(p.label("Lbl_GlbAud")->text(), "Clickless");
    }

    // In setlist mode the unit counts at most 120 songs: choosing a setlist lowers a
    // higher count, choosing "Preset" or a lower count leaves it.
    void setlistLimit_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("cell");
        // count and expected are stored bytes; the cell shows the stored byte + 1 in three digits,
        // so 119 shows "120" and 49 shows "050".
        QTest::newRow("setlist 3, 200 songs") << 199 << 3 << 119 << "120";
        QTest::newRow("setlist 64, 121 songs") << 120 << 64 << 119 << "120";
        QTest::newRow("setlist 3, 120 songs") << 119 << 3 << 119 << "120";
        QTest::newRow("setlist 1, 50 songs") << 49 << 1 << 49 << "050";
        QTest::newRow("preset, 200 songs") << 199 << 0 << 199 << "200";
    }
    void setlistLimit() {
        QFETCH(int, count);
        QFETCH(int, mode);
        QFETCH(int, expected);
        QFETCH(QString, cell);
        Page::clickRow(p.list(Oth), 3);
        // On both rows the entry index equals the stored byte, so setSelectedRow(count) stores
        // count and setSelectedRow(mode) stores mode, as the checks confirm.
        p.popup("Dcb_GlbOth")->setSelectedRow(count);
        QCOMPARE(int(DataGlb[35]), count);
        Page::clickRow(p.list(Oth), 0);
        p.popup("Dcb_GlbOth")->setSelectedRow(mode);
        QCOMPARE(int(DataGlb[32]), mode);
        QCOMPARE(p.list(Oth)->cell(0, 1),
                 mode ? qs(TtlSet[std::size_t(mode - 1)]) : QStringLiteral("Preset"));
        QCOMPARE(int(DataGlb[35]), expected);
        QCOMPARE(p.list(Oth)->cell(3, 1), cell);
        // The count's pop-up offers what the mode allows, with the stored count selected.
        Page::clickRow(p.list(Oth), 3);
        // In setlist mode the count pop-up offers 120 counts; in preset mode it offers 250.
        QCOMPARE(p.popup("Dcb_GlbOth")->rowCount(), mode ? 120 : 250);
        QCOMPARE(p.popup("Dcb_GlbOth")->selectedText(), cell);
    }

    // ---- stored bytes out of every range ---------------------------------------

    // The page display lowers the count of a setlist mode to 119 and writes nothing
    // else, whatever the block holds; neither do the pop-ups of any row.
    void fullRefreshWritesOnlyTheLimit_data() {
        QTest::addColumn<int>("fill");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("expected");
        // fill is the byte written to the whole block first; -1 keeps the block as it is. A mode
        // of 255 counts as a setlist mode because it is not 0, so 255 songs drop to 119.
        QTest::newRow("every byte 255") << 255 << 255 << 255 << 119;
        QTest::newRow("setlist 3, 200") << 200 << 3 << 200 << 119;
        // The limit is 119: a count of 120 drops by one, and 119 stays.
        QTest::newRow("setlist 3, 120") << 17 << 3 << 120 << 119;
        QTest::newRow("setlist 3, 119") << 17 << 3 << 119 << 119;
        // In preset mode even 255 is kept, although no pop-up entry stands for it.
        QTest::newRow("preset mode, 249") << 200 << 0 << 249 << 249;
        QTest::newRow("preset mode, 255") << 129 << 0 << 255 << 255;
        QTest::newRow("factory") << -1 << 0 << 199 << 199;
    }
    void fullRefreshWritesOnlyTheLimit() {
        QFETCH(int, fill);
        QFETCH(int, mode);
        QFETCH(int, count);
        QFETCH(int, expected);
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        if (fill >= 0) DataGlb.fill(std::uint8_t(fill));
        DataGlb[32] = std::uint8_t(mode);
        DataGlb[35] = std::uint8_t(count);
        // The expected block is the test's own block with only byte 35 replaced, so any other
        // write during the display fails the comparison.
        GlobalBlock want = DataGlb;
        want[35] = std::uint8_t(expected);

        // DisplayLoad redraws the whole page from DataGlb; the delivery after it flushes anything
        // the redraw posted.
        p.main->DisplayLoad();
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        QVERIFY(DataGlb == want);
        // Every row's pop-ups filled once more, and the shell's refreshes of the page.
        for (const QString& name : {Midi, Aud, Oth})
            for (int r = 0; r < p.list(name)->rowCount(); ++r)
                Page::clickRow(p.list(name), r);
        // Refreshes from the shell for devices, setlist titles and the viewer's apply must not
        // store anything either, even with out-of-range bytes present.
        p.main->ChangeDev(0);
        p.main->ChangeSetTtl(2);
        p.main->DisplayApply();
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        QVERIFY(DataGlb == want);
        // The flag must be back at 0 after all these refreshes, or later user input would be
        // ignored.
        QCOMPARE(p.page->GlbDisplaying, 0);
    }

    void outOfRangeBytes() {
        // Each byte is set outside what its pop-up offers. Byte 35 = 100 is in range and not above
        // 119, so it is not lowered, and the block stays unchanged.
        DataGlb[1] = 17;
        DataGlb[7] = 16;
        DataGlb[8] = 200;
        DataGlb[16] = 2;
        DataGlb[22] = 4;
        DataGlb[32] = 65;
        DataGlb[34] = 9;
        DataGlb[38] = 255;
        DataGlb[35] = 100;
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        const GlobalBlock before = DataGlb;
        p.main->DisplayLoad();
        // A value with no entry shows "---", but CC# 200 shows "(None)" in the cell while its
        // pop-up below selects nothing.
        QCOMPARE(p.list(Midi)->cell(0, 2), "In Channel (---)");
        QCOMPARE(p.list(Midi)->cell(3, 1), "Device (---)");
        QCOMPARE(p.list(Midi)->cell(3, 2), "CC# (None)");
        QCOMPARE(p.list(Aud)->cell(0, 1), "---");
        QCOMPARE(p.list(Aud)->cell(6, 1), "---");
        QCOMPARE(p.list(Oth)->cell(0, 1), "---");
        QCOMPARE(p.list(Oth)->cell(2, 1), "---");
        // The numeric cells are still computed: byte 35 = 100 shows "101", and byte 38 = 255 shows
        // 1000 + 100 × 255 = "26500 msec".
        QCOMPARE(p.list(Oth)->cell(3, 1), "101");
        QCOMPARE(p.list(Oth)->cell(6, 1), "26500 msec");
        // Pop-ups select nothing for a value none of their entries stands for.
        QCOMPARE(p.popup("Dcb_GlbMidi2")->selectedRow(), -1);
        QCOMPARE(p.popup("Dcb_GlbAud")->selectedRow(), -1);
        QCOMPARE(p.popup("Dcb_GlbOth")->selectedRow(), -1);
        Page::clickRow(p.list(Midi), 3);
        // Row 3 stores device 16 and CC# 200; neither has an entry, so both pop-ups select
        // nothing.
        QCOMPARE(p.popup("Dcb_GlbMidi1")->selectedRow(), -1);
        QCOMPARE(p.popup("Dcb_GlbMidi2")->selectedRow(), -1);
        Page::clickRow(p.list(Oth), 2);
        QCOMPARE(p.popup("Dcb_GlbOth")->selectedRow(), -1);
        // Setlist mode (byte 32 is not 0) offers 120 counts; 100 is one of them.
        Page::clickRow(p.list(Oth), 3);
        QCOMPARE(p.popup("Dcb_GlbOth")->rowCount(), 120);
        QCOMPARE(p.popup("Dcb_GlbOth")->selectedText(), "101");
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        // Filling pop-ups with values they cannot show must not write back to the block.
        QVERIFY(DataGlb == before);
        // A choice still stores as usual.
        Page::choose(p.popup("Dcb_GlbOth"), "120");
        QCOMPARE(int(DataGlb[35]), 119);
    }

    // ---- refreshes of other pages -------------------------------------------------

    // Out.R and loops 6, 8 and 10 shape the preset page's routing grid: a choice there
    // puts its cursor back on line 0, cell 1.
    void loopEnablesRefreshTheRouting_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("refreshed");
        // Rows 2 to 5 are Out.R and Loops 6, 8 and 10, the only rows expected to reset the routing
        // cursor.
        for (int r = 0; r < 10; ++r)
            QTest::addRow("AUDIO %d", r) << r << (r >= 2 && r <= 5);
    }
    void loopEnablesRefreshTheRouting() {
        QFETCH(int, row);
        QFETCH(bool, refreshed);
        Ctn_Pst* pst = p.main->Ctn_Pst1();
        Page::clickRow(p.list(Aud), row);
        pst->LoopRow = 1;
        pst->LoopClm = 5;
        // Entry 1 stores 1 at byte 16 + row for every AUDIO row, and each row's factory value
        // differs from it.
        p.popup("Dcb_GlbAud")->setSelectedRow(1);
        QCOMPARE(int(DataGlb[std::size_t(16 + row)]), 1);
        QCOMPARE(pst->LoopRow, refreshed ? 0 : 1);
        QCOMPARE(pst->LoopClm, refreshed ? 1 : 5);
    }

    // Presets per song: the song page lists that many slots of its song, the first selected.
    void presetsPerSongReachTheSongPage_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("count");
        QTest::newRow("2") << "2" << 2;
        QTest::newRow("5") << "5" << 5;
        QTest::newRow("7") << "7" << 7;
    }
    void presetsPerSongReachTheSongPage() {
        QFETCH(QString, entry);
        QFETCH(int, count);
        // A slot other than the first is selected beforehand, so the test can see the selection
        // reset to row 0.
        ui::List* songSlots = p.list("Lbx_SsPstInSng");
        songSlots->selectRow(1);
        Page::clickRow(p.list(Oth), 2);
        Page::choose(p.popup("Dcb_GlbOth"), entry);
        QCOMPARE(int(DataGlb[34]), count);
        // The song page must list exactly as many slots as the count just stored.
        QCOMPARE(songSlots->rowCount(), count);
        QCOMPARE(songSlots->selectedRow(), 0);
    }

    // Which other pages each change reaches, on a page whose host records the calls.
    void refreshesOfOtherPages_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("action"); // an entry to pick, or a context-menu item
        QTest::addColumn<int>("routing");
        QTest::addColumn<int>("songSlots");
        // routing is the number of calls expected in host.pstOdr; songSlots is the number of calls
        // expected in host.sngPis, each made with argument 0.
        QTest::newRow("presets per song") << Oth << 2 << "6" << 0 << 1;
        QTest::newRow("second press") << Oth << 1 << "None" << 0 << 0;
        QTest::newRow("max bank") << Oth << 3 << "100" << 0 << 0;
        QTest::newRow("loop 8") << Aud << 4 << "Enabled" << 1 << 0;
        QTest::newRow("func switch") << Aud << 7 << "Tempo Sync" << 0 << 0;
        QTest::newRow("midi") << Midi << 0 << "USB" << 0 << 0;
        // For a read, the unit's block equals the image, yet a read of AUDIO or OTHERS still
        // triggers its refresh, so reads refresh whole groups even when no byte changed.
        QTest::newRow("read MIDI") << Midi << 0 << "Read MIDI from ZQK-35M" << 0 << 0;
        QTest::newRow("read AUDIO") << Aud << 0 << "Read AUDIO from ZQK-35M" << 1 << 0;
        QTest::newRow("read OTHERS") << Oth << 0 << "Read OTHERS from ZQK-35M" << 0 << 1;
        // A write whose merge brings nothing new triggers no refresh; writeShowsWhatTheUnitBrought
        // covers a write that does.
        QTest::newRow("write MIDI, same unit") << Midi << 0 << "Write MIDI to ZQK-35M" << 0 << 0;
    }
    void refreshesOfOtherPages() {
        QFETCH(QString, list);
        QFETCH(int, row);
        QFETCH(QString, action);
        QFETCH(int, routing);
        QFETCH(int, songSlots);
        // The unit's image is set equal to DataGlb, so reads and writes in this test bring no new
        // bytes.
        p.unit->image().DataGlb = DataGlb;
        // A separate page is built on a host that records the calls to other pages. The shared
        // page p still supplies the unit and the context-menu helper.
        glbtest::RecordingHost host(*p.main);
        Ctn_Glb page(host);
        page.show();
        // The new page must be shown and given its first display before it takes clicks.
        page.DisplayInitial();
        auto* l = page.findChild<ui::List*>(list);
        Page::clickRow(l, row);
        // Actions naming the unit are context-menu items; any other action is an entry of the
        // list's single pop-up, or of the first MIDI pop-up.
        if (action.contains("ZQK-35M"))
            p.menuPick(l, row, action);
        else
            Page::choose(page.findChild<ui::PopupMenu*>(list == Midi  ? "Dcb_GlbMidi1"
                                                        : list == Aud ? "Dcb_GlbAud"
                                                                      : "Dcb_GlbOth"),
                         action);
        QCOMPARE(host.pstOdr, routing);
        // The expected vector holds songSlots zeros, one per call.
        QCOMPARE(host.sngPis, std::vector<qint64>(std::size_t(songSlots), 0));
    }

    // A write brings the unit's other groups into the image; the lists, and the pages
    // that show those bytes, follow what changed.
    void writeShowsWhatTheUnitBrought() {
        glbtest::RecordingHost host(*p.main);
        Ctn_Glb page(host);
        page.show();
        page.DisplayInitial();
        // An AUDIO row other than 0 is selected, so the test can see RowAud reset by the redraw
        // the write triggers.
        Page::clickRow(page.findChild<ui::List*>(Aud), 7);
        GlobalBlock unit = DataGlb;
        unit[20] = 1;  // Loop.8 enabled
        unit[34] = 6;  // six presets a song
        unit[33] = 0;  // no second press
        unit[50] = 77; // outside every group
        // The MIDI bytes match the image, so writing MIDI changes the unit's MIDI bytes in no way;
        // only the unit's other groups, and byte 50, change the image.
        p.unit->image().DataGlb = unit;
        p.menuPick(page.findChild<ui::List*>(Midi), 0, "Write MIDI to ZQK-35M");
        // The whole unit block, including byte 50 outside every group, ends up in the image.
        QVERIFY(DataGlb == unit);
        // One routing refresh because Loop.8 (byte 20) changed, and one song refresh with 0
        // because byte 34 changed.
        QCOMPARE(host.pstOdr, 1);
        QCOMPARE(host.sngPis, std::vector<qint64>{0});
        QCOMPARE(page.findChild<ui::List*>(Aud)->cell(4, 1), "Enabled");
        QCOMPARE(page.findChild<ui::List*>(Oth)->cell(1, 1), "None");
        QCOMPARE(page.findChild<ui::List*>(Oth)->cell(2, 1), "6");
        // The redraw puts the AUDIO selection back on row 0.
        QCOMPARE(page.RowAud, 0);
        QCOMPARE(page.GlbDisplaying, 0);
    }

    void deviceNamesRefresh() {
        // Row 3 is selected first, so the test can see the device refresh move the MIDI selection
        // back to row 0.
        Page::clickRow(p.list(Midi), 3);
        // The title is stored with surrounding spaces; the cell below expects it shown trimmed.
        retitle(std::span(DataDev[0]).subspan<DevRec::Title, TitleBytes>(), "  Tempo Box ");
        p.main->ChangeDev(0);
        QCOMPARE(p.page->RowMidi, 0);
        QCOMPARE(p.list(Midi)->selectedRow(), 0);
        QCOMPARE(p.list(Midi)->cell(3, 1), "Device (Tempo Box)");
        // Back on row 0, the first MIDI caption is "In Port" again.
        QCOMPARE(p.label("Lbl_GlbMidi1")->text(), "In Port");
        QCOMPARE(p.page->GlbDisplaying, 0);
        // The new name reaches the pop-up only when row 3 is clicked again and its pop-ups are
        // refilled.
        Page::clickRow(p.list(Midi), 3);
        QCOMPARE(p.popup("Dcb_GlbMidi1")->selectedText(), "Tempo Box");
    }

    void setlistTitleRefresh_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("othRow");
        QTest::addColumn<bool>("cellRenamed");
        QTest::addColumn<bool>("popupRenamed");
        // Mode 4 shows TtlSet[3], the title refreshed here. The cell is renamed only in that mode,
        // and the pop-up is refilled only while OTHERS row 0 is selected.
        QTest::newRow("setlist 4 shown, on row 0") << 4 << 0 << true << true;
        QTest::newRow("setlist 4 shown, on row 5") << 4 << 5 << true << false;
        QTest::newRow("preset mode, on row 0") << 0 << 0 << false << true;
        QTest::newRow("setlist 2 shown, on row 0") << 2 << 0 << false << true;
    }
    void setlistTitleRefresh() {
        QFETCH(int, mode);
        QFETCH(int, othRow);
        QFETCH(bool, cellRenamed);
        QFETCH(bool, popupRenamed);
        // The initial selection is OTHERS row 0, so this stores the mode at byte 32 before the
        // chosen row is clicked.
        p.popup("Dcb_GlbOth")->setSelectedRow(mode);
        Page::clickRow(p.list(Oth), othRow);
        const QString cellBefore = p.list(Oth)->cell(0, 1);
        const int rowsBefore = p.popup("Dcb_GlbOth")->rowCount();
        // The unit may have been put in setlist mode with a count too high for it.
        DataGlb[35] = 200;
        retitle(std::span(DataSet[3]).subspan<SetRec::Title, TitleBytes>(), "Festival");
        // ReadTtl comes first, so the refresh for setlist 3 sees the new title.
        p.main->ReadTtl();
        p.main->ChangeSetTtl(3);
        QCOMPARE(p.list(Oth)->cell(0, 1), cellRenamed ? QStringLiteral("Festival") : cellBefore);
        if (popupRenamed) {
            // The refilled pop-up puts "Festival" in entry 4, setlist index 3 + 1, and keeps the
            // same mode selected.
            QCOMPARE(p.popup("Dcb_GlbOth")->rowCount(), 65);
            QCOMPARE(p.popup("Dcb_GlbOth")->rowText(4), "Festival");
            QCOMPARE(p.popup("Dcb_GlbOth")->selectedRow(), mode);
            // The pop-up's own handler ran again: same mode, and the setlist limit.
            QCOMPARE(int(DataGlb[35]), mode ? 119 : 200);
        } else {
            // With another row selected, the pop-up is not refilled and the limit is not applied,
            // even in mode 4.
            QCOMPARE(p.popup("Dcb_GlbOth")->rowCount(), rowsBefore);
            QCOMPARE(int(DataGlb[35]), 200);
        }
        QCOMPARE(int(DataGlb[32]), mode);
    }

    void wholeImageRefresh_data() {
        QTest::addColumn<QString>("refresh");
        QTest::newRow("new") << "new";
        QTest::newRow("load") << "load";
        QTest::newRow("viewer apply") << "apply";
    }
    void wholeImageRefresh() {
        QFETCH(QString, refresh);
        // Tempo Sync stores 3 at byte 23, and the other two lists are moved off row 0 as well.
        Page::clickRow(p.list(Aud), 7);
        Page::choose(p.popup("Dcb_GlbAud"), "Tempo Sync");
        Page::clickRow(p.list(Midi), 3);
        Page::clickRow(p.list(Oth), 5);
        if (refresh == "new")
            p.main->DisplayNew();
        else if (refresh == "load")
            p.main->DisplayLoad();
        else
            p.main->DisplayApply();
        // DisplayNew returns the block to factory values, where byte 23 is 0 and shows "Latched".
        // Load and apply keep the stored 3.
        QCOMPARE(int(DataGlb[23]), refresh == "new" ? 0 : 3);
        QCOMPARE(p.list(Aud)->cell(7, 1), refresh == "new" ? "Latched" : "Tempo Sync");
        for (const QString& name : {Midi, Aud, Oth})
            QCOMPARE(p.list(name)->selectedRow(), 0);
        QCOMPARE(p.page->RowMidi, 0);
        QCOMPARE(p.page->RowAud, 0);
        QCOMPARE(p.page->RowOth, 0);
        QCOMPARE(p.label("Lbl_GlbMidi4")->text(), "Null");
        QCOMPARE(p.label("Lbl_GlbOth")->text(), "Operation Mode");
        // The next choice edits the first row.
        Page::choose(p.popup("Dcb_GlbAud"), "Enabled");
        QCOMPARE(int(DataGlb[16]), 1);
        QCOMPARE(p.list(Aud)->cell(0, 1), "Enabled");
    }

    // ---- the unit ---------------------------------------------------------------

    void contextMenuFollowsTheConnection_data() {
        QTest::addColumn<bool>("plugged");
        QTest::addColumn<bool>("updateMode");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("items");
        // Each list gets three cases: unplugged, plugged in update mode, and plugged in normal
        // mode. Only normal mode offers the read and write items.
        for (const QString& l : {Midi, Aud, Oth}) {
            const QString group = l == Midi ? "MIDI" : l == Aud ? "AUDIO" : "OTHERS";
            QTest::addRow("%s, not connected", qPrintable(group)) << false << false << l << QStringList{};
            QTest::addRow("%s, update mode", qPrintable(group)) << true << true << l << QStringList{};
            QTest::addRow("%s, normal mode", qPrintable(group))
                << true << false << l
                << QStringList{"Read " + group + " from ZQK-35M", "Write " + group + " to ZQK-35M"};
        }
    }
    void contextMenuFollowsTheConnection() {
        QFETCH(bool, plugged);
        QFETCH(bool, updateMode);
        QFETCH(QString, list);
        QFETCH(QStringList, items);
        p.unit->setPlugged(plugged);
        p.unit->setUpdateMode(updateMode);
        // probe lets the page take in the connection state just set. received is cleared
        // afterwards, so only the menu's traffic is counted.
        p.probe();
        p.unit->clearReceived();
        // Picking an empty text returns the offered items and picks none, so nothing may reach the
        // unit.
        QCOMPARE(p.menuPick(p.list(list), 1, QString()), items);
        QVERIFY(p.unit->received().empty());
        // An item of any other text is handled by doing nothing.
        QVERIFY(p.page->Lbx_GlbOth_ContextualMenuAction("Read MIDI from ZQK-35M"));
        QVERIFY(p.unit->received().empty());
    }

    void readGroup_data() {
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("caption"); // of the group's first pop-up, for row 0
        QTest::newRow("MIDI") << 0 << Midi << "In Port";
        QTest::newRow("AUDIO") << 1 << Aud << "Clickless";
        QTest::newRow("OTHERS") << 2 << Oth << "Operation Mode";
    }
    void readGroup() {
        QFETCH(int, group);
        QFETCH(QString, list);
        QFETCH(QString, caption);
        // The unit's block differs from the image in every byte.
        GlobalBlock unit{};
        for (std::size_t i = 0; i < unit.size(); ++i)
            unit[i] = std::uint8_t(DataGlb[i] + 1);
        p.unit->image().DataGlb = unit;
        Ctn_Pst* pst = p.main->Ctn_Pst1();
        pst->LoopRow = 1;
        pst->LoopClm = 5;
        // Row 2 is selected first, so the test can see the read move the selection back to row 0.
        Page::clickRow(p.list(list), 2);
        const GlobalBlock before = DataGlb;

        p.menuPick(p.list(list), 2, readItem(group));
        // A group covers 16 bytes starting at 16 × group: AUDIO covers 16 to 31.
        const QList<int> bytes = range(16 * group, 16 * group + 15);
        QCOMPARE(changedBytes(before, DataGlb), bytes);
        for (int b : bytes)
            QCOMPARE(DataGlb[std::size_t(b)], unit[std::size_t(b)]);
        QCOMPARE(p.status(), "Reading completed.");
        // One report must be among those the unit received and the other must not; writeGroup
        // expects the second one.
        QVERIFY(p.received({0xF2, 0x0E, 0x08, 0x00, 0x00, 0xF7}));
        QVERIFY(!p.received({0xF3, 0x0E, 0x08, 0x00, 0x00, 0xF7}));
        QCOMPARE(p.list(list)->selectedRow(), 0);
        const qint64 rows[] = {p.page->RowMidi, p.page->RowAud, p.page->RowOth};
        QCOMPARE(rows[group], 0);
        QCOMPARE(p.label(group == 0   ? "Lbl_GlbMidi1"
                         : group == 1 ? "Lbl_GlbAud"
                                      : "Lbl_GlbOth")
                     ->text(),
                 caption);
        QCOMPARE(p.page->GlbDisplaying, 0);
        // The list shows what the image now holds.
        const QStringList shown = allCells(p);
        p.page->DisplayInitial();
        // After an OTHERS read, byte 32 holds factory 0 + 1 = 1 (a setlist mode) and byte 35 holds
        // 199 + 1 = 200. A fresh display lowers the count, so the cells may differ.
        if (group != 2) QCOMPARE(allCells(p), shown); // (OTHERS: the display applies the setlist limit)
        // Only the AUDIO read reaches the routing grid.
        QCOMPARE(pst->LoopClm, group == 1 ? 1 : 5);
    }

    void writeGroup_data() {
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("list");
        QTest::newRow("MIDI") << 0 << Midi;
        QTest::newRow("AUDIO") << 1 << Aud;
        QTest::newRow("OTHERS") << 2 << Oth;
    }
    void writeGroup() {
        QFETCH(int, group);
        QFETCH(QString, list);
        GlobalBlock unit{};
        // Bytes cycle through 0 to 4: byte 0 is 3, byte 1 is 0, byte 2 is 2.
        for (std::size_t i = 0; i < unit.size(); ++i)
            unit[i] = std::uint8_t((i * 7 + 3) % 5);
        unit[32] = 0; // preset mode, so a full display changes nothing
        p.unit->image().DataGlb = unit;
        Page::clickRow(p.list(Aud), 1);
        // This edits byte 17 in the image only, so a write of AUDIO carries 1 there, while other
        // groups get the unit's (17 × 7 + 3) % 5 = 2.
        Page::choose(p.popup("Dcb_GlbAud"), "Enabled");
        const GlobalBlock image = DataGlb;

        p.menuPick(p.list(list), 0, writeItem(group));
        // Expected result: the unit's block with the written group's 16 bytes taken from the
        // image. Both the unit and DataGlb must end up holding it.
        GlobalBlock sent = unit;
        for (int b = 16 * group; b < 16 * group + 16; ++b)
            sent[std::size_t(b)] = image[std::size_t(b)];
        QVERIFY(p.unit->image().DataGlb == sent);
        QVERIFY(DataGlb == sent);
        // These report checks differ from readGroup's: the first two must have been sent, and
        // readGroup's report must not.
        QVERIFY(p.received({0xF2, 0x0E, 0x08, 0x00, 0x01, 0xF7}));
        QVERIFY(p.received({0xF3, 0x0E, 0x08, 0x00, 0x00, 0xF7}));
        QVERIFY(!p.received({0xF2, 0x0E, 0x08, 0x00, 0x00, 0xF7}));
        QCOMPARE(p.status(), "Writing completed.");
        QCOMPARE(p.page->GlbDisplaying, 0);
        // All three lists show what the image holds.
        const QStringList shown = allCells(p);
        p.page->DisplayInitial();
        QCOMPARE(allCells(p), shown);
    }

    // Without the unit's copy of the block nothing is merged, stored or sent.
    void droppedReplyChangesNothing_data() {
        QTest::addColumn<int>("group");
        QTest::addColumn<bool>("write");
        for (int g = 0; g < 3; ++g) {
            QTest::addRow("read %d", g) << g << false;
            QTest::addRow("write %d", g) << g << true;
        }
    }
    void droppedReplyChangesNothing() {
        QFETCH(int, group);
        QFETCH(bool, write);
        p.unit->fillPattern(5);
        // The unit is filled with a pattern, so any merge would show up in DataGlb.
        const GlobalBlock unitBefore = p.unit->image().DataGlb;
        const QString list = groupList(group);
        Page::clickRow(p.list(list), 2);
        const GlobalBlock before = DataGlb;
        const auto buffer = BufferData;
        const QStringList shown = allCells(p);
        // Hold, then the read request: its reply is lost.
        p.unit->dropReply(p.unit->reportCount() + 1);
        p.menuPick(p.list(list), 2, write ? writeItem(group) : readItem(group));
        // Neither the image nor BufferData nor the unit changes, and the report that writeGroup
        // expects after a write is never sent.
        QVERIFY(DataGlb == before);
        QVERIFY(BufferData == buffer);
        QVERIFY(p.unit->image().DataGlb == unitBefore);
        QVERIFY(!p.received({0xF3, 0x0E, 0x08, 0x00, 0x00, 0xF7}));
        // A write whose read of the unit's block failed says that the write failed.
        QCOMPARE(p.status(), write ? devlink::WritingFailedText : devlink::ReadingFailedText);
        QCOMPARE(p.script->messages(),
                 QStringList{write ? devlink::NothingWrittenBoxText : devlink::ReadFailedBoxText});
        QCOMPARE(allCells(p), shown);
        // No redraw happened, so the selection stays on row 2.
        QCOMPARE(p.list(list)->selectedRow(), 2);
        QCOMPARE(p.page->GlbDisplaying, 0);
    }

    // A stray report at the write's opening: the unit's block read before it came
    // out of step, so nothing is written and what was merged from it goes back, in
    // the image and the lists. A write that fails after a read in step keeps the
    // unit's groups it brought, as a write that went through does.
    void failedWriteAfterTheMerge_data() {
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("box");
        for (int g = 0; g < 3; ++g) {
            QTest::addRow("group %d, stray report at the write's opening", g)
                << g << "stray" << devlink::NothingWrittenOutOfStepBoxText;
            QTest::addRow("group %d, unit gone before the write", g)
                << g << "gone" << devlink::NothingWrittenBoxText;
        }
    }
    void failedWriteAfterTheMerge() {
        QFETCH(int, group);
        QFETCH(QString, fault);
        QFETCH(QString, box);
        p.unit->fillPattern(5);
        const GlobalBlock unitBefore = p.unit->image().DataGlb;
        const QString list = groupList(group);
        Page::clickRow(p.list(list), 2);
        const GlobalBlock before = DataGlb;
        const QStringList shown = allCells(p);
        // The merge read is three reports (hold, read, release); the write follows.
        const int first = p.unit->reportCount();
        if (fault == "stray") p.unit->delayReplyReads(first + 2, 3); // the release's reply, past its listen
        if (fault == "gone") p.unit->disconnectAfter(first + 3);
        p.menuPick(p.list(list), 2, writeItem(group));
        QCOMPARE(p.status(), devlink::WritingFailedText);
        QCOMPARE(p.script->messages(), QStringList{box});
        // Exactly three reports go out in both cases, so the write itself is never sent and the
        // unit's block stays as it was.
        QCOMPARE(int(p.unit->reportCount()), first + 3);
        QVERIFY(p.unit->image().DataGlb == unitBefore);
        // Stray report: the image returns to the block from before the merge. Unit gone: the image
        // keeps the unit's bytes. In both cases the group being written keeps the image's own
        // bytes.
        GlobalBlock kept = fault == "stray" ? before : unitBefore;
        for (int b = 16 * group; b < 16 * group + 16; ++b)
            kept[std::size_t(b)] = before[std::size_t(b)];
        QVERIFY(DataGlb == kept);
        // Only the out-of-step case must restore every cell; in the other case the lists show the
        // unit's merged groups.
        if (fault == "stray") QCOMPARE(allCells(p), shown);
        // The lists show what the image holds.
        const QStringList now = allCells(p);
        // Either way, a fresh display must match what the lists already show.
        p.page->DisplayInitial();
        QCOMPARE(allCells(p), now);
        QCOMPARE(p.page->GlbDisplaying, 0);
    }

    void groupOutsideTheThree() {
        p.unit->fillPattern(3);
        const GlobalBlock before = DataGlb;
        // Group numbers outside 0 to 2 select no bytes: the read reports completion and changes
        // nothing.
        p.page->ActReadGlb(3);
        QCOMPARE(p.status(), "Reading completed.");
        QVERIFY(DataGlb == before);
        QCOMPARE(p.page->GlbDisplaying, 0);
        // A write of group -1 likewise reports completion while neither the image nor the unit's
        // block changes.
        p.page->ActWriteGlb(-1);
        QVERIFY(DataGlb == before);
        QVERIFY(p.unit->image().DataGlb == before);
        QCOMPARE(p.status(), "Writing completed.");
    }
};

// QTEST_MAIN builds the application object and runs every private slot, with init and cleanup
// around each and each _data slot feeding its test.
QTEST_MAIN(TestGlobalPage)
#include "tst_globalpage.moc"
