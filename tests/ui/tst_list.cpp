#include "Suites.h"

#include "ui/Dialogs.h"
#include "ui/List.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>

#include <memory>
#include <tuple>

namespace {

QList<int> rowsOf(const QSignalSpy& spy) {
    QList<int> rows;
    for (const auto& args : spy)
        rows.append(args.at(0).toInt());
    return rows;
}

// A shown list of `rows` rows in a box tall enough to leave empty space below them.
std::unique_ptr<ui::List> makeList(int rows, int columns = 2) {
    auto list = std::make_unique<ui::List>();
    list->setColumns(columns, {70});
    list->resize(228, 300);
    for (int r = 0; r < rows; ++r) {
        QStringList cells;
        for (int c = 0; c < columns; ++c)
            cells << QString("r%1c%2").arg(r).arg(c);
        list->addRow(cells);
    }
    list->show();
    if (!QTest::qWaitForWindowExposed(list.get())) return nullptr;
    return list;
}

QPoint cellCentre(const ui::List& list, int row, int column = 1) {
    return list.visualRect(list.model()->index(row, column)).center();
}

QPoint belowRows(const ui::List& list) {
    return QPoint(20, list.rowViewportPosition(list.lastRow()) + list.rowHeight(list.lastRow()) + 30);
}

} // namespace

class TestList : public QObject {
    Q_OBJECT
  private slots:
    // The user cannot clear a required selection; without the requirement the same
    // actions clear it (plain Qt), and no signal reports the clearing.
    void requiredSelection_data();
    void requiredSelection();
    // Clicks and selectRow from code report through one signal, only on a change,
    // never with a row out of range and never when rows come or go.
    void selectionSignals();
    // The press hook sees the selection as it was before the click, or the key that
    // reaches a row (Up, Down, the page keys, Home, End, a typed letter); returning
    // true keeps the click or key from selecting.
    void pressHookRunsFirst_data();
    void pressHookRunsFirst();
    // Typed letters and digits find rows as a plain Qt list finds them, by what the
    // user reads in them: the number or title cells the list is given (by default
    // the first cell), each without the leading spaces the pages indent rows with,
    // whatever the case. One letter typed over and over steps through the rows it
    // starts (as Qt's own search means to, which Qt 6.4's list does not quite do).
    // A space never moves the list: alone it is no search, inside one it adds up.
    void typedLettersSearchAsAPlainList_data();
    void typedLettersSearchAsAPlainList();
    // What is painted: the shared look by default, the page's rule when it has one.
    void rowColours_data();
    void rowColours();
    void paintedPixels();
    // Right-click: the page's items are offered and the pick is reported by its text.
    void contextMenu_data();
    void contextMenu();
    // Editable columns open from code only and report the end of editing.
    void editCell_data();
    void editCell();
    // Tab and Shift+Tab in a cell editor step along the row and never leave it.
    void tabStepsAlongTheRow_data();
    void tabStepsAlongTheRow();
    void doubleClickReportsCell();
    // Column widths: given widths first, the rest share what is left.
    void columnWidths_data();
    void columnWidths();
};

void TestList::requiredSelection_data() {
    QTest::addColumn<bool>("required");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("expected");
    for (bool required : {true, false}) {
        const char* tag = required ? "required" : "optional";
        QTest::addRow("%s, ctrl-click on the selected row", tag)
            << required << "ctrlClick" << (required ? 1 : -1);
        QTest::addRow("%s, click below the rows", tag) << required << "clickEmpty" << (required ? 1 : -1);
        QTest::addRow("%s, ctrl-space", tag) << required << "ctrlSpace" << (required ? 1 : -1);
        QTest::addRow("%s, ctrl-click on another row", tag) << required << "ctrlClickOther" << 2;
    }
}

void TestList::requiredSelection() {
    QFETCH(bool, required);
    QFETCH(QString, action);
    QFETCH(int, expected);
    auto list = makeList(4);
    QVERIFY(list);
    list->setRequiresSelection(required);
    list->setFocus();
    list->selectRow(1);
    QSignalSpy spy(list.get(), &ui::List::rowSelected);

    if (action == "ctrlClick") {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, cellCentre(*list, 1));
    } else if (action == "clickEmpty") {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, belowRows(*list));
    } else if (action == "ctrlSpace") {
        QTest::keyClick(list.get(), Qt::Key_Space, Qt::ControlModifier);
    } else {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, cellCentre(*list, 2));
    }
    QCOMPARE(list->selectedRow(), expected);
    QCOMPARE(rowsOf(spy), expected == 1 || expected == -1 ? QList<int>{} : QList<int>{expected});
}

