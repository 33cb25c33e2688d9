// The SWITCH page's layout table as a whole: every control inside its frame and the
// page's top 660 pixels, no two controls on top of each other, frames before what
// they hold, and the creation order of the switch area and the editor panels.
#include "pages/switch/SwitchLayout.h"

#include "support/LayoutChecks.h"

#include <QHash>
#include <QTest>

class TestSwitchLayout : public QObject {
    Q_OBJECT
  private slots:
    void controlsLieInsideTheirFrames() {
        const auto rows = SwitchLayout::rows();
        layoutchecks::controlsLieInsideTheirFrames(rows, QRect(0, 0, SwitchLayout::PageWidth, 660));
    }

    void noTwoControlsOverlap() {
        const auto rows = SwitchLayout::rows();
        layoutchecks::noTwoControlsOverlap(rows);
    }

    // 46 switch-area controls, 35 panel controls, then the copy timer.
    void creationOrder() {
        const auto rows = SwitchLayout::rows();
        QCOMPARE(int(rows.size()), 82);
        QCOMPARE(rows[0].name, QStringLiteral("Rr_SwSw1"));
        QCOMPARE(rows[29].name, QStringLiteral("Label05"));
        QCOMPARE(rows[30].name, QStringLiteral("Label04"));
        QCOMPARE(rows[45].name, QStringLiteral("Lbl_SwBg1"));
        QCOMPARE(rows[46].name, QStringLiteral("Rr_SwMain"));
        QCOMPARE(rows[59].name, QStringLiteral("Rr_SwAud"));
        QCOMPARE(rows[80].name, QStringLiteral("Lbl_SwIaOnly"));
        QCOMPARE(rows[81].name, QStringLiteral("Tmr_CopySw"));
        QCOMPARE(rows[81].extra.period, 50);
        QVERIFY(rows[81].extra.timer == ui::TimerMode::Repeating);
    }

    // The headings, number and note labels, a caption and pop-up of each panel, and
    // the page display.
    void looks_data() {
        using ui::Align;
        layoutchecks::lookColumns();
        layoutchecks::look("Lbl_SwBg1", 15, true, false, Align::Left, false);
        for (const char* heading : {"Lbl_SwBg2", "Lbl_SwBg3", "Lbl_SwBg4"})
            layoutchecks::look(heading, 15, true, false, Align::Left, true);
        layoutchecks::look("Lbl_SwPgTtl", 18, true, false, Align::Centre, true);
        layoutchecks::look("Lbl_SwIaOnly", 14, false, true, Align::Right, false);
        layoutchecks::look("Label01", 13, false, false, Align::Right, false);
        layoutchecks::look("Label10", 13, false, false, Align::Left, false);
        layoutchecks::look("Label11", 13, false, false, Align::Left, false);
        layoutchecks::look("Rr_Sw01", 0, false, false, Align::Left, true);
        layoutchecks::look("Rr_Sw09", 0, false, false, Align::Left, true);
        layoutchecks::look("Lbl_SwProp1", 13, false, false, Align::Right, false);
        layoutchecks::look("Lbl_SwAud2", 13, false, false, Align::Right, false);
        layoutchecks::look("Lbl_SwMidi5", 13, false, false, Align::Left, false);
        for (const char* popup :
             {"Dcb_SwProp1", "Dcb_SwProp6", "Dcb_SwAud1", "Dcb_SwAud2", "Dcb_SwMidi1", "Dcb_SwMidi5"})
            layoutchecks::look(popup, 14, false, false, Align::Left, true);
        layoutchecks::look("Btn_SwPgUp", 17, true, false, Align::Centre, false);
    }
    void looks() { layoutchecks::rowLooksAsGiven(SwitchLayout::rows()); }

    void controlsOfEachKind_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("count");
        QTest::newRow("frames") << int(ui::Kind::RoundRect) << 15;
        QTest::newRow("ovals") << int(ui::Kind::Oval) << 9;
        QTest::newRow("text fields") << int(ui::Kind::TextField) << 10;
        QTest::newRow("page buttons") << int(ui::Kind::BevelButton) << 2;
        QTest::newRow("pop-up menus") << int(ui::Kind::PopupMenu) << 13;
        QTest::newRow("lists") << int(ui::Kind::List) << 2;
        QTest::newRow("labels") << int(ui::Kind::Label) << 30;
        QTest::newRow("timers") << int(ui::Kind::Timer) << 1;
    }
    void controlsOfEachKind() {
        QFETCH(int, kind);
        QFETCH(int, count);
        const auto rows = SwitchLayout::rows();
        QCOMPARE(
            std::count_if(rows.begin(), rows.end(), [&](const ui::Row& r) { return int(r.kind) == kind; }),
            count);
    }

    // Each MIDI caption stands 21 pixels above its pop-up and 3 right of its left edge;
    // the six columns fill the list's width.
    void midiPanel() {
        QHash<QString, ui::Row> byName;
        for (const auto& r : SwitchLayout::rows())
            byName.insert(r.name, r);
        for (int n = 1; n <= 5; ++n) {
            const auto& menu = byName[QStringLiteral("Dcb_SwMidi%1").arg(n)];
            const auto& caption = byName[QStringLiteral("Lbl_SwMidi%1").arg(n)];
            QCOMPARE(menu.top - caption.top, 21);
            QCOMPARE(caption.left - menu.left, 3);
            QCOMPARE(caption.extra.toolTip, n >= 4 ? QStringLiteral("Value") : QString());
        }
        const auto& list = byName["Lbx_SwMidi"];
        int sum = 0;
        for (const auto& w : list.extra.columnWidths.split(','))
            sum += w.toInt();
        QCOMPARE(sum, list.width);
        QCOMPARE(list.extra.columns, 6);
        QCOMPARE(byName["Lbx_SwAud"].extra.columns, 3);
    }

    // Within a column the oval is centred under the title frame, the field 2 pixels
    // inside it, the number label 7 pixels right of the frame's left edge.
    void switchColumns() {
        QHash<QString, ui::Row> byName;
        for (const auto& r : SwitchLayout::rows())
            byName.insert(r.name, r);
        const QStringList numbers{"Label01", "Label02", "Label03", "Label04", "Label05",
                                  "Label06", "Label07", "Label8",  "Label9"};
        for (int k = 1; k <= 9; ++k) {
            const auto& frame = byName[QStringLiteral("Rr_Sw0%1").arg(k)];
            const auto& field = byName[QStringLiteral("Txf_SwSw0%1").arg(k)];
            const auto& oval = byName[QStringLiteral("Ovl_SwSw0%1").arg(k)];
            const auto& number = byName[numbers[k - 1]];
            QCOMPARE(oval.left, frame.left + 45);
            QCOMPARE(field.left, frame.left + 2);
            QCOMPARE(field.top, frame.top + 5);
            QCOMPARE(number.left, frame.left + 7);
            QCOMPARE(number.text, QStringLiteral("#%1").arg(k));
            QCOMPARE(field.extra.maxLength, 16);
            QCOMPARE(field.extra.tab, ui::TabStop::No);
        }
    }
};

QTEST_GUILESS_MAIN(TestSwitchLayout)
#include "tst_switchlayout.moc"
