#include "Suites.h"

#include "ui/Controls.h"
#include "ui/HelpLine.h"
#include "ui/List.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QTest>
#include <QTimer>

namespace {

void enter(QWidget* w) {
    QEnterEvent e(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(w, &e);
}

void leave(QWidget* w) {
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
}

} // namespace

class TestHelpLine : public QObject {
    Q_OBJECT
  private slots:
    // Over each kind that carries a hint: enter shows it, leave empties the line,
    // also when another control wrote the text in between.
    void hintFollowsMouse_data();
    void hintFollowsMouse();
    // Moving from one control straight to the next shows the second one's hint.
    void moveBetweenControls();
    // Attaching again replaces the hint instead of stacking a second one.
    void reattachReplaces();
    // A page's help line is its host's: the hint goes wherever the page says, and a
    // control attached both ways keeps one hint, the latest.
    void hintToAHostLine();
    // The pointer leaves a control without a Leave of its own: a dialog opens over
    // it (right-click, "Copy to", CANCEL), its window is deactivated, or it goes.
    // The line is emptied then, by the control that showed its hint only: another
    // control going meanwhile (a page hiding its controls) leaves the hint.
    void leftWithoutLeave_data();
    void leftWithoutLeave();
    // A window going away whole (closed, or destroyed with its pages) leaves its help
    // line alone: the line's owner, the window itself, may be half-destroyed by the
    // time its children are hidden and deactivated.
    void windowGoneLeavesTheLine();
};

void TestHelpLine::hintFollowsMouse_data() {
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"list", "textfield", "oval", "bevel"})
        QTest::newRow(kind) << QString(kind);
}

void TestHelpLine::hintFollowsMouse() {
    QFETCH(QString, kind);
    QWidget host;
    QLabel help(&host);
    QWidget* control = nullptr;
    if (kind == "list") control = new ui::List(&host);
    if (kind == "textfield") control = new ui::TextField(&host);
    if (kind == "oval") control = new ui::Oval(&host);
    if (kind == "bevel") control = new ui::BevelButton(&host);
    ui::attachHint(control, &help, "Click to select a preset.");

    enter(control);
    QCOMPARE(help.text(), QString("Click to select a preset."));
    leave(control);
    QCOMPARE(help.text(), QString());

    enter(control);
    help.setText("written by another control");
    leave(control);
    QCOMPARE(help.text(), QString());
}

void TestHelpLine::moveBetweenControls() {
    QWidget host;
    QLabel help(&host);
    auto* list = new ui::List(&host);
    auto* field = new ui::TextField(&host);
    ui::attachHint(list, &help, "list hint");
    ui::attachHint(field, &help, "field hint");
    enter(list);
    leave(list); // Qt reports the leave before the enter
    enter(field);
    QCOMPARE(help.text(), QString("field hint"));
}

void TestHelpLine::reattachReplaces() {
    QWidget host;
    QLabel help(&host);
    auto* oval = new ui::Oval(&host);
    ui::attachHint(oval, &help, "first");
    ui::attachHint(oval, &help, "second");
    enter(oval);
    QCOMPARE(help.text(), QString("second"));
    // A help line that is gone is not touched.
    auto* gone = new QLabel(&host);
    ui::attachHint(oval, gone, "third");
    delete gone;
    enter(oval);
    leave(oval);
    QCOMPARE(help.text(), QString("second"));
}

void TestHelpLine::hintToAHostLine() {
    QWidget host;
    QLabel help(&host);
    QStringList shown;
    auto* bevel = new ui::BevelButton(&host);
    ui::attachHint(bevel, &help, "label hint");
    ui::attachHint(
        bevel, [&shown](const QString& text) { shown << text; }, "host hint");
    enter(bevel);
    leave(bevel);
    QCOMPARE(shown, (QStringList{"host hint", QString()}));
    QCOMPARE(help.text(), QString());
}

void TestHelpLine::leftWithoutLeave_data() {
    QTest::addColumn<QString>("how");
    for (const char* how : {"dialog", "blocked, still active", "deactivated", "hidden"})
        QTest::newRow(how) << QString(how);
}

void TestHelpLine::leftWithoutLeave() {
    QFETCH(QString, how);
    QWidget host;
    host.resize(400, 300);
    QLabel help(&host);
    auto* oval = new ui::Oval(&host);
    oval->setGeometry(100, 100, 40, 40);
    auto* other = new ui::Oval(&host);
    other->setGeometry(200, 100, 40, 40);
    ui::attachHint(oval, &help, "Click to selelct a switch.");
    ui::attachHint(other, &help, "other hint");
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QApplication::setActiveWindow(&host);

    // Where the window system last saw the pointer: off the oval, so that no Leave
    // Qt makes up from it reaches the oval, as none does on a desktop.
    QCursor::setPos(host.mapToGlobal(QPoint(350, 20)));
    enter(oval);
    other->hide(); // never entered: not its hint to take away
    QCOMPARE(help.text(), QString("Click to selelct a switch."));

    if (how == "dialog") {
        // The pointer moves off the oval to the dialog's CANCEL: the window under
        // the dialog hears nothing of it.
        QDialog dialog(&host);
        dialog.setGeometry(QRect(host.mapToGlobal(QPoint(300, 200)), QSize(80, 60)));
        bool shown = false;
        QTimer::singleShot(0, &dialog, [&] {
            shown = dialog.isVisible();
            dialog.reject(); // CANCEL
        });
        dialog.exec();
        QVERIFY(shown);
    } else if (how == "blocked, still active") {
        // A dialog that opens over the window without taking the activation from it
        // (a window manager that keeps the focus where it is): Qt tells the window it
        // is blocked, and nothing more.
        QEvent blocked(QEvent::WindowBlocked);
        QApplication::sendEvent(&host, &blocked);
        QVERIFY(host.isActiveWindow());
        QCOMPARE(help.text(), QString());
        QEvent unblocked(QEvent::WindowUnblocked);
        QApplication::sendEvent(&host, &unblocked);
    } else if (how == "deactivated") {
        QWidget elsewhere;
        elsewhere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&elsewhere));
        QApplication::setActiveWindow(&elsewhere);
        QTRY_VERIFY(!host.isActiveWindow());
    } else {
        oval->hide();
    }
    QTRY_COMPARE(help.text(), QString()); // a deactivation empties it once events run

    // Entering again shows the hint again; the next leave empties it as before.
    oval->show();
    enter(oval);
    QCOMPARE(help.text(), QString("Click to selelct a switch."));
    leave(oval);
    QCOMPARE(help.text(), QString());
}

void TestHelpLine::windowGoneLeavesTheLine() {
    // The main window is the pages' help line: by the time QWidget's destructor hides
    // and deactivates its children, the window's own part is gone.
    struct Host : QWidget {
        bool alive = true;
        ~Host() override { alive = false; }
    };
    QStringList late;
    auto* window = new Host;
    window->resize(200, 100);
    auto* oval = new ui::Oval(window);
    oval->setGeometry(10, 10, 40, 40);
    ui::attachHint(
        oval,
        [window, &late](const QString& text) {
            if (!window->alive) late << text;
        },
        "Click to selelct a switch.");
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QApplication::setActiveWindow(window);
    enter(oval);
    delete window;
    QCOMPARE(late, QStringList());
}

int runHelpLineTests(int argc, char** argv) {
    TestHelpLine t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_helpline.moc"
