#pragma once
// The SWITCH page as a user meets it: a fresh main window showing the switch page,
// a simulated unit plugged in, dialogs and menus answered from a script.
#include "app/Fixture.h"
#include "app/Main.h"
#include "app/WindowCopy.h"
#include "model/Module1.h"
#include "pages/switch/Ctn_Sw.h"
#include "support/SimDevice.h"
#include "ui/Dialogs.h"
#include "ui/List.h"
#include "ui/PopupMenu.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QTest>
#include <QTimer>

#include <memory>

namespace swtest {

struct Page {
    Main* main = nullptr;
    Ctn_Sw* page = nullptr;
    std::shared_ptr<sim::SimDevice> unit;
    std::unique_ptr<ui::DialogScript> script;

    template <class T> T* find(const QString& name) const {
        T* t = main->findChild<T*>(name);
        if (!t) qFatal("no control %s", qPrintable(name));
        return t;
    }
    ui::Oval* oval(int k) const { return page->controls().Ovl_SwSw[std::size_t(k)]; }
    ui::TextField* titleField(int k) const { return page->controls().Txf_SwSw[std::size_t(k)]; }
    ui::TextField* pageTitle() const { return find<ui::TextField>("TxF_SwPgTtl"); }
    ui::PopupMenu* popup(const QString& name) const { return find<ui::PopupMenu>(name); }
    ui::Label* label(const QString& name) const { return find<ui::Label>(name); }
    ui::List* audio() const { return find<ui::List>("Lbx_SwAud"); }
    ui::List* midi() const { return find<ui::List>("Lbx_SwMidi"); }
    QString status() const { return main->Lbl_Status()->text(); }
    QString help() const { return main->Lbl_Help()->text(); }

    // The probe's tick, as the running timer would give it.
    void probe() {
        main->Tmr_Connect_Action();
        main->Tmr_Connect()->stop();
    }
    // Device exchanges restart the probe; tests tick it themselves.
    void holdProbe() { main->Tmr_Connect()->stop(); }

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
        if (item.isEmpty())
            script->answerMenuDismiss();
        else
            script->answerMenu(item);
        QTest::mousePress(o, Qt::RightButton, Qt::NoModifier, at);
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, o->mapToGlobal(at));
        QApplication::sendEvent(o, &e);
        QTest::mouseRelease(o, Qt::RightButton, Qt::NoModifier, at);
        for (auto it = script->shown().crbegin(); it != script->shown().crend(); ++it)
            if (it->kind == ui::DialogScript::Kind::Menu) return it->items;
        return {};
    }

    // "Copy to" on switch k with the copy dialog answered: the dialog row `target`
    // (-1 cancels, -2 confirms with no row chosen); then the copy timer's tick.
    void copyTo(int k, int target) {
        QTimer::singleShot(0, [target] {
            if (!WindowCopy::exists()) qFatal("the copy dialog did not open");
            auto& dialog = WindowCopy::instance();
            if (target == -1) {
                dialog.Btn_Cancel()->click();
                return;
            }
            if (target == -2)
                dialog.Lbx_Copy()->clearSelection();
            else
                dialog.Lbx_Copy()->selectRow(target);
            dialog.Btn_Copy()->click();
        });
        menuPick(k, QStringLiteral("Copy to"));
        page->Tmr_CopySw_Action();
    }

    // The window, the simulated unit and the script go; the next test starts afresh.
    void close() {
        script.reset();
        sim::SimDevice::uninstall();
        Main::destroyInstance();
    }

    static Page open() {
        Page p;
        p.script = std::make_unique<ui::DialogScript>();
        p.unit = sim::SimDevice::install();
        Main& m = apptest::openOn(&Main::Btn_MainSw);
        m.activateWindow();
        p.main = &m;
        p.page = m.Ctn_Sw1();
        p.probe();
        p.unit->clearReceived();
        return p;
    }
};

} // namespace swtest
