#include "Suites.h"

#include "ui/List.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace {

// Plays the part of the window system during a drag: delivers the scripted drag
// events to the list and returns how the drag ended.
struct DragScript {
    ui::List* list;
    QStringList steps;     // "enter R", "move R", "leave", "drop R", "dropBelow", "foreign drop R"
    Qt::DropAction result; // what QDrag::exec would have returned

    QPoint at(int row) const { return list->visualRect(list->model()->index(row, 0)).center(); }

    Qt::DropAction operator()(QDrag* drag) const {
        QWidget* vp = list->viewport();
        for (const QString& step : steps) {
            const QStringList parts = step.split(' ');
            const QString what = parts.first();
            const int row = parts.size() > 1 ? parts.last().toInt() : 0;
            if (what == "enter") {
                QDragEnterEvent e(at(row), Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(vp, &e);
            } else if (what == "move") {
                QDragMoveEvent e(at(row), Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(vp, &e);
            } else if (what == "leave") {
                QDragLeaveEvent e;
                QApplication::sendEvent(vp, &e);
            } else if (what == "drop") {
                QDropEvent e(at(row), Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(vp, &e);
            } else if (what == "dropBelow") {
                const QPoint below(10, vp->height() - 5);
                QDropEvent e(below, Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(vp, &e);
            } else if (what == "foreign") {
                // A drop whose data did not come from this list.
                QMimeData other;
                other.setData(ui::List::dragMimeType(), QByteArray("1"));
                QDropEvent e(at(row), Qt::MoveAction, &other, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(vp, &e);
            }
        }
        return result;
    }
};

} // namespace

class TestListDrag : public QObject {
    Q_OBJECT
  private slots:
    // However a drag ends, the list reports the events in order, the move only on a
    // drop inside the list, and leaves its drag state.
    void dragEnds_data();
    void dragEnds();
    // While the drag is over the list the row rule is told so; after it, not.
    void painterSeesDrag();
    // Resting near the bottom edge scrolls a long list; leaving stops it.
    void autoScrollsNearEdge();
    // Pressing a row and moving the mouse with the button held starts the drag of
    // that row.
    void mouseStartsDrag();
    // A list that does not reorder starts no drag.
    void noReorderNoDrag();
};

void TestListDrag::dragEnds_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("events");
    const int move = int(Qt::MoveAction), ignore = int(Qt::IgnoreAction);
    QTest::newRow("dropped on a lower row")
        << 1 << QStringList{"enter 1", "move 3", "drop 3"} << move
        << QStringList{"started 1", "entered", "moved 1 3", "ended dropped"};
    QTest::newRow("dropped on a higher row")
        << 4 << QStringList{"enter 4", "move 0", "drop 0"} << move
        << QStringList{"started 4", "entered", "moved 4 0", "ended dropped"};
    QTest::newRow("dropped on its own row")
        << 2 << QStringList{"enter 2", "drop 2"} << move
        << QStringList{"started 2", "entered", "moved 2 2", "ended dropped"};
    QTest::newRow("dropped below the last row")
        << 0 << QStringList{"enter 0", "dropBelow"} << move
        << QStringList{"started 0", "entered", "moved 0 4", "ended dropped"};
    QTest::newRow("cancelled with Esc over the list")
        << 1 << QStringList{"enter 1", "move 2"} << ignore << QStringList{"started 1", "entered", "ended"};
    QTest::newRow("dropped outside the list") << 1 << QStringList{"enter 1", "leave"} << move
                                              << QStringList{"started 1", "entered", "left", "ended"};
    QTest::newRow("left and came back, then dropped")
        << 3 << QStringList{"enter 3", "leave", "enter 1", "drop 1"} << move
        << QStringList{"started 3", "entered", "left", "entered", "moved 3 1", "ended dropped"};
    QTest::newRow("the window system reports nothing")
        << 2 << QStringList{} << ignore << QStringList{"started 2", "ended"};
    QTest::newRow("a drop from elsewhere is refused")
        << 2 << QStringList{"enter 2", "foreign 0"} << ignore << QStringList{"started 2", "entered", "ended"};
}

void TestListDrag::dragEnds() {
    QFETCH(int, from);
    QFETCH(QStringList, steps);
    QFETCH(int, result);
    QFETCH(QStringList, events);
    ui::List list;
    list.setColumns(2, {70});
    list.resize(228, 393);
    for (int r = 0; r < 5; ++r)
        list.addRow({QString::number(r), "title"});
    list.setDragReorder(true);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));

    QStringList got;
    connect(&list, &ui::List::dragStarted, &list, [&](int r) { got << QString("started %1").arg(r); });
    connect(&list, &ui::List::dragEntered, &list, [&] { got << "entered"; });
    connect(&list, &ui::List::dragLeft, &list, [&] { got << "left"; });
    connect(&list, &ui::List::rowMoved, &list,
            [&](int a, int b) { got << QString("moved %1 %2").arg(a).arg(b); });
    connect(&list, &ui::List::dragEnded, &list,
            [&](bool dropped) { got << (dropped ? "ended dropped" : "ended"); });

    bool draggingDuringExec = false;
    DragScript script{&list, steps, Qt::DropAction(result)};
    list.setDragExecutor([&](QDrag* drag) {
        draggingDuringExec = list.isDragging() && list.dragRow() == from;
        return script(drag);
    });
    list.startRowDrag(from);

    QVERIFY(draggingDuringExec);
    QCOMPARE(got, events);
    QVERIFY(!list.isDragging());
    QVERIFY(!list.isDragOver());
    QCOMPARE(list.dragRow(), -1);
    QCOMPARE(list.rowCount(), 5); // the page rebuilds the rows; the list moves none itself

    // The next drag starts from a clean state.
    got.clear();
    list.setDragExecutor([&](QDrag* drag) {
        return DragScript{&list, {"enter 0", "drop 1"}, Qt::MoveAction}(drag);
    });
    list.startRowDrag(0);
    QCOMPARE(got, (QStringList{"started 0", "entered", "moved 0 1", "ended dropped"}));
}

void TestListDrag::painterSeesDrag() {
    ui::List list;
    list.resize(228, 200);
    for (int r = 0; r < 3; ++r)
        list.addRow({QString::number(r)});
    list.setDragReorder(true);
    list.selectRow(0);
    // The preset list's rule: selected green, others grey while a row is dragged over it.
    list.setRowPainter([](int, bool selected, bool dragging) {
        if (selected) return ui::List::sharedLook(true);
        return ui::RowColours{dragging ? QColor(0x4F, 0x4F, 0x4F) : QColor(Qt::black), QColor(Qt::white)};
    });
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));

    QList<QColor> during;
    list.setDragExecutor([&](QDrag* drag) {
        during << list.coloursOf(2).back;
        DragScript{&list, {"enter 1", "leave"}, Qt::IgnoreAction}(drag);
        during << list.coloursOf(2).back; // left the list
        return Qt::IgnoreAction;
    });
    list.startRowDrag(0);
    QCOMPARE(during, (QList<QColor>{QColor(0x4F, 0x4F, 0x4F), QColor(Qt::black)}));
    QCOMPARE(list.coloursOf(2).back, QColor(Qt::black));
    QCOMPARE(list.coloursOf(0).back, QColor(0x00, 0x80, 0x00));
}

