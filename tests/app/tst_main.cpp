// The main window as the user meets it: start-up, the opening screen, page
// switching and the page-button lock, the control registry, the title caches,
// the whole-image refreshes, the refreshes of the preset page, and shutdown.
#include "Fixture.h"
#include "link/LinkHost.h"
#include "pages/PageHost.h"

#include "app/Ctn_Open.h"
#include "app/Pictures.h"
#include "app/WindowCopy.h"
#include "model/Defaults.h"
#include "model/Module1.h"
#include "pages/Registry.h"
#include "pages/global/Ctn_Glb.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/slots/Ctn_Slt.h"
#include "pages/song/Ctn_Ss.h"
#include "pages/switch/Ctn_Sw.h"
#include "pages/transfer/Ctn_Trn.h"
#include "support/PutOff.h"
#include "ui/Form.h"
#include "ui/Text.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

using apptest::finishOpening;
using apptest::freshMain;
using apptest::rgb;

namespace {

// Background of a page button whose page is not shown, and of the button of the shown page.
constexpr QRgb Normal = 0x002040;
constexpr QRgb Current = 0x0080FF;

// The list index is the page number, matching SelBtn_Mn and the pages of Pnl_Main: transfer is
// page 0, and slots is page 5. This is not the order the buttons stand in on screen.
QList<ui::BevelButton*> allPageButtons(Main& m) {
    return {m.Btn_MainTrn(), m.Btn_MainPst(), m.Btn_MainSs(),
            m.Btn_MainSw(),  m.Btn_MainGlb(), m.Btn_MainSlt()};
}

// Page of each button, and the one expected highlighted (-1: none).
void checkButtons(Main& m, int highlighted) {
    const auto buttons = allPageButtons(m);
    for (int page = 0; page < buttons.size(); ++page) {
        // Only the shown page's button takes Current. A highlighted caption stays white like the
        // others.
        QCOMPARE(rgb(buttons[page]->backColor()), page == highlighted ? Current : Normal);
        QCOMPARE(rgb(buttons[page]->captionColor()), QRgb(0xFFFFFF));
    }
}

// Returns the shared grey level of a wheel dot. It returns -1 if the fill and border differ, or if
// the colour is not grey. For example, a fill and border both at (250,250,250) give 250, so one
// comparison checks all three conditions.
int grey(ui::Oval* dot) {
    const QColor fill = dot->fillColor();
    const QColor border = dot->borderColor();
    if (fill != border || fill.red() != fill.green() || fill.green() != fill.blue()) return -1;
    return fill.red();
}

} // namespace

class TestMain : public QObject {
    Q_OBJECT

  private slots:
    // Runs before each test, because missingPicturesLeaveBlankCanvases points Pictures at a
    // temporary folder.
    void init() { Pictures::setFolder(QStringLiteral(":/pictures")); }
    void cleanup() { Main::destroyInstance(); }

    // Stale values are planted before the window exists, so the checks show that its open event
    // resets them: Version becomes 1.5, and ForceQuit and OutOfFw become 0.
    void openEventLeavesTheOpeningScreen() {
        Module1::ForceQuit = 1;
        Module1::OutOfFw = 1;
        Module1::Version = {0, 0};
        Main& m = freshMain();

        QCOMPARE(Module1::Version[0], 1);
        QCOMPARE(Module1::Version[1], 5);
        QCOMPARE(Module1::ForceQuit, 0);
        QCOMPARE(Module1::OutOfFw, 0);
        QCOMPARE(m.StartCnt, 0);
        QCOMPARE(m.StartColor, 0);
        QCOMPARE(m.HidError, 0);
        checkButtons(m, -1);
        // Page 6 of Pnl_Main is the opening screen. Pages 0 to 5 belong to the six page buttons.
        QCOMPARE(m.Pnl_Main()->value(), 6);

        // The top bar is hidden, the help line and the empty percent label are not.
        for (QWidget* w : std::initializer_list<QWidget*>{m.Rr_Btn(), m.Rr_Connect(), m.Rr_Progress(),
                                                          m.ProgressBar1(), m.Lbl_Status()})
            QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
        for (ui::BevelButton* b : allPageButtons(m))
            QVERIFY(!b->isVisible());
        QVERIFY(m.Lbl_Help()->isVisible());
        QVERIFY(m.Lbl_percent()->isVisible());
        QCOMPARE(m.Lbl_percent()->text(), QString());
        QCOMPARE(m.ProgressBar1()->maximum(), 100);
        QCOMPARE(m.ProgressBar1()->value(), 0);
        QCOMPARE(m.Lbl_Status()->text(), QStringLiteral("Not Connected..."));

        // The opening screen's logo is loaded at once. The unit logo stays blank until the opening
        // screen ends.
        QVERIFY(!m.Ctn_Open1()->Velquor_Logo()->picture().isNull());
        QVERIFY(m.Unit_Logo()->picture().isNull());
        // The title caches are already filled from the factory image at start.
        QCOMPARE(Module1::TtlPst[0], std::string("Preset.001"));

        // The two timers run from creation; copy timers are off.
        QVERIFY(!m.Ctn_Pst1()->controls().Tmr_CopyPst->isActive());
        QVERIFY(!m.Ctn_Ss1()->controls().Tmr_CopySng->isActive());
        QVERIFY(!m.Ctn_Ss1()->controls().Tmr_CopySet->isActive());
        QVERIFY(!m.Ctn_Sw1()->controls().Tmr_CopySw->isActive());
        // Both page counters start at 0.
        QCOMPARE(m.Ctn_Pst1()->NrPgOnPst, 0);
        QCOMPARE(m.Ctn_Sw1()->NrPgOnSw, 0);
    }

