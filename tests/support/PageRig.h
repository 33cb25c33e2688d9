#pragma once
// A page as a user meets it: a fresh main window shown on the page, a simulated unit
// plugged in and already found by the probe, dialogs and menus answered from a
// script. Every page suite drives its page through this one rig; a page's own
// fixture only names its controls.
#include "app/Fixture.h"
#include "app/Main.h"
#include "app/WindowCopy.h"
#include "support/ListDriver.h"
#include "support/SimDevice.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/List.h"
#include "ui/PopupMenu.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace pagerig {

template <class PageT> struct Rig {
    Main* main = nullptr;
    PageT* page = nullptr;
    std::shared_ptr<sim::SimDevice> unit;
    std::unique_ptr<ui::DialogScript> script;

    // A control by its name; a missing one ends the run, as no check could use it.
    template <class T> T* find(const QString& name) const {
        T* t = main->findChild<T*>(name);
        if (!t) qFatal("no control %s", qPrintable(name));
        return t;
    }
    ui::List* list(const QString& name) const { return find<ui::List>(name); }
    ui::PopupMenu* popup(const QString& name) const { return find<ui::PopupMenu>(name); }
    ui::Label* label(const QString& name) const { return find<ui::Label>(name); }
    ui::TextField* field(const QString& name) const { return find<ui::TextField>(name); }
    QString status() const { return main->Lbl_Status()->text(); }
    QString help() const { return main->Lbl_Help()->text(); }

    // --- the unit ------------------------------------------------------------
    const std::vector<int>& recalls() const { return unit->recalls(); }
    // Whether the unit received a report whose payload is exactly `bytes`.
    bool received(const std::vector<std::uint8_t>& bytes) const {
        for (std::size_t i = 0; i < unit->received().size(); ++i)
            if (unit->payload(i) == bytes) return true;
        return false;
    }

    // The probe's tick, as the running timer would give it.
    void probe() {
        main->Tmr_Connect_Action();
        holdProbe();
    }
    // Device exchanges restart the probe; tests tick it themselves.
    void holdProbe() { main->Tmr_Connect()->stop(); }

    // --- lists, pop-ups and fields -------------------------------------------
    static void clickRow(ui::List* list, int row) { listdriver::clickRow(list, row); }
    static void clickCell(ui::List* list, int row, int column) { listdriver::clickCell(list, row, column); }
    static void doubleClickRow(ui::List* list, int row) { listdriver::doubleClickRow(list, row); }
    static QLineEdit* editor(ui::List* list) { return listdriver::editor(list); }
    static void drag(ui::List* list, int from, const QStringList& steps,
                     const std::function<void()>& during = {}) {
        listdriver::drag(list, from, steps, during);
    }
    QStringList menuPick(ui::List* list, int row, const QString& item) {
        return listdriver::menuPick(*script, list, row, item);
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

    // Types into a field, key press and release for each character.
    static void type(QWidget* field, const QString& text) {
        for (const QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(field, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(field, &release);
        }
    }

    // --- copying ---------------------------------------------------------------
    // Answers the copy dialog that opens next: the dialog row `target` (-1 cancels,
    // -2 confirms with no row chosen), after the part radio `partButton` if given.
    static void answerCopyDialog(int target, const char* partButton = nullptr) {
        QTimer::singleShot(0, [target, partButton] {
            if (!WindowCopy::exists()) qFatal("the copy dialog did not open");
            auto& dialog = WindowCopy::instance();
            if (target == -1) {
                dialog.Btn_Cancel()->click();
                return;
            }
            if (partButton) dialog.findChild<ui::RadioButton*>(QString::fromLatin1(partButton))->click();
            if (target == -2)
                dialog.Lbx_Copy()->clearSelection();
            else
                dialog.Lbx_Copy()->selectRow(target);
            dialog.Btn_Copy()->click();
        });
    }
    // "Copy to" from `list`'s menu on its selected row, the copy dialog answered.
    void copyTo(ui::List* list, int target, const char* partButton = nullptr) {
        answerCopyDialog(target, partButton);
        menuPick(list, list->selectedRow(), QStringLiteral("Copy to"));
    }

    // The window, the simulated unit and the script go; the next test starts afresh.
    void close() {
        script.reset();
        Main::destroyInstance();
        sim::SimDevice::uninstall();
    }

    // Opens a fresh window on the page `pageOf` returns, reached with `button` (none:
    // the preset page, where the opening screen ends), after one probe tick found the
    // unit; the reports of that tick are forgotten.
    template <class Fixture>
    static Fixture open(PageT* (Main::*pageOf)() const, ui::BevelButton* (Main::*button)() const = nullptr) {
        Fixture p;
        p.script = std::make_unique<ui::DialogScript>();
        p.unit = sim::SimDevice::install();
        Main& m = apptest::openOn(button);
        p.main = &m;
        p.page = (m.*pageOf)();
        p.probe();
        p.unit->clearReceived();
        return p;
    }
};

} // namespace pagerig