void TestListDrag::autoScrollsNearEdge() {
    ui::List list;
    list.resize(228, 120);
    for (int r = 0; r < 100; ++r)
        list.addRow({QString::number(r)});
    list.setDragReorder(true);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QScrollBar* bar = list.verticalScrollBar();
    QCOMPARE(bar->value(), 0);

    bool scrolled = false;
    int afterLeave = -1;
    int to = -1;
    connect(&list, &ui::List::rowMoved, &list, [&](int, int t) { to = t; });
    list.setDragExecutor([&](QDrag* drag) {
        QWidget* vp = list.viewport();
        const QPoint nearBottom(10, vp->height() - 4);
        QDragEnterEvent enter(QPoint(10, 10), Qt::MoveAction, drag->mimeData(), Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(vp, &enter);
        QDragMoveEvent move(nearBottom, Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &move);
        scrolled = QTest::qWaitFor([&] { return bar->value() >= 3; });
        QDragLeaveEvent leave;
        QApplication::sendEvent(vp, &leave);
        afterLeave = bar->value();
        QDragEnterEvent back(QPoint(10, 10), Qt::MoveAction, drag->mimeData(), Qt::LeftButton,
                             Qt::NoModifier);
        QApplication::sendEvent(vp, &back);
        QDropEvent drop(nearBottom, Qt::MoveAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &drop);
        return Qt::MoveAction;
    });
    list.startRowDrag(0);
    QVERIFY(scrolled);
    // The drop lands on the row under the mouse after scrolling, not on a row of
    // the first screen.
    QCOMPARE(to, list.rowAt(list.viewport()->height() - 4));
    QVERIFY(to > 5);
    QCOMPARE(bar->value(), afterLeave); // no scrolling once the drag left
}

void TestListDrag::mouseStartsDrag() {
    ui::List list;
    list.resize(228, 300);
    for (int r = 0; r < 6; ++r)
        list.addRow({QString::number(r)});
    list.setDragReorder(true);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QList<int> started;
    connect(&list, &ui::List::dragStarted, &list, [&](int r) { started << r; });
    list.setDragExecutor([](QDrag*) { return Qt::IgnoreAction; });

    QWidget* vp = list.viewport();
    const QPoint from = list.visualRect(list.model()->index(2, 0)).center();
    QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, from);
    const QPoint away = from + QPoint(0, 3 * QApplication::startDragDistance());
    QMouseEvent move(QEvent::MouseMove, away, vp->mapToGlobal(away), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(vp, &move); // Qt arms the drag on the first move ...
    QApplication::sendEvent(vp, &move); // ... and starts it on the next one
    QCOMPARE(started, QList<int>{2});
    QVERIFY(!list.isDragging());
    QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, away);
}

void TestListDrag::noReorderNoDrag() {
    ui::List list;
    list.addRow({"a"});
    list.addRow({"b"});
    int started = 0;
    connect(&list, &ui::List::dragStarted, &list, [&] { ++started; });
    list.setDragExecutor([](QDrag*) { return Qt::IgnoreAction; });
    list.startRowDrag(0);
    QCOMPARE(started, 0);
    list.setDragReorder(true);
    list.startRowDrag(5); // no such row
    QCOMPARE(started, 0);
    list.startRowDrag(1);
    QCOMPARE(started, 1);
}

int runListDragTests(int argc, char** argv) {
    TestListDrag t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_listdrag.moc"