void TestList::selectionSignals() {
    auto list = makeList(3);
    QVERIFY(list);
    QSignalSpy spy(list.get(), &ui::List::rowSelected);
    QList<int> selectedInHandler;
    connect(list.get(), &ui::List::rowSelected, list.get(),
            [&](int) { selectedInHandler.append(list->selectedRow()); });

    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(*list, 2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(*list, 2)); // no change
    list->selectRow(0);
    list->selectRow(0);  // no change
    list->selectRow(3);  // past the end: ignored
    list->selectRow(-1); // ignored
    QCOMPARE(rowsOf(spy), (QList<int>{2, 0}));
    QCOMPARE(selectedInHandler, (QList<int>{2, 0}));

    list->addRow({"new"});
    list->addRows({{"more", "cells"}, {"last"}}); // a whole fill at once: no signal either
    QCOMPARE(list->rowCount(), 6);
    QCOMPARE(list->cell(4, 0), QStringLiteral("more"));
    QCOMPARE(list->cell(5, 0), QStringLiteral("last"));
    QCOMPARE(list->selectedRow(), 0);
    list->removeRowAt(0); // the selected row goes: no signal, nothing selected
    QCOMPARE(list->selectedRow(), -1);
    list->selectRow(1);
    list->removeAll();
    QCOMPARE(list->selectedRow(), -1);
    QCOMPARE(list->rowCount(), 0);
    list->selectRow(0); // no rows: ignored
    QCOMPARE(rowsOf(spy), (QList<int>{2, 0, 1}));

    // After a refill, selecting the row that was selected before signals again.
    list->addRow({"a"});
    list->addRow({"b"});
    list->selectRow(1);
    QCOMPARE(rowsOf(spy), (QList<int>{2, 0, 1, 1}));
}

void TestList::pressHookRunsFirst_data() {
    QTest::addColumn<int>("key"); // 0: a click on row 2
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("handled");
    // A row reached by a key is chosen as a click on its first cell.
    const QList<std::tuple<const char*, int, Qt::KeyboardModifiers, int>> ways{
        {"click", 0, Qt::NoModifier, 2},
        {"Down", Qt::Key_Down, Qt::NoModifier, 1},
        {"Page Down", Qt::Key_PageDown, Qt::NoModifier, 3},
        {"End", Qt::Key_End, Qt::NoModifier, 3},
        {"Ctrl+End", Qt::Key_End, Qt::ControlModifier, 3},
        {"a typed letter", Qt::Key_R, Qt::NoModifier, 1},
    };
    for (const auto& [name, key, modifiers, target] : ways)
        for (bool handled : {false, true})
            QTest::addRow("%s, %s", name,
                          handled ? "handled: the selection stays" : "not handled: it selects")
                << key << int(modifiers) << target << handled;
}

void TestList::pressHookRunsFirst() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, target);
    QFETCH(bool, handled);
    auto list = makeList(4);
    QVERIFY(list);
    list->selectRow(0);
    QList<QList<int>> calls; // row, column, selection at the time of the hook
    list->setPressHook([&](int row, int column) {
        calls.append({row, column, list->selectedRow()});
        return handled;
    });
    QSignalSpy spy(list.get(), &ui::List::rowSelected);
    if (key == 0)
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(*list, target, 0));
    else
        QTest::keyClick(list.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(calls, (QList<QList<int>>{{target, 0, 0}}));
    QCOMPARE(list->selectedRow(), handled ? 0 : target);
    QCOMPARE(rowsOf(spy), handled ? QList<int>{} : QList<int>{target});

    // A right-click or a click below the rows is no cell click.
    calls.clear();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, belowRows(*list));
    QCOMPARE(calls.size(), 0);
}

