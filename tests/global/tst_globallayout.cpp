// The GLOBAL page's layout table as a whole: every control inside its frame and the
// page, no two controls on top of each other, each caption over its pop-up.
#include "pages/global/GlobalLayout.h"

#include <QHash>
#include <QRect>
#include <QTest>

namespace {

QRect rectOf(const ui::Row& r) {
    return QRect(r.left, r.top, r.width, r.height);
}

} // namespace

class TestGlobalLayout : public QObject {
    Q_OBJECT
  private slots:
    void controlsLieInsideTheirFramesWithoutOverlap() {
        const auto rows = GlobalLayout::rows();
        QCOMPARE(rows.size(), std::size_t(21));
        const QRect page(0, 0, GlobalLayout::PageWidth, GlobalLayout::PageHeight);
        QHash<QString, QRect> placed;
        for (const auto& r : rows) {
            QVERIFY2(!placed.contains(r.name), qPrintable(r.name + " twice"));
            QVERIFY2(page.contains(rectOf(r)), qPrintable(r.name + " leaves the page"));
            if (!r.parent.isEmpty()) {
                QVERIFY2(placed.contains(r.parent), qPrintable(r.name + " before its frame"));
                QVERIFY2(placed[r.parent].contains(rectOf(r)), qPrintable(r.name + " leaves " + r.parent));
            }
            for (auto it = placed.cbegin(); it != placed.cend(); ++it)
                if (it.key() != r.parent)
                    QVERIFY2(!it.value().intersects(rectOf(r)), qPrintable(r.name + " overlaps " + it.key()));
            placed.insert(r.name, rectOf(r));
        }
    }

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
};

QTEST_MAIN(TestGlobalLayout)
#include "tst_globallayout.moc"
