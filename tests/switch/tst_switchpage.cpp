// The SWITCH page driven as a user drives it: ovals and title fields pressed, titles
// typed, pages stepped, context-menu items picked by their text, the copy dialog
// answered, the simulated unit read and written.
#include "SwitchFixture.h"
#include "link/LinkHost.h"
#include "pages/PageHost.h"

#include "model/Defaults.h"
#include "model/Helpers.h"
#include "model/Layout.h"
#include "support/PutOff.h"
#include "ui/Form.h"
#include "ui/Text.h"

#include <random>

using namespace Module1;
using swtest::Page;
using ui::qs;

namespace {

// The text that a freshly built page's pop-ups and its third MIDI label show before their first
// display, as freshPage expects.
const QString NullText = QStringLiteral("Null");

// Reads exactly TitleBytes bytes from p without stopping at a zero, so padding spaces and any raw
// bytes appear in the comparison. The caller must point at TitleBytes readable bytes.
QString bytesText(const std::uint8_t* p) {
    return qs(std::string_view(reinterpret_cast<const char*>(p), TitleBytes));
}
// The row indexes DataSw, and the title starts SwRec::Title bytes into the record. For example,
// row 12 is switch 3 of page 2.
QString switchTitleBytes(int row) {
    return bytesText(DataSw[std::size_t(row)].data() + SwRec::Title);
}
// PgTtlRec::title(page) gives the title's offset in the page title block. readSwitch treats page
// index 2 as bytes 32 to 47.
QString pageTitleBytes(int page) {
    return bytesText(DataPgTtl.data() + PgTtlRec::title(page));
}

// Every byte of the switch records and page titles random, out-of-range values included.
void scramble(unsigned seed) {
    // A fixed seed gives the same byte sequence on every run, so a failing random case can be
    // repeated. Each generator output is cut to its low byte.
    std::mt19937 gen(seed);
    for (auto& row : DataSw)
        for (auto& b : row)
            b = std::uint8_t(gen());
    for (auto& b : DataPgTtl)
        b = std::uint8_t(gen());
}

// The reports the unit received, commands in hex ("F2 0E 03 00 0E F7"), data reports as "data".
QStringList reports(const sim::SimDevice& unit) {
    // Walks every payload the simulated unit received, in order, and renders each one as one
    // string.
    QStringList out;
    for (std::size_t n = 0; n < unit.received().size(); ++n) {
        const auto bytes = unit.payload(n);
        // A payload counts as a command only if it has at most six bytes and its first byte is F1
        // to F4. For example, "F2 0E 03 00 0E F7" has six bytes and starts with F2. Anything
        // longer or differently led becomes "data", whatever it holds.
        const bool command = bytes.size() <= 6 && bytes.front() >= 0xF1 && bytes.front() <= 0xF4;
        if (!command) {
            out << QStringLiteral("data");
            continue;
        }
        QStringList hex;
        for (auto b : bytes)
            hex << QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
        out << hex.join(' ');
    }
    return out;
}

// The expected command strings, written exactly as reports() renders them.
const QString Hold = QStringLiteral("F1 0A F7");
const QString Release = QStringLiteral("F1 0B F7");
const QString Reset = QStringLiteral("F1 7F F7");
const QString ReadNext = QStringLiteral("F2 06 F7");
const QString Data = QStringLiteral("data");
// The area is padded in decimal and the entry in hex. For example, readRequest(3, 24) gives "F2 0E
// 03 00 18 F7", because 24 is 0x18.
QString readRequest(int area, int entry) {
    return QStringLiteral("F2 0E %1 00 %2 F7")
        .arg(area, 2, 10, QLatin1Char('0'))
        .arg(entry, 2, 16, QLatin1Char('0'))
        .toUpper();
}
// Same layout as readRequest with an F3 lead. For example, writeHeader(3, 1) gives "F3 0E 03 00 01
// F7".
QString writeHeader(int area, int entry) {
    return QStringLiteral("F3 0E %1 00 %2 F7")
        .arg(area, 2, 10, QLatin1Char('0'))
        .arg(entry, 2, 16, QLatin1Char('0'))
        .toUpper();
}
// The page title block's reports: a read or a write of area 4.
QStringList pageTitleRead() {
    // The unit's side of a page title read: one request answered over three further ReadNext
    // reports, bracketed by Hold and Release. A write also opens with this sequence, as
    // writeSwitch expects.
    return {Hold, readRequest(4, 0), ReadNext, ReadNext, ReadNext, Release};
}

// A page title block of sixteen titles "<prefix><n>".
void writeTitles(std::array<std::uint8_t, PgTtlRec::Bytes>& block, const std::string& prefix) {
    // Numbers the titles from 1, so page index 2 gets "<prefix>3". readSwitch relies on this when
    // it expects "Unit.3". Each title goes through storeTitle into its TitleBytes slice of the
    // block.
    for (int page = 0; page < PgTtlRec::Count; ++page)
        storeTitle(std::span<std::uint8_t, TitleBytes>(block.data() + PgTtlRec::title(page), TitleBytes),
                   prefix + std::to_string(page + 1));
}

} // namespace

// QtTest runs init before each private slot and cleanup after it, so each test works on its own
// Page p. The tests still read and write the shared globals DataSw, DataPgTtl, TtlSw, TtlPg, Image
// and the Copy* values directly.
class TestSwitchPage : public QObject {
    Q_OBJECT

