#pragma once
// The PRESET page as a user meets it: a fresh main window on the preset page, a
// simulated unit plugged in, dialogs and menus answered from a script.
#include "app/Fixture.h"
#include "app/Main.h"
#include "app/WindowCopy.h"
#include "model/Module1.h"
#include "pages/preset/Ctn_Pst.h"
#include "support/SimDevice.h"
#include "ui/Dialogs.h"
#include "ui/List.h"
#include "ui/PopupMenu.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace psttest {

// The image's preset table, to compare what an action changed.
using PresetTable = Module1::ByteTable<801, 192>;

struct Page {
    Main* main = nullptr;
    Ctn_Pst* page = nullptr;
    std::shared_ptr<sim::SimDevice> unit;
    std::unique_ptr<ui::DialogScript> script;

    template <class T> T* find(const char* name) const {
        T* t = main->findChild<T*>(QString::fromLatin1(name));
        if (!t) qFatal("no control %s", name);
        return t;
    }
    ui::List* presets() const { return find<ui::List>("Lbx_PstPst"); }
    ui::List* messages() const { return find<ui::List>("Lbx_PstMidi"); }
    ui::PopupMenu* popup(const char* name) const { return find<ui::PopupMenu>(name); }
    ui::TextField* title() const { return find<ui::TextField>("Txf_PstPstTtl"); }
    QString status() const { return main->Lbl_Status()->text(); }
    const std::vector<int>& recalls() const { return unit->recalls(); }

    // The probe's tick, as the running timer would give it.
    void probe() {
        main->Tmr_Connect_Action();
        main->Tmr_Connect()->stop();
    }

    // A click on a row of a list, after scrolling it into view.
    static void clickRow(ui::List* list, int row) {
        list->scrollToItem(list->item(row, 0));
        const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    // Right-click on a row and pick `item` by its text; the items the menu held.
    QStringList menuPick(int row, const QString& item) {
        auto* list = presets();
        list->scrollToItem(list->item(row, 0));
        const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
        if (item.isEmpty())
            script->answerMenuDismiss();
        else
            script->answerMenu(item);
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &e);
        for (auto it = script->shown().crbegin(); it != script->shown().crend(); ++it)
            if (it->kind == ui::DialogScript::Kind::Menu) return it->items;
        return {};
    }

    // "Copy to" with the copy dialog answered: `target` row (-1 cancels), part radio.
    void copyTo(int target, const char* partButton) {
        QTimer::singleShot(0, [target, partButton] {
            if (!WindowCopy::exists()) qFatal("the copy dialog did not open");
            auto& dialog = WindowCopy::instance();
            if (target < 0) {
                dialog.Btn_Cancel()->click();
                return;
            }
            dialog.findChild<ui::RadioButton*>(QString::fromLatin1(partButton))->click();
            dialog.Lbx_Copy()->selectRow(target);
            dialog.Btn_Copy()->click();
        });
        menuPick(int(page->RowPst), QStringLiteral("Copy to"));
    }

    // Drags row `from` of the preset list; `steps` are delivered while the drag runs:
    // "enter R", "move R", "leave", "drop R".
    void drag(int from, const QStringList& steps, Qt::DropAction result = Qt::MoveAction) {
        auto* list = presets();
        list->setDragExecutor([list, steps, result](QDrag* d) {
            auto at = [list](int row) {
                list->scrollToItem(list->item(row, 0));
                return list->visualRect(list->model()->index(row, 0)).center();
            };
            QWidget* vp = list->viewport();
            for (const QString& step : steps) {
                const QStringList parts = step.split(' ');
                const int row = parts.size() > 1 ? parts.last().toInt() : 0;
                if (parts.first() == "enter") {
                    QDragEnterEvent e(at(row), Qt::MoveAction, d->mimeData(), Qt::LeftButton, Qt::NoModifier);
                    QApplication::sendEvent(vp, &e);
                } else if (parts.first() == "move") {
                    QDragMoveEvent e(at(row), Qt::MoveAction, d->mimeData(), Qt::LeftButton, Qt::NoModifier);
                    QApplication::sendEvent(vp, &e);
                } else if (parts.first() == "leave") {
                    QDragLeaveEvent e;
                    QApplication::sendEvent(vp, &e);
                } else if (parts.first() == "drop") {
                    QDropEvent e(at(row), Qt::MoveAction, d->mimeData(), Qt::LeftButton, Qt::NoModifier);
                    QApplication::sendEvent(vp, &e);
                }
            }
            return result;
        });
        list->startRowDrag(from);
    }

    static Page open() {
        Page p;
        p.script = std::make_unique<ui::DialogScript>();
        p.unit = sim::SimDevice::install();
        Main& m = apptest::openOn();
        p.main = &m;
        p.page = m.Ctn_Pst1();
        p.probe();
        p.unit->clearReceived();
        return p;
    }
};

} // namespace psttest
