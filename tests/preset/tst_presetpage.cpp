// The PRESET page driven as a user drives it: rows clicked, text typed, pop-up rows
// picked, lamps pressed, context-menu items picked by their text, rows dragged.
#include "PageFixture.h"
#include "link/LinkHost.h"
#include "pages/PageHost.h"

#include "model/Defaults.h"
#include "model/Helpers.h"
#include "model/Layout.h"
#include "support/PutOff.h"
#include "ui/Text.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace Module1;
using psttest::Page;
using ui::qs;

namespace {

QString titleBytes(int preset) {
    // Reads the stored title straight from the preset's raw record, starting at PstRec::Title and
    // running TitleBytes bytes, so trailing padding is kept: a typed "Lead" comes back as "Lead"
    // plus twelve spaces. The list cell and TtlPst show the trimmed form instead.
    const auto* record = reinterpret_cast<const char*>(DataPst[std::size_t(preset)].data());
    return ui::qs(std::string_view(record + PstRec::Title, TitleBytes));
}

// Collects columns 1 to 4 of a list row and skips column 0, which holds the row label such as
// "MIDI.10", so the expected cells in the data tables only name the message text.
QStringList rowCells(ui::List* list, int row) {
    return {list->cell(row, 1), list->cell(row, 2), list->cell(row, 3), list->cell(row, 4)};
}

// The factory preset record, written out from the record table (not from PstDefault).
std::array<std::uint8_t, 192> factoryPreset(int n) {
    // Builds the expected 192-byte record byte by byte for Set to Default. For n = 0 the program
    // byte 114 is 0 and the title is "Preset.001". For n = 127 it is 127. From n = 128 on, message
    // 1 stays all zero and shows as "Msg (None)". n = 800 gets "Global.Pst". Titles fill bytes
    // 176..191 and are padded with spaces, so "Preset.001" takes ten bytes plus six spaces.
    std::array<std::uint8_t, 192> r{};
    for (int b = 40; b <= 103; ++b)
        r[b] = 31;
    for (int k = 0; k < 12; ++k)
        r[56 + k] = std::uint8_t(k);
    r[83] = 12;
    r[6] = 5;
    r[104] = 64;
    r[106] = 120;
    // Only presets below 128 get a first message of type 1, shown as "Msg (PC)", whose program
    // equals the preset number. Higher presets leave bytes 112..115 at zero.
    if (n < 128) {
        r[112] = 1;
        r[114] = std::uint8_t(n);
    }
    // n + 1 is padded to three digits, so n = 5 gives "Preset.006" and n = 799 gives "Preset.800".
    // Only n = 800 takes the global title.
    const QByteArray title = n < 800
                                 ? QByteArray("Preset.") + QByteArray::number(n + 1).rightJustified(3, '0')
                                 : QByteArray("Global.Pst");
    for (int i = 0; i < 16; ++i)
        r[176 + i] = i < title.size() ? std::uint8_t(title[i]) : std::uint8_t(' ');
    return r;
}

// Makes switch `sw` of switch page `page` an IA switch in the given half.
void makeIa(int page, int sw, int layer, std::uint8_t type = 2, std::uint8_t param = 0) {
    // Switch records are indexed page * 10 + sw, so page 2 switch 3 is record 23. The normal half
    // starts at byte 0 and the HOLD half at byte 56. The first byte of a half is the type and the
    // next is the parameter; iaCapableRule shows that type 2 with parameter 0 is an IA switch the
    // lamp accepts.
    auto& rec = DataSw[std::size_t(page * 10 + sw)];
    rec[layer ? 56 : 0] = type;
    rec[(layer ? 56 : 0) + 1] = param;
}

} // namespace

// Drives one freshly opened PRESET page per test. QtTest calls init before and cleanup after every
// slot, and each *_data slot feeds its rows to the test of the same name. Most tests act through
// clicks, typing and pop-up picks, then check the page fields, the cells shown and the DataPst
// bytes. Many take a DataPst snapshot after putoff::deliver() so that deferred work cannot blur
// what a single action changed.
class TestPresetPage : public QObject {
    Q_OBJECT

    Page p;
    // The number of recalls seen at the last mark. Tests reset it after any click that is itself a
    // recall, so newRecalls() counts only what follows.
    std::size_t recallsBefore = 0;
    std::size_t newRecalls() const { return p.recalls().size() - recallsBefore; }

  private slots:
    // Each test starts on a newly opened page with its recall baseline taken. It also requires a
    // unit linked in normal mode, which the tests about no unit or update mode then undo by hand.
    void init() {
        p = Page::open();
        recallsBefore = p.recalls().size();
        QCOMPARE(ConnectDevice, devlink::NormalMode);
    }
    void cleanup() { p.close(); }

    // ---- preset list ------------------------------------------------------

