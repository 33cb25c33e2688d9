// The routing grid on the preset page as a user meets it: clicks on the cells and the
// route buttons of the real page, the pictures the canvases then show, the buttons'
// colours and the preset record in the data image.
#include "app/Fixture.h"
#include "app/Main.h"
#include "app/Pictures.h"
#include "model/Module1.h"
#include "pages/preset/Ctn_Pst.h"
#include "routing/OrderText.h"
#include "ui/Controls.h"

#include <QtTest>

#include <random>

using namespace ordertext;

namespace {

const QString Factory0 = "IN L01 L02 L03 L04 L05 L06 L07 L08 L09 L10 OL";
const QString Factory1 = ". . . . . . . . . . . OR";
const QStringList ButtonNames{"Btn_PstRtLeft", "Btn_PstRtRight", "Btn_PstRtUp",
                              "Btn_PstRtDown", "Btn_PstRtSplit", "Btn_PstRtCarry"};
constexpr QRgb Blue = 0x0080FF;

QString lineText(const std::array<std::uint8_t, 192>& rec, int l) {
    std::array<std::int64_t, 16> codes{};
    for (int c = 0; c < 16; ++c)
        codes[c] = rec[routing::Line0Byte + 16 * l + c];
    return text(codes);
}

} // namespace

// Each check goes through the real preset page. It clicks its canvases and buttons, then reads
// back picture names, button colours and the record bytes of the page's current row.
class TestRoutingGrid : public QObject {
    Q_OBJECT

    Ctn_Pst* pst = nullptr;

    // A missing widget ends the whole run through qFatal instead of returning null, so callers use
    // the pointer without checking it.
    ui::Canvas* canvas(const QString& name) const {
        auto* cv = pst->findChild<ui::Canvas*>(name);
        if (!cv) qFatal("no canvas %s", qPrintable(name));
        return cv;
    }
    ui::BevelButton* button(const QString& name) const {
        auto* b = pst->findChild<ui::BevelButton*>(name);
        if (!b) qFatal("no button %s", qPrintable(name));
        return b;
    }
    // Column c is shown one-based and padded to two digits: cellName(0,5) gives "Cv_Lp006" and
    // cellName(1,11) gives "Cv_Lp112". gapName(0,3) gives "Cv_Sg004" in the same way.
    static QString cellName(int l, int c) {
        return QString("Cv_Lp%1%2").arg(l).arg(c + 1, 2, 10, QChar('0'));
    }
    static QString gapName(int l, int g) { return QString("Cv_Sg%1%2").arg(l).arg(g + 1, 2, 10, QChar('0')); }

    // The name of the picture a canvas shows.
    QString shown(const QString& canvasName) const {
        // The picture is matched by cache key against every registered picture. "none" means the
        // canvas shows nothing, and "?" means a picture outside the registry.
        const QPixmap p = canvas(canvasName)->picture();
        if (p.isNull()) return "none";
        for (const QString& n : Pictures::names())
            if (Pictures::byName(n).cacheKey() == p.cacheKey()) return n;
        return "?";
    }
    // A line has twelve cells, and gaps() reads the eleven connectors between them. Both return
    // names joined by spaces, in the form the data rows compare against.
    QString cells(int l) const {
        QStringList out;
        for (int c = 0; c < 12; ++c)
            out << shown(cellName(l, c));
        return out.join(' ');
    }
    QString gaps(int l) const {
        QStringList out;
        for (int g = 0; g < 11; ++g)
            out << shown(gapName(l, g));
        return out.join(' ');
    }
    // Returns one character per route button in ButtonNames order: '1' for Blue, '0' for black and
    // '?' for any other colour. For example, "010011" means only RIGHT, the split and the carry
    // buttons are blue.
    QString colours() const {
        QString out;
        for (const QString& b : ButtonNames) {
            const QRgb c = apptest::rgb(button(b)->backColor());
            out += c == Blue ? '1' : c == 0 ? '0' : '?';
        }
        return out;
    }
    // Returns a reference into DataPst, so writes made here change the page's own data. RowPst
    // must already be set, which init does first.
    std::array<std::uint8_t, 192>& record() const { return Module1::DataPst[pst->RowPst]; }