    Page p;

  private slots:
    // Opens the switch page afresh for the coming test.
    void init() { p = Page::open(); }
    void cleanup() { p.close(); }

    // ---- display and selection ---------------------------------------------

    void startUp() {
        // The startup state: switch 1 of page 1 is selected and its oval alone is lit 0x0080FF.
        // The tables carry "  Audio.n" and "  MIDI.n" row labels in column 0, and the copy timer
        // is idle.
        QCOMPARE(p.main->Pnl_Main()->value(), 3);
        QCOMPARE(p.label("Lbl_SwPgTtl")->text(), QStringLiteral("PAGE 1"));
        QCOMPARE(p.pageTitle()->text(), QStringLiteral("Page.1"));
        // The factory titles of page 1's nine switches, in field order.
        const QStringList titles{"Preset1", "Preset2", "Preset3",  "Preset4", "PG+/Store",
                                 "Bank-",   "Bank+",   "Untitled", "Untitled"};
        for (int k = 0; k < 9; ++k) {
            QCOMPARE(p.titleField(k)->text(), titles[k]);
            QCOMPARE(apptest::rgb(p.oval(k)->fillColor()), k == 0 ? 0x0080FFu : 0x000000u);
        }
        for (int r = 0; r < 8; ++r) {
            QCOMPARE(p.audio()->cell(r, 0), QStringLiteral("  Audio.%1").arg(r + 1));
            QCOMPARE(p.midi()->cell(r, 0), QStringLiteral("  MIDI.%1").arg(r + 1));
        }
        // With switch 1 of page 1 selected, AddSw is record row 0, on the press half (NorHld 0).
        QCOMPARE(p.page->AddSw, 0);
        QCOMPARE(p.page->NorHld, 0);
        QCOMPARE(p.page->TypeSw, 1);
        QCOMPARE(p.page->SwDisplaying, 0);
        QCOMPARE(p.popup("Dcb_SwProp1")->selectedText(), QStringLiteral("Normal"));
        QCOMPARE(p.popup("Dcb_SwProp2")->selectedText(), QStringLiteral("Preset"));
        QVERIFY(!p.page->controls().Tmr_CopySw->isActive());
    }

    // Before its first display the page's pop-ups offer "Null" alone, and building it
    // stored nothing.
    void freshPage() {
        // Delivers any put-off work before the snapshot, so Image is compared only after
        // everything pending has landed. QVERIFY2 fails with StillPosting if delivery does not
        // finish.
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        const DataImage before = Image;
        // A second Ctn_Sw built on the same main form, checked before any display of its own.
        Ctn_Sw fresh(*p.main);
        for (auto* menu : fresh.controls().Dcb_SwProp) {
            QCOMPARE(menu->rowCount(), 1);
            QCOMPARE(menu->selectedText(), NullText);
        }
        for (auto* menu : fresh.controls().Dcb_SwAud)
            QCOMPARE(menu->selectedText(), NullText);
        for (auto* menu : fresh.controls().Dcb_SwMidi)
            QCOMPARE(menu->selectedText(), NullText);
        QCOMPARE(fresh.controls().Lbl_SwAud[0]->text(), QStringLiteral("Assign"));
        QCOMPARE(fresh.controls().Lbl_SwMidi[2]->text(), NullText);
        QCOMPARE(fresh.controls().Lbl_SwPgTtl->text(), QStringLiteral("PAGE1"));
        QCOMPARE(fresh.controls().Lbx_SwAud->rowCount(), 0);
        // Delivers again so that anything the construction posted reaches Image before the
        // comparison.
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        QVERIFY(Image == before);
    }

    // The Tab key reaches nothing on the page: fields and lists take the focus by a
    // click (or from the page), the rest never.
    void noTabStops() {
        // Visits every name the form knows. Names that find<QWidget> does not resolve are skipped,
        // and the failure message carries the offending name.
        for (const QString& name : p.page->form().names())
            if (auto* w = p.page->form().find<QWidget>(name))
                QVERIFY2(!(w->focusPolicy() & Qt::TabFocus), qPrintable(name));
    }

    // steps is the number of "+" presses, k is the control index 0 to 8, and row is the expected
    // AddSw. Ten times the page index plus k gives the row: for "oval 9 of page 8", 7*10+8 = 78.
    void pressSelectsTheSwitch_data() {
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("k");
        QTest::addColumn<bool>("byTitle");
        QTest::addColumn<int>("row");
        QTest::newRow("oval 9 of page 8") << 7 << 8 << false << 78;
        QTest::newRow("title 3 of page 2") << 1 << 2 << true << 12;
        QTest::newRow("oval 5 of page 2") << 1 << 4 << false << 14;
        QTest::newRow("title 1 of page 1") << 0 << 0 << true << 0;
    }
    void pressSelectsTheSwitch() {
        QFETCH(int, steps);
        QFETCH(int, k);
        QFETCH(bool, byTitle);
        QFETCH(int, row);
        for (int i = 0; i < steps; ++i)
            p.stepUp();
        if (byTitle)
            p.pressTitle(k);
        else
            p.pressOval(k);
        // A press by oval or by title has the same effect: PressSw and AddSw take the switch, the
        // focus goes to its title field, and only its oval is lit.
        QCOMPARE(p.page->PressSw, k);
        QCOMPARE(p.page->AddSw, row);
        QCOMPARE(p.main->focusWidget(), p.titleField(k));
        for (int j = 0; j < 9; ++j)
            QCOMPARE(apptest::rgb(p.oval(j)->fillColor()), j == k ? 0x0080FFu : 0x000000u);
    }