void TestList::typedLettersSearchAsAPlainList_data() {
    QTest::addColumn<bool>("titles"); // the search reads the title column too
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("rows"); // the selected row after each letter, from row 1
    QTest::newRow("a title's letter: the next row it starts") << true << "a" << QList<int>{5};
    QTest::newRow("letters add up, the search wraps round") << true << "ap" << QList<int>{5, 0};
    QTest::newRow("letters add up to a word") << true << "apr" << QList<int>{5, 0, 1};
    QTest::newRow("one letter over and over steps through its rows")
        << true << "aaaa" << QList<int>{5, 0, 1, 5};
    QTest::newRow("whatever the case; no row starts so: it stays") << true << "BC" << QList<int>{2, 2};
    QTest::newRow("no row starts so") << true << "x" << QList<int>{1};
    QTest::newRow("a number's letter, past its indent") << true << "p" << QList<int>{5};
    QTest::newRow("a number as it reads") << true << "s.005" << QList<int>{3, 3, 3, 3, 4};
    QTest::newRow("a digit a title starts with") << true << "2" << QList<int>{6};
    QTest::newRow("a space alone moves nothing") << true << " " << QList<int>{1};
    QTest::newRow("spaces alone move nothing") << true << "   " << QList<int>{1, 1, 1};
    QTest::newRow("a space inside a search adds up") << true << "a s" << QList<int>{5, 5, 5};
    QTest::newRow("by default the first cell only") << false << "c" << QList<int>{1};
    QTest::newRow("the first cell past its indent") << false << "d" << QList<int>{2};
}

void TestList::typedLettersSearchAsAPlainList() {
    QFETCH(bool, titles);
    QFETCH(QString, typed);
    QFETCH(QList<int>, rows);
    // Numbers and titles as the pages write them: numbers indented, titles trimmed
    // (a cell that is no title, such as a slot's text, may start with a blank too).
    const QList<QStringList> cells{
        {" P.001", "Apple"},  {" P.002", " apricot"}, {"  Dev.03", "Banana"},  {" S.004", "blue"},
        {" S.005", "Cherry"}, {" P.006", "  a sea"},  {" P.007", "2nd Verse"},
    };
    auto list = makeList(0);
    QVERIFY(list);
    for (const QStringList& row : cells)
        list->addRow(row);
    if (titles) list->setSearchColumns({0, 1});
    QStyleHints* hints = QGuiApplication::styleHints();
    const auto restore =
        qScopeGuard([hints, was = hints->keyboardInputInterval()] { hints->setKeyboardInputInterval(was); });
    hints->setKeyboardInputInterval(60000); // the letters add up however slow the run
    list->selectRow(1);
    QList<int> seen;
    for (const QChar ch : typed) {
        QTest::keyClicks(list.get(), QString(ch));
        seen << list->selectedRow();
    }
    QCOMPARE(seen, rows);
}

void TestList::rowColours_data() {
    QTest::addColumn<bool>("custom");
    QTest::addColumn<int>("row");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<QColor>("text");
    const QColor green(0x00, 0x80, 0x00), blue(0x00, 0x80, 0xFF);
    QTest::newRow("shared look, selected") << false << 1 << green << QColor(Qt::black);
    QTest::newRow("shared look, other row") << false << 0 << QColor(Qt::black) << QColor(Qt::white);
    QTest::newRow("page rule, selected") << true << 1 << blue << QColor(Qt::black);
    QTest::newRow("page rule, other row") << true << 2 << QColor(Qt::darkRed) << QColor(Qt::yellow);
}

void TestList::rowColours() {
    QFETCH(bool, custom);
    QFETCH(int, row);
    QFETCH(QColor, back);
    QFETCH(QColor, text);
    auto list = makeList(3);
    QVERIFY(list);
    if (custom) {
        list->setRowPainter([](int, bool selected, bool) {
            return selected ? ui::List::sharedLook(true, QColor(0x00, 0x80, 0xFF))
                            : ui::RowColours{QColor(Qt::darkRed), QColor(Qt::yellow)};
        });
    }
    list->selectRow(1);
    QCOMPARE(list->coloursOf(row).back, back);
    QCOMPARE(list->coloursOf(row).text, text);
}