    // Enables "1111" = Out.R, Loop.6, Loop.8, Loop.10 shown; the global page's refresh.
    void setEnables(const QString& enables) {
        // Only the bytes from EnableOutR to EnableLoop10 are overwritten. ChangePstOdr then
        // refreshes the preset page the way a change on the global page would.
        const auto g = global(enables);
        for (int b = routing::EnableOutR; b <= routing::EnableLoop10; ++b)
            Module1::DataGlb[b] = g[b];
        Main::instance().ChangePstOdr();
    }
    // "@0,5" clicks a cell, "Cv_Sg004" any canvas, other words a route button.
    void act(const QString& actions) {
        // "@0,5" splits at the comma and clicks cellName(0,5), Cv_Lp006, at point (5,5).
        for (const QString& a : actions.split(' ', Qt::SkipEmptyParts)) {
            if (a.startsWith('@')) {
                const QStringList rc = a.mid(1).split(',');
                QTest::mouseClick(canvas(cellName(rc[0].toInt(), rc[1].toInt())), Qt::LeftButton, {},
                                  QPoint(5, 5));
            } else if (a.startsWith("Cv_")) {
                QTest::mouseClick(canvas(a), Qt::LeftButton, {}, QPoint(5, 5));
            } else {
                // Word i clicks ButtonNames[i], except index 6 (DEFAULT), which has its own button
                // outside ButtonNames. An unknown word fails the running test.
                const QStringList words{"LEFT", "RIGHT", "UP", "DOWN", "SPRIT", "CARRY", "DEFAULT"};
                const auto i = words.indexOf(a);
                QVERIFY2(i >= 0, qPrintable(a));
                QTest::mouseClick(button(i < 6 ? ButtonNames[i] : QString("Btn_PstRtDefault")),
                                  Qt::LeftButton);
            }
        }
    }

    // Everything the grid shows or stores.
    QStringList snapshot() const {
        // Collects both lines' pictures and gaps, the colours, both record lines as text, the
        // cursor as "row,col" and every byte of the order area. Equal snapshots mean a click
        // changed nothing visible or stored.
        QStringList s{
            cells(0), cells(1), gaps(0), gaps(1), colours(), lineText(record(), 0), lineText(record(), 1)};
        s << QString("%1,%2").arg(pst->LoopRow).arg(pst->LoopClm);
        for (int b = routing::OrderAreaFirst; b <= routing::OrderAreaLast; ++b)
            s << QString::number(record()[b]);
        return s;
    }

  private slots:
    // Runs before every test function, so each test starts on a new Main with row 3 holding the
    // factory order and all four enables on.
    void init() {
        Main& m = apptest::freshMain();
        pst = m.Ctn_Pst1();
        QVERIFY(pst);
        pst->RowPst = 3;
        const auto r = ordertext::record(Factory0, Factory1);
        // Only bytes 40 to 103 are copied from the built record; the rest of row 3 keeps the
        // values the new Main gave it.
        std::copy(r.begin() + 40, r.begin() + 104, record().begin() + 40);
        setEnables("1111");
    }

    void cleanupTestCase() { Main::destroyInstance(); }

    void gridPictures_data() {
        QTest::addColumn<QString>("enables");
        QTest::addColumn<QString>("actions");
        QTest::addColumn<QString>("cells0");
        QTest::addColumn<QString>("cells1");
        QTest::addColumn<QString>("gaps0");
        QTest::addColumn<QString>("gaps1");
        const QString blank11 = "nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk";
        const QString none10 = "nSg06 nSg06 nSg06 nSg06 nSg06 nSg06 nSg06 nSg06 nSg06 nSg06";
        const QString run10 = "nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg01";
        QTest::newRow("factory order") << "1111"
                                       << ""
                                       << "nIN cL01 nL02 nL03 nL04 nL05 nL06 nL07 nL08 nL09 nL10 nOL"
                                       << blank11 + " nOR" << run10 + " nSg02" << none10 + " nSg03";
        QTest::newRow("split at L05") << "1111"
                                      << "@0,5 SPRIT"
                                      << "nIN nL01 nL02 nL03 nL04 cL05 nL06 nL07 nL08 nL09 nL10 nOL"
                                      << "nBnk nBnk nBnk nBnk nBnk nDash nDash nDash nDash nDash nDash nOR"
                                      << "nSg01 nSg01 nSg01 nSg01 nSg02 nSg01 nSg01 nSg01 nSg01 nSg01 nSg01"
                                      << "nSg06 nSg06 nSg06 nSg06 nSg03 nSg01 nSg01 nSg01 nSg01 nSg01 nSg01";
        // Moving the cursor away after CARRY leaves L03's picture marked but no longer under the
        // cursor.
        QTest::newRow("marked L03 at the cursor, then away")
            << "1111"
            << "@0,3 CARRY @0,2"
            << "nIN nL01 cL02 snL03 nL04 nL05 nL06 nL07 nL08 nL09 nL10 nOL" << blank11 + " nOR"
            << run10 + " nSg02" << none10 + " nSg03";
        QTest::newRow("marked L03 at the cursor")
            << "1111"
            << "@0,3 CARRY"
            << "nIN nL01 nL02 scL03 nL04 nL05 nL06 nL07 nL08 nL09 nL10 nOL" << blank11 + " nOR"
            << run10 + " nSg02" << none10 + " nSg03";
        QTest::newRow("Out.R and Loop.6 off") << "0011"
                                              << ""
                                              << "nIN cL01 nL02 nL03 nL04 nL05 nL07 nL08 nL09 nL10 nOL nBnk"
                                              << blank11 + " nBnk" << run10 + " nSg06" << none10 + " nSg06";
    }

