#include "Suites.h"

#include "ui/PopupMenu.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

QList<int> rowsOf(const QSignalSpy& spy) {
    QList<int> rows;
    for (const auto& args : spy)
        rows.append(args.at(0).toInt());
    return rows;
}

} // namespace

class TestPopupMenu : public QObject {
    Q_OBJECT
  private slots:
    // Adding rows never selects one and never signals.
    void addingRowsSelectsNothing_data();
    void addingRowsSelectsNothing();
    // Emptying the menu leaves no selection and signals nothing; refilling it
    // afterwards still selects nothing.
    void removeAllIsSilent();
    // A selection from code signals like a user's, only on a change and only with a
    // valid row.
    void selectFromCode_data();
    void selectFromCode();
    // The user's choice signals through the same signal.
    void userChoiceSignalsOnce();
    // The wheel steps the menu only while it has the keyboard focus; over an
    // unfocused menu the event is left to what lies around it.
    void wheelNeedsFocus_data();
    void wheelNeedsFocus();
    // The model's texts go in byte for byte, after the rows already there, and a
    // fill selects nothing.
    void fillWithModelTexts();
};

void TestPopupMenu::addingRowsSelectsNothing_data() {
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("atOnce");
    QTest::newRow("one row") << QStringList{"  Preset"} << false;
    QTest::newRow("three rows") << QStringList{"a", "b", "c"} << false;
    QTest::newRow("one row at once") << QStringList{"  Preset"} << true;
    QTest::newRow("three rows at once") << QStringList{"a", "b", "c"} << true;
}

void TestPopupMenu::addingRowsSelectsNothing() {
    QFETCH(QStringList, rows);
    QFETCH(bool, atOnce);
    ui::PopupMenu menu;
    QSignalSpy spy(&menu, &ui::PopupMenu::selectionChanged);
    if (atOnce) {
        menu.addRows(rows);
    } else {
        for (const QString& r : rows)
            menu.addRow(r);
    }
    QCOMPARE(menu.rowCount(), rows.size());
    QCOMPARE(menu.rowText(int(rows.size()) - 1), rows.last());
    QCOMPARE(menu.selectedRow(), -1);
    QCOMPARE(menu.selectedText(), QString());
    QCOMPARE(spy.count(), 0);
}

void TestPopupMenu::removeAllIsSilent() {
    ui::PopupMenu menu;
    menu.addRow("a");
    menu.addRow("b");
    menu.setSelectedRow(1);
    QSignalSpy spy(&menu, &ui::PopupMenu::selectionChanged);

    menu.removeAll();
    QCOMPARE(menu.rowCount(), 0);
    QCOMPARE(menu.selectedRow(), -1);

    menu.addRow("c");
    QCOMPARE(menu.selectedRow(), -1);
    QCOMPARE(spy.count(), 0);

    // A row kept selected while more rows are added stays the one selected.
    menu.setSelectedRow(0);
    menu.addRow("d");
    QCOMPARE(menu.selectedRow(), 0);
    menu.addRows({"e", "f"});
    QCOMPARE(menu.selectedRow(), 0);
    QCOMPARE(menu.rowCount(), 4);
    QCOMPARE(rowsOf(spy), QList<int>{0});
}

void TestPopupMenu::selectFromCode_data() {
    QTest::addColumn<QList<int>>("selections");
    QTest::addColumn<QList<int>>("signalled");
    QTest::addColumn<int>("finalRow");
    QTest::newRow("one row") << QList<int>{2} << QList<int>{2} << 2;
    QTest::newRow("first row after none") << QList<int>{0} << QList<int>{0} << 0;
    QTest::newRow("same row twice") << QList<int>{1, 1} << QList<int>{1} << 1;
    QTest::newRow("two rows") << QList<int>{1, 0} << QList<int>{1, 0} << 0;
    QTest::newRow("past the end") << QList<int>{1, 3} << QList<int>{1} << 1;
    QTest::newRow("negative") << QList<int>{1, -5} << QList<int>{1} << 1;
    QTest::newRow("cleared") << QList<int>{1, -1} << QList<int>{1} << -1;
    QTest::newRow("cleared then same row") << QList<int>{1, -1, 1} << QList<int>{1, 1} << 1;
}

