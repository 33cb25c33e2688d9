#pragma once
// The SLOTS page as a user meets it: a fresh main window on the slots page, a
// simulated unit plugged in, dialogs and menus answered from a script.
#include "app/Fixture.h"
#include "app/Main.h"
#include "model/Module1.h"
#include "pages/slots/Ctn_Slt.h"
#include "support/SimDevice.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/List.h"
#include "ui/PopupMenu.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace slttest {

struct Page {
    Main* main = nullptr;
    Ctn_Slt* page = nullptr;
    std::shared_ptr<sim::SimDevice> unit;
    std::unique_ptr<ui::DialogScript> script;

    template <class T> T* find(const char* name) const {
        T* t = page->findChild<T*>(QString::fromLatin1(name));
        if (!t) qFatal("no control %s", name);
        return t;
    }
    ui::List* devices() const { return find<ui::List>("Lbx_SltDev"); }
    ui::List* pedals() const { return find<ui::List>("Lbx_SltXpdl"); }
    ui::List* sysex() const { return find<ui::List>("Lbx_SltSys"); }
    ui::PopupMenu* popup(const char* name) const { return find<ui::PopupMenu>(name); }
    ui::TextField* field(const char* name) const { return find<ui::TextField>(name); }
    QString status() const { return main->Lbl_Status()->text(); }

    // The probe's tick, as the running timer would give it.
    void probe() {
        main->Tmr_Connect_Action();
        main->Tmr_Connect()->stop();
    }

    static QPoint cellCentre(ui::List* list, int row, int column) {
        list->scrollToItem(list->item(row, column));
        return list->visualRect(list->model()->index(row, column)).center();
    }

    static void clickCell(ui::List* list, int row, int column) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(list, row, column));
    }
    static void clickRow(ui::List* list, int row) { clickCell(list, row, 0); }

    // The editor open in a list now, if any (a closed one is hidden until it is deleted).
    static QLineEdit* editor(ui::List* list) {
        for (QLineEdit* e : list->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible()) return e;
        return nullptr;
    }

    // Right-click on a row of `list` and pick `item` by its text (an empty item
    // dismisses the menu); returns the items the menu held, empty when none showed.
    QStringList menuPick(ui::List* list, int row, const QString& item) {
        const QPoint at = cellCentre(list, row, 0);
        const qsizetype before = script->shown().size();
        if (item.isEmpty())
            script->answerMenuDismiss();
        else
            script->answerMenu(item);
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &e);
        for (qsizetype i = script->shown().size() - 1; i >= before; --i)
            if (script->shown()[i].kind == ui::DialogScript::Kind::Menu) return script->shown()[i].items;
        return {};
    }

    // Types into a title field, key press and release for each character.
    static void type(QWidget* field, const QString& text) {
        for (const QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(field, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(field, &release);
        }
    }

    static Page open() {
        Page p;
        p.script = std::make_unique<ui::DialogScript>();
        p.unit = sim::SimDevice::install();
        Main& m = apptest::openOn(&Main::Btn_MainSlt);
        p.main = &m;
        p.page = m.Ctn_Slt1();
        p.probe();
        p.unit->clearReceived();
        return p;
    }
};

} // namespace slttest