    void timersRunFromCreation() {
        Main::destroyInstance();
        // Main::instance() is called directly, so the timers are seen as they stand right after
        // creation. Tmr_Open repeats every 100 ms and Tmr_Connect every 2000 ms.
        Main& m = Main::instance();
        QVERIFY(m.Tmr_Open()->isActive());
        QCOMPARE(m.Tmr_Open()->interval(), 100);
        QVERIFY(!m.Tmr_Open()->isSingleShot());
        QVERIFY(m.Tmr_Connect()->isActive());
        QCOMPARE(m.Tmr_Connect()->interval(), 2000);
        QVERIFY(!m.Tmr_Connect()->isSingleShot());
        m.Tmr_Open()->stop();
        m.Tmr_Connect()->stop();
    }

    void windowSettings() {
        Main& m = freshMain();
        // The minimum and maximum sizes equal the size, so the window cannot be resized.
        QCOMPARE(m.windowTitle(), QStringLiteral("ZQK-35M Editor v1.05"));
        QCOMPARE(m.size(), QSize(1200, 745));
        QCOMPARE(m.minimumSize(), QSize(1200, 745));
        QCOMPARE(m.maximumSize(), QSize(1200, 745));
        QVERIFY(m.isVisible());
        // Every later call gives the same window; its open event ran once.
        m.StartCnt = 7;
        QCOMPARE(&Main::instance(), &m);
        QCOMPARE(Main::instance().StartCnt, 7);
    }

    // No dot has been drawn yet, so all twelve are 255.
    void wheelBeforeTheFirstTickIsWhite() {
        Main& m = freshMain();
        for (int n = 1; n <= 12; ++n)
            QCOMPARE(grey(m.Ctn_Open1()->Oval(n)), 255);
    }

    // Each tick moves the head one dot clockwise, and the wheel repeats every twelve ticks. Tick 1
    // puts the head on 12 and tick 2 on 1. Tick 30 puts it on ((30 + 10) mod 12) + 1 = 5. The
    // darkest dot is the one after the head, and StartColor ends equal to it: tick 30 gives 6, and
    // tick 13 gives 1, like tick 1.
    void wheelFrames_data() {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("head");    // oval at 250
        QTest::addColumn<int>("behind");  // oval counter-clockwise of it, at 230
        QTest::addColumn<int>("darkest"); // oval clockwise of the head, at 30
        QTest::addColumn<int>("phase");   // StartColor afterwards
        QTest::newRow("tick 1") << 1 << 12 << 11 << 1 << 1;
        QTest::newRow("tick 2") << 2 << 1 << 12 << 2 << 2;
        QTest::newRow("tick 13 repeats tick 1") << 13 << 12 << 11 << 1 << 1;
        QTest::newRow("tick 30") << 30 << 5 << 4 << 6 << 6;
    }
    void wheelFrames() {
        QFETCH(int, ticks);
        QFETCH(int, head);
        QFETCH(int, behind);
        QFETCH(int, darkest);
        QFETCH(int, phase);
        Main& m = freshMain();
        for (int i = 0; i < ticks; ++i)
            m.Tmr_Open_Action();
        Ctn_Open* open = m.Ctn_Open1();
        QCOMPARE(grey(open->Oval(head)), 250);
        QCOMPARE(grey(open->Oval(behind)), 230);
        QCOMPARE(grey(open->Oval(darkest)), 30);
        // The tail darkens by 20 per dot, counter-clockwise from the head.
        for (int j = 0; j < 12; ++j) {
            // Adding 12 keeps the % operand non-negative, since C++ % of a negative number is
            // negative. Worked case: for head 1, j = 1 gives dot 12 and j = 11 gives dot 2 at 250
            // − 220 = 30, the darkest.
            const int oval = ((head - 1 - j + 12) % 12) + 1;
            QCOMPARE(grey(open->Oval(oval)), 250 - 20 * j);
        }
        QCOMPARE(m.StartColor, phase);
    }

