#pragma once
// Drives a ui::List as a user's mouse does: clicks and double-clicks on rows, the
// context menu picked by an item's text, and row drags delivered step by step.
#include "ui/Dialogs.h"
#include "ui/List.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include <functional>

namespace listdriver {

// The centre of a cell, after scrolling it into view.
inline QPoint rowCentre(ui::List* list, int row, int column = 0) {
    list->scrollToItem(list->item(row, column));
    return list->visualRect(list->model()->index(row, column)).center();
}

inline void clickCell(ui::List* list, int row, int column) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre(list, row, column));
}

inline void clickRow(ui::List* list, int row) {
    clickCell(list, row, 0);
}

inline void doubleClickRow(ui::List* list, int row) {
    const QPoint at = rowCentre(list, row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// The editor open in a list now, if any (a closed one is hidden until it is deleted).
inline QLineEdit* editor(ui::List* list) {
    for (QLineEdit* e : list->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) return e;
    return nullptr;
}

// Answers the next menu with `item` (empty: dismisses it) and runs `open`, which
// asks for the menu; the items of the menu it showed, none when it showed none, so
// an earlier menu's items never pass for this one's.
inline QStringList pickFromMenu(ui::DialogScript& script, const QString& item,
                                const std::function<void()>& open) {
    const qsizetype before = script.shown().size();
    if (item.isEmpty())
        script.answerMenuDismiss();
    else
        script.answerMenu(item);
    open();
    for (qsizetype i = script.shown().size() - 1; i >= before; --i)
        if (script.shown()[i].kind == ui::DialogScript::Kind::Menu) return script.shown()[i].items;
    return {};
}

// Right-click on a row and pick `item` by its text (empty: dismiss the menu); the
// items the menu held.
inline QStringList menuPick(ui::DialogScript& script, ui::List* list, int row, const QString& item) {
    const QPoint at = rowCentre(list, row);
    return pickFromMenu(script, item, [list, at] {
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &e);
    });
}

// Drags row `from` of `list`; `steps` are delivered while the drag runs: "enter R",
// "move R", "leave", "drop R". Unless they begin with an "enter", the drag first
// enters the list at row `from`, as a drag does. `during` runs after the steps,
// before the drag ends with `result`.
inline void drag(ui::List* list, int from, const QStringList& steps, const std::function<void()>& during = {},
                 Qt::DropAction result = Qt::MoveAction) {
    const bool entersItself = !steps.isEmpty() && steps.first().startsWith(QStringLiteral("enter"));
    const QStringList all = entersItself ? steps : QStringList{QStringLiteral("enter %1").arg(from)} + steps;
    list->setDragExecutor([list, all, during, result](QDrag* d) {
        QWidget* vp = list->viewport();
        for (const QString& step : all) {
            const QStringList parts = step.split(' ');
            // A leave has no row, so it scrolls nothing.
            const QPoint at = parts.size() > 1 ? rowCentre(list, parts.last().toInt()) : QPoint();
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
        return result;
    });
    list->startRowDrag(from);
}

} // namespace listdriver
