// The SONG/SETLIST page's layout table as a whole: every control inside its frame and
// the page, no two controls on top of each other, frames before what they hold.
#include "pages/song/SongLayout.h"
#include "support/LayoutChecks.h"

#include <QRect>
#include <QTest>

// Built as its own test program, with each private slot run as one test and the _data slots
// feeding tables to their partners.
class TestSongLayout : public QObject {
    Q_OBJECT
  private slots:
    void controlsLieInsideTheirFrames() {
        const auto rows = SongLayout::rows();
        // Fixing the count at 26 makes an added or lost row fail here first, and the bounds are
        // the page rectangle taken from the origin.
        QCOMPARE(int(rows.size()), 26);
        layoutchecks::controlsLieInsideTheirFrames(
            rows, QRect(0, 0, SongLayout::PageWidth, SongLayout::PageHeight));
    }

    void noTwoControlsOverlap() { layoutchecks::noTwoControlsOverlap(SongLayout::rows()); }

    // The four lists whose rows can be dragged, and the first column of every list.
    void lists_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("firstColumn");
        QTest::addColumn<bool>("dragRows");
        QTest::newRow("songs") << "Lbx_SsSng"
                               << "100" << true;
        QTest::newRow("preset slots") << "Lbx_SsPstInSng"
                                      << "60" << true;
        QTest::newRow("available presets") << "Lbx_SsAvPst"
                                           << "100" << false;
        QTest::newRow("setlists") << "Lbx_SsSet"
                                  << "100" << true;
        QTest::newRow("song slots") << "Lbx_SsSngInSet"
                                    << "75" << true;
        QTest::newRow("available songs") << "Lbx_SsAvSng"
                                         << "100" << false;
    }
    void lists() {
        QFETCH(QString, name);
        QFETCH(QString, firstColumn);
        QFETCH(bool, dragRows);
        // The first row whose name matches is checked and ends the test, and a name that is not in
        // the table falls through to QFAIL.
        for (const auto& r : SongLayout::rows())
            if (r.name == name) {
                QCOMPARE(int(r.kind), int(ui::Kind::List));
                QCOMPARE(r.extra.columns, 2);
                QCOMPARE(r.extra.columnWidths, firstColumn);
                QCOMPARE(r.extra.dragRows, dragRows);
                return;
            }
        QFAIL("no such list");
    }

    // Every row whose look differs from the page's plain 15-pixel caption.
    void looks_data() {
        using ui::Align;
        // The columns have to be added before any look row, because QTest::newRow needs the
        // table's columns to exist first.
        layoutchecks::lookColumns();
        layoutchecks::look("Llb_SsBg1", 15, true, false, Align::Left, false);
        layoutchecks::look("Llb_SsBg2", 15, true, false, Align::Left, false);
        layoutchecks::look("Llb_SsSm1", 15, false, false, Align::Left, false);
        layoutchecks::look("Llb_SsSm2", 15, false, false, Align::Right, false);
        layoutchecks::look("Llb_SsSm3", 15, false, false, Align::Right, false);
        layoutchecks::look("Dcb_SngBpm", 14, false, false, Align::Left, true);
        layoutchecks::look("Label1", 14, false, true, Align::Right, false);
        layoutchecks::look("Label2", 14, false, true, Align::Right, false);
        layoutchecks::look("Txf_SsSngTtl", 14, false, false, Align::Centre, false);
        layoutchecks::look("Txf_SsSetTtl", 14, false, false, Align::Centre, false);
    }
    void looks() { layoutchecks::rowLooksAsGiven(SongLayout::rows()); }

    // Counting the fields makes sure the checks really ran on both title fields and that no third
    // text field exists without the same limits.
    void titleFieldsTakeSixteenCharactersAndNoTab() {
        int fields = 0;
        for (const auto& r : SongLayout::rows())
            if (r.kind == ui::Kind::TextField) {
                ++fields;
                QCOMPARE(r.extra.maxLength, 16);
                QCOMPARE(r.extra.tab, ui::TabStop::No);
            }
        QCOMPARE(fields, 2);
    }
};

// The generated main starts a non-GUI Qt application, so the layout table is checked without
// showing any window.
QTEST_GUILESS_MAIN(TestSongLayout)
#include "tst_songlayout.moc"