void TestPopupMenu::selectFromCode() {
    QFETCH(QList<int>, selections);
    QFETCH(QList<int>, signalled);
    QFETCH(int, finalRow);
    ui::PopupMenu menu;
    for (const char* t : {"x", "y", "z"})
        menu.addRow(t);
    QList<int> seenInHandler;
    // The handler runs inside the call and already sees the new selection.
    connect(&menu, &ui::PopupMenu::selectionChanged, &menu,
            [&](int row) { seenInHandler.append(menu.selectedRow() == row ? row : -100); });
    for (int s : selections)
        menu.setSelectedRow(s);
    QCOMPARE(seenInHandler, signalled);
    QCOMPARE(menu.selectedRow(), finalRow);
}

void TestPopupMenu::userChoiceSignalsOnce() {
    ui::PopupMenu menu;
    for (const char* t : {"x", "y", "z"})
        menu.addRow(t);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QSignalSpy spy(&menu, &ui::PopupMenu::selectionChanged);
    menu.setSelectedRow(0);
    QTest::keyClick(&menu, Qt::Key_Down); // the user steps to the next row
    QCOMPARE(rowsOf(spy), (QList<int>{0, 1}));
    QCOMPARE(menu.selectedText(), QString("y"));
}

void TestPopupMenu::fillWithModelTexts() {
    ui::PopupMenu menu;
    QSignalSpy spy(&menu, &ui::PopupMenu::selectionChanged);
    menu.addRow("first");
    ui::fill(&menu, std::vector<std::string>{"Loop.1", "Caf\xe9", ""});
    QCOMPARE(menu.rowCount(), 4);
    QCOMPARE(menu.rowText(1), QString("Loop.1"));
    QCOMPARE(menu.rowText(2), QString::fromLatin1("Caf\xe9"));
    QCOMPARE(menu.rowText(3), QString());
    QCOMPARE(menu.selectedRow(), -1);
    QCOMPARE(spy.count(), 0);
}

void TestPopupMenu::wheelNeedsFocus_data() {
    QTest::addColumn<bool>("focused");
    QTest::addColumn<int>("notch"); // +1 one notch up, -1 one notch down
    QTest::addColumn<int>("rowAfter");
    QTest::newRow("unfocused, down") << false << -1 << 1;
    QTest::newRow("unfocused, up") << false << 1 << 1;
    QTest::newRow("focused, down") << true << -1 << 2;
    QTest::newRow("focused, up") << true << 1 << 0;
}

void TestPopupMenu::wheelNeedsFocus() {
    QFETCH(bool, focused);
    QFETCH(int, notch);
    QFETCH(int, rowAfter);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* menu = new ui::PopupMenu;
    auto* field = new QLineEdit; // where the focus is when the menu has none
    layout->addWidget(menu);
    layout->addWidget(field);
    for (const char* t : {"x", "y", "z"})
        menu->addRow(t);
    menu->setSelectedRow(1);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    (focused ? static_cast<QWidget*>(menu) : field)->setFocus();
    QCOMPARE(menu->hasFocus(), focused);
    QSignalSpy spy(menu, &ui::PopupMenu::selectionChanged);

    const QPointF at(menu->width() / 2.0, menu->height() / 2.0);
    QWheelEvent wheel(at, menu->mapToGlobal(at), QPoint(), QPoint(0, 120 * notch), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(menu, &wheel);

    QCOMPARE(menu->selectedRow(), rowAfter);
    QCOMPARE(rowsOf(spy), focused ? QList<int>{rowAfter} : QList<int>{});
    QCOMPARE(wheel.isAccepted(), focused); // ignored: it goes on to the menu's surroundings
}

int runPopupMenuTests(int argc, char** argv) {
    TestPopupMenu t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_popupmenu.moc"