void TestList::paintedPixels() {
    // Every cell of the selected row, in every column, is green; other rows black;
    // whatever colour the style would use for its own selection highlight.
    auto list = makeList(3, 3);
    QVERIFY(list);
    list->setColumns(3, {60, 60});
    list->setFocus();
    list->selectRow(1);
    const QImage image = list->viewport()->grab().toImage();
    const QColor green(0x00, 0x80, 0x00);
    for (int c = 0; c < 3; ++c) {
        const QRect cell = list->visualRect(list->model()->index(1, c));
        QCOMPARE(image.pixelColor(cell.right() - 2, cell.top() + 1), green);
        const QRect other = list->visualRect(list->model()->index(0, c));
        QCOMPARE(image.pixelColor(other.right() - 2, other.top() + 1), QColor(Qt::black));
    }
}

void TestList::contextMenu_data() {
    QTest::addColumn<QString>("how"); // a right-click, or a key on the selected row
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("pick"); // "" dismisses the menu
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QStringList>("chosen");
    const QStringList full{"Read from ZQK-35M", "Write to ZQK-35M", "Set to Default", "Copy to"};
    QTest::newRow("pick by text") << "click" << 1 << "Copy to" << full << QStringList{"Copy to@1"};
    QTest::newRow("first item") << "click" << 2 << "Read from ZQK-35M" << full
                                << QStringList{"Read from ZQK-35M@2"};
    QTest::newRow("dismissed") << "click" << 1 << "" << full << QStringList{};
    QTest::newRow("below the rows") << "click" << -1 << "Set to Default"
                                    << QStringList{"Set to Default", "Copy to"}
                                    << QStringList{"Set to Default@-1"};
    // The window system turns the Menu key into a context menu; Shift+F10 is a key.
    QTest::newRow("Menu key") << "Menu" << 2 << "Copy to" << full << QStringList{"Copy to@2"};
    QTest::newRow("Shift+F10") << "Shift+F10" << 2 << "Copy to" << full << QStringList{"Copy to@2"};
}

void TestList::contextMenu() {
    QFETCH(QString, how);
    QFETCH(int, row);
    QFETCH(QString, pick);
    QFETCH(QStringList, offered);
    QFETCH(QStringList, chosen);
    auto list = makeList(4);
    QVERIFY(list);
    // The page decides the items when the menu is asked for: here the device items
    // only over a row.
    list->setContextMenuBuilder([](int r) {
        QStringList items;
        if (r >= 0)
            items << "Read from ZQK-35M"
                  << "Write to ZQK-35M";
        items << "Set to Default"
              << "Copy to";
        return items;
    });
    QStringList got;
    connect(list.get(), &ui::List::contextItemChosen, list.get(),
            [&](const QString& text, int r) { got << QString("%1@%2").arg(text).arg(r); });

    ui::DialogScript script;
    if (pick.isEmpty()) {
        script.answerMenuDismiss();
    } else {
        script.answerMenu(pick);
    }
    if (how == "click") {
        const QPoint pos = row >= 0 ? cellCentre(*list, row) : belowRows(*list);
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, list->viewport()->mapToGlobal(pos));
        QApplication::sendEvent(list->viewport(), &event);
    } else {
        list->selectRow(row);
        QApplication::setActiveWindow(list.get());
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        if (how == "Menu") {
            QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(), QPoint());
            QApplication::sendEvent(list->windowHandle(), &event);
        } else {
            QTest::keyClick(list.get(), Qt::Key_F10, Qt::ShiftModifier);
        }
    }

    QCOMPARE(script.shown().size(), 1);
    QCOMPARE(script.shown().first().kind, ui::DialogScript::Kind::Menu);
    QCOMPARE(script.shown().first().items, offered);
    QCOMPARE(got, chosen);
    QCOMPARE(script.unusedAnswers(), 0);
}

void TestList::editCell_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("opens");
    QTest::newRow("editable column") << 2 << true;
    QTest::newRow("plain column") << 1 << false;
}