    // setEnables runs even for "1111", so every row ends with the global page's refresh before the
    // actions are taken.
    void gridPictures() {
        QFETCH(QString, enables);
        QFETCH(QString, actions);
        setEnables(enables);
        act(actions);
        QTEST(cells(0), "cells0");
        QTEST(cells(1), "cells1");
        QTEST(gaps(0), "gaps0");
        QTEST(gaps(1), "gaps1");
    }

    void clicksThatChangeNothing_data() {
        QTest::addColumn<QString>("canvas");
        QTest::newRow("IN") << "Cv_Lp001";
        QTest::newRow("OL") << "Cv_Lp012";
        QTest::newRow("OR") << "Cv_Lp112";
        QTest::newRow("wire") << "Cv_Lp107";
        QTest::newRow("blank") << "Cv_Lp103";
        QTest::newRow("connector") << "Cv_Sg004";
    }

    void clicksThatChangeNothing() {
        QFETCH(QString, canvas);
        // Sets up a split at L05 and leaves the cursor on L07, so the clicked canvas is tested
        // against a grid that has both lines in use.
        act("@0,5 SPRIT @0,7");
        const QStringList before = snapshot();
        act(canvas);
        QCOMPARE(snapshot(), before);
    }

    void buttonColours_data() {
        QTest::addColumn<QString>("actions");
        QTest::addColumn<QString>("colours"); // LEFT RIGHT UP DOWN SPRIT CARRY-OVER
        QTest::newRow("first loop after IN") << ""
                                             << "010011";
        QTest::newRow("middle of line 0") << "@0,5"
                                          << "110011";
        QTest::newRow("last loop before OL") << "@0,10"
                                             << "100011";
        QTest::newRow("first loop of a split") << "@0,5 SPRIT"
                                               << "110111";
        QTest::newRow("line 1 beside a wire") << "@0,5 SPRIT @0,6 DOWN"
                                              << "001001";
        QTest::newRow("third loop with two marked") << "@0,3 CARRY @0,4 CARRY @0,5"
                                                    << "110010";
        QTest::newRow("one of two marked") << "@0,3 CARRY @0,4 CARRY"
                                           << "110011";
    }

    // The default button stays blue, and all six route buttons stay enabled even when black.
    // EnBtnOrder holds 1 exactly where colours() shows blue.
    void buttonColours() {
        QFETCH(QString, actions);
        act(actions);
        QTEST(colours(), "colours");
        QCOMPARE(apptest::rgb(button("Btn_PstRtDefault")->backColor()), Blue);
        for (const QString& b : ButtonNames)
            QVERIFY(button(b)->isEnabled());
        for (int k = 0; k < 6; ++k)
            QCOMPARE(pst->EnBtnOrder[k], colours().at(k) == '1' ? 1 : 0);
    }

    // These buttons are still enabled, so the clicks reach the page; the equal snapshots show the
    // page ignores them.
    void blackButtonsChangeNothing() {
        // At the first loop after IN: LEFT, UP and DOWN are black.
        const QStringList before = snapshot();
        QCOMPARE(colours(), QString("010011"));
        act("LEFT UP DOWN");
        QCOMPARE(snapshot(), before);
    }

    // Row 2 is copied first, to prove that edits reach only the page's current row.
    void recordFollowsEveryAction() {
        const auto other = Module1::DataPst[2];
        act("@0,5 SPRIT");
        QCOMPARE(lineText(record(), 1), QString(". . . . . w w w w w w OR"));
        act("@0,6 DOWN");
        QCOMPARE(lineText(record(), 0), QString("IN L01 L02 L03 L04 L05 L07 L08 L09 L10 OL"));
        QCOMPARE(lineText(record(), 1), QString(". . . . . L06 w w w w OR"));
        QCOMPARE(shown("Cv_Lp106"), QString("cL06"));
        act("CARRY UP");
        QCOMPARE(lineText(record(), 0), QString("IN L01 L02 L03 L04 *L06 L05 L07 L08 L09 L10 OL"));
        QCOMPARE(shown("Cv_Lp006"), QString("scL06"));
        QVERIFY(Module1::DataPst[2] == other);
    }