    // The press reloads the switch, back on its press half and first rows.
    void pressReturnsToThePressHalf() {
        // Row 14 is switch 5 of page 2 (1*10+4). Bytes 0 and 56 are set to SwIa before the switch
        // is shown.
        DataSw[14][0] = SwIa;
        DataSw[14][56] = SwIa;
        p.stepUp();
        p.pressOval(4);
        // Row 1 of Dcb_SwProp1 is the Hold half, so NorHld becomes 1. stepsAtTheEndsDoNothing
        // reads the same row back as "Hold".
        p.pick("Dcb_SwProp1", 1);
        QCOMPARE(p.page->NorHld, 1);
        p.audio()->selectRow(3);
        QCOMPARE(p.page->RowAud, 3);
        // Pressing the same oval again reloads the switch, undoing the half choice and both list
        // rows.
        p.pressOval(4);
        QCOMPARE(p.page->NorHld, 0);
        QCOMPARE(p.page->RowAud, 0);
        QCOMPARE(p.page->RowMidi, 0);
        QCOMPARE(p.popup("Dcb_SwProp1")->selectedText(), QStringLiteral("Normal"));
    }

    // Selecting every switch of every page and stepping through the pages writes
    // nothing, whatever the records hold.
    void browsingChangesNoByte_data() {
        // Seed 0 keeps the factory records. Any other seed scrambles them first.
        QTest::addColumn<unsigned>("seed");
        QTest::newRow("factory") << 0u;
        QTest::newRow("random 1") << 1u;
        QTest::newRow("random 2") << 2u;
    }
    void browsingChangesNoByte() {
        QFETCH(unsigned, seed);
        if (seed != 0) {
            scramble(seed);
            // Reloads the display so the page works from the scrambled bytes rather than the
            // values it had already loaded.
            p.main->DisplayLoad();
        }
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        const DataImage before = Image;
        // The eighth "+" comes on page 8, the last, and does nothing, so the eight "-" presses
        // after it end on page 1 and NrPgOnSw is 0.
        for (int page = 0; page < 8; ++page) {
            for (int k = 0; k < 9; ++k) {
                p.pressOval(k);
                p.pressTitle(k);
            }
            p.stepUp();
        }
        for (int page = 0; page < 8; ++page)
            p.stepDown();
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        QVERIFY(Image == before);
        QCOMPARE(p.page->NrPgOnSw, 0);
    }