void TestList::editCell() {
    QFETCH(int, column);
    QFETCH(bool, opens);
    auto list = makeList(3, 4);
    QVERIFY(list);
    list->setColumnEditable(2, true);
    list->setColumnEditable(3, true);
    QSignalSpy edited(list.get(), &ui::List::cellEdited);

    // A double-click opens no editor by itself: editing starts from code only.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(*list, 1, 2));
    QVERIFY(!list->findChild<QLineEdit*>());

    list->editCell(1, column);
    auto* editor = list->viewport()->findChild<QLineEdit*>();
    QCOMPARE(editor != nullptr && editor->isVisible(), opens);
    if (!opens) {
        QCOMPARE(edited.count(), 0);
        return;
    }
    editor->selectAll();
    QTest::keyClicks(editor, "7F");
    QTest::keyClick(editor, Qt::Key_Return); // the editor closes from the event loop
    QTRY_COMPARE(edited.count(), 1);
    QCOMPARE(edited.first(), (QVariantList{1, column}));
    QCOMPARE(list->cell(1, column), QString("7F"));

    // A second cell opened while the first is still open: each end reports its own cell.
    list->editCell(0, 2);
    QTRY_VERIFY(list->viewport()->findChild<QLineEdit*>());
    list->editCell(2, 3);
    QTRY_COMPARE(edited.count(), 2);
    QCOMPARE(edited.at(1), (QVariantList{0, 2}));
}

void TestList::tabStepsAlongTheRow_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QList<int>>("edited"); // the columns whose edit ended, in order
    // Columns 0 and 2 are editable, column 1 between them is not; past either end
    // the toolkit's own step would go on into the next or the previous row.
    QTest::newRow("Tab over a plain cell, then out") << 0 << int(Qt::Key_Tab) << QList<int>{0, 2};
    QTest::newRow("Shift+Tab over a plain cell, then out") << 2 << int(Qt::Key_Backtab) << QList<int>{2, 0};
}

void TestList::tabStepsAlongTheRow() {
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(QList<int>, edited);
    auto list = makeList(3, 3);
    QVERIFY(list);
    list->setColumnEditable(0, true);
    list->setColumnEditable(2, true);
    list->selectRow(1);
    QSignalSpy selected(list.get(), &ui::List::rowSelected);
    QSignalSpy ended(list.get(), &ui::List::cellEdited);

    list->editCell(1, start);
    for (int i = 0; i < edited.size(); ++i) {
        QLineEdit* editor = nullptr;
        QTRY_VERIFY((editor = list->viewport()->findChild<QLineEdit*>()) && editor->isVisible());
        QTest::keyClick(editor, Qt::Key(key));
        QTRY_COMPARE(ended.count(), i + 1);
        QCOMPARE(ended.at(i), (QVariantList{1, edited[i]}));
    }
    // Past the last editable cell that way no editor is open, and the row stays chosen.
    QTest::qWait(20);
    const auto editors = list->viewport()->findChildren<QLineEdit*>();
    QVERIFY(std::none_of(editors.begin(), editors.end(), [](QLineEdit* e) { return e->isVisible(); }));
    QCOMPARE(ended.count(), edited.size());
    QCOMPARE(list->selectedRow(), 1);
    QCOMPARE(list->currentRow(), 1);
    QCOMPARE(selected.count(), 0);
}

void TestList::doubleClickReportsCell() {
    auto list = makeList(3);
    QVERIFY(list);
    QSignalSpy spy(list.get(), &ui::List::rowDoubleClicked);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(*list, 2, 0));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, belowRows(*list));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first(), (QVariantList{2, 0}));
}

void TestList::columnWidths_data() {
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("widths");
    QTest::addColumn<QList<int>>("expected"); // -1: whatever is left
    QTest::newRow("first given, second the rest") << 2 << "70" << QList<int>{70, -1};
    QTest::newRow("all given") << 5 << "100,140,230,230,150" << QList<int>{100, 140, 230, 230, 150};
    QTest::newRow("spaces in the list") << 3 << " 30, 40 " << QList<int>{30, 40, -1};
}

void TestList::columnWidths() {
    QFETCH(int, columns);
    QFETCH(QString, widths);
    QFETCH(QList<int>, expected);
    ui::List list;
    list.resize(850, 90);
    list.setColumns(columns, ui::List::parseWidths(widths));
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    int given = 0;
    for (int w : expected)
        given += w > 0 ? w : 0;
    for (int c = 0; c < columns; ++c) {
        const int want = expected[c] >= 0 ? expected[c] : list.viewport()->width() - given;
        QCOMPARE(list.columnWidth(c), want);
    }
}

int runListTests(int argc, char** argv) {
    TestList t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_list.moc"
