/*
 * Qt Test suite for the basic controls: presses reaching or not reaching a parent, canvas
 * double-clicks, oval context menus answered by a DialogScript, and hover signals. It also covers
 * bevel button focus, text fields fitting their length limit, canvas pictures, fonts and the
 * application look. Each case builds fresh widgets, usually as children of a stack-allocated host
 * that deletes them. The data functions drive the parameterised cases by row. runControlTests runs
 * the object with the executable's own arguments, so main can add its result to the other suites'.
 */
#include "Suites.h"

#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/List.h"
#include "ui/Look.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

namespace {

// Records the presses that reach it, i.e. those its child did not consume.
class PressRecorder : public QWidget {
  public:
    // Counts presses that propagated up; Qt hands a press to the parent only when the child
    // ignored it.
    int presses = 0;

  protected:
    void mousePressEvent(QMouseEvent* e) override {
        ++presses;
        // Accepting stops propagation here, so the window above never sees the press.
        e->accept();
    }
};

} // namespace

class TestControls : public QObject {
    Q_OBJECT
  private slots:
    // Canvases and shapes report presses; only an unconsumed one reaches the parent.
    void pressConsumed_data();
    void pressConsumed();
    void canvasDoubleClick();
    // Right-click on an oval: the press is reported before the menu is built, and
    // the pick comes back by its text.
    void ovalContextMenu_data();
    void ovalContextMenu();
    // The help line's hooks: every hovering kind reports enter and leave.
    void hover_data();
    void hover();
    // A bevel button never takes the focus: it stays in the text field.
    void bevelButtonLeavesFocus();
    // A field with a length limit shows that many characters whole, cursor included.
    void fullLengthStaysInView_data();
    void fullLengthStaysInView();
    // Canvas picture on and off.
    void canvasPicture();
    // Fonts: the fixed family has one advance for every character; table sizes are pixel sizes.
    void fonts_data();
    void fonts();
    // The look cannot come from the desktop: one style, black windows.
    void look();
};

void TestControls::pressConsumed_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("consume");
    // Each kind gets a consumed and a not-consumed row, six rows in all.
    for (const char* kind : {"canvas", "oval", "roundrect"}) {
        QTest::addRow("%s, consumed", kind) << QString(kind) << true;
        QTest::addRow("%s, not consumed", kind) << QString(kind) << false;
    }
}

void TestControls::pressConsumed() {
    QFETCH(QString, kind);
    QFETCH(bool, consume);
    PressRecorder parent;
    parent.resize(200, 200);
    QWidget* control = nullptr;
    QList<QPoint> seen;
    // Captured by reference, so the handler reads the current row's consume flag and fills the
    // local list.
    auto handler = [&](ui::PressEvent& e) {
        seen << e.pos;
        e.consumed = consume;
    };
    if (kind == "canvas") {
        auto* c = new ui::Canvas(&parent);
        connect(c, &ui::Canvas::mousePressed, c, handler);
        control = c;
    } else {
        ui::Shape* s =
            kind == "oval" ? static_cast<ui::Shape*>(new ui::Oval(&parent)) : new ui::RoundRect(&parent);
        connect(s, &ui::Shape::mousePressed, s, handler);
        control = s;
    }
    // The press at (12, 15) is in the control's own coordinates, so seen must hold (12, 15), not
    // the parent's (22, 25).
    control->setGeometry(10, 10, 40, 40);
    parent.show();
    // The press is synthesized only once the window is exposed, so it is delivered to a shown
    // widget.
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QTest::mousePress(control, Qt::LeftButton, Qt::NoModifier, QPoint(12, 15));
    QCOMPARE(seen, QList<QPoint>{QPoint(12, 15)});
    // A consumed press must stop at the control; an unconsumed one reaches the recorder exactly
    // once.
    QCOMPARE(parent.presses, consume ? 0 : 1);
    // Pairs the press so no button is left down for later rows.
    QTest::mouseRelease(control, Qt::LeftButton, Qt::NoModifier, QPoint(12, 15));
}

void TestControls::canvasDoubleClick() {
    ui::Canvas canvas;
    // The canvas is never shown; the double-click is delivered straight to the widget.
    canvas.resize(16, 30);
    QSignalSpy spy(&canvas, &ui::Canvas::doubleClicked);
    QTest::mouseDClick(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(8, 20));
    QCOMPARE(spy.count(), 1);
    // The first signal argument is the click position in canvas coordinates.
    QCOMPARE(spy.first().first().toPoint(), QPoint(8, 20));
}

