// The PRESET page's layout table as a whole: every control inside its frame and the
// page, no two controls on top of each other, frames before what they hold.
#include "pages/preset/PresetLayout.h"
#include "support/LayoutChecks.h"

#include <QRect>
#include <QTest>

class TestPresetLayout : public QObject {
    Q_OBJECT
  private slots:
    // The page rectangle at the origin serves as the outer bound for the controls that sit outside
    // any frame.
    void controlsLieInsideTheirFrames() {
        const auto rows = PresetLayout::rows();
        layoutchecks::controlsLieInsideTheirFrames(
            rows, QRect(0, 0, PresetLayout::PageWidth, PresetLayout::PageHeight));
    }

    void noTwoControlsOverlap() { layoutchecks::noTwoControlsOverlap(PresetLayout::rows()); }

    // Frame captions, the page and switch titles, the note, and one button of each kind.
    void looks_data() {
        using ui::Align;
        // lookColumns declares the data columns, and each look call adds one row named after its
        // control. The looks slot then compares each named control's row in PresetLayout::rows()
        // against those values.
        layoutchecks::lookColumns();
        layoutchecks::look("Lbl_PstBg1", 15, true, false, Align::Left, false);
        layoutchecks::look("Lbl_PstBg6", 15, true, false, Align::Left, false);
        layoutchecks::look("Lbl_PstPg", 16, true, false, Align::Centre, false);
        layoutchecks::look("Lbl_PstPgTtl", 16, true, false, Align::Centre, false);
        layoutchecks::look("Lbl_PstSw01", 13, false, false, Align::Centre, false);
        layoutchecks::look("Lbl_SwIaOnly1", 13, false, true, Align::Right, false);
        layoutchecks::look("Lbl_PstMidi1", 13, false, false, Align::Left, false);
        layoutchecks::look("Txf_PstPstTtl", 14, false, false, Align::Centre, false);
        layoutchecks::look("Btn_PstRtLeft", 12, true, false, Align::Left, false);
        layoutchecks::look("Btn_PstPgDw", 17, true, false, Align::Left, false);
    }
    void looks() { layoutchecks::rowLooksAsGiven(PresetLayout::rows()); }

    void controlsOfEachKind_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("count");
        // Each row counts the rows of one kind. Kinds not listed here are not checked.
        QTest::newRow("frames") << int(ui::Kind::RoundRect) << 6;
        QTest::newRow("lamps") << int(ui::Kind::Oval) << 9;
        QTest::newRow("grid cells and connectors") << int(ui::Kind::Canvas) << 46;
        QTest::newRow("bevel buttons") << int(ui::Kind::BevelButton) << 9;
        QTest::newRow("pop-up menus") << int(ui::Kind::PopupMenu) << 6;
        QTest::newRow("lists") << int(ui::Kind::List) << 2;
        QTest::newRow("check boxes") << int(ui::Kind::CheckBox) << 2;
        QTest::newRow("text fields") << int(ui::Kind::TextField) << 1;
        QTest::newRow("timers") << int(ui::Kind::Timer) << 1;
    }
    void controlsOfEachKind() {
        QFETCH(int, kind);
        QFETCH(int, count);
        const auto rows = PresetLayout::rows();
        // Counts every row of the layout table whose kind matches, including rows of the same kind
        // that sit inside frames.
        QCOMPARE(
            std::count_if(rows.begin(), rows.end(), [&](const ui::Row& r) { return int(r.kind) == kind; }),
            count);
    }

    // The five MIDI columns fill the list's width exactly.
    void midiColumnsFillTheList() {
        for (const auto& r : PresetLayout::rows())
            if (r.name == "Lbx_PstMidi") {
                int sum = 0;
                for (const auto& w : r.extra.columnWidths.split(','))
                    sum += w.toInt();
                QCOMPARE(sum, r.width);
                QCOMPARE(r.extra.columns, 5);
                return;
            }
        // Reached only when no row has that name.
        QFAIL("no MIDI list");
    }
};

// Only a core application object is created, since the layout table is plain data and no widgets
// are built.
QTEST_GUILESS_MAIN(TestPresetLayout)
#include "tst_presetlayout.moc"
