// The GLOBAL page's layout table as a whole: every control inside its frame and the
// page, no two controls on top of each other, each caption over its pop-up.
#include "pages/global/GlobalLayout.h"
#include "support/LayoutChecks.h"

#include <QHash>
#include <QRect>
#include <QTest>

class TestGlobalLayout : public QObject {
    Q_OBJECT
  private slots:
    void controlsLieInsideTheirFrames() {
        const auto rows = GlobalLayout::rows();
        QCOMPARE(rows.size(), std::size_t(21));
        layoutchecks::controlsLieInsideTheirFrames(
            rows, QRect(0, 0, GlobalLayout::PageWidth, GlobalLayout::PageHeight));
    }

    void noTwoControlsOverlap() { layoutchecks::noTwoControlsOverlap(GlobalLayout::rows()); }

    // A caption's top edge lies 21 pixels above its pop-up's, its left edge 3 to the right.
    void captionsSitOverTheirPopups() {
        QHash<QString, ui::Row> byName;
        for (const auto& r : GlobalLayout::rows())
            byName.insert(r.name, r);
        for (const char* name : {"GlbMidi1", "GlbMidi2", "GlbMidi3", "GlbMidi4", "GlbAud", "GlbOth"}) {
            const ui::Row caption = byName.value(QStringLiteral("Lbl_") + name);
            const ui::Row popup = byName.value(QStringLiteral("Dcb_") + name);
            QCOMPARE(caption.kind, ui::Kind::Label);
            QCOMPARE(popup.kind, ui::Kind::PopupMenu);
            QCOMPARE(popup.top - caption.top, 21);
            QCOMPARE(caption.left - popup.left, 3);
            QCOMPARE(caption.text, "Null");
            QCOMPARE(caption.parent, popup.parent);
        }
    }

    // The frame titles, one caption and one pop-up of each kind of row.
    void looks_data() {
        using ui::Align;
        layoutchecks::lookColumns();
        for (const char* title : {"Lbl_PstBg6", "Lbl_PstBg4", "Lbl_PstBg5"})
            layoutchecks::look(title, 15, true, false, Align::Left, true);
        for (const char* caption : {"Lbl_GlbMidi1", "Lbl_GlbAud", "Lbl_GlbOth"})
            layoutchecks::look(caption, 13, false, false, Align::Left, false);
        for (const char* popup :
             {"Dcb_GlbMidi1", "Dcb_GlbMidi2", "Dcb_GlbMidi3", "Dcb_GlbMidi4", "Dcb_GlbAud", "Dcb_GlbOth"})
            layoutchecks::look(popup, 14, false, false, Align::Left, true);
    }
    void looks() { layoutchecks::rowLooksAsGiven(GlobalLayout::rows()); }
};

QTEST_MAIN(TestGlobalLayout)
#include "tst_globallayout.moc"