    void loopEnableRefresh() {
        // L06 stored away from L05 is put back after it as soon as Loop.6 is switched off.
        const auto r = ordertext::record("IN L06 L01 L02 L03 L04 L05 L07 L08 L09 L10 OL", Factory1);
        std::copy(r.begin() + 56, r.begin() + 88, record().begin() + 56);
        setEnables("1111");
        act("@0,5");
        // With Loop.6 off, the cursor returns to 0,1. The record becomes exactly the factory
        // texts, so L06 sits after L05 again.
        setEnables("1011");
        QCOMPARE(pst->LoopRow, 0);
        QCOMPARE(pst->LoopClm, 1);
        QCOMPARE(cells(0), QString("nIN cL01 nL02 nL03 nL04 nL05 nL07 nL08 nL09 nL10 nOL nBnk"));
        QCOMPARE(lineText(record(), 0), Factory0);
        QCOMPARE(lineText(record(), 1), Factory1);
        // Switching Loop.6 back on shows L06 in its restored place, after L05.
        setEnables("1111");
        QCOMPARE(cells(0), QString("nIN cL01 nL02 nL03 nL04 nL05 nL06 nL07 nL08 nL09 nL10 nOL"));
    }

    void defaultButton() {
        record()[45] = 7; // stray bytes in the unused order cells go too
        record()[100] = 0;
        act("@0,5 SPRIT @0,3 CARRY @0,7 RIGHT");
        // DEFAULT is clicked while Loop.6 is off, so the expected cells below lack L06.
        setEnables("1011");
        act("@0,4 DEFAULT");
        // Every order-area byte must equal the factory record, whatever the enables, marks or
        // stray bytes were before.
        const auto factory = ordertext::record(Factory0, Factory1);
        for (int b = routing::OrderAreaFirst; b <= routing::OrderAreaLast; ++b)
            QVERIFY2(record()[b] == factory[b], qPrintable(QString("byte %1").arg(b)));
        QCOMPARE(cells(0), QString("nIN cL01 nL02 nL03 nL04 nL05 nL07 nL08 nL09 nL10 nOL nBnk"));
        // DEFAULT also puts the cursor back on the first loop after IN, which gives "010011".
        QCOMPARE(colours(), QString("010011"));
        QCOMPARE(apptest::rgb(button("Btn_PstRtDefault")->backColor()), Blue);
    }

    void arbitraryBytesOnThePage() {
        // Records from files, the device or the data viewer may hold any byte: every
        // canvas still shows one of the grid's pictures and the cursor stays on the grid.
        std::mt19937 rng(35);
        std::uniform_int_distribution<int> byte(0, 255);
        const QStringList buttons = ButtonNames + QStringList{"Btn_PstRtDefault"};
        for (int round = 0; round < 20; ++round) {
            // Odd rounds fill both lines with any byte. Even rounds use byte % 40, which keeps
            // values between 0 and 39.
            for (int b = routing::Line0Byte; b < routing::Line1Byte + 16; ++b)
                record()[b] = static_cast<std::uint8_t>(round % 2 ? byte(rng) : byte(rng) % 40);
            QString enables;
            for (int k = 0; k < 4; ++k)
                enables += byte(rng) % 2 ? '1' : '0';
            setEnables(enables);
            for (int step = 0; step < 60; ++step) {
                // Picks from 0 to 23 click a cell: 17 gives row 1, column 5, Cv_Lp106. Picks 24 to
                // 28 click buttons[0] to buttons[4]. Pick 29 clicks DEFAULT only when a further
                // draw is divisible by 8.
                const int pick = byte(rng) % 30;
                if (pick < 24)
                    QTest::mouseClick(canvas(cellName(pick / 12, pick % 12)), Qt::LeftButton, {},
                                      QPoint(5, 5));
                else if (pick < 29 || byte(rng) % 8 == 0)
                    QTest::mouseClick(button(buttons[pick < 29 ? pick - 24 : 6]), Qt::LeftButton);
                // After each click, the cursor must stay within two rows and twelve columns.
                QVERIFY(pst->LoopRow >= 0 && pst->LoopRow <= 1 && pst->LoopClm >= 0 && pst->LoopClm <= 11);
            }
            // After each round, every cell and gap canvas must show a registered picture.
            for (int l = 0; l < 2; ++l)
                for (const QString& n : (cells(l) + ' ' + gaps(l)).split(' '))
                    QVERIFY2(n != "?" && n != "none", qPrintable(QString("round %1: %2").arg(round).arg(n)));
        }
    }
};

QTEST_MAIN(TestRoutingGrid)
#include "tst_routinggrid.moc"
