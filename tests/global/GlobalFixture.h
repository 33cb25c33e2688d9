#pragma once
// The GLOBAL page as a user meets it: a fresh main window showing the page, a
// simulated unit plugged in, menus and boxes answered from a script.
#include "app/Fixture.h"
#include "app/Main.h"
#include "model/Module1.h"
#include "pages/global/Ctn_Glb.h"
#include "support/SimDevice.h"
#include "ui/Dialogs.h"
#include "ui/List.h"
#include "ui/PopupMenu.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QTest>

#include <memory>

namespace glbtest {

using GlobalBlock = std::array<std::uint8_t, 64>;

struct Page {
    Main* main = nullptr;
    Ctn_Glb* page = nullptr;
    std::shared_ptr<sim::SimDevice> unit;
    std::unique_ptr<ui::DialogScript> script;

    template <class T> T* find(const QString& name) const {
        T* t = main->findChild<T*>(name);
        if (!t) qFatal("no control %s", qPrintable(name));
        return t;
    }
    ui::List* list(const QString& name) const { return find<ui::List>(name); }
    ui::PopupMenu* popup(const QString& name) const { return find<ui::PopupMenu>(name); }
    ui::Label* label(const QString& name) const { return find<ui::Label>(name); }
    QString status() const { return main->Lbl_Status()->text(); }

    // The probe's tick, as the running timer would give it.
    void probe() {
        main->Tmr_Connect_Action();
        main->Tmr_Connect()->stop();
    }

    static QPoint rowCentre(ui::List* list, int row) {
        list->scrollToItem(list->item(row, 0));
        return list->visualRect(list->model()->index(row, 0)).center();
    }

    // A click on a row of a list.
    static void clickRow(ui::List* list, int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre(list, row));
    }

    // Picks the pop-up's entry that reads `text` as the user would; fails when none does.
    static void choose(ui::PopupMenu* menu, const QString& text) {
        for (int i = 0; i < menu->rowCount(); ++i)
            if (menu->rowText(i) == text) {
                menu->setSelectedRow(i);
                return;
            }
        qFatal("%s has no entry %s", qPrintable(menu->objectName()), qPrintable(text));
    }

    // Right-click on a row and pick `item` by its text (empty: dismiss). The items
    // the menu held; none when no menu was shown.
    QStringList menuPick(ui::List* list, int row, const QString& item) {
        const int before = int(script->shown().size());
        if (item.isEmpty())
            script->answerMenuDismiss();
        else
            script->answerMenu(item);
        const QPoint at = rowCentre(list, row);
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &e);
        for (int i = int(script->shown().size()) - 1; i >= before; --i)
            if (script->shown()[i].kind == ui::DialogScript::Kind::Menu) return script->shown()[i].items;
        return {};
    }

    // Whether the unit received a report whose payload is exactly `bytes`.
    bool received(const std::vector<std::uint8_t>& bytes) const {
        for (std::size_t i = 0; i < unit->received().size(); ++i)
            if (unit->payload(i) == bytes) return true;
        return false;
    }

    static Page open() {
        Page p;
        p.script = std::make_unique<ui::DialogScript>();
        p.unit = sim::SimDevice::install();
        Main& m = apptest::openOn(&Main::Btn_MainGlb);
        p.main = &m;
        p.page = m.Ctn_Glb1();
        p.probe();
        p.unit->clearReceived();
        return p;
    }
};

} // namespace glbtest
