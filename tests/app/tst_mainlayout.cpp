// The main window's layout table as a whole: every control inside the window and its
// frame, no two controls on top of each other, and each page container (the opening
// screen's too) on a panel page of its own, as large as the page it holds.
#include "app/MainLayout.h"
#include "app/OpenLayout.h"
#include "pages/global/GlobalLayout.h"
#include "pages/preset/PresetLayout.h"
#include "pages/slots/SlotsLayout.h"
#include "pages/song/SongLayout.h"
#include "pages/switch/SwitchLayout.h"
#include "pages/transfer/TransferLayout.h"
#include "support/LayoutChecks.h"

#include <QHash>
#include <QSet>
#include <QSize>
#include <QTest>

class TestMainLayout : public QObject {
    Q_OBJECT
  private slots:
    void controlsLieInsideTheirFrames() {
        layoutchecks::controlsLieInsideTheirFrames(
            MainLayout::rows(), QRect(0, 0, MainLayout::WindowWidth, MainLayout::WindowHeight));
    }

    void noTwoControlsOverlap() { layoutchecks::noTwoControlsOverlap(MainLayout::rows()); }

    // A container taller or wider than its page would hand the page room the panel
    // never shows; each of the panel's pages holds one container.
    void containersFitTheirPages() {
        const QHash<QString, QSize> pageSize{
            {"Ctn_Trn1", {TransferLayout::PageWidth, TransferLayout::PageHeight}},
            {"Ctn_Pst1", {PresetLayout::PageWidth, PresetLayout::PageHeight}},
            {"Ctn_Sw1", {SwitchLayout::PageWidth, SwitchLayout::PageHeight}},
            {"Ctn_Glb1", {GlobalLayout::PageWidth, GlobalLayout::PageHeight}},
            {"Ctn_Ss1", {SongLayout::PageWidth, SongLayout::PageHeight}},
            {"Ctn_Slt1", {SlotsLayout::PageWidth, SlotsLayout::PageHeight}},
            {"Ctn_Open1", {OpenLayout::ScreenWidth, OpenLayout::ScreenHeight}},
        };
        int panelPages = 0;
        QSet<int> pagesHeld;
        for (const auto& r : MainLayout::rows()) {
            if (r.kind == ui::Kind::PagePanel) panelPages = r.extra.pages;
            if (r.kind != ui::Kind::Container) continue;
            QCOMPARE(r.parent, QStringLiteral("Pnl_Main"));
            QVERIFY2(!pagesHeld.contains(r.extra.page), qPrintable(r.name + " shares a panel page"));
            pagesHeld.insert(r.extra.page);
            QVERIFY2(pageSize.contains(r.name), qPrintable(r.name + " holds no page this suite knows"));
            QCOMPARE(QSize(r.width, r.height), pageSize.value(r.name));
        }
        QCOMPARE(pagesHeld.size(), panelPages);
        for (int page = 0; page < panelPages; ++page)
            QVERIFY(pagesHeld.contains(page));
    }

    void looks_data() {
        using ui::Align;
        layoutchecks::lookColumns();
        layoutchecks::look("Lbl_Status", 13, false, false, Align::Left, false);
        layoutchecks::look("Lbl_percent", 13, false, false, Align::Right, false);
        for (const char* button :
             {"Btn_MainPst", "Btn_MainSs", "Btn_MainSw", "Btn_MainGlb", "Btn_MainTrn", "Btn_MainSlt"})
            layoutchecks::look(button, 15, true, false, Align::Centre, false);
        layoutchecks::look("Lbl_Help", 0, false, false, Align::Left, false);
    }
    void looks() { layoutchecks::rowLooksAsGiven(MainLayout::rows()); }
};

QTEST_MAIN(TestMainLayout)
#include "tst_mainlayout.moc"
