// The switch action editor driven as a user drives it: the property pop-ups, the
// audio actions under the clash rule, the MIDI messages, and "Set to Default".
#include "SwitchFixture.h"

#include "model/Defaults.h"
#include "model/Helpers.h"
#include "model/Layout.h"
#include "support/PutOff.h"
#include "ui/Text.h"

#include <random>

using namespace Module1;
using swtest::Page;
using ui::qs;

namespace {

// Collects a pop-up's row texts in order, so a whole menu can be compared as one list; a menu with
// no rows gives an empty list.
QStringList rows(ui::PopupMenu* menu) {
    QStringList out;
    for (int r = 0; r < menu->rowCount(); ++r)
        out << menu->rowText(r);
    return out;
}

// This is the caption the panels show for a field that does not apply; audioPanelOnlyForIa
// compares both audio captions with it.
const QString NullText = QStringLiteral("Null");

} // namespace

// Each test writes switch records straight into DataSw before selecting a switch, so what the
// panels show comes from those bytes.
class TestSwitchEditor : public QObject {
    Q_OBJECT

    Page p;

    // Captions and pop-ups of the property panel are found by number, 1 to 6 here; caption(4) is
    // Lbl_SwProp4.
    ui::Label* caption(int n) const { return p.label(QStringLiteral("Lbl_SwProp%1").arg(n)); }
    ui::PopupMenu* prop(int n) const { return p.popup(QStringLiteral("Dcb_SwProp%1").arg(n)); }
    // A page and switch index select record page * 10 + sw, as redisplayChangesOnlyTheHoldLed
    // computes; select(3, 2) shows row 32.
    void select(int page, int sw) { p.select(page, sw); }

  private slots:
    // Qt runs init before and cleanup after each test function and each data row, so page state
    // such as NorHld or RowAud never carries over.
    void init() { p = Page::open(); }
    void cleanup() { p.close(); }

    // ---- property panel ------------------------------------------------------