    void openingScreenEndsAtTheThirtiethTick() {
        Main& m = freshMain();
        // Tmr_Open is started here, so the checks after the thirtieth tick can show that tick
        // stopping it.
        m.Tmr_Open()->start();
        for (int i = 0; i < 29; ++i)
            m.Tmr_Open_Action();
        QCOMPARE(m.Pnl_Main()->value(), 6);
        QCOMPARE(m.StartCnt, 29);
        QVERIFY(m.Rr_Btn()->isHidden());

        m.Tmr_Open_Action();
        QVERIFY(!m.Tmr_Open()->isActive());
        QCOMPARE(m.StartCnt, 0);
        // Thirty ticks leave StartColor at 6, the same as the tick 30 frame.
        QCOMPARE(m.StartColor, 6);
        QCOMPARE(m.Pnl_Main()->value(), 1);
        checkButtons(m, 1);
        for (QWidget* w : std::initializer_list<QWidget*>{m.Rr_Btn(), m.Rr_Connect(), m.Rr_Progress(),
                                                          m.ProgressBar1(), m.Lbl_Status()})
            QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
        for (ui::BevelButton* b : allPageButtons(m))
            QVERIFY(b->isVisible());
        QCOMPARE(m.Lbl_percent()->text(), QString());
        QVERIFY(!m.Unit_Logo()->picture().isNull());
        // A matching cacheKey means the label shows the very pixmap data that Pictures::Unit
        // returns.
        QCOMPARE(m.Unit_Logo()->picture().cacheKey(), Pictures::Unit().cacheKey());
        QCOMPARE(m.Ctn_Pst1()->RowPst, 0);
        QCOMPARE(m.Ctn_Pst1()->NrPgOnPst, 0);
    }

