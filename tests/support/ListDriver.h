#pragma once
// Drives a ui::List as a user's mouse does: clicks and double-clicks on rows, the
// context menu picked by an item's text, and row drags delivered step by step.
#include "ui/Dialogs.h"
#include "ui/List.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QMimeData>
#include <QTest>

#include <functional>

namespace listdriver {

// The centre of a row, after scrolling it into view.
inline QPoint rowCentre(ui::List* list, int row) {
    list->scrollToItem(list->item(row, 0));
    return list->visualRect(list->model()->index(row, 0)).center();
}

inline void clickRow(ui::List* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre(list, row));
}

inline void doubleClickRow(ui::List* list, int row) {
    const QPoint at = rowCentre(list, row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// Right-click on a row and pick `item` by its text (empty: dismiss the menu); the
// items the menu held.
inline QStringList menuPick(ui::DialogScript& script, ui::List* list, int row, const QString& item) {
    const QPoint at = rowCentre(list, row);
    if (item.isEmpty())
        script.answerMenuDismiss();
    else
        script.answerMenu(item);
    QContextMenuEvent e(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &e);
    for (auto it = script.shown().crbegin(); it != script.shown().crend(); ++it)
        if (it->kind == ui::DialogScript::Kind::Menu) return it->items;
    return {};
}

// Drags row `from` of `list`: the drag enters the list at that row, as a drag does,
// then `steps` are delivered while it runs: "enter R", "move R", "leave", "drop R".
// `during` runs after the steps, before the drag ends.
inline void drag(ui::List* list, int from, const QStringList& steps,
                 const std::function<void()>& during = {}) {
    list->setDragExecutor([list, from, steps, during](QDrag* d) {
        QWidget* vp = list->viewport();
        for (const QString& step : QStringList{QStringLiteral("enter %1").arg(from)} + steps) {
            const QStringList parts = step.split(' ');
            const QPoint at = rowCentre(list, parts.size() > 1 ? parts.last().toInt() : 0);
            if (parts.first() == "enter") {
                QDragEnterEvent e(at, Qt::MoveAction, d->mimeData(), Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(vp, &e);
            } else if (parts.first() == "move") {
                QDragMoveEvent e(at, Qt::MoveAction, d->mimeData(), Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(vp, &e);
            } else if (parts.first() == "leave") {
                QDragLeaveEvent e;
                QApplication::sendEvent(vp, &e);
            } else if (parts.first() == "drop") {
                QDropEvent e(at, Qt::MoveAction, d->mimeData(), Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(vp, &e);
            }
        }
        if (during) during();
        return Qt::MoveAction;
    });
    list->startRowDrag(from);
}

} // namespace listdriver