    void selectingShowsThePresetAndRecallsItOnce_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("type");
        // Row 0 and row 799 differ in the first message because the factory record only gives
        // presets below 128 a PC message, the same rule factoryPreset encodes.
        QTest::newRow("first") << 0 << " P.001"
                               << "Preset.001"
                               << "Msg (PC)";
        QTest::newRow("last") << 799 << " P.800"
                              << "Preset.800"
                              << "Msg (None)";
        QTest::newRow("global") << 800 << " P.GLB"
                                << "Global.Pst"
                                << "Msg (None)";
    }
    // Before the selection, the page, hold view and MIDI row are all moved away from their
    // starting values. This shows that choosing a preset resets each of them: page back to 0, hold
    // unchecked, message row 0, loop position 0/1. It also shows the choice sends exactly one
    // recall, for that row.
    void selectingShowsThePresetAndRecallsItOnce() {
        QFETCH(int, row);
        QFETCH(QString, label);
        QFETCH(QString, title);
        QFETCH(QString, type);
        // Start elsewhere so that every row, the first included, is a new choice.
        Page::clickRow(p.presets(), 5);
        // Clicking row 5 is itself a recall, so the baseline is retaken before counting.
        recallsBefore = p.recalls().size();
        // The page number is set directly rather than by button. The later checks of "PAGE 1" and
        // NrPgOnPst 0 then prove the selection reset it.
        p.page->NrPgOnPst = 3;
        p.find<ui::CheckBox>("Cbx_PstHldSw")->click();
        Page::clickRow(p.messages(), 4);

        Page::clickRow(p.presets(), row);
        QCOMPARE(p.page->RowPst, row);
        QCOMPARE(p.presets()->selectedRow(), row);
        QCOMPARE(p.presets()->cell(row, 0), label);
        QCOMPARE(p.presets()->cell(row, 1), title);
        QCOMPARE(p.title()->text(), title);
        QCOMPARE(p.popup("Dcb_PstBpm")->selectedText(), "120");
        QCOMPARE(p.popup("Dcb_PstXpdl")->selectedText(), "None");
        QCOMPARE(p.messages()->cell(0, 1), type);
        QCOMPARE(p.messages()->selectedRow(), 0);
        QCOMPARE(p.page->RowMidi, 0);
        QCOMPARE(p.find<ui::CheckBox>("Cbx_PstHldSw")->isChecked(), false);
        QCOMPARE(p.page->NrPgOnPst, 0);
        QCOMPARE(p.find<ui::Label>("Lbl_PstPg")->text(), "PAGE 1");
        QCOMPARE(p.page->LoopRow, 0);
        QCOMPARE(p.page->LoopClm, 1);
        QCOMPARE(newRecalls(), std::size_t(1));
        QCOMPARE(p.recalls().back(), row);

        // Clicking the row already selected is no new choice.
        Page::clickRow(p.presets(), row);
        // Re-clicking the selected row must not count as a new choice, so the recall count stays
        // at one.
        QCOMPARE(newRecalls(), std::size_t(1));
    }

    // With Cbx_PstKeep checked, selecting another preset keeps the switch page, here index 2 shown
    // as "PAGE 3". The hold view is still cleared, unlike the page.
    void keepTheCurrentPage() {
        p.find<ui::CheckBox>("Cbx_PstKeep")->click();
        p.find<ui::BevelButton>("Btn_PstPgUp")->click();
        p.find<ui::BevelButton>("Btn_PstPgUp")->click();
        p.find<ui::CheckBox>("Cbx_PstHldSw")->click();
        Page::clickRow(p.presets(), 7);
        QCOMPARE(p.page->NrPgOnPst, 2);
        QCOMPARE(p.find<ui::Label>("Lbl_PstPg")->text(), "PAGE 3");
        QCOMPARE(p.find<ui::CheckBox>("Cbx_PstHldSw")->isChecked(), false);
    }

    // After unplugging and probing, the page reports NotConnected. Selecting a row still moves
    // RowPst, but the unit receives no report: its count before and after is the same.
    void selectingWithoutAUnitSendsNothing() {
        p.unit->setPlugged(false);
        p.probe();
        QCOMPARE(ConnectDevice, devlink::NotConnected);
        const int reports = p.unit->reportCount();
        Page::clickRow(p.presets(), 12);
        QCOMPARE(p.page->RowPst, 12);
        QCOMPARE(p.unit->reportCount(), reports);
    }

    // Only the user's choice in the list recalls a preset; the page's own selections never do.
    void pageSelectionsNeverRecall_data() {
        QTest::addColumn<QString>("action");
        for (const char* a :
             {"refill", "default", "copy", "drop", "read", "midi edit", "pedal refresh", "device names"})
            QTest::newRow(a) << QString::fromLatin1(a);
    }
    // Each action makes the page select rows on its own: refill, default, copy, drop, read, MIDI
    // edit, pedal or device refresh. None of these may recall a preset, and PstDisplaying must be
    // back to 0. A user click on row 20 afterwards must still recall exactly once.
    void pageSelectionsNeverRecall() {
        QFETCH(QString, action);
        Page::clickRow(p.presets(), 4);
        recallsBefore = p.recalls().size();
        if (action == "refill") {
            p.main->DisplayLoad();
        } else if (action == "default") {
            p.menuPick(4, "Set to Default");
        } else if (action == "copy") {
            p.copyTo(9, "Rb_All");
            p.page->Tmr_CopyPst_Action();
        } else if (action == "drop") {
            // The drop moves preset 4 to row 8 and the page follows it there, without a recall.
            p.drag(4, {"enter 4", "move 8", "drop 8"});
            QCOMPARE(p.page->RowPst, 8);
        } else if (action == "read") {
            p.menuPick(4, "Read from ZQK-35M");
        } else if (action == "midi edit") {
            p.popup("Dcb_PstMidi1")->setSelectedRow(2);
        } else if (action == "pedal refresh") {
            p.main->ChangeXpdl(0);
        } else if (action == "device names") {
            p.main->ChangeDev(0);
        }
        QCOMPARE(newRecalls(), std::size_t(0));
        QCOMPARE(p.page->PstDisplaying, 0);
        // The list still answers the user.
        Page::clickRow(p.presets(), 20);
        QCOMPARE(newRecalls(), std::size_t(1));
        QCOMPARE(p.recalls().back(), 20);
    }

    void contextMenuFollowsTheConnection_data() {
        QTest::addColumn<bool>("plugged");
        QTest::addColumn<bool>("updateMode");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("not connected") << false << false << QStringList{"Set to Default", "Copy to"};
        QTest::newRow("update mode") << true << true << QStringList{"Set to Default", "Copy to"};
        QTest::newRow("normal mode") << true << false
                                     << QStringList{"Read from ZQK-35M", "Write to ZQK-35M", "Set to Default",
                                                    "Copy to"};
    }
    // The menu items depend on the link. Unplugged or in update mode, only the two local items
    // appear. In normal mode, read and write come first. menuPick with an empty text only lists
    // the items, and the byte comparison shows that listing changes no preset.
    void contextMenuFollowsTheConnection() {
        QFETCH(bool, plugged);
        QFETCH(bool, updateMode);
        QFETCH(QStringList, items);
        p.unit->setPlugged(plugged);
        p.unit->setUpdateMode(updateMode);
        p.probe();
        // Pending deferred work is delivered before the snapshot so it cannot show up as a change.
        // The check fails with the StillPosting text if deliver() returns false.
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        const auto before = DataPst;
        QCOMPARE(p.menuPick(3, QString()), items);
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        QVERIFY(DataPst == before);
    }

    // The unit's global record gets a title with leading spaces, tempo 150 and pedal 3, and the
    // page is moved to page 2 with hold on before the read. The checks then show the read record
    // replacing the local one and the controls redrawing from it, with page and hold reset and no
    // recall sent.
    void readFromTheUnit() {
        p.unit->fillPattern(7);
        auto& unitRec = p.unit->image().DataPst[800];
        const QByteArray t("  Unit Global   ");
        std::copy(t.begin(), t.end(), unitRec.begin() + 176);
        unitRec[106] = 150;
        unitRec[104] = 3;
        Page::clickRow(p.presets(), 800);
        recallsBefore = p.recalls().size();
        p.find<ui::BevelButton>("Btn_PstPgUp")->click();
        p.find<ui::CheckBox>("Cbx_PstHldSw")->click();

        p.menuPick(800, "Read from ZQK-35M");
        // Bytes 56..87 come back arranged by the routing editor; the rest as the unit sent it.
        for (int b = 0; b < 192; ++b)
            if (b < 56 || b > 87) QCOMPARE(DataPst[800][b], unitRec[b]);
        QCOMPARE(p.status(), "Reading completed.");
        QCOMPARE(p.presets()->cell(800, 1), "Unit Global");
        QCOMPARE(p.title()->text(), "Unit Global");
        QCOMPARE(p.popup("Dcb_PstBpm")->selectedText(), "150");
        QCOMPARE(p.popup("Dcb_PstXpdl")->selectedRow(), 3);
        QCOMPARE(p.page->NrPgOnPst, 0);
        QCOMPARE(p.find<ui::CheckBox>("Cbx_PstHldSw")->isChecked(), false);
        QCOMPARE(newRecalls(), std::size_t(0));
        // Area 0, entry 800 was asked for: F2 0E 00 03 20 F7.
        bool asked = false;
        // Every report the unit received is scanned, because other requests are sent before the
        // read request.
        for (std::size_t i = 0; i < p.unit->received().size(); ++i)
            asked |= p.unit->payload(i) == std::vector<std::uint8_t>{0xF2, 0x0E, 0x00, 0x03, 0x20, 0xF7};
        QVERIFY(asked);
    }

    // Page, hold view and message row are all moved first. After the failed read each must be just
    // as it was, along with every stored byte and the title shown.
    void failedReadChangesNothing() {
        p.unit->fillPattern(9);
        Page::clickRow(p.presets(), 6);
        p.find<ui::BevelButton>("Btn_PstPgUp")->click();
        p.find<ui::CheckBox>("Cbx_PstHldSw")->click();
        Page::clickRow(p.messages(), 3);
        const auto before = DataPst;
        const QString titleShown = p.title()->text();
        // Hold, read request, then no answer to the first read-next: the second part is missing.
        p.unit->dropReply(p.unit->reportCount() + 2);
        p.menuPick(6, "Read from ZQK-35M");
        QVERIFY(DataPst == before);
        QCOMPARE(p.status(), "Reading failed.");
        QCOMPARE(p.title()->text(), titleShown);
        QCOMPARE(p.page->NrPgOnPst, 1);
        QCOMPARE(p.find<ui::CheckBox>("Cbx_PstHldSw")->isChecked(), true);
        QCOMPARE(p.messages()->selectedRow(), 3);
        QCOMPARE(p.page->RowMidi, 3);
    }

    // The title is edited before the write, so the unit must receive the edited record. The
    // snapshot is taken after typing, so equality afterwards means the write itself changed no
    // local byte.
    void writeToTheUnit() {
        Page::clickRow(p.presets(), 42);
        p.title()->selectAll();
        QTest::keyClicks(p.title(), "Written");
        const auto before = DataPst;
        p.menuPick(42, "Write to ZQK-35M");
        QCOMPARE(p.status(), "Writing completed.");
        QVERIFY(p.unit->image().DataPst[42] == DataPst[42]);
        QVERIFY(DataPst == before);
    }

    // ---- title, tempo, pedal ---------------------------------------------

    void typedTitle_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("listed");
        QTest::newRow("plain") << "Lead"
                               << "Lead            "
                               << "Lead";
        // The UTF-8 text is the four characters a, b, é, x. The é is stored as "*", while the
        // field keeps showing what was typed.
        QTest::newRow("accent") << QString::fromUtf8("ab\xC3\xA9x") << "ab*x            "
                                << "ab*x";
        QTest::newRow("codes 123 to 126") << "{|}~"
                                          << "****            "
                                          << "****";
        QTest::newRow("z and space") << "z z"
                                     << "z z             "
                                     << "z z";
        // Leading spaces are kept in the stored bytes, but the list and TtlPst show the title
        // trimmed, as "ab".
        QTest::newRow("leading spaces") << "  ab"
                                        << "  ab            "
                                        << "ab";
        // Eighteen typed characters are cut to sixteen, both in storage and in the field. The
        // field check uses typed.left(16) for the same reason.
        QTest::newRow("sixteen at most") << "0123456789ABCDEFGH"
                                         << "0123456789ABCDEF"
                                         << "0123456789ABCDEF";
    }
    // Each row checks three views of the one title: the raw padded bytes, the trimmed list cell
    // with the matching TtlPst entry, and the field text itself.
    void typedTitle() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, listed);
        Page::clickRow(p.presets(), 11);
        p.title()->setFocus();
        p.title()->selectAll();
        Page::type(p.title(), typed);
        QCOMPARE(titleBytes(11), stored);
        QCOMPARE(p.presets()->cell(11, 1), listed);
        QCOMPARE(qs(TtlPst[11]), listed);
        QCOMPARE(p.title()->text(), typed.left(16));
        // Emptying the field stores sixteen spaces.
        p.title()->selectAll();
        QTest::keyClick(p.title(), Qt::Key_Backspace);
        QCOMPARE(titleBytes(11), QString(16, ' '));
        QCOMPARE(p.presets()->cell(11, 1), QString());
    }

    // A paste is an edit of its own: it is stored though no key release follows it.
    void titleChangedWithoutKeyRelease() {
        Page::clickRow(p.presets(), 800);
        QGuiApplication::clipboard()->setText("Pasted");
        p.title()->setFocus();
        p.title()->selectAll();
        // Only the key press is sent, with no release. The stored bytes and the list cell must
        // already show "Pasted", and showing another preset and coming back must not lose it.
        QTest::keyPress(p.title(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(p.title()->text(), "Pasted");
        QCOMPARE(titleBytes(800), "Pasted          ");
        QCOMPARE(p.presets()->cell(800, 1), "Pasted");
        Page::clickRow(p.presets(), 1);
        Page::clickRow(p.presets(), 800);
        QCOMPARE(p.title()->text(), "Pasted");
    }

    void tempoAndPedal_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("text");
        // Tempo rows map to stored bytes as row + 39. Row 0 "Global" stores 39, row 81 stores 120,
        // row 170 stores 209, and the last two rows, "Same" and "None", store 210 and 211. That
        // makes 173 rows in all.
        QTest::newRow("global") << "Dcb_PstBpm" << 0 << 106 << 39 << "Global";
        QTest::newRow("040") << "Dcb_PstBpm" << 1 << 106 << 40 << "040";
        QTest::newRow("120") << "Dcb_PstBpm" << 81 << 106 << 120 << "120";
        QTest::newRow("209") << "Dcb_PstBpm" << 170 << 106 << 209 << "209";
        QTest::newRow("same") << "Dcb_PstBpm" << 171 << 106 << 210 << "Same";
        QTest::newRow("bpm none") << "Dcb_PstBpm" << 172 << 106 << 211 << "None";
        // Pedal rows store their own index. Rows 0..63 show the TtlXpdl titles, so the expected
        // text is left empty here and read from that table. Row 64 is "None", the factory value of
        // byte 104.
        QTest::newRow("first pedal") << "Dcb_PstXpdl" << 0 << 104 << 0 << "";
        QTest::newRow("pedal 64") << "Dcb_PstXpdl" << 63 << 104 << 63 << "";
        QTest::newRow("no pedal") << "Dcb_PstXpdl" << 64 << 104 << 64 << "None";
    }
    void tempoAndPedal() {
        QFETCH(QString, menu);
        QFETCH(int, row);
        QFETCH(int, byte);
        QFETCH(int, stored);
        QFETCH(QString, text);
        Page::clickRow(p.presets(), 30);
        auto* popup = p.popup(qPrintable(menu));
        QCOMPARE(p.popup("Dcb_PstBpm")->rowCount(), 173);
        QCOMPARE(p.popup("Dcb_PstXpdl")->rowCount(), 65);
        // Row 64 is already the factory pedal selection, so picking it straight away would not be
        // a change and nothing would be stored. Moving to row 5 first makes the pick an edit. Row
        // 0 is handled the same way.
        if (row == 64 || row == 0) popup->setSelectedRow(5); // so that the pick below is a change
        popup->setSelectedRow(row);
        QCOMPARE(int(DataPst[30][byte]), stored);
        if (!text.isEmpty())
            QCOMPARE(popup->selectedText(), text);
        else
            QCOMPARE(popup->selectedText(), qs(TtlXpdl[std::size_t(row)]));
        // Showing the preset again selects the stored row and stores nothing.
        Page::clickRow(p.presets(), 31);
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        const auto before = DataPst;
        Page::clickRow(p.presets(), 30);
        QCOMPARE(popup->selectedRow(), row);
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        QVERIFY(DataPst == before);
    }

    // ---- IA combination -----------------------------------------------------

    void iaLamps_data() {
        QTest::addColumn<int>("layer");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("sw");
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("bit");
        // IA states take 32 bytes of the preset. The byte is layer * 16 + page * 2 + sw / 8 and
        // the bit is sw % 8. For example, hold page 3 switch 9 is 16 + 4 + 1 = byte 21, bit 0, and
        // normal page 5 switch 4 is 0 + 8 + 0 = byte 8, bit 3.
        QTest::newRow("normal p1 fs1") << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("normal p1 fs8") << 0 << 0 << 7 << 0 << 7;
        QTest::newRow("normal p1 fs9") << 0 << 0 << 8 << 1 << 0;
        QTest::newRow("normal p5 fs4") << 0 << 4 << 3 << 8 << 3;
        QTest::newRow("hold p3 fs9") << 1 << 2 << 8 << 21 << 0;
        QTest::newRow("hold p8 fs1") << 1 << 7 << 0 << 30 << 0;
        QTest::newRow("hold p8 fs9") << 1 << 7 << 8 << 31 << 0;
    }
    // The first 32 bytes of preset 17 are filled with 0xAA, so a lamp starts lit only when its bit
    // is odd. Switch 1 (bit 0) starts dark and switch 8 (bit 7) starts red. The border AAAAAA
    // shows the switch takes presses, and the fill shows the bit.
    void iaLamps() {
        QFETCH(int, layer);
        QFETCH(int, page);
        QFETCH(int, sw);
        QFETCH(int, byte);
        QFETCH(int, bit);
        makeIa(page, sw, layer);
        for (int b = 0; b < 32; ++b)
            DataPst[17][b] = 0xAA;
        Page::clickRow(p.presets(), 17);
        for (int i = 0; i < page; ++i)
            p.find<ui::BevelButton>("Btn_PstPgUp")->click();
        if (layer) p.find<ui::CheckBox>("Cbx_PstHldSw")->click();
        const auto lamp =
            p.find<ui::Oval>(qPrintable(QStringLiteral("Ovl_PstSw%1").arg(sw + 1, 2, 10, QChar('0'))));
        QCOMPARE(apptest::rgb(lamp->borderColor()), 0xAAAAAAu);
        const bool wasOn = (0xAA >> bit) & 1;
        QCOMPARE(apptest::rgb(lamp->fillColor()), wasOn ? 0xFF0000u : 0u);

        const auto before = DataPst;
        // One click must flip exactly one bit in the whole image. Every record and byte is
        // checked, not only preset 17. A second click must restore the snapshot.
        QTest::mouseClick(lamp, Qt::LeftButton);
        for (int r = 0; r < 801; ++r)
            for (int b = 0; b < 192; ++b) {
                const int want = (r == 17 && b == byte) ? (before[r][b] ^ (1 << bit)) : before[r][b];
                if (DataPst[r][b] != want)
                    QFAIL(qPrintable(QStringLiteral("record %1 byte %2").arg(r).arg(b)));
            }
        QCOMPARE(apptest::rgb(lamp->fillColor()), wasOn ? 0u : 0xFF0000u);
        QTest::mouseClick(lamp, Qt::LeftButton);
        QVERIFY(DataPst == before);
    }

    void iaCapableRule_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("param");
        QTest::addColumn<bool>("capable");
        // Only type 2 counts. Parameter bits 0x01, 0x02 or 0x04 make the switch not capable, while
        // 0x70 leaves it capable.
        QTest::newRow("latched link") << 2 << 0x00 << true;
        QTest::newRow("latched link with group bits") << 2 << 0x70 << true;
        QTest::newRow("momentary") << 2 << 0x01 << false;
        QTest::newRow("float clr") << 2 << 0x02 << false;
        QTest::newRow("float nc") << 2 << 0x04 << false;
        QTest::newRow("not an IA switch") << 1 << 0x00 << false;
    }
    // Lamp 3 is switch index 2, which is bit 2 of byte 0, hence 0x04. A capable switch shows a
    // bright border and a red fill, and a click clears the bit. A switch that is not capable shows
    // a 222222 border and no fill even though the bit is set, and ignores the click.
    void iaCapableRule() {
        QFETCH(int, type);
        QFETCH(int, param);
        QFETCH(bool, capable);
        makeIa(0, 2, 0, std::uint8_t(type), std::uint8_t(param));
        makeIa(0, 2, 1, 0, 0); // the HOLD half is no IA switch
        DataPst[25][0] = 0x04; // footswitch 3 of page 1 stored on
        Page::clickRow(p.presets(), 25);
        auto* lamp = p.find<ui::Oval>("Ovl_PstSw03");
        QCOMPARE(apptest::rgb(lamp->borderColor()), capable ? 0xAAAAAAu : 0x222222u);
        QCOMPARE(apptest::rgb(lamp->fillColor()), capable ? 0xFF0000u : 0u);
        QTest::mouseClick(lamp, Qt::LeftButton);
        QCOMPARE(int(DataPst[25][0]), capable ? 0x00 : 0x04);
        // In the HOLD view the same switch is dark and ignores presses.
        p.find<ui::CheckBox>("Cbx_PstHldSw")->click();
        QCOMPARE(apptest::rgb(lamp->borderColor()), 0x222222u);
        const auto before = DataPst;
        QTest::mouseClick(lamp, Qt::LeftButton);
        QVERIFY(DataPst == before);
    }

    // The factory image: every preset has "Out.L" and "In.Buf" of switch page 4 on.
    void factoryPresetLightsPageFour() {
        // Three presses of page up reach index 3, shown as "PAGE 4". Lamps 1 and 3 must be lit and
        // the other seven dark.
        for (int i = 0; i < 3; ++i)
            p.find<ui::BevelButton>("Btn_PstPgUp")->click();
        QCOMPARE(p.find<ui::Label>("Lbl_PstPg")->text(), "PAGE 4");
        for (int s = 0; s < 9; ++s) {
            auto* lamp =
                p.find<ui::Oval>(qPrintable(QStringLiteral("Ovl_PstSw%1").arg(s + 1, 2, 10, QChar('0'))));
            const bool on = s == 0 || s == 2;
            if (on) {
                QCOMPARE(apptest::rgb(lamp->borderColor()), 0xAAAAAAu);
                QCOMPARE(apptest::rgb(lamp->fillColor()), 0xFF0000u);
            } else {
                QCOMPARE(apptest::rgb(lamp->fillColor()), 0u);
            }
        }
        QCOMPARE(p.find<ui::Label>("Lbl_PstSw01")->text(), "Out.L");
        QCOMPARE(p.find<ui::Label>("Lbl_PstSw03")->text(), "In.Buf");
    }

    // Page down at page 0 stays at 0 and, being no change, leaves the hold view on. Ten presses up
    // stop at index 7, so there are eight pages, and that change clears hold. The captions then
    // come from TtlPg[7] and TtlSw[7].
    void pageButtonsStopAtTheEnds() {
        auto* down = p.find<ui::BevelButton>("Btn_PstPgDw");
        auto* up = p.find<ui::BevelButton>("Btn_PstPgUp");
        p.find<ui::CheckBox>("Cbx_PstHldSw")->click();
        down->click();
        QCOMPARE(p.page->NrPgOnPst, 0);
        QCOMPARE(p.find<ui::CheckBox>("Cbx_PstHldSw")->isChecked(), true);
        for (int i = 0; i < 10; ++i)
            up->click();
        QCOMPARE(p.page->NrPgOnPst, 7);
        QCOMPARE(p.find<ui::Label>("Lbl_PstPg")->text(), "PAGE 8");
        QCOMPARE(p.find<ui::CheckBox>("Cbx_PstHldSw")->isChecked(), false);
        QCOMPARE(p.find<ui::Label>("Lbl_PstPgTtl")->text(), qs(TtlPg[7]));
        QCOMPARE(p.find<ui::Label>("Lbl_PstSw09")->text(), qs(TtlSw[7][8]));
    }

    // ---- MIDI messages ---------------------------------------------------------

    void messageRowsOnThePage_data() {
        QTest::addColumn<QList<int>>("bytes");
        QTest::addColumn<QStringList>("cells");
        const QString dev0 = "Device (" + qs(DevTtlRtn(0)) + ")";
        QTest::newRow("none") << QList<int>{0, 0, 0, 0} << QStringList{"Msg (None)", "", "", ""};
        // The program number shown depends on the device offset. With DevOffSet[0] set, byte 5
        // shows as "006", otherwise as "005". Byte 130 is shown as "Dec-".
        QTest::newRow("pc shown from the device's offset")
            << QList<int>{1, 0, 5, 0}
            << QStringList{"Msg (PC)", dev0, DevOffSet[0] ? "PC# (006)" : "PC# (005)", ""};
        QTest::newRow("pc dec") << QList<int>{1, 0, 130, 0}
                                << QStringList{"Msg (PC)", dev0, "PC# (Dec-)", ""};
        QTest::newRow("cc") << QList<int>{2, 0, 7, 100}
                            << QStringList{"Msg (CC)", dev0, "CC# (007)", "Value (100)"};
        QTest::newRow("note off") << QList<int>{4, 0, 60, 1}
                                  << QStringList{"Msg (Note Off)", dev0, "Note# (060)", "Velocity (001)"};
        // For type 5 the second byte is a port, so 1 shows as "Port (USB)". For SysEx the third
        // byte indexes the SysEx titles from 1, so byte 1 shows SysTtlRtn(0).
        QTest::newRow("sysrt") << QList<int>{5, 1, 3, 0}
                               << QStringList{"Msg (SysRT)", "Port (USB)", "Msg (Stop)", ""};
        QTest::newRow("sysex") << QList<int>{6, 0, 1, 0}
                               << QStringList{"Msg (SysEx)", "", "Msg (" + qs(SysTtlRtn(0)) + ")", ""};
        QTest::newRow("delay") << QList<int>{7, 0, 7, 0} << QStringList{"Msg (Delay)", "", "Time (07ms)", ""};
    }
    // Message k occupies bytes 112 + 4k to 115 + 4k, so message 9 is bytes 148..151 and shows as
    // row "MIDI.10". Selecting the row must only load the pop-ups: the type row equals byte 0, and
    // the snapshot shows no byte written.
    void messageRowsOnThePage() {
        QFETCH(QList<int>, bytes);
        QFETCH(QStringList, cells);
        for (int b = 0; b < 4; ++b)
            DataPst[50][112 + 4 * 9 + b] = std::uint8_t(bytes[b]);
        Page::clickRow(p.presets(), 50);
        QCOMPARE(rowCells(p.messages(), 9), cells);
        QCOMPARE(p.messages()->cell(9, 0), "MIDI.10");
        // Selecting the row shows the message in the pop-ups and changes no byte.
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        const auto before = DataPst;
        Page::clickRow(p.messages(), 9);
        QCOMPARE(p.page->RowMidi, 9);
        QCOMPARE(p.popup("Dcb_PstMidi1")->selectedRow(), bytes[0]);
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        QVERIFY(DataPst == before);
    }

    void typePickZeroesTheDataBytes_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QList<int>>("rows");
        // For each type, the three data pop-ups get a caption and a row count. A count of 0 means
        // the pop-up is disabled, has no selection and shows its caption grey.
        QTest::newRow("none") << 0 << QStringList{"Null", "Null", "Null"} << QList<int>{0, 0, 0};
        QTest::newRow("pc") << 1 << QStringList{"Device", "PC#", "Null"} << QList<int>{16, 132, 0};
        QTest::newRow("cc") << 2 << QStringList{"Device", "CC#", "Value"} << QList<int>{16, 128, 128};
        QTest::newRow("note on") << 3 << QStringList{"Device", "Note#", "Velocity"}
                                 << QList<int>{16, 128, 128};
        QTest::newRow("sysrt") << 5 << QStringList{"Port", "SysRT", "Null"} << QList<int>{2, 4, 0};
        QTest::newRow("sysex") << 6 << QStringList{"Null", "SysEx", "Null"} << QList<int>{0, 65, 0};
        QTest::newRow("delay") << 7 << QStringList{"Null", "Time", "Null"} << QList<int>{0, 100, 0};
    }
    void typePickZeroesTheDataBytes() {
        QFETCH(int, type);
        QFETCH(QStringList, captions);
        QFETCH(QList<int>, rows);
        // Message 2 is bytes 120..123. They are preset to Note Off with nonzero data, so every
        // type in the table is a change and the zeroed data bytes are visible.
        const int at = 112 + 4 * 2;
        DataPst[60][at] = 4; // Note Off, so that every pick below is a change
        DataPst[60][at + 1] = 3;
        DataPst[60][at + 2] = 99;
        DataPst[60][at + 3] = 98;
        Page::clickRow(p.presets(), 60);
        Page::clickRow(p.messages(), 2);
        p.popup("Dcb_PstMidi1")->setSelectedRow(type);
        QCOMPARE(int(DataPst[60][at]), type);
        QCOMPARE(int(DataPst[60][at + 1]), 0);
        QCOMPARE(int(DataPst[60][at + 2]), 0);
        QCOMPARE(int(DataPst[60][at + 3]), 0);
        // The page's cached copy of the message, DataPstMidi, must match the zeroed bytes as well
        // as DataPst.
        QCOMPARE(p.page->DataPstMidi[2], (std::array<qint64, 4>{type, 0, 0, 0}));
        QCOMPARE(p.messages()->selectedRow(), 2);
        const char* popups[] = {"Dcb_PstMidi2", "Dcb_PstMidi3", "Dcb_PstMidi4"};
        const char* labels[] = {"Lbl_PstMidi2", "Lbl_PstMidi3", "Lbl_PstMidi4"};
        for (int n = 0; n < 3; ++n) {
            auto* menu = p.popup(popups[n]);
            auto* caption = p.find<ui::Label>(labels[n]);
            QCOMPARE(caption->text(), captions[n]);
            QCOMPARE(menu->rowCount(), rows[n]);
            QCOMPARE(menu->isEnabled(), rows[n] > 0);
            QCOMPARE(menu->selectedRow(), rows[n] > 0 ? 0 : -1);
            QCOMPARE(caption->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF,
                     rows[n] > 0 ? 0xFFFFFFu : 0x222222u);
        }
        // Picking a data value, then the same type again, changes nothing more.
        if (rows[1] > 1) {
            p.popup("Dcb_PstMidi3")->setSelectedRow(1);
            QCOMPARE(int(DataPst[60][at + 2]), 1);
            p.popup("Dcb_PstMidi1")->setSelectedRow(type);
            QCOMPARE(int(DataPst[60][at + 2]), 1);
            QCOMPARE(p.popup("Dcb_PstMidi3")->selectedRow(), 1);
        }
    }

    // Device 0 counts programs from 0 and device 1 from 1. The same stored program byte 5
    // therefore shows as "005" on device 0 and "006" on device 1, keeps row 5, and the list keeps
    // 132 rows. Program byte 130 is labelled "Down" when the list is rebuilt by a device pick.
    // When the message is selected again it is labelled "Dec-", as in the MIDI list cell.
    void programListFollowsTheDevice() {
        // Device 0 counts programs from 0, device 1 from 1.
        slotEntry(DataDev, 0)[DevRec::PcOffset] = 0;
        slotEntry(DataDev, 1)[DevRec::PcOffset] = 1;
        DevOffSet[0] = 0;
        DevOffSet[1] = 1;
        const int at = 112;
        DataPst[70][at] = 1;
        DataPst[70][at + 1] = 0;
        DataPst[70][at + 2] = 5;
        Page::clickRow(p.presets(), 70);
        auto* programs = p.popup("Dcb_PstMidi3");
        QCOMPARE(programs->rowCount(), 132);
        QCOMPARE(programs->selectedText(), "005");
        QCOMPARE(programs->rowText(131), "Same");

        p.popup("Dcb_PstMidi2")->setSelectedRow(1);
        QCOMPARE(int(DataPst[70][at + 1]), 1);
        QCOMPARE(int(DataPst[70][at + 2]), 5);
        QCOMPARE(programs->rowCount(), 132);
        QCOMPARE(programs->selectedRow(), 5);
        QCOMPARE(programs->selectedText(), "006");
        QCOMPARE(programs->rowText(129), "Up");
        QCOMPARE(programs->rowText(130), "Down");
        QCOMPARE(p.messages()->cell(0, 3), "PC# (006)");
        // PC messages have no second data value, so the fourth pop-up is disabled.
        QCOMPARE(p.popup("Dcb_PstMidi4")->isEnabled(), false);

        programs->setSelectedRow(130);
        QCOMPARE(int(DataPst[70][at + 2]), 130);
        QCOMPARE(p.messages()->cell(0, 3), "PC# (Dec-)");
        p.popup("Dcb_PstMidi2")->setSelectedRow(0);
        QCOMPARE(programs->selectedText(), "Down");
        QCOMPARE(int(DataPst[70][at + 2]), 130);
        // Selecting the message anew builds the list with its own words.
        Page::clickRow(p.messages(), 1);
        Page::clickRow(p.messages(), 0);
        QCOMPARE(programs->selectedText(), "Dec-");
    }

    // The highlighted message row and the message the pop-ups edit are the same.
    void highlightedRowIsTheEditedMessage_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("row");
        QTest::newRow("set to default keeps the row") << "default" << 5;
        QTest::newRow("device names go back to the first") << "device names" << 0;
        QTest::newRow("another preset goes back to the first") << "select" << 0;
    }
    // After Set to Default the highlighted message row stays at 5, while a device refresh or
    // another preset sends it back to 0. In each case the next type pick must land in the bytes of
    // that highlighted message, 112 + 4 * row.
    void highlightedRowIsTheEditedMessage() {
        QFETCH(QString, action);
        QFETCH(int, row);
        Page::clickRow(p.presets(), 2);
        Page::clickRow(p.messages(), 5);
        if (action == "default")
            p.menuPick(2, "Set to Default");
        else if (action == "device names")
            p.main->ChangeDev(0);
        else
            Page::clickRow(p.presets(), 3);
        QCOMPARE(p.page->RowMidi, row);
        QCOMPARE(p.messages()->selectedRow(), row);
        // An edit now lands in the highlighted message.
        const int preset = int(p.page->RowPst);
        p.popup("Dcb_PstMidi1")->setSelectedRow(7);
        QCOMPARE(int(DataPst[preset][112 + 4 * row]), 7);
        QCOMPARE(p.messages()->cell(row, 1), "Msg (Delay)");
    }

    // ---- copy --------------------------------------------------------------------

    void copy_data() {
        QTest::addColumn<QString>("part");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        // Title copies bytes 176..191, audio 0..103, MIDI 104..175 and all 0..191. Target 801
        // means every preset and -1 means the dialog was cancelled.
        QTest::newRow("title to one preset") << "Rb_Ttl" << 9 << 176 << 191;
        QTest::newRow("audio to one preset") << "Rb_Aud" << 9 << 0 << 103;
        QTest::newRow("midi to one preset") << "Rb_Midi" << 9 << 104 << 175;
        QTest::newRow("all to the global preset") << "Rb_All" << 800 << 0 << 191;
        QTest::newRow("title to all presets") << "Rb_Ttl" << 801 << 176 << 191;
        QTest::newRow("cancelled") << "Rb_All" << -1 << 0 << -1;
    }
    void copy() {
        QFETCH(QString, part);
        QFETCH(int, target);
        QFETCH(int, first);
        QFETCH(int, last);
        // Preset 5 is filled with the repeating pattern 0x41 + b % 20, so every byte differs from
        // its neighbours. ReadTtl then makes the list pick up the new title.
        for (int b = 0; b < 192; ++b)
            DataPst[5][b] = std::uint8_t(0x41 + b % 20);
        p.main->ReadTtl();
        Page::clickRow(p.presets(), 5);
        recallsBefore = p.recalls().size();
        const auto before = DataPst;
        // The status text is seeded so a cancelled copy can be seen to leave it alone.
        p.main->Lbl_Status()->setText("before");

        p.copyTo(target, qPrintable(part));
        // The copy only runs when the timer action fires. The timer must be running after the
        // dialog and stopped after the action.
        QVERIFY(p.page->controls().Tmr_CopyPst->isActive());
        p.page->Tmr_CopyPst_Action();
        QVERIFY(!p.page->controls().Tmr_CopyPst->isActive());

        // For a single target, only its chosen byte range takes preset 5's bytes. For target 801,
        // every record takes them, preset 5 included, which already holds them. All other bytes
        // must match the snapshot.
        for (int r = 0; r < 801; ++r) {
            const bool isTarget = target == 801 || r == target;
            for (int b = 0; b < 192; ++b) {
                const int want = isTarget && b >= first && b <= last ? before[5][b] : before[r][b];
                if (DataPst[r][b] != want)
                    QFAIL(qPrintable(QStringLiteral("record %1 byte %2").arg(r).arg(b)));
            }
        }
        const bool titled = target >= 0 && (part == "Rb_Ttl" || part == "Rb_All");
        // For a copy to all presets, row 799 stands for every target row when the titles are
        // checked.
        const int shownTarget = target == 801 ? 799 : target;
        if (titled) {
            QCOMPARE(qs(TtlPst[std::size_t(shownTarget)]), qs(TtlPst[5]));
            QCOMPARE(p.presets()->cell(shownTarget, 1), qs(TtlPst[5]));
        }
        QCOMPARE(p.status(), target < 0 ? "before" : "Copy completed");
        QCOMPARE(newRecalls(), std::size_t(0));
        QCOMPARE(p.page->RowPst, 5);
    }

    // A verdict left by a copy dialog another page opened is not the preset page's: its
    // timer stops without copying and leaves the verdict to its owner.
    void copyTimerLeavesAnotherPagesVerdict() {
        Page::clickRow(p.presets(), 5);
        Module1::CopyDone = 2;
        Module1::CopyAdd = 9;
        p.page->controls().Tmr_CopyPst->start();
        QVERIFY(p.page->controls().Tmr_CopyPst->isActive());
        Module1::CopyWhat = CopyKind::Song; // a song copy confirmed before the preset timer ticked
        const auto before = DataPst;
        p.page->Tmr_CopyPst_Action();
        QVERIFY(!p.page->controls().Tmr_CopyPst->isActive());
        QVERIFY(DataPst == before);
        QCOMPARE(Module1::CopyDone, 2);
        // These shared Module1 values are put back to no verdict and a preset copy, so they do not
        // carry into the tests that follow.
        Module1::CopyDone = 0;
        Module1::CopyWhat = CopyKind::Preset;
    }

    // ---- defaults ------------------------------------------------------------------

    void setToDefault_data() {
        QTest::addColumn<int>("preset");
        // 127 and 128 are the last preset with the factory PC message and the first without. 0,
        // 799 and 800 are the ends of the list.
        for (int n : {0, 127, 128, 799, 800})
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void setToDefault() {
        QFETCH(int, preset);
        DataPst[std::size_t(preset)].fill(0x5A);
        // A neighbour record is filled with another value, so a default that wrote past its own
        // record would be caught.
        DataPst[std::size_t(preset) == 0 ? 1 : 0].fill(0x33);
        const auto before = DataPst;
        Page::clickRow(p.presets(), preset);
        Page::clickRow(p.messages(), 2);
        p.find<ui::CheckBox>("Cbx_PstHldSw")->click();
        recallsBefore = p.recalls().size();

        p.menuPick(preset, "Set to Default");
        QCOMPARE(DataPst[std::size_t(preset)], factoryPreset(preset));
        for (int r = 0; r < 801; ++r)
            if (r != preset) QVERIFY(DataPst[std::size_t(r)] == before[std::size_t(r)]);
        QCOMPARE(p.status(), "Default completed.");
        // Besides rewriting the record, Set to Default clears ConnectDeviceOld and starts the main
        // connect timer. The page then redraws with the factory tempo and pedal, hold off, message
        // row 2 kept and no recall.
        QCOMPARE(ConnectDeviceOld, 0);
        QVERIFY(p.main->Tmr_Connect()->isActive());
        QCOMPARE(p.presets()->cell(preset, 1), qs(TtlPst[std::size_t(preset)]));
        QCOMPARE(p.title()->text(), qs(TtlPst[std::size_t(preset)]));
        QCOMPARE(p.popup("Dcb_PstBpm")->selectedText(), "120");
        QCOMPARE(p.popup("Dcb_PstXpdl")->selectedText(), "None");
        QCOMPARE(p.find<ui::CheckBox>("Cbx_PstHldSw")->isChecked(), false);
        QCOMPARE(p.messages()->cell(0, 1), preset < 128 ? "Msg (PC)" : "Msg (None)");
        QCOMPARE(p.messages()->selectedRow(), 2);
        QCOMPARE(newRecalls(), std::size_t(0));
    }

    // ---- reordering ----------------------------------------------------------------

    void reorder_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("to"); // -1: nothing moves
        // Rows list the drag steps in order. "to" is where the record must end up, and -1 means
        // nothing may move: a drop on itself, a drag never dropped, or one that leaves the list.
        QTest::newRow("2 to 5") << 2 << QStringList{"enter 2", "move 5", "drop 5"} << 5;
        QTest::newRow("5 to 2") << 5 << QStringList{"enter 5", "move 2", "drop 2"} << 2;
        QTest::newRow("global to 10") << 800 << QStringList{"enter 800", "move 10", "drop 10"} << 10;
        QTest::newRow("left and came back") << 3 << QStringList{"enter 3", "leave", "enter 6", "drop 6"} << 6;
        QTest::newRow("onto itself") << 4 << QStringList{"enter 4", "drop 4"} << -1;
        QTest::newRow("cancelled") << 4 << QStringList{"enter 4", "move 9"} << -1;
        QTest::newRow("dropped outside") << 4 << QStringList{"enter 4", "move 9", "leave"} << -1;
    }
    void reorder() {
        QFETCH(int, from);
        QFETCH(QStringList, steps);
        QFETCH(int, to);
        // Byte 33 of each record is set to r & 0xFF, so a record moved to the wrong place shows as
        // a wrong byte. Records 0 and 256 share a mark, but the checks compare whole records.
        for (int r = 0; r < 801; ++r)
            DataPst[std::size_t(r)][33] = std::uint8_t(r & 0xFF); // a reserved byte marks each record
        p.main->ReadTtl();
        Page::clickRow(p.presets(), from);
        recallsBefore = p.recalls().size();
        const auto before = DataPst;
        const QString movedTitle = p.presets()->cell(from, 1);

        // The drag runs with IgnoreAction when no move is expected and MoveAction otherwise.
        p.drag(from, steps, to < 0 ? Qt::IgnoreAction : Qt::MoveAction);

        QCOMPARE(p.page->DragPstIng, 0);
        QCOMPARE(p.page->PstDisplaying, 0);
        QCOMPARE(newRecalls(), std::size_t(0));
        if (to < 0) {
            QVERIFY(DataPst == before);
            QCOMPARE(p.page->RowPst, from);
            QCOMPARE(p.presets()->selectedRow(), from);
        } else {
            QVERIFY(DataPst[std::size_t(to)] == before[std::size_t(from)]);
            // The records between the two rows shift one place toward the source. For 2 to 5, rows
            // 2, 3 and 4 take old rows 3, 4 and 5, and row 5 takes old row 2. For 5 to 2, rows 5,
            // 4 and 3 take old rows 4, 3 and 2.
            const int step = from < to ? 1 : -1;
            for (int r = from; r != to; r += step)
                QVERIFY(DataPst[std::size_t(r)] == before[std::size_t(r + step)]);
            QCOMPARE(p.page->RowPst, to);
            QCOMPARE(p.presets()->selectedRow(), to);
            QCOMPARE(p.presets()->cell(to, 1), movedTitle);
            // The label belongs to the row, not the record, so a record moved to row 10 shows "
            // P.011". Only row 800 shows " P.GLB".
            QCOMPARE(p.presets()->cell(to, 0),
                     to == 800 ? " P.GLB" : QStringLiteral(" P.%1").arg(to + 1, 3, 10, QChar('0')));
            QCOMPARE(qs(TtlPst[std::size_t(to)]), movedTitle);
            QCOMPARE(p.presets()->rowCount(), 801);
        }
        // Every row is painted black again and the list answers the user.
        QCOMPARE(apptest::rgb(p.presets()->coloursOf(0).back),
                 p.presets()->isRowSelected(0) ? 0x008000u : 0u);
        Page::clickRow(p.presets(), 30);
        QCOMPARE(newRecalls(), std::size_t(1));
    }

    // A refill the shell asks for in the middle of a drag nests inside the drag's hold
    // on the displaying flag: the rows the drag passes afterwards still select nothing.
    void refreshDuringADragKeepsTheFlag() {
        Page::clickRow(p.presets(), 3);
        recallsBefore = p.recalls().size();
        auto* list = p.presets();
        qint64 afterRefresh = -1;
        // The executor stands in for the real drag loop. It enters row 7, asks for a device and a
        // pedal refresh while the drag is still on, notes PstDisplaying, then moves and ends the
        // drag with IgnoreAction.
        list->setDragExecutor([&](QDrag* d) {
            QWidget* vp = list->viewport();
            const QPoint over = list->visualRect(list->model()->index(7, 0)).center();
            QDragEnterEvent enter(over, Qt::MoveAction, d->mimeData(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(vp, &enter);
            p.main->ChangeDev(0);
            p.main->ChangeXpdl(0);
            afterRefresh = p.page->PstDisplaying;
            QDragMoveEvent move(over, Qt::MoveAction, d->mimeData(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(vp, &move);
            return Qt::IgnoreAction;
        });
        list->startRowDrag(3);
        // The refreshes must leave the flag at 1 during the drag, and only the end of the drag may
        // drop it to 0. The selection stays on row 3 with no recall.
        QCOMPARE(afterRefresh, 1);
        QCOMPARE(p.page->PstDisplaying, 0);
        QCOMPARE(p.page->RowPst, 3);
        QCOMPARE(list->selectedRow(), 3);
        QCOMPARE(newRecalls(), std::size_t(0));
    }

    void dragGreysTheOtherRows() {
        Page::clickRow(p.presets(), 2);
        QRgb during = 0, selectedDuring = 0;
        auto* list = p.presets();
        // rowMoved fires during the drag, so colours are sampled then. An unselected row is grey
        // 4F4F4F and the selected row green, and row 7 must be black again after the drop.
        connect(list, &ui::List::rowMoved, this, [&] {
            during = apptest::rgb(list->coloursOf(7).back);
            selectedDuring = apptest::rgb(list->coloursOf(list->selectedRow()).back);
        });
        p.drag(2, {"enter 2", "drop 5"});
        QCOMPARE(during, 0x4F4F4Fu);
        QCOMPARE(selectedDuring, 0x008000u);
        QCOMPARE(apptest::rgb(list->coloursOf(7).back), 0u);
    }

    // ---- bytes no pop-up can store ------------------------------------------------

    void outOfRangeBytesShowAndStayUnchanged_data() {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("cell"); // row 0 of the MIDI list, column 1..4, "" = not checked
        // Every value here falls outside the pop-up tables: tempo below 39 or above 211, pedal
        // above 64, type above 7, device above 15, and program 200 beyond the 132 program rows.
        QTest::newRow("tempo 0") << 106 << 0 << "Dcb_PstBpm"
                                 << "";
        QTest::newRow("tempo 212") << 106 << 212 << "Dcb_PstBpm"
                                   << "";
        QTest::newRow("pedal 65") << 104 << 65 << "Dcb_PstXpdl"
                                  << "";
        QTest::newRow("pedal 255") << 104 << 255 << "Dcb_PstXpdl"
                                   << "";
        QTest::newRow("type 8") << 112 << 8 << "Dcb_PstMidi1"
                                << "Msg (---)";
        QTest::newRow("type 255") << 112 << 255 << "Dcb_PstMidi1"
                                  << "Msg (---)";
        QTest::newRow("device 16") << 113 << 16 << "Dcb_PstMidi2"
                                   << "Device (---)";
        QTest::newRow("device 255") << 113 << 255 << "Dcb_PstMidi2"
                                    << "Device (---)";
        QTest::newRow("program 200") << 114 << 200 << "Dcb_PstMidi3"
                                     << "PC# (Same)";
    }
    // The bad byte is put into preset 0 and the whole Image copied. A refill follows, and preset
    // and message are each selected again, with deferred work delivered. The Image must still
    // equal the copy, the pop-up must show no selection, and the MIDI row must show its fallback
    // text.
    void outOfRangeBytesShowAndStayUnchanged() {
        QFETCH(int, byte);
        QFETCH(int, value);
        QFETCH(QString, control);
        QFETCH(QString, cell);
        DataPst[0][byte] = std::uint8_t(value);
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        const auto image = std::make_unique<DataImage>(Image);
        p.main->DisplayLoad();
        Page::clickRow(p.presets(), 9);
        Page::clickRow(p.presets(), 0);
        Page::clickRow(p.messages(), 1);
        Page::clickRow(p.messages(), 0);
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        QVERIFY(Image == *image);
        QCOMPARE(p.popup(qPrintable(control))->selectedRow(), -1);
        if (!cell.isEmpty()) QVERIFY(rowCells(p.messages(), 0).contains(cell));
        QCOMPARE(int(DataPst[0][byte]), value);
    }

    void outOfRangeMessagesOfEveryType() {
        // Every type byte with data bytes past every table: rows and pop-ups stay usable.
        for (int k = 0; k < 16; ++k) {
            const int type = k < 8 ? k : 200 + k;
            DataPst[40][112 + 4 * k] = std::uint8_t(type);
            DataPst[40][113 + 4 * k] = 0xFF;
            DataPst[40][114 + 4 * k] = 0xFF;
            DataPst[40][115 + 4 * k] = 0xFF;
        }
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        const auto image = std::make_unique<DataImage>(Image);
        Page::clickRow(p.presets(), 40);
        // Selecting every message in turn leaves message 15 highlighted, which is why the type
        // pick below changes bytes 172 and 173.
        for (int k = 0; k < 16; ++k)
            Page::clickRow(p.messages(), k);
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        QVERIFY(Image == *image);
        // Message 6 is SysEx and message 5 is SysRT, so their unknown data bytes show as "Msg
        // (---)" and "Port (---)".
        QCOMPARE(p.messages()->cell(6, 3), "Msg (---)");
        QCOMPARE(p.messages()->cell(5, 2), "Port (---)");
        // A pick replaces the unknown byte.
        p.popup("Dcb_PstMidi1")->setSelectedRow(1);
        QCOMPARE(int(DataPst[40][112 + 4 * 15]), 1);
        QCOMPARE(int(DataPst[40][113 + 4 * 15]), 0);
    }

    // ---- refreshes from other pages --------------------------------------------------

    void switchChangesReachTheShownPageOnly_data() {
        QTest::addColumn<int>("changedPage");
        QTest::addColumn<bool>("redrawn");
        // The page shown is index 2 with hold on. A retitle of switch 4 on that page must redraw
        // it: new caption, bright border and hold cleared. A retitle on page 3 must leave the view
        // as it was.
        QTest::newRow("the page shown") << 2 << true;
        QTest::newRow("another page") << 3 << false;
    }
    void switchChangesReachTheShownPageOnly() {
        QFETCH(int, changedPage);
        QFETCH(bool, redrawn);
        p.find<ui::BevelButton>("Btn_PstPgUp")->click();
        p.find<ui::BevelButton>("Btn_PstPgUp")->click();
        p.find<ui::CheckBox>("Cbx_PstHldSw")->click();
        // The switch page retitles switch 4 and makes it an IA switch.
        const std::string renamed = "Renamed";
        // Bytes from 112 of the switch record are overwritten with "Renamed". That is the text
        // that TtlSw shows for the switch after ReadTtl.
        std::copy(renamed.begin(), renamed.end(), DataSw[std::size_t(changedPage * 10 + 3)].begin() + 112);
        makeIa(changedPage, 3, 0);
        p.main->ReadTtl();
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        const auto before = DataPst;
        // The index passed is the switch record index, page * 10 + 3, matching makeIa's layout.
        p.main->ChangeSwTtl(changedPage * 10 + 3);
        auto* label = p.find<ui::Label>("Lbl_PstSw04");
        QCOMPARE(label->text() == qs(TtlSw[std::size_t(changedPage)][3]), redrawn);
        QCOMPARE(p.find<ui::CheckBox>("Cbx_PstHldSw")->isChecked(), !redrawn);
        QCOMPARE(apptest::rgb(p.find<ui::Oval>("Ovl_PstSw04")->borderColor()),
                 redrawn ? 0xAAAAAAu : 0x222222u);
        QCOMPARE(p.page->NrPgOnPst, 2);
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        QVERIFY(DataPst == before);
    }

    // Preset 15 uses pedal 2. After pedal 2 is renamed, the pedal refresh must rebuild all 65 rows
    // with the new trimmed title, keep row 2 selected, and store nothing.
    void pedalTitlesRefresh() {
        DataPst[15][104] = 2;
        Page::clickRow(p.presets(), 15);
        auto entry = slotEntry(DataXpdl, 2);
        const std::string renamed = "Wah Pedal       ";
        std::copy(renamed.begin(), renamed.end(), entry.begin() + XpdlRec::Title);
        p.main->ReadTtl();
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        const auto before = DataPst;
        p.main->ChangeXpdl(99);
        auto* pedal = p.popup("Dcb_PstXpdl");
        QCOMPARE(pedal->rowCount(), 65);
        QCOMPARE(pedal->rowText(2), "Wah Pedal");
        QCOMPARE(pedal->selectedRow(), 2);
        QCOMPARE(pedal->rowText(64), "None");
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        QVERIFY(DataPst == before);
    }

    void deviceNamesRefresh() {
        // Message 5 is bytes 128..131: type 1, device 3, program 9.
        DataPst[16][112 + 4 * 4] = 1; // message 5: PC on device 3, program 9
        DataPst[16][113 + 4 * 4] = 3;
        DataPst[16][114 + 4 * 4] = 9;
        Page::clickRow(p.presets(), 16);
        Page::clickRow(p.messages(), 4);
        auto entry = slotEntry(DataDev, 3);
        // The device title is blanked to spaces before the padded name is written. Its PC offset
        // is set to 0, so program 9 must read "PC# (009)" and the name "Synth".
        const std::string renamed = "  Synth  ";
        std::fill(entry.begin() + DevRec::Title, entry.end(), std::uint8_t(' '));
        std::copy(renamed.begin(), renamed.end(), entry.begin() + DevRec::Title);
        entry[DevRec::PcOffset] = 0;
        p.main->ReadTtl();
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        const auto before = DataPst;
        // The device refresh rewrites the row texts, returns the highlight to message 0 and clears
        // PstDisplaying, without storing anything.
        p.main->ChangeDev(0);
        QCOMPARE(rowCells(p.messages(), 4), (QStringList{"Msg (PC)", "Device (Synth)", "PC# (009)", ""}));
        QCOMPARE(p.page->RowMidi, 0);
        QCOMPARE(p.messages()->selectedRow(), 0);
        QCOMPARE(p.page->PstDisplaying, 0);
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        QVERIFY(DataPst == before);
    }

    // ---- form -------------------------------------------------------------------------

    // Tab reaches only the two check boxes; "Value" shows over the titles and the
    // fourth MIDI caption only.
    void tabStopsAndHoverTexts() {
        QStringList tabStops, hovers;
        // Widgets with a qt_ prefix or no name are skipped, so only named controls count as tab
        // stops.
        for (auto* w : p.page->findChildren<QWidget*>()) {
            if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->objectName().isEmpty() &&
                w->objectName().startsWith(QLatin1String("qt_")) == false)
                tabStops << w->objectName();
            if (!w->toolTip().isEmpty()) hovers << w->objectName() + "=" + w->toolTip();
        }
        tabStops.sort();
        QCOMPARE(tabStops, (QStringList{"Cbx_PstHldSw", "Cbx_PstKeep"}));
        QStringList want{"Lbl_PstMidi4=Value", "Lbl_PstPgTtl=Value"};
        for (int s = 1; s <= 9; ++s)
            want << QStringLiteral("Lbl_PstSw0%1=Value").arg(s);
        hovers.sort();
        want.sort();
        QCOMPARE(hovers, want);
    }

    // Two refills in a row must not add rows. Each list and pop-up keeps its count, and the last
    // list rows keep their labels.
    void refillKeepsTheRowCounts() {
        p.main->DisplayLoad();
        p.main->DisplayLoad();
        QCOMPARE(p.presets()->rowCount(), 801);
        QCOMPARE(p.messages()->rowCount(), 16);
        QCOMPARE(p.popup("Dcb_PstMidi1")->rowCount(), 8);
        QCOMPARE(p.popup("Dcb_PstBpm")->rowCount(), 173);
        QCOMPARE(p.popup("Dcb_PstXpdl")->rowCount(), 65);
        QCOMPARE(p.presets()->cell(800, 0), " P.GLB");
        QCOMPARE(p.messages()->cell(15, 0), "MIDI.16");
    }

    // ---- help line -------------------------------------------------------------------

    void helpLine_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        QTest::newRow("preset list")
            << "Lbx_PstPst"
            << "Click to select a preset. Right-click for copy. Drag and Drop to change the order.";
        QTest::newRow("title") << "Txf_PstPstTtl"
                               << "Enter the title of the selected preset. Up to 16 characters.";
        QTest::newRow("midi list") << "Lbx_PstMidi"
                                   << "Click to set MIDI of the selected preset.";
        QTest::newRow("lamp") << "Ovl_PstSw05"
                              << "Click to turn this IA switch on/off. IA Switch Only.";
        QTest::newRow("page down") << "Btn_PstPgDw"
                                   << "Click to decrease page number.";
        QTest::newRow("page up") << "Btn_PstPgUp"
                                 << "Click to increase page number.";
    }
    // A synthetic enter event must set the shared help line to the control's hint, and a leave
    // event must clear it to empty.
    void helpLine() {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        auto* w = p.find<QWidget>(qPrintable(control));
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(w, &enter);
        QCOMPARE(p.main->Lbl_Help()->text(), hint);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(w, &leave);
        QCOMPARE(p.main->Lbl_Help()->text(), QString());
    }
};

// QTEST_MAIN builds the application object and runs every private slot of TestPresetPage. The moc
// file supplies the meta-object that lists those slots.
QTEST_MAIN(TestPresetPage)
#include "tst_presetpage.moc"
