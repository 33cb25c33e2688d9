// The FILE/TRANSFER page's layout table as a whole: every control inside its frame
// and the page, no two controls on top of each other, the creation order, the look
// of each kind of control, and which controls start hidden.
#include "pages/transfer/TransferLayout.h"

#include "support/LayoutChecks.h"

#include <QTest>

class TestTransferLayout : public QObject {
    Q_OBJECT
  private slots:
    void controlsLieInsideTheirFrames() {
        layoutchecks::controlsLieInsideTheirFrames(
            TransferLayout::rows(), QRect(0, 0, TransferLayout::PageWidth, TransferLayout::PageHeight));
    }

    void noTwoControlsOverlap() { layoutchecks::noTwoControlsOverlap(TransferLayout::rows()); }

    void creationOrder() {
        QStringList names;
        for (const auto& r : TransferLayout::rows())
            names << r.name;
        const QStringList expected{
            "Llb_TransBg1",      "Rr_Trans1",        "Llb_TransBg2",     "Rr_Trans2",
            "Llb_TransBg3",      "Rr_Trans3",        "Llb_TransBg5",     "Rr_Trans5",
            "Tmr_Wait",          "Llb_TransMd4",     "Btn_TransNew",     "Llb_TransMd5",
            "Btn_TransOpen",     "Llb_TransMd6",     "Btn_TransLoad",    "Llb_TransMd7",
            "Btn_TransSave",     "Llb_TransMd8",     "Llb_TransSm1",     "Llb_TransSm2",
            "Llb_TransSm3",      "Dcb_Dump1",        "Dcb_Dump2",        "Dcb_Dump3",
            "Btn_TransDump",     "Llb_TransMd2",     "Btn_TransOpenF",   "Llb_TransMd3",
            "Btn_TransUpdate",   "Llb_TransPass",    "Tf_TransPassword", "Btn_TransLogin",
            "Llb_TransSerial",   "Dcb_TransSerial1", "Dcb_TransSerial2", "Dcb_TransSerial3",
            "Dcb_TransSerial4",  "Llb_TransData",    "Dcb_TransData",    "Llb_TransHardware",
            "Dcb_TransHardware", "Btn_TransData"};
        QCOMPARE(names, expected);
    }

    // Buttons 80 x 25 with a bold size-13 caption; pop-ups 22 high in the fixed-pitch
    // font at 14; no control has a hover hint; only the administrator panel starts hidden.
    void lookOfEachKind() {
        const QStringList hidden{"Llb_TransBg5",      "Rr_Trans5",         "Llb_TransSerial",
                                 "Dcb_TransSerial1",  "Dcb_TransSerial2",  "Dcb_TransSerial3",
                                 "Dcb_TransSerial4",  "Llb_TransData",     "Dcb_TransData",
                                 "Llb_TransHardware", "Dcb_TransHardware", "Btn_TransData"};
        for (const auto& r : TransferLayout::rows()) {
            QVERIFY2(r.extra.toolTip.isEmpty(), qPrintable(r.name));
            QCOMPARE(r.visible, !hidden.contains(r.name));
            QVERIFY(r.enabled);
            if (r.kind == ui::Kind::BevelButton) {
                QCOMPARE(QSize(r.width, r.height), QSize(80, 25));
                QCOMPARE(r.font.size, 13);
                QVERIFY(r.font.bold);
            }
            if (r.kind == ui::Kind::PopupMenu) {
                QCOMPARE(r.height, 22);
                QVERIFY(r.font.family == ui::Family::MenuFixed);
                QCOMPARE(r.font.size, 14);
            }
        }
    }

    // One label of each kind: frame title, description, dump caption, panel field.
    void looks_data() {
        using ui::Align;
        layoutchecks::lookColumns();
        layoutchecks::look("Llb_TransBg1", 15, true, false, Align::Left, false);
        layoutchecks::look("Llb_TransBg5", 15, true, false, Align::Left, false);
        layoutchecks::look("Llb_TransMd4", 14, false, false, Align::Centre, false);
        layoutchecks::look("Llb_TransMd3", 14, false, false, Align::Centre, false);
        layoutchecks::look("Llb_TransSm1", 13, false, false, Align::Centre, false);
        layoutchecks::look("Llb_TransPass", 14, false, false, Align::Right, false);
        layoutchecks::look("Llb_TransHardware", 14, false, false, Align::Right, false);
        layoutchecks::look("Tf_TransPassword", 0, false, false, Align::Centre, false);
    }
    void looks() { layoutchecks::rowLooksAsGiven(TransferLayout::rows()); }
};

QTEST_APPLESS_MAIN(TestTransferLayout)
#include "tst_transferlayout.moc"