void TestControls::ovalContextMenu_data() {
    QTest::addColumn<QString>("pick"); // "" dismisses the menu
    QTest::addColumn<QStringList>("events");
    // Expected order: the press as an int (Qt::RightButton is 2), then the builder call, then the
    // chosen text; the dismissed row has no chosen entry.
    QTest::newRow("item picked") << "Write to ZQK-35M"
                                 << QStringList{"press 2", "menu", "chosen Write to ZQK-35M"};
    QTest::newRow("dismissed") << "" << QStringList{"press 2", "menu"};
}

void TestControls::ovalContextMenu() {
    QFETCH(QString, pick);
    QFETCH(QStringList, events);
    QWidget host;
    auto* oval = new ui::Oval(&host);
    oval->setGeometry(10, 10, 40, 40);
    QStringList got;
    connect(oval, &ui::Shape::mousePressed, oval,
            [&](ui::PressEvent& e) { got << QString("press %1").arg(int(e.button)); });
    // Called when the menu is requested; it returns the item texts that a pick is matched against.
    oval->setContextMenuBuilder([&] {
        got << "menu";
        return QStringList{"Read from ZQK-35M", "Write to ZQK-35M"};
    });
    connect(oval, &ui::Shape::contextItemChosen, oval, [&](const QString& t) { got << "chosen " + t; });
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    // The answer is queued before the menu is triggered, and it is taken when the oval shows its
    // menu.
    ui::DialogScript script;
    if (pick.isEmpty()) {
        script.answerMenuDismiss();
    } else {
        script.answerMenu(pick);
    }
    QTest::mousePress(oval, Qt::RightButton, Qt::NoModifier, QPoint(20, 20));
    // The context-menu event is sent by hand after the press, which fixes the press-before-menu
    // order the rows expect.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(20, 20), oval->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(oval, &menu);
    QTest::mouseRelease(oval, Qt::RightButton, Qt::NoModifier, QPoint(20, 20));
    QCOMPARE(got, events);
    // Zero unused answers proves the menu actually consumed the scripted pick or dismissal.
    QCOMPARE(script.unusedAnswers(), 0);
}

void TestControls::hover_data() {
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"bevel", "textfield", "oval", "list"})
        QTest::newRow(kind) << QString(kind);
}

void TestControls::hover() {
    QFETCH(QString, kind);
    QWidget host;
    QWidget* w = nullptr;
    // Each branch spies on a different class's signal, so the spies live behind pointers; declared
    // after host, they are destroyed before host deletes the widget.
    std::unique_ptr<QSignalSpy> entered, exited;
    if (kind == "bevel") {
        auto* b = new ui::BevelButton(&host);
        entered = std::make_unique<QSignalSpy>(b, &ui::BevelButton::mouseEntered);
        exited = std::make_unique<QSignalSpy>(b, &ui::BevelButton::mouseExited);
        w = b;
    } else if (kind == "textfield") {
        auto* t = new ui::TextField(&host);
        entered = std::make_unique<QSignalSpy>(t, &ui::TextField::mouseEntered);
        exited = std::make_unique<QSignalSpy>(t, &ui::TextField::mouseExited);
        w = t;
    } else if (kind == "oval") {
        auto* o = new ui::Oval(&host);
        entered = std::make_unique<QSignalSpy>(o, &ui::Shape::mouseEntered);
        exited = std::make_unique<QSignalSpy>(o, &ui::Shape::mouseExited);
        w = o;
    } else {
        auto* l = new ui::List(&host);
        entered = std::make_unique<QSignalSpy>(l, &ui::List::mouseEntered);
        exited = std::make_unique<QSignalSpy>(l, &ui::List::mouseExited);
        w = l;
    }
    // Enter and leave are sent directly, so hover is checked without a real cursor or a shown
    // window.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(w, &enter);
    QCOMPARE(entered->count(), 1);
    QCOMPARE(exited->count(), 0);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w, &leave);
    QCOMPARE(exited->count(), 1);
}

void TestControls::bevelButtonLeavesFocus() {
    QWidget host;
    auto* field = new ui::TextField(&host);
    field->setGeometry(0, 0, 100, 24);
    auto* button = new ui::BevelButton(&host);
    button->setGeometry(0, 40, 80, 25);
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    host.show();
    // Focus needs an active window, hence waiting for activation and not just exposure.
    QVERIFY(QTest::qWaitForWindowActive(&host));
    field->setFocus();
    // Polled because focus changes may arrive after setFocus returns.
    QTRY_VERIFY(field->hasFocus());
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    // The click still registers, yet the field keeps the focus.
    QVERIFY(field->hasFocus());
}