    void panelPerType_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("captions"); // Lbl_SwProp3 .. Lbl_SwProp6
        QTest::addColumn<int>("live");             // pop-ups 1..live enabled
        // The last column counts enabled pop-ups from the first. IA uses all six. None uses only
        // the half and type pop-ups. Tap Tempo and Pst.BPM- add only the LED colour.
        QTest::newRow("None") << 0 << QStringList{"Null", "Null", "Null", "Null"} << 2;
        QTest::newRow("Preset") << 1 << QStringList{"LED Color", "Preset#", "Null", "Null"} << 4;
        QTest::newRow("IA") << 2 << QStringList{"LED Color", "SW Action", "Pst Change", "Group"} << 6;
        QTest::newRow("Tap Tempo") << 3 << QStringList{"LED Color", "Null", "Null", "Null"} << 3;
        QTest::newRow("Goto Page") << 5 << QStringList{"LED Color", "Page#", "Null", "Null"} << 4;
        QTest::newRow("Pst.BPM-") << 13 << QStringList{"LED Color", "Null", "Null", "Null"} << 3;
    }
    void panelPerType() {
        QFETCH(int, type);
        QFETCH(QStringList, captions);
        QFETCH(int, live);
        // The type goes into the press half's byte 0 of row 32 before select, so the panel is
        // built from it.
        DataSw[32][0] = std::uint8_t(type);
        select(3, 2);
        QCOMPARE(caption(1)->text(), QStringLiteral("Press"));
        QCOMPARE(caption(2)->text(), QStringLiteral("Type"));
        for (int n = 3; n <= 6; ++n)
            QCOMPARE(caption(n)->text(), captions[n - 3]);
        for (int n = 1; n <= 6; ++n) {
            // A pop-up past the live count is disabled, holds no rows and has a 0x222222 caption;
            // a live one has a white caption.
            QCOMPARE(prop(n)->isEnabled(), n <= live);
            QCOMPARE(apptest::rgb(caption(n)->palette().color(QPalette::WindowText)),
                     n <= live ? 0xFFFFFFu : 0x222222u);
            if (n > live) QCOMPARE(prop(n)->rowCount(), 0);
        }
        QCOMPARE(rows(prop(1)), (QStringList{"Normal", "Hold"}));
        // Pop-up 2 offers 14 types and its selected row equals the stored type byte, so a type's
        // number is its row.
        QCOMPARE(prop(2)->rowCount(), 14);
        QCOMPARE(prop(2)->selectedRow(), type);
    }

    // A type pick clears the half and marks it; the other half and the title stay.
    void typeChange_data() {
        QTest::addColumn<int>("half");
        QTest::newRow("press half") << 0;
        QTest::newRow("hold half") << 1;
    }
    void typeChange() {
        QFETCH(int, half);
        std::mt19937 gen(7);
        for (auto& b : DataSw[14])
            b = std::uint8_t(gen() % 120);
        // Both halves start as Preset so the IA pick is a real change. LedNone on the press LED
        // keeps the hold-LED rule from rewriting byte 59 when the hold half is shown.
        DataSw[14][0] = SwPreset;
        DataSw[14][56] = SwPreset;
        DataSw[14][3] = LedNone; // no hold-LED rule in the way
        const auto before = DataSw[14];
        // select(1, 4) shows row 14.
        select(1, 4);
        p.pick("Dcb_SwProp1", half);
        p.pick("Dcb_SwProp2", SwIa);
        // h is the first byte of the edited half, 0 or 56. The loop expects the type byte to read
        // IA, byte h + 2 to read 128, and bytes h + 1 to h + 55 otherwise zero. Every other byte
        // keeps its random value; for the hold half that keeps bytes 0..55 and the title bytes
        // 112..127.
        const int h = half ? 56 : 0;
        for (int b = 0; b < 128; ++b) {
            if (b == h)
                QCOMPARE(DataSw[14][std::size_t(b)], std::uint8_t(SwIa));
            else if (b == h + 2)
                QCOMPARE(DataSw[14][std::size_t(b)], std::uint8_t(128));
            else if (b > h && b < h + 56)
                QCOMPARE(DataSw[14][std::size_t(b)], std::uint8_t(0));
            else
                QCOMPARE(DataSw[14][std::size_t(b)], before[std::size_t(b)]);
        }
        // The page state follows the pick: TypeSw is IA and NorHld is the edited half. The audio
        // and MIDI lists are back on row 0.
        QCOMPARE(p.page->TypeSw, qint64(SwIa));
        QCOMPARE(p.page->NorHld, qint64(half));
        QCOMPARE(p.page->RowAud, 0);
        QCOMPARE(p.page->RowMidi, 0);
        QCOMPARE(caption(4)->text(), QStringLiteral("SW Action"));
        // Audio row 7 reads None because the clear zeroed its byte.
        QCOMPARE(p.audio()->cell(7, 1), QStringLiteral("None"));
        QVERIFY(p.audio()->isEnabled());

        // Choosing the shown type again is no choice: nothing is cleared.
        DataSw[14][h + 20] = 9;
        const auto after = DataSw[14];
        p.pick("Dcb_SwProp2", SwIa);
        QVERIFY(DataSw[14] == after);
    }

    void typeChangeReachesThePresetPage() {
        // The preset page shows switch page 1: switch 3 becomes a lamp it can click.
        DataSw[2][0] = SwPreset;
        auto* lamp = p.find<ui::Oval>("Ovl_PstSw03");
        // The lamp's border as a Preset switch is the reference. The IA pick must change it. The
        // Momentary pick (pop-up 4, row 1, which sets bit 0 as parameterEdits shows) must bring it
        // back.
        const QColor off = lamp->borderColor();
        // pressOval(2) selects the switch of row 2 on the shown page before the type pick.
        p.pressOval(2);
        p.pick("Dcb_SwProp2", SwIa);
        QVERIFY(lamp->borderColor() != off);
        // Momentary makes it one a preset cannot set.
        p.pick("Dcb_SwProp4", 1);
        QCOMPARE(lamp->borderColor(), off);
    }

    void parameterEdits_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("param");
        QTest::addColumn<int>("popup");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("stored");
        // The stored column is the whole parameter byte after the pick. Pop-up 4 sets or clears
        // bit 0 only, so 0x60 becomes 0x61. Pop-up 5 writes bits 1 and 2: Link clears both (0x07
        // to 0x01), Float.Clr sets bit 1 alone (0x06 to 0x02) and Float.NC sets bit 2 alone (0x03
        // to 0x05). Pop-up 6 writes the group row into bits 5 and 6, so row 1 turns 0x41 into
        // 0x21. Preset# and Page# store the row itself.
        QTest::newRow("Preset# 7") << 1 << 0 << 4 << 6 << 6;
        QTest::newRow("Page# 8") << 5 << 0 << 4 << 7 << 7;
        QTest::newRow("Momentary sets bit 0 only") << 2 << 0x60 << 4 << 1 << 0x61;
        QTest::newRow("Latched clears bit 0 only") << 2 << 0xFF << 4 << 0 << 0xFE;
        QTest::newRow("Float.Clr from both bits") << 2 << 0x06 << 5 << 1 << 0x02;
        QTest::newRow("Float.NC") << 2 << 0x03 << 5 << 2 << 0x05;
        QTest::newRow("Float.Clr") << 2 << 0x81 << 5 << 1 << 0x83;
        QTest::newRow("Link") << 2 << 0x07 << 5 << 0 << 0x01;
        QTest::newRow("Group.3") << 2 << 0x9F << 6 << 3 << 0xFF;
        QTest::newRow("Group.1 from Group.2") << 2 << 0x41 << 6 << 1 << 0x21;
    }
    void parameterEdits() {
        QFETCH(int, type);
        QFETCH(int, param);
        QFETCH(int, popup);
        QFETCH(int, row);
        QFETCH(int, stored);
        // The edit goes to the hold half of row 53 (bytes 56 and 57), reached through select(5, 3)
        // and the Hold pick. The press half's byte 1 must stay 0.
        DataSw[53][56] = std::uint8_t(type);
        DataSw[53][57] = std::uint8_t(param);
        select(5, 3);
        p.pick("Dcb_SwProp1", 1);
        p.pick(QStringLiteral("Dcb_SwProp%1").arg(popup), row);
        QCOMPARE(int(DataSw[53][57]), stored);
        QCOMPARE(int(DataSw[53][1]), 0);
    }

    void ledColour() {
        DataSw[40][0] = SwPageMinus;
        select(4, 0);
        p.pick("Dcb_SwProp3", LedPurple);
        QCOMPARE(DataSw[40][3], std::uint8_t(LedPurple));
        // A press-half colour leaves the hold half's as it is until the hold half is shown.
        DataSw[40][56] = SwBankPlus;
        DataSw[40][59] = LedRed;
        p.pick("Dcb_SwProp3", LedBlue);
        QCOMPARE(DataSw[40][59], std::uint8_t(LedRed));
        // Showing the hold half applies the hold-LED rule: the press LED is set and the hold type
        // is Bank+. Byte 59 therefore becomes LedNone, and pop-up 3 offers None alone, selected
        // and enabled.
        p.pick("Dcb_SwProp1", 1);
        QCOMPARE(DataSw[40][59], std::uint8_t(LedNone));
        QCOMPARE(rows(prop(3)), QStringList{"None"});
        QCOMPARE(prop(3)->selectedRow(), 0);
        QVERIFY(prop(3)->isEnabled());
    }

    // The hold-LED rule leaves a hold half of type None, or of a type no code names,
    // as it is.
    void holdLedRuleOnlyForTypes_data() {
        QTest::addColumn<int>("holdType");
        QTest::addColumn<int>("ledAfter");
        // The hold LED byte, written as LedRed below and expected as 2, is kept for type None and
        // type 99. Tap Tempo, a type from 1 to 13, gets it cleared to 0.
        QTest::newRow("None") << 0 << 2;
        QTest::newRow("type 99") << 99 << 2;
        QTest::newRow("Tap Tempo") << 3 << 0;
    }
    void holdLedRuleOnlyForTypes() {
        QFETCH(int, holdType);
        QFETCH(int, ledAfter);
        // The press LED is set, so only the hold type decides whether byte 59 is cleared when the
        // hold half is shown.
        DataSw[41][3] = LedBlue;
        DataSw[41][56] = std::uint8_t(holdType);
        DataSw[41][59] = LedRed;
        select(4, 1);
        p.pick("Dcb_SwProp1", 1);
        QCOMPARE(int(DataSw[41][59]), ledAfter);
    }

    // Showing any switch changes no byte but the hold-LED rule's.
    void redisplayChangesOnlyTheHoldLed() {
        std::mt19937 gen(3);
        // A fixed seed makes every byte of all rows random but repeatable, so the check covers
        // whatever stored bytes the panels meet.
        for (auto& row : DataSw)
            for (auto& b : row)
                b = std::uint8_t(gen());
        // Types and IA bytes that the panels show in full.
        for (int r = 0; r < 80; r += 3) {
            // Every third row from 0 to 78 gets types 0..13 in both halves, so row 3 gets 3 and 8.
            DataSw[std::size_t(r)][0] = std::uint8_t(r % 14);
            DataSw[std::size_t(r)][56] = std::uint8_t((r + 5) % 14);
        }
        p.main->DisplayLoad();
        // Pages 0..7 and switches 0..8 give rows page * 10 + sw; rows 80..89 and each page's tenth
        // switch are not selected.
        for (int page = 0; page < 8; ++page) {
            for (int sw = 0; sw < 9; ++sw) {
                // putoff::deliver must return true before each step, with StillPosting as the
                // failure text.
                QVERIFY2(putoff::deliver(), putoff::StillPosting);
                select(page, sw);
                const int r = page * 10 + sw;
                auto expected = DataSw[std::size_t(r)];
                const int holdType = expected[56];
                // Only one change is allowed. When the press LED (byte 3) is nonzero and the hold
                // type is 1..13, byte 59 must read 0 after the hold half is shown.
                if (expected[3] != 0 && holdType >= 1 && holdType <= 13) expected[59] = 0;
                const DataImage before = Image;
                p.pick("Dcb_SwProp1", 1);
                p.pick("Dcb_SwProp1", 0);
                // Each MIDI and audio row is selected from 7 down to 0 wherever the list is
                // enabled; selection alone must write nothing.
                for (int m = 7; m >= 0; --m) {
                    if (p.midi()->isEnabled()) p.midi()->selectRow(m);
                    if (p.audio()->isEnabled()) p.audio()->selectRow(m);
                }
                QVERIFY2(putoff::deliver(), putoff::StillPosting);
                QVERIFY2(DataSw[std::size_t(r)] == expected, qPrintable(QStringLiteral("row %1").arg(r)));
                for (int other = 0; other < 90; ++other)
                    if (other != r) QVERIFY(DataSw[std::size_t(other)] == before.DataSw[std::size_t(other)]);
            }
        }
    }

    // ---- audio actions -------------------------------------------------------

    void audioPanelOnlyForIa() {
        // The press half is IA and the hold half is Preset. Audio byte 12 (row 4) holds Mute with
        // bit 7 set, which the list shows as Reverse.
        DataSw[20][0] = SwIa;
        DataSw[20][56] = SwPreset;
        DataSw[20][8 + 4] = AudMute | 0x80;
        select(2, 0);
        QVERIFY(p.audio()->isEnabled());
        QCOMPARE(p.audio()->selectedRow(), 0);
        QCOMPARE(p.audio()->cell(4, 1), QStringLiteral("Mute"));
        QCOMPARE(p.audio()->cell(4, 2), QStringLiteral("Reverse"));
        QCOMPARE(p.label("Lbl_SwAud1")->text(), QStringLiteral("Assign"));
        // The assign pop-up has 20 rows, for assign values 0 to 19.
        QCOMPARE(p.popup("Dcb_SwAud1")->rowCount(), 20);
        p.audio()->selectRow(4);
        QCOMPARE(p.popup("Dcb_SwAud1")->selectedText(), QStringLiteral("Mute"));
        QCOMPARE(p.popup("Dcb_SwAud2")->selectedText(), QStringLiteral("Reverse"));
        // The hold half is a Preset half: no audio actions.
        p.pick("Dcb_SwProp1", 1);
        QVERIFY(!p.audio()->isEnabled());
        // On a half without audio actions the list is disabled, has no selection and has blank
        // cells, yet column 0 still names each row.
        QCOMPARE(p.audio()->selectedRow(), -1);
        QCOMPARE(p.audio()->cell(4, 1), QString());
        QCOMPARE(p.audio()->cell(4, 0), QStringLiteral("  Audio.5"));
        for (const char* name : {"Dcb_SwAud1", "Dcb_SwAud2"}) {
            QVERIFY(!p.popup(name)->isEnabled());
            QCOMPARE(p.popup(name)->rowCount(), 0);
        }
        QCOMPARE(p.label("Lbl_SwAud1")->text(), NullText);
        QCOMPARE(p.label("Lbl_SwAud2")->text(), NullText);
        QCOMPARE(apptest::rgb(p.audio()->coloursOf(1).text), 0x222222u);
    }

    void polarity() {
        DataSw[20][0] = SwIa;
        DataSw[20][8 + 5] = AudLoop10;
        select(2, 0);
        p.audio()->selectRow(5);
        p.pick("Dcb_SwAud2", 1);
        // Reverse sets bit 7 on top of the assign: 10 | 0x80 = 138. Normal clears it back to 10,
        // and the page's DataSwAud copy follows.
        QCOMPARE(int(DataSw[20][13]), 138);
        QCOMPARE(p.audio()->cell(5, 2), QStringLiteral("Reverse"));
        p.pick("Dcb_SwAud2", 0);
        QCOMPARE(int(DataSw[20][13]), 10);
        QCOMPARE(p.page->DataSwAud[5][1], 0);
    }

    // Page 2, switch 1 (row 10) holds Loop.1 in Link mode by default.
    void clashRefused() {
        DataSw[3][0] = SwIa;
        DataSw[3][1] = 0;            // Link
        DataSw[3][8 + 2] = 6 | 0x80; // Loop.6, free
        select(0, 3);
        p.audio()->selectRow(2);
        // Row 10 holds Loop.1 by default, so the pick is refused with a plain message and the
        // pop-up falls back to None.
        p.pick("Dcb_SwAud1", AudLoop1);
        QCOMPARE(p.script->messages(), QStringList{"Check the Audio action of the other IA switch!"});
        QCOMPARE(p.script->shown().last().style, ui::MsgPlain);
        QCOMPARE(p.popup("Dcb_SwAud1")->selectedText(), QStringLiteral("None"));
        // The assign is None; the polarity the row showed stays.
        QCOMPARE(int(DataSw[3][10]), 0x80);
        QCOMPARE(p.page->DataSwAud[2][0], 0);
        QCOMPARE(p.audio()->cell(2, 1), QStringLiteral("None"));
        // A free element is taken; Loop.1 twice in one half is no clash.
        p.pick("Dcb_SwAud1", AudMute);
        QCOMPARE(int(DataSw[3][10]), 0x80 | AudMute);
        p.script->clearShown();
        // Making row 10 a Preset switch takes it out of the rule. Loop.1 then goes into audio rows
        // 0 and 1 of this half with no message.
        DataSw[10][0] = SwPreset;
        p.audio()->selectRow(0);
        p.pick("Dcb_SwAud1", AudLoop1);
        p.audio()->selectRow(1);
        p.pick("Dcb_SwAud1", AudLoop1);
        QCOMPARE(int(DataSw[3][8]), AudLoop1);
        QCOMPARE(int(DataSw[3][9]), AudLoop1);
        QVERIFY(p.script->messages().isEmpty());
    }

    void clashNotCheckedOffLink() {
        DataSw[3][0] = SwIa;
        DataSw[3][1] = 0x02; // Float.Clr
        select(0, 3);
        // Under Float.Clr the half is not Link, so Loop.1 is stored at byte 8, the first row,
        // without any check.
        p.pick("Dcb_SwAud1", AudLoop1);
        QCOMPARE(int(DataSw[3][8]), AudLoop1);
        QVERIFY(p.script->messages().isEmpty());
    }

    // Selecting a row only shows its action: the clash rule runs on the user's pick of
    // an assign alone, so an element that became a clash later (the half switched to
    // Link) stays until the user picks again.
    void rowSelectionOnlyShows() {
        DataSw[3][0] = SwIa;
        DataSw[3][1] = 0x04; // Float.NC: Loop.1 is allowed
        select(0, 3);
        p.audio()->selectRow(3);
        // Under Float.NC, Loop.1 goes into audio row 3, which is byte 11.
        p.pick("Dcb_SwAud1", AudLoop1);
        p.pick("Dcb_SwProp5", 0); // back to Link
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        // The snapshot is taken after deferred work, so only the reselection is judged.
        const auto before = DataSw[3];
        p.audio()->selectRow(0);
        p.audio()->selectRow(3);
        QCOMPARE(p.popup("Dcb_SwAud1")->selectedText(), QStringLiteral("Loop.1"));
        QVERIFY(p.script->messages().isEmpty());
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        QVERIFY(DataSw[3] == before);
        // Picking it again is a choice, and refused.
        p.pick("Dcb_SwAud1", 6); // Loop.6, free
        p.pick("Dcb_SwAud1", AudLoop1);
        QCOMPARE(p.script->messages(), QStringList{"Check the Audio action of the other IA switch!"});
        // The refused pick leaves byte 11 at 0. The Loop.6 pick stored polarity Normal, and the
        // refusal sets the assign to None while keeping that polarity.
        QCOMPARE(int(DataSw[3][11]), 0);
    }

    // An audio pick stores its own byte and leaves every other byte of the switch as it
    // was, whatever they hold: assigns no row stands for, MIDI bytes above 127.
    void pickStoresOnlyItsByte_data() {
        QTest::addColumn<int>("seed");
        for (int seed : {1, 2, 3})
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }
    void pickStoresOnlyItsByte() {
        QFETCH(int, seed);
        std::mt19937 gen{std::uint32_t(seed)};
        for (auto& b : DataSw[20])
            b = std::uint8_t(gen());
        DataSw[20][0] = SwIa;
        select(2, 0);
        auto expected = DataSw[20];
        p.audio()->selectRow(3);
        // The pick is the opposite of the polarity shown, so the byte always changes: Normal (0)
        // when Reverse (row 1) is shown, otherwise Reverse.
        const int polarity = p.popup("Dcb_SwAud2")->selectedRow() == 1 ? 0 : 1;
        p.pick("Dcb_SwAud2", polarity);
        // Only byte 11 (audio row 3) may change. Its low seven bits stay, and bit 7 is set for
        // Reverse and cleared for Normal.
        expected[11] = std::uint8_t((expected[11] & 0x7F) | (polarity == 1 ? 0x80 : 0));
        QVERIFY(DataSw[20] == expected);
    }

    // A stored assign no row stands for shows nothing and is not written back.
    void outOfRangeAssign() {
        DataSw[20][0] = SwIa;
        DataSw[20][8] = 100 | 0x80;
        DataSw[20][9] = 6; // Loop.6, free
        select(2, 0);
        // Assign 100 has no row in the 20-row pop-up, so the cell is blank and nothing is
        // selected. Moving away and back stores nothing.
        QCOMPARE(p.audio()->cell(0, 1), QString());
        QCOMPARE(p.popup("Dcb_SwAud1")->selectedRow(), -1);
        p.audio()->selectRow(1);
        p.audio()->selectRow(0);
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        QCOMPARE(int(DataSw[20][8]), 100 | 0x80);
        // The user's polarity pick keeps the stored assign bits.
        p.pick("Dcb_SwAud2", 0);
        // Normal clears bit 7 only: 100 | 0x80 becomes 100.
        QCOMPARE(int(DataSw[20][8]), 100);
    }

    // ---- defaults ------------------------------------------------------------

    void setToDefault_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QList<int>>("head"); // bytes 0, 1, 3, 8, 56
        // head gives bytes 0, 1, 3, 8 and 56 of the expected record. All other bytes are zero
        // except the 16 title bytes.
        QTest::newRow("PAGE 1 switch 1") << 0 << "Preset1" << QList<int>{1, 0, 1, 0, 0};
        QTest::newRow("PAGE 1 switch 5") << 4 << "PG+/Store" << QList<int>{6, 0, 3, 0, 4};
        QTest::newRow("PAGE 1 switch 8") << 7 << "Untitled" << QList<int>{0, 0, 0, 0, 0};
        QTest::newRow("PAGE 2 switch 1") << 10 << "Loop.1" << QList<int>{2, 0, 2, 1, 0};
        QTest::newRow("PAGE 3 switch 7") << 26 << "Tap" << QList<int>{3, 0, 3, 0, 0};
        QTest::newRow("PAGE 4 switch 7") << 36 << "Pst.BPM+" << QList<int>{12, 0, 3, 0, 12};
        QTest::newRow("PAGE 6 switch 4") << 53 << "Untitled" << QList<int>{0, 0, 0, 0, 0};
        QTest::newRow("PAGE 6 switch 5") << 54 << "PG+/Store" << QList<int>{6, 0, 3, 0, 4};
    }
    void setToDefault() {
        QFETCH(int, row);
        QFETCH(QString, title);
        QFETCH(QList<int>, head);
        // The row is randomised with its own number as seed, so the reset must rewrite every byte.
        std::mt19937 gen{std::uint32_t(row)};
        for (auto& b : DataSw[std::size_t(row)])
            b = std::uint8_t(gen());
        const DataImage before = Image;
        const int page = row / 10, sw = row % 10;
        // Another switch of the same page is shown: switch 1 when the target is switch 0,
        // otherwise switch 0. The status text is cleared so its message is seen fresh.
        select(page, sw == 0 ? 1 : 0);
        p.main->Lbl_Status()->setText(QString());
        p.menuPick(sw, QStringLiteral("Set to Default"));

        std::array<std::uint8_t, 128> expected{};
        expected[0] = std::uint8_t(head[0]);
        expected[1] = std::uint8_t(head[1]);
        expected[3] = std::uint8_t(head[2]);
        expected[8] = std::uint8_t(head[3]);
        expected[56] = std::uint8_t(head[4]);
        for (int i = 0; i < 16; ++i)
            expected[std::size_t(112 + i)] = i < title.size() ? std::uint8_t(title[i].toLatin1()) : ' ';
        QVERIFY(DataSw[std::size_t(row)] == expected);
        // The whole image's factory defaults give the row the same record.
        auto factory = std::make_unique<DataImage>();
        DataDefault(*factory);
        QVERIFY(DataSw[std::size_t(row)] == factory->DataSw[std::size_t(row)]);
        for (int r = 0; r < 90; ++r)
            if (r != row) QVERIFY(DataSw[std::size_t(r)] == before.DataSw[std::size_t(r)]);
        QVERIFY(DataPgTtl == before.DataPgTtl);

        // After the reset, the reset switch is the one shown, on its press half, with its title in
        // the field and in TtlSw.
        QCOMPARE(p.titleField(sw)->text(), title);
        QCOMPARE(qs(TtlSw[std::size_t(page)][std::size_t(sw)]), title);
        QCOMPARE(p.page->PressSw, sw);
        QCOMPARE(p.page->AddSw, row);
        QCOMPARE(p.page->NorHld, 0);
        QCOMPARE(p.page->SwDisplaying, 0);
        QCOMPARE(p.status(), QStringLiteral("Default completed."));
        // The reset also leaves ConnectDeviceOld at 0 with Tmr_Connect running, and sends nothing
        // to the unit.
        QCOMPARE(ConnectDeviceOld, 0);
        QVERIFY(p.main->Tmr_Connect()->isActive());
        QVERIFY(p.unit->received().empty());
        p.holdProbe();
    }
};

// QTEST_MAIN creates the application object the page's widgets need.
QTEST_MAIN(TestSwitchEditor)
#include "tst_switcheditor.moc"