    // Transfer is page 0, although its button stands last on screen.
    void pageButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("page");
        QTest::newRow("PRESET") << "Btn_MainPst" << 1;
        QTest::newRow("SONG/SETLIST") << "Btn_MainSs" << 2;
        QTest::newRow("SWITCH") << "Btn_MainSw" << 3;
        QTest::newRow("GLOBAL") << "Btn_MainGlb" << 4;
        QTest::newRow("SLOTS") << "Btn_MainSlt" << 5;
        QTest::newRow("FILE/TRANSFER") << "Btn_MainTrn" << 0;
    }
    void pageButtons() {
        QFETCH(QString, button);
        QFETCH(int, page);
        Main& m = freshMain();
        finishOpening(m);
        // Start from another page, so that a button that only repaints is caught.
        m.ActMainBtn(page == 5 ? 4 : 5);
        auto* b = m.findChild<ui::BevelButton*>(button);
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(m.Pnl_Main()->value(), page);
        checkButtons(m, page);
        const QWidget* shown = m.Pnl_Main()->page(page);
        QVERIFY(shown->isVisible());
        // Pnl_Main has seven pages, 0 to 6, and only the chosen one is visible.
        for (int other = 0; other < 7; ++other)
            if (other != page) QVERIFY(!m.Pnl_Main()->page(other)->isVisible());
    }

    void pageButtonsStandLeftToRight() {
        Main& m = freshMain();
        const QList<ui::BevelButton*> onScreen{m.Btn_MainPst(), m.Btn_MainSs(),  m.Btn_MainSw(),
                                               m.Btn_MainGlb(), m.Btn_MainSlt(), m.Btn_MainTrn()};
        // The buttons touch edge to edge from x = 30 at y = 20, and together they are 620 px wide,
        // ending at 650. Rr_Btn spans 27 to 657 around them.
        int right = 30;
        for (ui::BevelButton* b : onScreen) {
            const QPoint inWindow = b->mapTo(&m, QPoint(0, 0));
            QCOMPARE(inWindow, QPoint(right, 20));
            right += b->width();
        }
        QCOMPARE(right, 650);
        QCOMPARE(m.Rr_Btn()->geometry(), QRect(27, 15, 630, 41));
    }

    void openingScreenHighlightsNoButton() {
        Main& m = freshMain();
        finishOpening(m);
        // Showing the opening screen clears every highlight.
        m.ActMainBtn(6);
        checkButtons(m, -1);
        QCOMPARE(m.Pnl_Main()->value(), 6);
    }

    void pageKeepsItsStateWhileHidden() {
        Main& m = freshMain();
        finishOpening(m);
        // The row is set directly, then the page is hidden and shown again.
        m.Ctn_Pst1()->RowMidi = 7;
        QTest::mouseClick(m.Btn_MainSw(), Qt::LeftButton);
        QTest::mouseClick(m.Btn_MainPst(), Qt::LeftButton);
        QCOMPARE(m.Ctn_Pst1()->RowMidi, 7);
        QCOMPARE(m.Pnl_Main()->value(), 1);
    }

    // The last EnBtnRr call decides: 0 disables the page buttons, and any non-zero value enables
    // them.
    void pageButtonLock_data() {
        QTest::addColumn<QList<int>>("flags");
        QTest::addColumn<bool>("usable");
        QTest::newRow("lock") << QList<int>{0} << false;
        QTest::newRow("lock, unlock") << QList<int>{0, 1} << true;
        QTest::newRow("any non-zero unlocks") << QList<int>{0, 2} << true;
        QTest::newRow("locks do not count") << QList<int>{0, 0, 1} << true;
        QTest::newRow("unlock, lock") << QList<int>{1, 0} << false;
    }
    void pageButtonLock() {
        QFETCH(QList<int>, flags);
        QFETCH(bool, usable);
        Main& m = freshMain();
        finishOpening(m);
        // Starts on transfer (page 0). A locked click on slots must leave page 0.
        m.ActMainBtn(0);
        for (int f : flags)
            m.EnBtnRr(f);
        for (ui::BevelButton* b : allPageButtons(m))
            QCOMPARE(b->isEnabled(), usable);
        // A click on a locked button changes nothing; the colours and page stay.
        QTest::mouseClick(m.Btn_MainSlt(), Qt::LeftButton);
        QCOMPARE(m.Pnl_Main()->value(), usable ? 5 : 0);
        checkButtons(m, usable ? 5 : 0);
        // The lock disables the buttons but never hides their bar.
        QVERIFY(m.Rr_Btn()->isVisible());
    }

    void hiddenSpotRevealsTheAdministratorPanel() {
        Main& m = freshMain();
        finishOpening(m);
        Ctn_Trn* trn = m.Ctn_Trn1();
        // Cvs_sec is a 16×30 canvas with no picture, so the spot shows nothing.
        QVERIFY(trn->controls().Rr_Trans5->isHidden());
        QVERIFY(trn->controls().Llb_TransBg5->isHidden());
        QVERIFY(m.Cvs_sec()->picture().isNull());
        QCOMPARE(m.Cvs_sec()->geometry(), QRect(999, 20, 16, 30));

        QTest::mouseDClick(m.Cvs_sec(), Qt::LeftButton, {}, QPoint(8, 15));
        // isHidden turns false at once, but isVisible stays false while the transfer page itself
        // is hidden.
        QVERIFY(!trn->controls().Rr_Trans5->isHidden());
        QVERIFY(!trn->controls().Llb_TransBg5->isHidden());
        // Nothing shows until the transfer page is chosen.
        QCOMPARE(m.Pnl_Main()->value(), 1);
        QVERIFY(!trn->controls().Rr_Trans5->isVisible());
        QTest::mouseClick(m.Btn_MainTrn(), Qt::LeftButton);
        QVERIFY(trn->controls().Rr_Trans5->isVisible());
        QVERIFY(trn->controls().Btn_TransLogin->isVisible());
        // A second double-click changes nothing.
        QTest::mouseDClick(m.Cvs_sec(), Qt::LeftButton, {}, QPoint(8, 15));
        QVERIFY(trn->controls().Rr_Trans5->isVisible());
    }

    // Creating the window fills the Module1 Sel arrays with its controls and pictures. Index 0 of
    // SelBtn_Mn is transfer, as in the page numbering. Entries 2 to 5 of SelDcb_PstAll are the
    // same pop-ups as entries 0 to 3 of SelDcb_PstMidi, and entry 1 is the pedal pop-up. A
    // matching cacheKey means the array holds the same pixmap data that Pictures returns.
    void registryHoldsTheControlsAndPictures() {
        Main& m = freshMain();
        using namespace Module1;
        QCOMPARE(SelBtn_Mn[0], m.Btn_MainTrn());
        QCOMPARE(SelBtn_Mn[1], m.Btn_MainPst());
        QCOMPARE(SelBtn_Mn[5], m.Btn_MainSlt());
        QCOMPARE(SelBtn_Tr[0], m.Ctn_Trn1()->controls().Btn_TransOpenF);
        QCOMPARE(SelBtn_Tr[6], m.Ctn_Trn1()->controls().Btn_TransDump);
        QCOMPARE(SelWheel[0], m.Ctn_Open1()->Oval1());
        QCOMPARE(SelWheel[11], m.Ctn_Open1()->Oval12());
        QCOMPARE(SelCv_SgHi.size(), std::size_t(11));
        QCOMPARE(SelCv_SgHi[10]->objectName(), QStringLiteral("Cv_Sg011"));
        QCOMPARE(SelCv_LpLo[0]->objectName(), QStringLiteral("Cv_Lp101"));
        QCOMPARE(SelCv_LpHi[11]->objectName(), QStringLiteral("Cv_Lp012"));
        QCOMPARE(SelBtn_PstOrder[1]->objectName(), QStringLiteral("Btn_PstRtRight"));
        QCOMPARE(SelBtn_PstOrder[4]->objectName(), QStringLiteral("Btn_PstRtSplit"));
        // The MIDI pop-ups stand in two arrays: the same control in both.
        for (int k = 0; k < 4; ++k)
            QCOMPARE(SelDcb_PstAll[std::size_t(k + 2)], SelDcb_PstMidi[std::size_t(k)]);
        QCOMPARE(SelDcb_PstAll[1], m.Ctn_Pst1()->controls().Dcb_PstXpdl);
        QCOMPARE(SelOvl_PstSw[8]->objectName(), QStringLiteral("Ovl_PstSw09"));

        QCOMPARE(SelPic_LpN.size(), std::size_t(15));
        QCOMPARE(SelPic_LpN[14].cacheKey(), Pictures::nBnk().cacheKey());
        QCOMPARE(SelPic_LpC[0].cacheKey(), Pictures::cIN().cacheKey());
        QCOMPARE(SelPic_LpSN[3].cacheKey(), Pictures::snL03().cacheKey());
        QCOMPARE(SelPic_LpSC[13].cacheKey(), Pictures::scDash().cacheKey());
        QCOMPARE(SelPic_SgN[5].cacheKey(), Pictures::nSg06().cacheKey());
        for (std::size_t i = 0; i < 15; ++i)
            QVERIFY(!SelPic_LpSC[i].isNull());
    }

    // Destroying the window nulls the control pointers and empties the picture arrays, so the
    // arrays hold no pointer to a deleted control.
    void registryEmptiesWithTheWindow() {
        freshMain();
        Main::destroyInstance();
        QCOMPARE(Module1::SelBtn_Mn[0], nullptr);
        QCOMPARE(Module1::SelWheel[3], nullptr);
        QVERIFY(Module1::SelPic_LpN[0].isNull());
    }

    void missingPicturesLeaveBlankCanvases() {
        // Every picture but the unit logo and loop 5's normal cell.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        for (const QString& name : Pictures::names()) {
            if (name == QLatin1String("Unit") || name == QLatin1String("nL05")) continue;
            QVERIFY(QFile::copy(QStringLiteral(":/pictures/%1.png").arg(name), dir.filePath(name + ".png")));
        }
        Pictures::setFolder(dir.path());
        // A missing picture is no error: nothing is reported.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("(?i)png|pixmap|picture|nL05|Unit")));
        Main& m = freshMain();
        // nL05 is entry 5 of SelPic_LpN. Only that entry is blank, while its neighbour and the
        // cell picture at entry 5 still load.
        QVERIFY(Module1::SelPic_LpN[5].isNull());
        QVERIFY(!Module1::SelPic_LpN[4].isNull());
        QVERIFY(!Module1::SelPic_LpC[5].isNull());
        // A missing unit logo does not stop the opening screen from ending normally on the preset
        // page.
        finishOpening(m);
        QVERIFY(m.Unit_Logo()->picture().isNull());
        QCOMPARE(m.Pnl_Main()->value(), 1);
        checkButtons(m, 1);
    }

    // Entries are counted from 0 and titles from 1: preset entry 800 is the global preset, song
    // entry 799 is Song.800, and setlist entry 63 is Setlist.64.
    void titleCachesOfTheFactoryImage_data() {
        QTest::addColumn<QString>("cache");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("title");
        QTest::newRow("first preset") << "TtlPst" << 0 << "Preset.001";
        QTest::newRow("global preset") << "TtlPst" << 800 << "Global.Pst";
        QTest::newRow("last song") << "TtlSng" << 799 << "Song.800";
        QTest::newRow("last setlist") << "TtlSet" << 63 << "Setlist.64";
    }
    void titleCachesOfTheFactoryImage() {
        QFETCH(QString, cache);
        QFETCH(int, entry);
        QFETCH(QString, title);
        freshMain();
        // Every cache is overwritten first, so a matching title proves that ReadTtl rebuilt it
        // from the image.
        for (auto& t : Module1::TtlPst)
            t = "stale";
        for (auto& t : Module1::TtlSng)
            t = "stale";
        for (auto& t : Module1::TtlSet)
            t = "stale";
        Main::instance().ReadTtl();
        std::string got;
        if (cache == "TtlPst") got = Module1::TtlPst[std::size_t(entry)];
        if (cache == "TtlSng") got = Module1::TtlSng[std::size_t(entry)];
        if (cache == "TtlSet") got = Module1::TtlSet[std::size_t(entry)];
        QCOMPARE(ui::qs(got), title);
    }

    void titleCachesFollowTheTables() {
        Main& m = freshMain();
        using namespace Module1;
        // Writes a 16-byte title field padded with spaces, with no terminator.
        auto put = [](std::uint8_t* field, const char* text) {
            std::memset(field, ' ', 16);
            std::memcpy(field, text, std::strlen(text));
        };
        // An all-space field gives an empty title. Leading and trailing spaces are trimmed, as
        // Lead In and Last SysEx show, while inner spaces are kept, as A  B shows.
        put(&DataPst[12][176], "");
        put(&DataSng[3][48], "   Lead In");
        put(&DataSw[89][112], "Spare"); // stored, though no page shows it
        put(&DataPgTtl[16 * 15], "Page Sixteen");
        // Device, SysEx and pedal blocks hold 32-byte records with the title at byte 16, and the
        // title index is block × 8 + record. Block 1, record 1 gives 9; block 7, record 7 gives
        // 63; block 2, record 3 gives 19. The page titles are 16 bytes each, so page 15 starts at
        // 240.
        put(&DataDev[1][32 * 1 + 16], "Synth B");
        put(&DataSys[7][32 * 7 + 16], " Last SysEx ");
        put(&DataXpdl[2][32 * 3 + 16], "Wah");
        put(&DataSet[5][240], "A  B");
        // Byte 2 of each device record feeds DevOffSet for the same index: block 1, record 1 gives
        // 9, and block 0, record 0 gives 0.
        DataDev[1][34] = 1;
        DataDev[0][2] = 0;
        m.ReadTtl();
        QCOMPARE(TtlPst[12], std::string());
        QCOMPARE(TtlSng[3], std::string("Lead In"));
        QCOMPARE(TtlSw[8][9], std::string("Spare"));
        QCOMPARE(TtlPg[15], std::string("Page Sixteen"));
        QCOMPARE(TtlDev[9], std::string("Synth B"));
        QCOMPARE(TtlSys[63], std::string("Last SysEx"));
        QCOMPARE(TtlXpdl[19], std::string("Wah"));
        QCOMPARE(TtlSet[5], std::string("A  B"));
        QCOMPARE(DevOffSet[9], 1);
        QCOMPARE(DevOffSet[0], 0);
    }

    // DisplayNew writes the factory image back, resets every page selection and rebuilds the title
    // caches. It keeps the shown page, the connection state and the copy hand-over.
    void displayNewRestoresTheFactoryImageAndFirstEntries() {
        Main& m = freshMain();
        finishOpening(m);
        using namespace Module1;
        // Put-off work queued so far is delivered before the factory copy is taken.
        // putoff::StillPosting is the message shown when deliver fails.
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        DataDefault(Image);
        const DataImage factory = Image;

        setSelections(m);
        // Flipping all bits of the byte makes sure the image differs from the factory copy.
        DataPst[3][10] ^= 0xFF;
        DataSec[40] = 99;
        TtlPst[0] = "stale";
        ConnectDevice = devlink::NormalMode;
        CopyDone = 2;
        m.ActMainBtn(0);

        m.DisplayNew();
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        QVERIFY(Image == factory);
        checkSelectionsReset(m);
        QCOMPARE(TtlPst[0], std::string("Preset.001"));
        // The shown page, the connection state and the copy hand-over stay.
        QCOMPARE(m.Pnl_Main()->value(), 0);
        checkButtons(m, 0);
        QCOMPARE(ConnectDevice, devlink::NormalMode);
        QCOMPARE(CopyDone, 2);
        // These are Module1 globals that outlive the window, so they are put back for the tests
        // that follow.
        ConnectDevice = devlink::NotConnected;
        CopyDone = 0;
    }

    // DisplayLoad keeps the image exactly as loaded, but resets the selections and rebuilds the
    // caches. The padded Loaded Title reads back trimmed, and the status text and shown page stay.
    void displayLoadKeepsTheImage() {
        Main& m = freshMain();
        finishOpening(m);
        using namespace Module1;
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        std::memcpy(&DataPst[4][176], "Loaded Title    ", 16);
        DataSec[40] = 99;
        const DataImage loaded = Image;
        m.Lbl_Status()->setText(QStringLiteral("Data Load completed."));
        setSelections(m);

        m.DisplayLoad();
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        QVERIFY(Image == loaded);
        checkSelectionsReset(m);
        QCOMPARE(TtlPst[4], std::string("Loaded Title"));
        QCOMPARE(m.Lbl_Status()->text(), QStringLiteral("Data Load completed."));
        QCOMPARE(m.Pnl_Main()->value(), 1);
    }

    // With NrPgOnPst 1, rows 12 and 19 make ChangeSwTtl redraw the page, which clears the hold
    // check box. Rows 2 and 20 leave the box checked. The check box serves only as the redraw
    // marker.
    void switchTitleRefreshRedrawsOnlyTheShownPage_data() {
        QTest::addColumn<int>("shownPage");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("stillChecked");
        QTest::newRow("switch 3 of page 2, page 2 shown") << 1 << 12 << false;
        QTest::newRow("switch 9 of the shown page") << 1 << 19 << false;
        QTest::newRow("switch on page 1, page 2 shown") << 1 << 2 << true;
        QTest::newRow("switch on page 3, page 2 shown") << 1 << 20 << true;
    }
    void switchTitleRefreshRedrawsOnlyTheShownPage() {
        QFETCH(int, shownPage);
        QFETCH(int, row);
        QFETCH(bool, stillChecked);
        Main& m = freshMain();
        Ctn_Pst* pst = m.Ctn_Pst1();
        pst->NrPgOnPst = shownPage;
        pst->FillComb();
        pst->controls().Cbx_PstHldSw->setChecked(true);
        m.ChangeSwTtl(row);
        QCOMPARE(pst->controls().Cbx_PstHldSw->isChecked(), stillChecked);
        QCOMPARE(pst->NrPgOnPst, shownPage);
    }

    void pedalRefreshSelectsTheStoredPedal_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("text");
        QTest::newRow("pedal 6") << 5 << 5 << "Renamed Pedal";
        QTest::newRow("none") << 64 << 64 << "None";
        // Stored byte 5 selects pedal row 5, 64 selects None, and 200 lies past the 65 rows, so
        // nothing is selected and the text is empty.
        QTest::newRow("byte above the list") << 200 << -1 << "";
    }
    void pedalRefreshSelectsTheStoredPedal() {
        QFETCH(int, stored);
        QFETCH(int, selected);
        QFETCH(QString, text);
        Main& m = freshMain();
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        Ctn_Pst* pst = m.Ctn_Pst1();
        pst->RowPst = 7;
        // Byte 104 of the preset's data holds its pedal, and RowPst 7 makes preset 7 the one
        // shown.
        Module1::DataPst[7][104] = std::uint8_t(stored);
        Module1::TtlXpdl[5] = "Renamed Pedal";
        QSignalSpy changes(pst->controls().Dcb_PstXpdl, &ui::PopupMenu::selectionChanged);
        m.ChangeXpdl(12345);
        ui::PopupMenu* menu = pst->controls().Dcb_PstXpdl;
        QCOMPARE(menu->rowCount(), 65);
        // Rows 0 to 63 take their text from TtlXpdl, and row 64 is None.
        QCOMPARE(menu->rowText(5), QStringLiteral("Renamed Pedal"));
        QCOMPARE(menu->rowText(64), QStringLiteral("None"));
        QCOMPARE(menu->selectedRow(), selected);
        QCOMPARE(menu->selectedText(), text);
        // The selection was made while the page was filling: nothing is stored.
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        QCOMPARE(int(Module1::DataPst[7][104]), stored);
        QCOMPARE(pst->PstDisplaying, 0);
    }

    void loopEnableRefreshPutsTheCursorHome() {
        Main& m = freshMain();
        Ctn_Pst* pst = m.Ctn_Pst1();
        pst->LoopRow = 1;
        pst->LoopClm = 6;
        // ChangePstOdr puts the loop cursor back at row 0, column 1, whatever it held.
        m.ChangePstOdr();
        QCOMPARE(pst->LoopRow, 0);
        QCOMPARE(pst->LoopClm, 1);
    }

    void deviceNameRefresh_data() {
        QTest::addColumn<int>("switchType");
        QTest::addColumn<int>("switchRowAfter");
        QTest::newRow("switch half of type None keeps its row") << 0 << 4;
        QTest::newRow("switch half with a type goes to its first message") << 2 << 0;
    }
    // ChangeDev sets the MIDI rows of the preset and global pages to 0. The switch page's row goes
    // to 0 only when its switch type is non-zero. All three Displaying flags end at 0.
    void deviceNameRefresh() {
        QFETCH(int, switchType);
        QFETCH(int, switchRowAfter);
        Main& m = freshMain();
        m.Ctn_Pst1()->RowMidi = 5;
        m.Ctn_Sw1()->TypeSw = switchType;
        m.Ctn_Sw1()->RowMidi = 4;
        m.Ctn_Glb1()->RowMidi = 3;
        m.ChangeDev(9);
        QCOMPARE(m.Ctn_Pst1()->RowMidi, 0);
        QCOMPARE(m.Ctn_Sw1()->RowMidi, switchRowAfter);
        QCOMPARE(m.Ctn_Glb1()->RowMidi, 0);
        QCOMPARE(m.Ctn_Pst1()->PstDisplaying, 0);
        QCOMPARE(m.Ctn_Sw1()->SwDisplaying, 0);
        QCOMPARE(m.Ctn_Glb1()->GlbDisplaying, 0);
    }

    void resetConnectForcesARedraw() {
        Main& m = freshMain();
        Module1::ConnectDeviceOld = devlink::NormalMode;
        // ResetConnect writes 3 into ConnectDeviceOld, whatever it held, and leaves Tmr_Connect
        // running as a repeating timer.
        m.ResetConnect();
        QCOMPARE(Module1::ConnectDeviceOld, 3);
        QVERIFY(m.Tmr_Connect()->isActive());
        QVERIFY(!m.Tmr_Connect()->isSingleShot());
        m.Tmr_Connect()->stop();
        // A Module1 global, put back for the tests that follow.
        Module1::ConnectDeviceOld = 0;
    }

    void closingEndsTheProgramAndTheCopyDialog() {
        Main& m = freshMain();
        Module1::CopyWhat = CopyKind::Song;
        WindowCopy::instance().open();
        QVERIFY(WindowCopy::exists());
        // Closing the window ends an open copy dialog as a cancel (CopyDone 1) and sets ForceQuit.
        m.close();
        QCOMPARE(Module1::ForceQuit, 1);
        QVERIFY(!WindowCopy::exists());
        QCOMPARE(Module1::CopyDone, 1);
        QVERIFY(!m.isVisible());
        // The same window answers afterwards; no new one is made.
        QCOMPARE(&Main::instance(), &m);
        Module1::CopyDone = 0;
    }

    void closingDuringTheOpeningScreenStopsIt() {
        Main::destroyInstance();
        // The window is created without freshMain, so the opening screen is still running when it
        // closes.
        Main& m = Main::instance();
        QVERIFY(m.Tmr_Open()->isActive());
        m.close();
        QVERIFY(!m.Tmr_Open()->isActive());
        QVERIFY(!m.Tmr_Connect()->isActive());
        // Closing stops both timers and leaves the opening screen as the shown page.
        QCOMPARE(m.Pnl_Main()->value(), 6);
    }

    void closingCreatesNoCopyDialog() {
        Main& m = freshMain();
        // With no dialog open, closing does not build one just to end it.
        QVERIFY(!WindowCopy::exists());
        m.close();
        QVERIFY(!WindowCopy::exists());
        QCOMPARE(Module1::ForceQuit, 1);
    }

  private:
    // Puts non-zero values into each page's selection fields, so that checkSelectionsReset shows
    // which refresh zeroes them.
    static void setSelections(Main& m) {
        m.Ctn_Pst1()->NrPgOnPst = 3;
        m.Ctn_Sw1()->NrPgOnSw = 4;
        m.Ctn_Pst1()->RowPst = 17;
        m.Ctn_Pst1()->RowMidi = 9;
        Ctn_Ss* ss = m.Ctn_Ss1();
        ss->RowSng = 5;
        ss->RowSet = 6;
        ss->RowPstInSng = 2;
        ss->RowSngInSet = 8;
        ss->RowAvPst = 40;
        ss->RowAvSng = 41;
        m.Ctn_Sw1()->RowMidi = 3;
        m.Ctn_Sw1()->RowAud = 2;
        m.Ctn_Glb1()->RowAud = 4;
        m.Ctn_Glb1()->RowMidi = 2;
        m.Ctn_Glb1()->RowOth = 6;
        m.Ctn_Slt1()->RowDev = 7;
        m.Ctn_Slt1()->RowXpdl = 30;
        m.Ctn_Slt1()->RowSys = 31;
    }
    // Each field that setSelections wrote must read 0 after the refresh.
    static void checkSelectionsReset(Main& m) {
        QCOMPARE(m.Ctn_Pst1()->NrPgOnPst, 0);
        QCOMPARE(m.Ctn_Sw1()->NrPgOnSw, 0);
        QCOMPARE(m.Ctn_Pst1()->RowPst, 0);
        QCOMPARE(m.Ctn_Pst1()->RowMidi, 0);
        const Ctn_Ss* ss = m.Ctn_Ss1();
        for (qint64 v :
             {ss->RowSng, ss->RowSet, ss->RowPstInSng, ss->RowSngInSet, ss->RowAvPst, ss->RowAvSng})
            QCOMPARE(v, 0);
        QCOMPARE(m.Ctn_Sw1()->RowMidi, 0);
        QCOMPARE(m.Ctn_Sw1()->RowAud, 0);
        QCOMPARE(m.Ctn_Glb1()->RowAud, 0);
        QCOMPARE(m.Ctn_Glb1()->RowMidi, 0);
        QCOMPARE(m.Ctn_Glb1()->RowOth, 0);
        QCOMPARE(m.Ctn_Slt1()->RowDev, 0);
        QCOMPARE(m.Ctn_Slt1()->RowXpdl, 0);
        QCOMPARE(m.Ctn_Slt1()->RowSys, 0);
    }
};

// QTEST_MAIN builds the application object and runs each private slot as a test. The moc include
// supplies this Q_OBJECT class's meta-object code.
QTEST_MAIN(TestMain)
#include "tst_main.moc"
