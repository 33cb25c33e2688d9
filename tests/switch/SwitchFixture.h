#pragma once
// The SWITCH page on the page rig: its switches are ovals with title fields, pressed
// and right-clicked by number, and stepped through by switch page.
#include "model/Module1.h"
#include "pages/switch/Ctn_Sw.h"
#include "support/PageRig.h"

#include <QContextMenuEvent>
#include <QTest>

namespace swtest {

struct Page : pagerig::Rig<Ctn_Sw> {
    ui::Oval* oval(int k) const { return page->controls().Ovl_SwSw[std::size_t(k)]; }
    ui::TextField* titleField(int k) const { return page->controls().Txf_SwSw[std::size_t(k)]; }
    ui::TextField* pageTitle() const { return field("TxF_SwPgTtl"); }
    ui::List* audio() const { return list("Lbx_SwAud"); }
    ui::List* midi() const { return list("Lbx_SwMidi"); }

    // A left click on switch k's oval or title field.
    void pressOval(int k) { QTest::mouseClick(oval(k), Qt::LeftButton, Qt::NoModifier, QPoint(22, 22)); }
    void pressTitle(int k) { QTest::mouseClick(titleField(k), Qt::LeftButton); }
    void stepDown() { find<ui::BevelButton>("Btn_SwPgDw")->click(); }
    void stepUp() { find<ui::BevelButton>("Btn_SwPgUp")->click(); }
    // Steps to switch page `page` and presses oval `sw` (both from 0).
    void select(int shownPage, int sw) {
        while (page->NrPgOnSw < shownPage)
            stepUp();
        while (page->NrPgOnSw > shownPage)
            stepDown();
        pressOval(sw);
    }

    // A choice in a pop-up, as the user picks a row.
    void pick(const QString& popupName, int row) { popup(popupName)->setSelectedRow(row); }

    // Right-click on switch k's oval and pick `item` by its text (empty: dismiss);
    // returns the items the menu held.
    QStringList menuPick(int k, const QString& item) {
        ui::Oval* o = oval(k);
        const QPoint at(22, 22);
        return listdriver::pickFromMenu(*script, item, [o, at] {
            QTest::mousePress(o, Qt::RightButton, Qt::NoModifier, at);
            QContextMenuEvent e(QContextMenuEvent::Mouse, at, o->mapToGlobal(at));
            QApplication::sendEvent(o, &e);
            QTest::mouseRelease(o, Qt::RightButton, Qt::NoModifier, at);
        });
    }

    // "Copy to" on switch k with the copy dialog answered: the dialog row `target`
    // (-1 cancels, -2 confirms with no row chosen); then the copy timer's tick.
    void copyTo(int k, int target) {
        answerCopyDialog(target);
        menuPick(k, QStringLiteral("Copy to"));
        page->Tmr_CopySw_Action();
    }

    static Page open() {
        Page p = Rig::open<Page>(&Main::Ctn_Sw1, &Main::Btn_MainSw);
        p.main->activateWindow();
        return p;
    }
};

} // namespace swtest
