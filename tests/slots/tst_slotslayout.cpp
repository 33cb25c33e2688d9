// The SLOTS page's layout table as a whole: every control inside its frame and the
// page, no two controls on top of each other, frames before what they hold; the look
// of its labels, pop-ups and fields, its three lists and its title fields.
#include "pages/slots/SlotsLayout.h"

#include "support/LayoutChecks.h"

#include <QRect>
#include <QTest>

namespace {

const ui::Row* rowNamed(const std::vector<ui::Row>& rows, const QString& name) {
    for (const auto& r : rows)
        if (r.name == name) return &r;
    return nullptr;
}

} // namespace

class TestSlotsLayout : public QObject {
    Q_OBJECT
  private slots:
    void controlsLieInsideTheirFrames() {
        const auto rows = SlotsLayout::rows();
        QCOMPARE(int(rows.size()), 36);
        layoutchecks::controlsLieInsideTheirFrames(
            rows, QRect(0, 0, SlotsLayout::PageWidth, SlotsLayout::PageHeight));
    }

    void noTwoControlsOverlap() { layoutchecks::noTwoControlsOverlap(SlotsLayout::rows()); }

    // The frame titles, the note on hexadecimal digits, a caption, pop-up and title
    // field of each frame.
    void looks_data() {
        using ui::Align;
        layoutchecks::lookColumns();
        for (const char* title : {"Lbl_SltBg1", "Lbl_SltBg2", "Lbl_SltBg3"})
            layoutchecks::look(title, 15, true, false, Align::Left, false);
        layoutchecks::look("Lbl_SltBg4", 14, false, false, Align::Right, false);
        for (const char* caption : {"Lbl_SltDev0", "Lbl_SltXpdl0", "Lbl_SltSys0"})
            layoutchecks::look(caption, 14, false, false, Align::Left, false);
        for (const char* caption : {"Lbl_SltDev1", "Lbl_SltDev4", "Lbl_SltXpdl1", "Lbl_SltXpdl6"})
            layoutchecks::look(caption, 13, false, false, Align::Left, false);
        for (const char* popup : {"Dcb_SltDev1", "Dcb_SltDev4", "Dcb_SltXpdl1", "Dcb_SltXpdl6"})
            layoutchecks::look(popup, 14, false, false, Align::Left, false);
        for (const char* field : {"Txf_SltDevTtl", "Txf_SltXpdlTtl", "Txf_SltSysTtl"})
            layoutchecks::look(field, 14, false, false, Align::Centre, false);
    }
    void looks() { layoutchecks::rowLooksAsGiven(SlotsLayout::rows()); }

    // A list whose every column has a width is filled by them exactly; the SysEx list
    // gives only its first two, the page sizes its byte columns.
    void lists_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("widthsGiven");
        QTest::newRow("devices") << "Lbx_SltDev" << 6 << 6;
        QTest::newRow("pedals") << "Lbx_SltXpdl" << 8 << 8;
        QTest::newRow("SysEx messages") << "Lbx_SltSys" << 18 << 2;
    }
    void lists() {
        QFETCH(QString, name);
        QFETCH(int, columns);
        QFETCH(int, widthsGiven);
        const auto rows = SlotsLayout::rows();
        const ui::Row* list = rowNamed(rows, name);
        QVERIFY(list);
        QCOMPARE(list->kind, ui::Kind::List);
        QCOMPARE(list->extra.columns, columns);
        const QStringList widths = list->extra.columnWidths.split(',');
        QCOMPARE(int(widths.size()), widthsGiven);
        int sum = 0;
        for (const auto& w : widths)
            sum += w.toInt();
        if (widthsGiven == columns)
            QCOMPARE(sum, list->width);
        else
            QVERIFY(sum < list->width);
    }

    // A title field takes the sixteen characters a title holds, and is reached by
    // clicking, not by the Tab key.
    void titleFieldsTakeSixteenCharactersAndNoTab() {
        int fields = 0;
        for (const auto& r : SlotsLayout::rows())
            if (r.kind == ui::Kind::TextField) {
                ++fields;
                QCOMPARE(r.extra.maxLength, 16);
                QCOMPARE(r.extra.tab, ui::TabStop::No);
            }
        QCOMPARE(fields, 3);
    }
};

QTEST_GUILESS_MAIN(TestSlotsLayout)
#include "tst_slotslayout.moc"