    // Each control's name is paired with the hint its Enter event must show. An empty hint means
    // the control shows none.
    void hints_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        QTest::newRow("oval") << "Ovl_SwSw04"
                              << "Click to selelct a switch.";
        QTest::newRow("title") << "Txf_SwSw09"
                               << "Enter the title of this switch. Up to 16 characters.";
        QTest::newRow("page title") << "TxF_SwPgTtl"
                                    << "Enter the title of the current page. Up to 16 characters.";
        QTest::newRow("-") << "Btn_SwPgDw"
                           << "Click to decrease page number.";
        QTest::newRow("+") << "Btn_SwPgUp"
                           << "Click to increase page number.";
        QTest::newRow("MIDI list") << "Lbx_SwMidi"
                                   << "Click to set MIDI for this switch.";
        QTest::newRow("audio list has none") << "Lbx_SwAud"
                                             << "";
    }
    void hints() {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        auto* w = p.find<QWidget>(control);
        // Clears the help label first, so what p.help() reads afterwards can only come from the
        // Enter event.
        p.main->Lbl_Help()->setText(QString());
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(w, &enter);
        QCOMPARE(p.help(), hint);
        // Fills the help label before Leave. Controls with a hint must clear it on leaving, while
        // the audio list, which has no hint, must leave "something" in place.
        p.main->Lbl_Help()->setText(QStringLiteral("something"));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(w, &leave);
        QCOMPARE(p.help(), hint.isEmpty() ? QStringLiteral("something") : QString());
    }

    // ---- titles and page stepping ------------------------------------------

    void switchTitle_data() {
        // typed goes into the field, stored is the sixteen-byte record title padded with spaces,
        // and cached is the TtlSw entry with outer spaces trimmed. Characters 123 to 126 and
        // non-ASCII characters are stored as '*', while the field keeps what was typed.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("cached");
        QTest::newRow("four characters") << "Lead"
                                         << "Lead            "
                                         << "Lead";
        QTest::newRow("codes 123 to 126") << "{|}~"
                                          << "****            "
                                          << "****";
        QTest::newRow("accent") << QString::fromUtf8("\xC3\xA9t\xC3\xA9") << "*t*             "
                                << "*t*";
        QTest::newRow("spaces kept, cache trimmed") << " a b "
                                                    << " a b            "
                                                    << "a b";
        QTest::newRow("sixteen") << "0123456789ABCDEF"
                                 << "0123456789ABCDEF"
                                 << "0123456789ABCDEF";
    }
    void switchTitle() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, cached);
        // On page 2, field 3 maps to record row 1*10+2 = 12 and to TtlSw[1][2]. Pressing oval 7
        // beforehand moves AddSw to 16, and the typing must leave that selection alone.
        p.stepUp();
        // Field 3 retitles switch 3 of the shown page, whichever switch is selected.
        p.pressOval(6);
        auto* field = p.titleField(2);
        field->setFocus();
        field->selectAll();
        Page::type(field, typed);
        QCOMPARE(switchTitleBytes(12), stored);
        QCOMPARE(qs(TtlSw[1][2]), cached);
        QCOMPARE(field->text(), typed);
        QCOMPARE(p.page->AddSw, 16);
        // An emptied field stores sixteen spaces.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(switchTitleBytes(12), QString(16, ' '));
        QCOMPARE(qs(TtlSw[1][2]), QString());
    }

    // Seventeen characters are typed, and the seventeenth ('G') must be refused by all three
    // fields. They take focus by click only.
    void titleFieldsTakeSixteenAtMost() {
        for (auto* field :
             std::initializer_list<QLineEdit*>{p.titleField(0), p.titleField(8), p.pageTitle()}) {
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field, "0123456789ABCDEFG");
            QCOMPARE(field->text(), QStringLiteral("0123456789ABCDEF"));
            QCOMPARE(field->focusPolicy(), Qt::ClickFocus);
        }
    }

    // Page index 2 is page 3, whose title is typed while switch 4 is selected. "~" is stored as
    // '*'.
    void pageTitle() {
        p.stepUp();
        p.stepUp();
        p.pressOval(3);
        auto* field = p.pageTitle();
        field->setFocus();
        field->selectAll();
        Page::type(field, "Drive~");
        QCOMPARE(pageTitleBytes(2), QStringLiteral("Drive*          "));
        QCOMPARE(qs(TtlPg[2]), QStringLiteral("Drive*"));
        // The other pages keep their factory titles: "Page.n" for the first nine and "Page.@" for
        // page index 15.
        for (int page : {0, 1, 3, 15})
            QCOMPARE(qs(TtlPg[std::size_t(page)]),
                     page < 9 ? QStringLiteral("Page.%1").arg(page + 1) : QStringLiteral("Page.@"));
    }

    // The preset page shows the same switch page: a title edit reaches its labels.
    void titleReachesThePresetPage() {
        // Both pages start on page 1. HOLD is ticked first so the test can see a title edit untick
        // it.
        auto* presetLabel = p.find<ui::Label>("Lbl_PstSw02");
        auto* presetPage = p.find<ui::Label>("Lbl_PstPgTtl");
        auto* hold = p.find<ui::CheckBox>("Cbx_PstHldSw");
        hold->setChecked(true);
        p.titleField(1)->setFocus();
        p.titleField(1)->selectAll();
        Page::type(p.titleField(1), "Solo");
        QCOMPARE(presetLabel->text(), QStringLiteral("Solo"));
        QVERIFY(!hold->isChecked());
        p.pageTitle()->setFocus();
        p.pageTitle()->selectAll();
        Page::type(p.pageTitle(), "Live");
        QCOMPARE(presetPage->text(), QStringLiteral("Live"));
        // On another switch page the preset page is left alone.
        p.stepUp();
        hold->setChecked(true);
        p.titleField(1)->setFocus();
        Page::type(p.titleField(1), "X");
        QVERIFY(hold->isChecked());
        QCOMPARE(presetLabel->text(), QStringLiteral("Solo"));
    }

    void stepping() {
        // Byte 56 of row 4 is set so that the Hold half picked below has a type to show. Stepping
        // must then drop the half choice.
        DataSw[4][56] = SwIa;
        p.pressOval(4);
        p.pick("Dcb_SwProp1", 1);
        p.stepUp();
        QCOMPARE(p.label("Lbl_SwPgTtl")->text(), QStringLiteral("PAGE 2"));
        // Page 2 opens on its first switch: PressSw 0 and AddSw 10 (1*10+0), back on the press
        // half. Its factory title is "Loop.1" and its type is IA.
        QCOMPARE(p.page->NrPgOnSw, 1);
        QCOMPARE(p.page->PressSw, 0);
        QCOMPARE(p.page->AddSw, 10);
        QCOMPARE(p.page->NorHld, 0);
        QCOMPARE(p.titleField(0)->text(), QStringLiteral("Loop.1"));
        QCOMPARE(p.pageTitle()->text(), QStringLiteral("Page.2"));
        QCOMPARE(p.main->focusWidget(), p.titleField(0));
        QCOMPARE(p.popup("Dcb_SwProp2")->selectedText(), QStringLiteral("IA"));
        QCOMPARE(p.audio()->cell(0, 1), QStringLiteral("Loop.1"));
    }

    // The page is stepped past each end: "-" on page 1 and "+" on page 8.
    void stepsAtTheEndsDoNothing_data() {
        QTest::addColumn<bool>("up");
        QTest::newRow("- on page 1") << false;
        QTest::newRow("+ on page 8") << true;
    }
    void stepsAtTheEndsDoNothing() {
        QFETCH(bool, up);
        if (up)
            for (int i = 0; i < 7; ++i)
                p.stepUp();
        // The third switch of whichever page is shown, for example row 73 on page 8 or row 3 on
        // page 1. SwPreset in byte 56 is what makes the Hold half display as chosen.
        DataSw[std::size_t(p.page->NrPgOnSw * 10 + 3)][56] = SwPreset;
        p.pressOval(3);
        p.pick("Dcb_SwProp1", 1);
        p.pageTitle()->setFocus();
        // Snapshots the page state, the focus and the image, so that the step at the end can be
        // shown to change none of them.
        const auto state = std::make_tuple(p.page->NrPgOnSw, p.page->PressSw, p.page->AddSw, p.page->NorHld,
                                           p.page->TypeSw, p.label("Lbl_SwPgTtl")->text());
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        const DataImage before = Image;
        if (up)
            p.stepUp();
        else
            p.stepDown();
        QCOMPARE(std::make_tuple(p.page->NrPgOnSw, p.page->PressSw, p.page->AddSw, p.page->NorHld,
                                 p.page->TypeSw, p.label("Lbl_SwPgTtl")->text()),
                 state);
        QCOMPARE(p.main->focusWidget(), static_cast<QWidget*>(p.pageTitle()));
        QCOMPARE(p.popup("Dcb_SwProp1")->selectedText(), QStringLiteral("Hold"));
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        QVERIFY(Image == before);
    }

    // ---- context menu, device read and write -------------------------------

    void menuItems_data() {
        // state is compared with ConnectDevice after the probe. Only normal mode adds the read and
        // write items to the two local ones.
        QTest::addColumn<qint64>("state");
        QTest::addColumn<QStringList>("items");
        const QStringList local{"Set to Default", "Copy to"};
        QTest::newRow("not connected") << qint64(devlink::NotConnected) << local;
        QTest::newRow("update mode") << qint64(devlink::UpdateMode) << local;
        QTest::newRow("normal mode") << qint64(devlink::NormalMode)
                                     << QStringList{"Read from ZQK-35M", "Write to ZQK-35M", "Set to Default",
                                                    "Copy to"};
    }
    void menuItems() {
        QFETCH(qint64, state);
        QFETCH(QStringList, items);
        // The unit is plugged in for every state except NotConnected, and it is in update mode
        // only for UpdateMode.
        p.unit->setPlugged(state != devlink::NotConnected);
        p.unit->setUpdateMode(state == devlink::UpdateMode);
        p.probe();
        QCOMPARE(ConnectDevice, state);
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        const DataImage before = Image;
        // The right-click selects the oval's switch before an item acts.
        QCOMPARE(p.menuPick(6, QString()), items);
        QCOMPARE(p.page->PressSw, 6);
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        QVERIFY(Image == before);
    }

    void readSwitch() {
        auto& unitImage = p.unit->image();
        // Bytes 0 to 111 get (b*5) mod 120, so b = 30 gives 30. Bytes 112 to 127 get 'A' + b mod
        // 16, running 'A' to 'P', which the title checks below expect as the switch title.
        for (int b = 0; b < 128; ++b)
            unitImage.DataSw[24][std::size_t(b)] = std::uint8_t(b < 112 ? (b * 5) % 120 : 'A' + b % 16);
        // Byte 0 is set to SwIa, which TypeSw and Dcb_SwProp2 must show after the read.
        unitImage.DataSw[24][0] = SwIa;
        writeTitles(unitImage.DataPgTtl, "Unit.");
        // Local titles and records are kept so the test can prove the read replaces only row 24
        // and page 3's title.
        const auto titlesBefore = DataPgTtl;
        const auto otherRows = DataSw;
        p.stepUp();
        p.stepUp();
        // On page 3, oval 5 is record row 2*10+4 = 24.
        p.menuPick(4, QStringLiteral("Read from ZQK-35M"));
        p.holdProbe();

        QVERIFY(DataSw[24] == unitImage.DataSw[24]);
        for (int r = 0; r < 90; ++r)
            if (r != 24) QVERIFY(DataSw[std::size_t(r)] == otherRows[std::size_t(r)]);
        // Of the unit's page titles only page 3's is taken.
        for (int b = 0; b < 256; ++b)
            QCOMPARE(DataPgTtl[std::size_t(b)],
                     b >= 32 && b < 48 ? unitImage.DataPgTtl[std::size_t(b)] : titlesBefore[std::size_t(b)]);
        QCOMPARE(p.pageTitle()->text(), QStringLiteral("Unit.3"));
        QCOMPARE(p.titleField(4)->text(), QStringLiteral("ABCDEFGHIJKLMNOP"));
        QCOMPARE(qs(TtlSw[2][4]), QStringLiteral("ABCDEFGHIJKLMNOP"));
        QCOMPARE(p.status(), QStringLiteral("Reading completed."));
        QCOMPARE(p.page->TypeSw, qint64(SwIa));
        QCOMPARE(p.popup("Dcb_SwProp2")->selectedText(), QStringLiteral("IA"));
        QCOMPARE(p.page->SwDisplaying, 0);
        QCOMPARE(p.main->focusWidget(), p.titleField(4));
        // The switch read needs one ReadNext after readRequest(3, 24) ("F2 0E 03 00 18 F7"). The
        // page title read then follows with its three.
        QCOMPARE(reports(*p.unit),
                 QStringList({Hold, readRequest(3, 24), ReadNext, Release}) + pageTitleRead());
    }

    void failedReads_data() {
        // Counted from the first report the menu sends: index 2 is the switch read's ReadNext.
        // Index 8 is the third ReadNext of the title read, its fourth part, because 0 to 3 are the
        // switch read and 4 and 5 are Hold and the title request.
        QTest::addColumn<int>("dropped"); // report (from the menu's first) left unanswered
        QTest::addColumn<bool>("titlesAsked");
        QTest::newRow("switch part 2 missing") << 2 << false;
        QTest::newRow("page titles part 4 missing") << 8 << true;
    }
    void failedReads() {
        QFETCH(int, dropped);
        QFETCH(bool, titlesAsked);
        auto& unitImage = p.unit->image();
        unitImage.DataSw[3][0] = SwTapTempo;
        writeTitles(unitImage.DataPgTtl, "Unit.");
        // Left by an earlier read of the global block: must not reach the titles.
        BufferData.fill(0x55);
        // An unsaved edit of the switch that a half-done read must not take away.
        DataSw[3][100] = 0x77;
        // The snapshot includes the unsaved edit, so an equal Image afterwards proves the edit
        // survived.
        const auto imageBefore = Image;
        p.unit->dropReply(p.unit->reportCount() + dropped);
        p.menuPick(3, QStringLiteral("Read from ZQK-35M"));
        p.holdProbe();
        // The switch record and the page titles land together or not at all.
        QVERIFY(Image == imageBefore);
        QCOMPARE(p.status(), QStringLiteral("Reading failed."));
        QCOMPARE(p.script->messages(), QStringList{devlink::ReadFailedBoxText});
        QCOMPARE(p.popup("Dcb_SwProp2")->selectedText(), QStringLiteral("Preset"));
        QCOMPARE(p.pageTitle()->text(), QStringLiteral("Page.1"));
        // A failed switch read asks for no page titles.
        QCOMPARE(reports(*p.unit).contains(readRequest(4, 0)), titlesAsked);
        QCOMPARE(p.page->SwDisplaying, 0);
    }

    // The write first reads the unit's page titles, keeps page 1's own title, takes the other
    // fifteen from the unit, and then writes the switch record and the merged block.
    void writeSwitch() {
        auto& unitImage = p.unit->image();
        writeTitles(unitImage.DataPgTtl, "Unit.");
        const auto unitTitles = unitImage.DataPgTtl;
        p.pageTitle()->setFocus();
        p.pageTitle()->selectAll();
        Page::type(p.pageTitle(), "Mine");
        // The bytes of page 1's typed title "Mine", which the merge must keep.
        const auto ownTitle = pageTitleBytes(0);
        p.pressOval(1);
        const auto record = DataSw[1];
        p.menuPick(1, QStringLiteral("Write to ZQK-35M"));
        p.holdProbe();

        QVERIFY(unitImage.DataSw[1] == record);
        QVERIFY(DataSw[1] == record);
        QVERIFY(unitImage.DataPgTtl == DataPgTtl);
        QCOMPARE(pageTitleBytes(0), ownTitle);
        for (int b = 16; b < 256; ++b)
            QCOMPARE(DataPgTtl[std::size_t(b)], unitTitles[std::size_t(b)]);
        QCOMPARE(p.status(), QStringLiteral("Writing completed."));
        // The switch record first, without release and reset; then the page titles with both.
        const QStringList switchWrite{Hold, writeHeader(3, 1), Data, Data};
        const QStringList titleWrite{Hold, writeHeader(4, 0), Data, Data, Data, Data, Release, Reset};
        QCOMPARE(reports(*p.unit), pageTitleRead() + switchWrite + titleWrite);
        // The caches and the screen show what the image now holds.
        QCOMPARE(qs(TtlPg[0]), QStringLiteral("Mine"));
        QCOMPARE(qs(TtlPg[5]), QStringLiteral("Unit.6"));
        QCOMPARE(p.find<ui::Label>("Lbl_PstPgTtl")->text(), QStringLiteral("Mine"));
        // Page 2's title now comes from the unit: "Unit.2".
        p.stepUp();
        QCOMPARE(p.pageTitle()->text(), QStringLiteral("Unit.2"));
    }

    // dropped counts from the menu's first report. merged tells whether the unit's titles reached
    // DataPgTtl, and sent is the expected report list.
    void failedWrites_data() {
        QTest::addColumn<int>("dropped");
        QTest::addColumn<bool>("merged");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QString>("box");
        // With dropped 3, the second ReadNext of the title read goes unanswered. Release follows,
        // and no write starts.
        QTest::newRow("page titles not read")
            << 3 << false << QStringList{Hold, readRequest(4, 0), ReadNext, ReadNext, Release}
            << devlink::NothingWrittenBoxText;
        // Every data report of the switch goes out once its header has: the unit
        // counts them as the record's parts whatever they hold.
        QTest::newRow("switch write unanswered")
            << 8 << true << pageTitleRead() + QStringList{Hold, writeHeader(3, 0), Data, Data, Release, Reset}
            << devlink::WriteFailedBoxText;
    }
    void failedWrites() {
        QFETCH(int, dropped);
        QFETCH(bool, merged);
        QFETCH(QStringList, sent);
        QFETCH(QString, box);
        auto& unitImage = p.unit->image();
        writeTitles(unitImage.DataPgTtl, "Unit.");
        BufferData.fill(0x55);
        const auto unitBefore = unitImage;
        const auto titlesBefore = DataPgTtl;
        p.unit->dropReply(p.unit->reportCount() + dropped);
        p.menuPick(0, QStringLiteral("Write to ZQK-35M"));
        p.holdProbe();
        QCOMPARE(reports(*p.unit), sent);
        QCOMPARE(p.status(), QStringLiteral("Writing failed."));
        // The unit's page titles stay untouched in both rows.
        QVERIFY(unitImage.DataPgTtl == unitBefore.DataPgTtl);
        QCOMPARE(DataPgTtl == titlesBefore, !merged);
        QCOMPARE(qs(TtlPg[4]), merged ? QStringLiteral("Unit.5") : QStringLiteral("Page.5"));
        QCOMPARE(p.script->messages(), QStringList{box});
    }

    // The unit took the switch record; only the page-title write that ends the
    // exchange failed, and the box says just that.
    void titleWriteFails_data() {
        QTest::addColumn<int>("lastReport"); // the unit is gone once it has this report
        QTest::addColumn<int>("dropped");    // or: no reply to this report
        QTest::addColumn<QStringList>("titleReports");
        // With lastReport 11, the unit holds eleven reports: the six of the title read, the four
        // of the switch write, and the Hold that opens the title write.
        QTest::newRow("unit gone at the page titles") << 11 << -1 << QStringList{Hold};
        // With dropped 12, the first data report of the title write goes unanswered. The rest,
        // then Release and Reset, still go out.
        QTest::newRow("page titles unanswered")
            << -1 << 12 << QStringList{Hold, writeHeader(4, 0), Data, Data, Data, Data, Release, Reset};
    }
    void titleWriteFails() {
        QFETCH(int, lastReport);
        QFETCH(int, dropped);
        QFETCH(QStringList, titleReports);
        auto& unitImage = p.unit->image();
        writeTitles(unitImage.DataPgTtl, "Unit.");
        // The LED change makes the record differ from the unit's, so the unit's copy can only
        // match if the write reached it.
        DataSw[0][SwRec::Normal + SwHalf::Led] = LedRed;
        const auto record = DataSw[0];
        if (lastReport >= 0) p.unit->disconnectAfter(p.unit->reportCount() + lastReport);
        if (dropped >= 0) p.unit->dropReply(p.unit->reportCount() + dropped);
        p.menuPick(0, QStringLiteral("Write to ZQK-35M"));
        p.holdProbe();
        const QStringList switchWrite{Hold, writeHeader(3, 0), Data, Data};
        QCOMPARE(reports(*p.unit), pageTitleRead() + switchWrite + titleReports);
        QVERIFY(unitImage.DataSw[0] == record);
        QCOMPARE(p.status(), QStringLiteral("Writing failed."));
        QCOMPARE(p.script->messages(), QStringList{devlink::SwitchTitlesNotWrittenBoxText});
        // The box must be shown with the warning style.
        QCOMPARE(p.script->shown().back().style, int(ui::MsgWarning));
    }

    // A stray report at the switch write's opening: the page titles read before it
    // came out of step, so nothing is written and the titles it merged go back, in
    // the image and on the preset page.
    void strayAtTheWriteKeepsTheTitles() {
        // The switch page's titles are merged with the unit's and then put back, both in the image
        // and on the preset page.
        auto& unitImage = p.unit->image();
        writeTitles(unitImage.DataPgTtl, "Unit.");
        const auto unitBefore = unitImage;
        DataSw[0][SwRec::Normal + SwHalf::Led] = LedRed;
        // The preset page moves to page 2, whose factory title "Page.2" must still show
        // afterwards.
        p.find<QAbstractButton>("Btn_PstPgUp")->click(); // the preset page on page 2
        const auto titles = DataPgTtl;
        // The release's reply comes past its listen, at the switch write's opening.
        p.unit->delayReplyReads(p.unit->reportCount() + int(pageTitleRead().size()) - 1, 3);
        p.menuPick(0, QStringLiteral("Write to ZQK-35M"));
        p.holdProbe();
        QCOMPARE(reports(*p.unit), pageTitleRead());
        QVERIFY(unitImage == unitBefore);
        QCOMPARE(p.status(), QStringLiteral("Writing failed."));
        QCOMPARE(p.script->messages(), QStringList{devlink::NothingWrittenOutOfStepBoxText});
        QVERIFY(DataPgTtl == titles);
        QCOMPARE(qs(TtlPg[4]), QStringLiteral("Page.5"));
        QCOMPARE(p.find<ui::Label>("Lbl_PstPgTtl")->text(), QStringLiteral("Page.2"));
    }

    // The write shows the unit's page titles on the preset page, whichever switch
    // page that shows, and leaves its HOLD box as the user left it, written or not.
    void writeKeepsTheHoldBox_data() {
        // ticked is the HOLD box state set before the write, and presetPage is the number of "+"
        // presses on the preset page. fails drops the reply to report 8, the switch write's first
        // data report.
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<int>("presetPage");
        QTest::addColumn<bool>("fails");
        QTest::newRow("ticked, same page") << true << 0 << false;
        QTest::newRow("unticked, same page") << false << 0 << false;
        QTest::newRow("ticked, another page") << true << 1 << false;
        QTest::newRow("unticked, another page") << false << 1 << false;
        QTest::newRow("ticked, switch write unanswered") << true << 1 << true;
    }
    void writeKeepsTheHoldBox() {
        QFETCH(bool, ticked);
        QFETCH(int, presetPage);
        QFETCH(bool, fails);
        writeTitles(p.unit->image().DataPgTtl, "Unit.");
        for (int k = 0; k < presetPage; ++k)
            p.find<QAbstractButton>("Btn_PstPgUp")->click();
        auto* hold = p.find<ui::CheckBox>("Cbx_PstHldSw");
        // Clicks only when the box differs from the wanted state, so one click at most.
        if (hold->isChecked() != ticked) hold->click();
        if (fails) p.unit->dropReply(p.unit->reportCount() + 8);
        p.menuPick(0, QStringLiteral("Write to ZQK-35M"));
        p.holdProbe();
        QCOMPARE(hold->isChecked(), ticked);
        // The switch page's own title stays; the others are the unit's now.
        QCOMPARE(p.find<ui::Label>("Lbl_PstPgTtl")->text(),
                 presetPage == 0 ? QStringLiteral("Page.1") : QStringLiteral("Unit.2"));
        QCOMPARE(p.status(),
                 fails ? QStringLiteral("Writing failed.") : QStringLiteral("Writing completed."));
    }

    // ---- copy ----------------------------------------------------------------

    void copyToAnotherPage() {
        // Bytes 0 and 100 of row 1 are changed so the source differs from every factory row.
        DataSw[1][0] = SwIa;
        DataSw[1][100] = 77;
        const auto source = DataSw[1];
        const auto before = Image;
        p.pressOval(1);
        // The dialog's answer 26 counts nine switches a page: 26 = 2*9+8 is switch 9 of page 3,
        // which is record row 2*10+8 = 28 and TtlSw[2][8].
        p.copyTo(1, 26);
        QVERIFY(DataSw[28] == source);
        QCOMPARE(qs(TtlSw[2][8]), QStringLiteral("Preset2"));
        // The target lies on another page, so the shown fields keep page 1's cached titles.
        for (int k = 0; k < 9; ++k)
            QCOMPARE(p.titleField(k)->text(), qs(TtlSw[0][std::size_t(k)]));
        for (int r = 0; r < 90; ++r)
            if (r != 28) QVERIFY(DataSw[std::size_t(r)] == before.DataSw[std::size_t(r)]);
        QCOMPARE(p.status(), QStringLiteral("Copy completed"));
        QCOMPARE(ConnectDeviceOld, 3);
        QVERIFY(!p.page->controls().Tmr_CopySw->isActive());
        QCOMPARE(CopyDone, 0);
        QCOMPARE(p.page->PressSw, 1);
        // The preset page shows page 3 and its switch 9 now.
        p.stepUp();
        p.stepUp();
        QCOMPARE(p.titleField(8)->text(), QStringLiteral("Preset2"));
    }

    // Switch 3's title is typed before its oval is pressed, so the copy carries the edited title.
    void copyOnTheShownPage() {
        p.titleField(2)->setFocus();
        p.titleField(2)->selectAll();
        Page::type(p.titleField(2), "Typed");
        p.pressOval(2);
        // Answer 5 is switch 6 of page 1, record row 5. The field on the shown page must update at
        // once, while its neighbour keeps "Bank+".
        p.copyTo(2, 5);
        QVERIFY(DataSw[5] == DataSw[2]);
        QCOMPARE(p.titleField(5)->text(), QStringLiteral("Typed"));
        QCOMPARE(p.titleField(6)->text(), QStringLiteral("Bank+"));
        QCOMPARE(qs(TtlSw[0][5]), QStringLiteral("Typed"));
        // Onto itself: nothing changes, and it is still reported.
        const auto before = Image;
        // The status is cleared so that the message below can only come from the copy onto switch
        // 3 itself.
        p.main->Lbl_Status()->setText(QString());
        p.copyTo(2, 2);
        QVERIFY(Image == before);
        QCOMPARE(p.status(), QStringLiteral("Copy completed"));
    }

    // -1 and -2 are the two dialog outcomes that choose no target, as the row names say.
    void copyWithoutATarget_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("cancel") << -1;
        QTest::newRow("COPY with no row chosen") << -2;
    }
    void copyWithoutATarget() {
        QFETCH(int, answer);
        const auto before = Image;
        const auto cached = TtlSw;
        // The status is set to "before" so the test can show that an aborted copy reports nothing.
        p.main->Lbl_Status()->setText(QStringLiteral("before"));
        p.copyTo(3, answer);
        QVERIFY(Image == before);
        QVERIFY(TtlSw == cached);
        QCOMPARE(p.status(), QStringLiteral("before"));
        QVERIFY(!p.page->controls().Tmr_CopySw->isActive());
        QCOMPARE(CopyDone, 0);
    }

    // A verdict left for another page's copy timer is not the switch page's to take.
    void anotherPagesVerdictIsLeftAlone() {
        // Sets up a verdict for a preset copy and calls the switch page's timer action directly.
        const auto before = Image;
        CopyWhat = CopyKind::Preset;
        CopyDone = 2;
        CopyAdd = 26;
        p.page->controls().Tmr_CopySw->start();
        p.page->Tmr_CopySw_Action();
        QVERIFY(Image == before);
        QCOMPARE(CopyDone, 2);
        // The action stops the timer, yet leaves CopyDone and the image as they were.
        QVERIFY(!p.page->controls().Tmr_CopySw->isActive());
        // CopyDone is a global, so it is reset here to keep this verdict out of later tests.
        CopyDone = 0;
    }
};

// QTEST_MAIN builds the application and runs every private slot. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestSwitchPage)
#include "tst_switchpage.moc"