void TestControls::fullLengthStaysInView_data() {
    QTest::addColumn<bool>("frame");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("whole");
    QTest::newRow("border, room to spare") << true << 180 << true;
    QTest::newRow("border, narrow: takes from the padding") << true << 130 << true;
    QTest::newRow("no border, narrow") << false << 128 << true;
    // At 100 pixels the padding cannot absorb the text, so it scrolls and the two grabs differ.
    QTest::newRow("too narrow for any padding: scrolls") << true << 100 << false;
}

void TestControls::fullLengthStaysInView() {
    QFETCH(bool, frame);
    QFETCH(int, width);
    QFETCH(bool, whole);
    ui::TextField field;
    field.setFont(ui::makeFont(ui::Family::Consolas, 13));
    field.setFrame(frame);
    field.setAlignment(Qt::AlignCenter);
    // The limit of 16 matches the 16 characters set below, so the full text plus the end cursor
    // must fit.
    field.setLengthLimit(16);
    field.resize(width, 22);
    field.show();
    field.setText(QString(16, QLatin1Char('W')));
    field.setCursorPosition(0);
    // Identical grabs with the cursor at 0 and at 16 mean the text did not scroll to show the end
    // cursor.
    const QImage atStart = field.grab().toImage();
    field.setCursorPosition(16);
    const QImage atEnd = field.grab().toImage();
    // The text scrolls when the cursor reaches its end unless all of it fits.
    QCOMPARE(atStart == atEnd, whole);
    // The text never reaches the outermost pixel, where the focus ring goes.
    QVERIFY(field.textArea().left() >= 1);
    // The last column, width - 1, stays free for the focus ring, so the text area ends at width -
    // 2 at most.
    QVERIFY(field.textArea().right() <= width - 2);
}

void TestControls::canvasPicture() {
    ui::Canvas canvas;
    canvas.resize(32, 50);
    // Same size as the canvas, so pixel (5, 5) must come out red.
    QPixmap picture(32, 50);
    picture.fill(Qt::red);
    canvas.setPicture(picture);
    QCOMPARE(canvas.grab().toImage().pixelColor(5, 5), QColor(Qt::red));
    // A null pixmap clears the picture instead of drawing it.
    canvas.setPicture(QPixmap());
    QVERIFY(canvas.picture().isNull());
}

void TestControls::fonts_data() {
    // The family is stored as an int and cast back with ui::Family(family).
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("fixed");
    QTest::newRow("System 15 bold") << int(ui::Family::System) << 15 << true << false;
    QTest::newRow("Consolas 14") << int(ui::Family::Consolas) << 14 << false << true;
    QTest::newRow("Consolas 16 bold") << int(ui::Family::Consolas) << 16 << true << true;
    // Size 0 selects the application font's point size instead of a pixel size.
    QTest::newRow("system size") << int(ui::Family::Default) << 0 << false << false;
}

void TestControls::fonts() {
    QFETCH(int, family);
    QFETCH(int, size);
    QFETCH(bool, bold);
    QFETCH(bool, fixed);
    const QFont f = ui::makeFont(ui::Family(family), size, bold);
    if (size > 0) {
        QCOMPARE(f.pixelSize(), size);
        // A 15-pixel font may be at most 30 pixels high.
        QVERIFY(QFontMetrics(f).height() <= size * 2); // fits a control laid out for it
    } else {
        QCOMPARE(f.pointSizeF(), QApplication::font().pointSizeF());
    }
    QCOMPARE(f.bold(), bold);
    // Equal widths for four narrow and four wide glyphs show a single advance.
    if (fixed) QCOMPARE(QFontMetrics(f).horizontalAdvance("iiii"), QFontMetrics(f).horizontalAdvance("MMMM"));
}

void TestControls::look() {
    // Lowercased so the comparison ignores the case of the style name.
    QCOMPARE(QApplication::style()->name().toLower(), QString("fusion"));
    const QPalette p = QApplication::palette();
    QCOMPARE(p.color(QPalette::Active, QPalette::Window), QColor(Qt::black));
    // Black in the inactive group too, so windows keep their colour when they lose focus.
    QCOMPARE(p.color(QPalette::Inactive, QPalette::Window), QColor(Qt::black));
    QCOMPARE(p.color(QPalette::Active, QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(p.color(QPalette::Active, QPalette::Base), QColor(Qt::white));
    QCOMPARE(p.color(QPalette::Active, QPalette::Text), QColor(Qt::black));
    // Disabled text must not match the enabled text colour.
    QVERIFY(p.color(QPalette::Disabled, QPalette::Text) != QColor(Qt::black));
}

// main adds this return value to the other suites'; any nonzero total makes the process exit with
// 1.
int runControlTests(int argc, char** argv) {
    TestControls t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_controls.moc"
