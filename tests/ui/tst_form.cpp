/*
 * Tests ui::Form, which builds widgets from a table of ui::Row entries whose positions are given
 * in host coordinates and whose parent is named by another row. The Page fixture builds pageRows
 * onto a named host and shows it. Most tests then fetch controls back by name and check their
 * geometry, their visibility and enabled state under nested frames, their properties, radio
 * grouping and timers. Other tests build small forms by hand to cover a page panel with a caller's
 * factory, binding rows into a struct of pointers with tryBind, and hints attached through
 * attachHints.
 */
#include "Suites.h"

#include "ui/Form.h"

#include <QSignalSpy>
#include <QTest>

#include <array>
#include <functional>
#include <memory>
#include <vector>

using ui::Align;
using ui::Family;
using ui::Kind;
using ui::NoColour;

namespace {

// A page-like host with frames nested two deep, a page panel and controls on each.
const ui::Row pageRows[] = {
    {Kind::RoundRect, "Rr_PstSw1", "", 260, 475, 712, 185, "", ui::Black},
    {Kind::Oval,
     "Ovl_PstSw05",
     "Rr_PstSw1",
     507,
     515,
     40,
     40,
     "",
     ui::Black,
     NoColour,
     {},
     true,
     true,
     Align::Left,
     {.borderWidth = 1.5}},
    {Kind::RoundRect,
     "Rr_Pst7",
     "Rr_PstSw1",
     277,
     519,
     179,
     55,
     "",
     ui::Black,
     NoColour,
     {},
     true,
     true,
     Align::Left,
     {.borderWidth = 0.5}},
    {Kind::Label,
     "Lbl_PstPgTtl",
     "Rr_Pst7",
     284,
     532,
     165,
     30,
     "Page1",
     NoColour,
     ui::White,
     {Family::Consolas, 16, true},
     true,
     true,
     Align::Centre,
     {.toolTip = "Value"}},
    {Kind::BevelButton,
     "Btn_PstPgDw",
     "Rr_PstSw1",
     288,
     489,
     30,
     20,
     "-",
     0x0080FF,
     ui::White,
     {Family::System, 17, true}},
    {Kind::RoundRect, "Rr_Trans5", "", 600, 275, 550, 150, "", ui::Black, NoColour, {}, false},
    {Kind::TextField,
     "Tf_TransPassword",
     "Rr_Trans5",
     757,
     298,
     195,
     24,
     "",
     ui::White,
     ui::Black,
     {},
     true,
     true,
     Align::Centre,
     {.password = true}},
    {Kind::PopupMenu,
     "Dcb_TransData",
     "Rr_Trans5",
     720,
     380,
     89,
     22,
     "",
     NoColour,
     NoColour,
     {Family::Consolas, 14},
     false},
    {Kind::Label, "Lbl_Top", "", 40, 10, 100, 20, "DATA IN", NoColour, ui::White, {Family::System, 15, true}},
    {Kind::TextField,
     "Txf_PstPstTtl",
     "",
     35,
     506,
     180,
     22,
     "",
     NoColour,
     NoColour,
     {Family::Consolas, 14},
     true,
     true,
     Align::Centre,
     {.maxLength = 16, .tab = ui::TabStop::No}},
    {Kind::List,
     "Lbx_PstMidi",
     "Rr_PstSw1",
     280,
     600,
     650,
     50,
     "",
     NoColour,
     NoColour,
     {Family::Consolas, 14},
     true,
     true,
     Align::Left,
     {.columns = 5, .columnWidths = "100,140,230,230,150"}},
    {Kind::RadioButton, "Rb_A1", "Rr_PstSw1", 600, 480, 50, 20, "A1", NoColour, ui::White},
    {Kind::RadioButton,
     "Rb_A2",
     "Rr_PstSw1",
     660,
     480,
     50,
     20,
     "A2",
     NoColour,
     ui::White,
     {},
     true,
     true,
     Align::Left,
     {.checked = true}},
    {Kind::RadioButton,
     "Rb_B1",
     "",
     20,
     300,
     50,
     20,
     "B1",
     NoColour,
     ui::White,
     {},
     true,
     true,
     Align::Left,
     {.checked = true}},
    {Kind::ProgressBar,
     "ProgressBar1",
     "",
     673,
     42,
     314,
     5,
     "",
     NoColour,
     NoColour,
     {},
     true,
     true,
     Align::Left,
     {.value = 50, .maximum = 100}},
    {Kind::Timer,
     "Tmr_CopyPst",
     "",
     0,
     0,
     0,
     0,
     "",
     NoColour,
     NoColour,
     {},
     true,
     true,
     Align::Left,
     {.period = 50, .timer = ui::TimerMode::Repeating}},
    {Kind::Timer,
     "Tmr_Wait",
     "",
     0,
     0,
     0,
     0,
     "",
     NoColour,
     NoColour,
     {},
     true,
     true,
     Align::Left,
     {.period = 500, .timer = ui::TimerMode::Off}},
};

// Members are built in declaration order, so host exists before form takes its address. The rows
// are built before host.show(), so every control not hidden on its own appears with the host.
struct Page {
    QWidget host;
    ui::Form form{&host};
    Page() {
        // Controls whose row names no parent get this host as their parent, and geometry() expects
        // that parent to be called "Ctn_Test".
        host.setObjectName("Ctn_Test");
        // Every row's rectangle fits inside this size; the widest, Rr_Trans5, ends at 600 + 550 =
        // 1150.
        host.resize(1160, 665);
        form.build(pageRows);
        host.show();
    }
};

} // namespace

class TestForm : public QObject {
    Q_OBJECT
  private slots:
    // Table positions are host positions; the widgets get parent-relative ones.
    void geometry_data();
    void geometry();
    // A frame hides and disables what it holds, and a control hidden on its own
    // stays hidden when its frame is shown.
    void frameCascades();
    void disabledFrameSwallowsClicks();
    // Names, kinds and the typed lookup.
    void lookup();
    // Properties the rows carry reach the widgets.
    void textFieldLimitAndMode();
    void colourFontAndAlignment();
    void radioGroupsByFrame();
    void progressAndTimers();
    // A transparent control shows its host's colour around its own face.
    void transparentShowsWhatLiesUnder_data();
    void transparentShowsWhatLiesUnder();
    // Page containers made by the caller's factory land on their page of the panel.
    void pagePanelContainers();
    // Rows fill a page's struct of control pointers; a broken binding is refused.
    void bindFillsTheStruct();
    void bindRefuses_data();
    void bindRefuses();
    // A row's hint reaches the help line while the mouse is over its control.
    void hintsFromRows();
};

// Each expected local rectangle is the row's table position minus its parent row's table position,
// with width and height unchanged.
void TestForm::geometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("local");
    QTest::newRow("on the host") << "Lbl_Top"
                                 << "Ctn_Test" << QRect(40, 10, 100, 20);
    QTest::newRow("on a frame") << "Ovl_PstSw05"
                                << "Rr_PstSw1" << QRect(507 - 260, 515 - 475, 40, 40);
    QTest::newRow("frame on a frame") << "Rr_Pst7"
                                      << "Rr_PstSw1" << QRect(277 - 260, 519 - 475, 179, 55);
    QTest::newRow("on a frame on a frame") << "Lbl_PstPgTtl"
                                           << "Rr_Pst7" << QRect(284 - 277, 532 - 519, 165, 30);
    // Tf_TransPassword at (757, 298) inside Rr_Trans5 at (600, 275) gives (157, 23); its frame
    // starts hidden, but the geometry is set anyway.
    QTest::newRow("on a hidden frame") << "Tf_TransPassword"
                                       << "Rr_Trans5" << QRect(157, 23, 195, 24);
}

void TestForm::geometry() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, local);
    Page page;
    auto* w = page.form.get<QWidget>(name);
    QCOMPARE(w->parentWidget()->objectName(), parent);
    QCOMPARE(w->geometry(), local);
    // Mapping the widget's origin back through every parent must give the table position again.
    // For Lbl_PstPgTtl: (7, 13) + (17, 44) + (260, 475) = (284, 532).
    QCOMPARE(w->mapTo(&page.host, QPoint(0, 0)), page.form.tablePosition(name));
}

void TestForm::frameCascades() {
    Page page;
    // Waits until the host window is exposed, so the visibility checks below run on a mapped
    // window.
    QVERIFY(QTest::qWaitForWindowExposed(&page.host));
    auto* frame = page.form.get<ui::RoundRect>("Rr_PstSw1");
    auto* oval = page.form.get<ui::Oval>("Ovl_PstSw05");
    auto* title = page.form.get<QLabel>("Lbl_PstPgTtl"); // two frames deep
    QVERIFY(oval->isVisible() && title->isVisible());

    // Hiding the frame hides its descendants at every depth, yet it clears none of their own
    // flags, so showing the frame again brings them all back.
    frame->hide();
    QVERIFY(!oval->isVisible());
    QVERIFY(!title->isVisible());
    frame->show();
    QVERIFY(oval->isVisible() && title->isVisible());

    // Disabling works the same way, down to the label two frames deep.
    frame->setEnabled(false);
    QVERIFY(!oval->isEnabled());
    QVERIFY(!title->isEnabled());
    frame->setEnabled(true);
    QVERIFY(oval->isEnabled() && title->isEnabled());

    // The administrator frame starts hidden with its password field, whose own flag
    // is on, and a pop-up menu hidden on its own.
    auto* admin = page.form.get<ui::RoundRect>("Rr_Trans5");
    auto* password = page.form.get<ui::TextField>("Tf_TransPassword");
    auto* data = page.form.get<ui::PopupMenu>("Dcb_TransData");
    // The password row is visible on its own, but its frame's row starts hidden.
    QVERIFY(!password->isVisible());
    admin->show();
    QVERIFY(password->isVisible());
    // The pop-up's own row is hidden, so showing its frame leaves it hidden.
    QVERIFY(!data->isVisible());
}

void TestForm::disabledFrameSwallowsClicks() {
    Page page;
    QVERIFY(QTest::qWaitForWindowExposed(&page.host));
    auto* button = page.form.get<ui::BevelButton>("Btn_PstPgDw");
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    // Only the frame is disabled; the button's own enabled flag is never cleared, so enabling the
    // frame again lets the second click through.
    page.form.get<QWidget>("Rr_PstSw1")->setEnabled(false);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 0);
    page.form.get<QWidget>("Rr_PstSw1")->setEnabled(true);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
}

void TestForm::lookup() {
    Page page;
    QCOMPARE(page.form.get<QWidget>("Ovl_PstSw05")->objectName(), QString("Ovl_PstSw05"));
    // find<T> returns null when the name is missing or the control is not a T, while get<T> is
    // used where the control must exist. The lookup accepts a base type: the oval is found as
    // ui::Shape but not as ui::RoundRect.
    QVERIFY(page.form.find<ui::Oval>("Ovl_PstSw05"));
    QVERIFY(page.form.find<ui::Shape>("Ovl_PstSw05"));
    QVERIFY(!page.form.find<ui::RoundRect>("Ovl_PstSw05")); // wrong kind
    QVERIFY(!page.form.find<QWidget>("Ovl_PstSw99"));       // no such control
    // Timers are not widgets, yet they are looked up by name like the widgets.
    QVERIFY(page.form.find<QTimer>("Tmr_Wait"));
    QCOMPARE(page.form.names().first(), QString("Rr_PstSw1"));
    // One name per row, timers included, listed in table order: 17 for pageRows.
    QCOMPARE(page.form.names().size(), int(std::size(pageRows)));
    // Controls are real children of the host, so Qt's own object-name search finds the same
    // pointer.
    QCOMPARE(page.host.findChild<ui::Oval*>("Ovl_PstSw05"), page.form.get<ui::Oval>("Ovl_PstSw05"));
}

void TestForm::textFieldLimitAndMode() {
    Page page;
    auto* title = page.form.get<ui::TextField>("Txf_PstPstTtl");
    // Types 21 characters; the row's maxLength of 16 keeps "ABCDEFGHIJKLMNOP".
    QTest::keyClicks(title, "ABCDEFGHIJKLMNOPQRSTU");
    QCOMPARE(title->text(), QString("ABCDEFGHIJKLMNOP"));
    QCOMPARE(title->echoMode(), QLineEdit::Normal);
    // TabStop::No gives click-only focus.
    QCOMPARE(title->focusPolicy(), Qt::ClickFocus);

    auto* password = page.form.get<ui::TextField>("Tf_TransPassword");
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    const QString longText(300, QLatin1Char('x')); // no limit on this one
    password->setText(longText);
    QCOMPARE(password->text(), longText);
    // This row sets no tab field, and it gets StrongFocus.
    QCOMPARE(password->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(password->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

void TestForm::colourFontAndAlignment() {
    Page page;
    auto* button = page.form.get<ui::BevelButton>("Btn_PstPgDw");
    // The row's integer colour 0x0080FF is read as red 0x00, green 0x80, blue 0xFF.
    QCOMPARE(button->backColor(), QColor(0x00, 0x80, 0xFF));
    QCOMPARE(button->captionColor(), QColor(Qt::white));
    QCOMPARE(button->font().pixelSize(), 17);
    QVERIFY(button->font().bold());
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);

    auto* label = page.form.get<QLabel>("Lbl_PstPgTtl");
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // Equal widths for narrow and wide glyphs show that the Consolas family gives a fixed-pitch
    // font.
    QCOMPARE(QFontMetrics(label->font()).horizontalAdvance("iiii"),
             QFontMetrics(label->font()).horizontalAdvance("MMMM"));
    QCOMPARE(label->toolTip(), QString("Value"));
    // A row without a toolTip leaves the tooltip empty.
    QCOMPARE(page.form.get<QLabel>("Lbl_Top")->toolTip(), QString());

    auto* oval = page.form.get<ui::Oval>("Ovl_PstSw05");
    QCOMPARE(oval->fillColor(), QColor(Qt::black));
    QCOMPARE(oval->borderColor(), QColor(Qt::white));
    QCOMPARE(oval->borderWidth(), 1.5);
    // No row field asks for this cursor, yet the oval comes with a pointing hand.
    QCOMPARE(oval->cursor().shape(), Qt::PointingHandCursor);

    auto* list = page.form.get<ui::List>("Lbx_PstMidi");
    QCOMPARE(list->columnCount(), 5);
    // The comma-separated widths are indexed from zero, so column 1 is 140.
    QCOMPARE(list->columnWidth(1), 140);
    QCOMPARE(page.form.get<ui::PopupMenu>("Dcb_TransData")->focusPolicy(), Qt::ClickFocus);
}

void TestForm::transparentShowsWhatLiesUnder_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    // Only the label is given a caption; the other kinds draw their face with empty text.
    QTest::newRow("label") << int(Kind::Label) << "Caption";
    QTest::newRow("pop-up menu") << int(Kind::PopupMenu) << "";
    QTest::newRow("check box") << int(Kind::CheckBox) << "";
    QTest::newRow("radio button") << int(Kind::RadioButton) << "";
}

void TestForm::transparentShowsWhatLiesUnder() {
    QFETCH(int, kind);
    QFETCH(QString, text);
    QWidget host;
    host.resize(200, 60);
    // A red host, so any pixel the control paints over would differ from it.
    ui::setBackgroundColor(&host, QColor(0xC0, 0x20, 0x20));
    ui::Form form(&host);
    auto* w = qobject_cast<QWidget*>(form.add({.kind = Kind(kind),
                                               .name = "Ctl",
                                               .left = 10,
                                               .top = 10,
                                               .width = 100,
                                               .height = 18,
                                               .text = text,
                                               .fore = ui::White,
                                               .extra = {.transparent = true}}));
    // A transparent row turns off the widget's own background fill.
    QVERIFY(!w->autoFillBackground());
    const QImage image = host.grab().toImage();
    // (10, 10) is the control's top-left pixel and (109, 27) its bottom-right one (10 + 100 - 1,
    // 10 + 18 - 1); both must still show the host's red.
    QCOMPARE(image.pixelColor(10, 10), QColor(0xC0, 0x20, 0x20));
    QCOMPARE(image.pixelColor(109, 27), QColor(0xC0, 0x20, 0x20));
}

void TestForm::radioGroupsByFrame() {
    Page page;
    QVERIFY(QTest::qWaitForWindowExposed(&page.host));
    auto* a1 = page.form.get<QRadioButton>("Rb_A1");
    auto* a2 = page.form.get<QRadioButton>("Rb_A2");
    auto* b1 = page.form.get<QRadioButton>("Rb_B1");
    // Rb_A2 and Rb_B1 can both start checked only because they fall in separate groups.
    QVERIFY(a2->isChecked() && b1->isChecked());
    // Clicks at (5, 10), inside the 50 x 20 button near its left edge.
    QTest::mouseClick(a1, Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
    QVERIFY(a1->isChecked());
    QVERIFY(!a2->isChecked()); // same frame: one group
    QVERIFY(b1->isChecked());  // another parent: another group
}

void TestForm::progressAndTimers() {
    Page page;
    auto* bar = page.form.get<QProgressBar>("ProgressBar1");
    QCOMPARE(bar->maximum(), 100);
    QCOMPARE(bar->value(), 50);
    // The bar's text is off, though no row field asks for that.
    QVERIFY(!bar->isTextVisible());

    auto* copy = page.form.get<QTimer>("Tmr_CopyPst");
    QCOMPARE(copy->interval(), 50);
    // A Repeating timer starts running as soon as it is built.
    QVERIFY(copy->isActive());
    QVERIFY(!copy->isSingleShot());
    auto* wait = page.form.get<QTimer>("Tmr_Wait");
    QCOMPARE(wait->interval(), 500);
    // An Off timer keeps its period but is not started.
    QVERIFY(!wait->isActive());
}

void TestForm::pagePanelContainers() {
    QWidget window;
    window.resize(1200, 745);
    ui::Form form(&window);
    QList<QString> made;
    form.build(
        {
            {Kind::PagePanel,
             "Pnl_Main",
             "",
             0,
             60,
             1200,
             665,
             "",
             NoColour,
             NoColour,
             {},
             true,
             true,
             Align::Left,
             {.pages = 7}},
            {Kind::Container,
             "Ctn_Trn1",
             "Pnl_Main",
             20,
             60,
             1160,
             720,
             "",
             ui::Black,
             NoColour,
             {},
             true,
             true,
             Align::Left,
             {.page = 0}},
            {Kind::Container,
             "Ctn_Pst1",
             "Pnl_Main",
             20,
             60,
             1160,
             740,
             "",
             ui::Black,
             NoColour,
             {},
             true,
             true,
             Align::Left,
             {.page = 1}},
            {Kind::Container,
             "Ctn_Open1",
             "Pnl_Main",
             20,
             60,
             1160,
             665,
             "",
             ui::Black,
             NoColour,
             {},
             true,
             true,
             Align::Left,
             {.page = 6}},
        },
        [&](const ui::Row& row) -> QWidget* {
            // The factory is called once for each Container row, in table order.
            made << row.name;
            // A non-null return replaces the container with the caller's widget; nullptr lets the
            // form make a plain one.
            return row.name == "Ctn_Pst1" ? new QLabel : nullptr; // the others: plain containers
        });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(made, (QList<QString>{"Ctn_Trn1", "Ctn_Pst1", "Ctn_Open1"}));
    auto* panel = form.get<ui::PagePanel>("Pnl_Main");
    auto* preset = form.get<QLabel>("Ctn_Pst1");
    // A container's page field places it on that page of the panel.
    QCOMPARE(preset->parentWidget(), panel->page(1));
    // Its position is made relative to the panel: left 20 - 0 = 20, top 60 - 60 = 0, while its
    // table position is kept, as the next line checks.
    QCOMPARE(preset->geometry(), QRect(20, 0, 1160, 740));
    QCOMPARE(preset->mapTo(&window, QPoint(0, 0)), QPoint(20, 60));
    QCOMPARE(panel->pageCount(), 7);

    // The panel starts on page 0, and only that page's container is visible.
    QCOMPARE(panel->value(), 0);
    QVERIFY(form.get<QWidget>("Ctn_Trn1")->isVisible());
    panel->setValue(6);
    QVERIFY(form.get<QWidget>("Ctn_Open1")->isVisible());
    QVERIFY(!form.get<QWidget>("Ctn_Trn1")->isVisible());
    QVERIFY(!preset->isVisible());
    // With seven pages the valid values run from 0 to 6.
    panel->setValue(7); // no such page: nothing changes
    QCOMPARE(panel->value(), 6);
    QVERIFY(form.get<QWidget>("Ctn_Open1")->isVisible());
}

// Entry point for the suite: QTest::qExec runs every private slot of TestForm.
int runFormTests(int argc, char** argv) {
    TestForm t;
    return QTest::qExec(&t, argc, argv);
}

namespace {

// Member names match row names. Lbl_Line is an array, filled by rows that bind to it with an
// index.
struct Bound {
    ui::RoundRect* Rr_Frame = nullptr;
    std::array<ui::Label*, 2> Lbl_Line{};
    QTimer* Tmr_Tick = nullptr;
};

// A small form whose rows bind into `Bound`; `change` breaks one row.
std::vector<ui::Row> boundRows(const std::function<void(std::vector<ui::Row>&)>& change = {}) {
    // Lbl_Unbound binds nothing, and every other row binds one member, including the timer.
    std::vector<ui::Row> rows = {
        {.kind = Kind::RoundRect, .name = "Rr_Frame", .width = 200, .height = 100, .bind = &Bound::Rr_Frame},
        {.kind = Kind::Label,
         .name = "Lbl_Line1",
         .parent = "Rr_Frame",
         .width = 90,
         .height = 20,
         .bind = {&Bound::Lbl_Line, 0}},
        {.kind = Kind::Label,
         .name = "Lbl_Line2",
         .parent = "Rr_Frame",
         .top = 20,
         .width = 90,
         .height = 20,
         .bind = {&Bound::Lbl_Line, 1}},
        {.kind = Kind::Label, .name = "Lbl_Unbound", .width = 90, .height = 20},
        {.kind = Kind::Timer, .name = "Tmr_Tick", .extra = {.period = 50}, .bind = &Bound::Tmr_Tick},
    };
    // The caller's edit is applied to the finished list, so each test can break exactly one row.
    if (change) change(rows);
    return rows;
}

} // namespace

void TestForm::bindFillsTheStruct() {
    QWidget host;
    ui::Form form(&host);
    // A hinted row binds like any other once its help line is attached.
    const auto rows = boundRows([](std::vector<ui::Row>& r) { r[1].extra.hint = "Over it"; });
    form.build(std::span<const ui::Row>(rows));
    form.attachHints([](const QString&) {});
    Bound c;
    c.Tmr_Tick = reinterpret_cast<QTimer*>(&host); // stale contents are cleared first
    // An empty string means the binding succeeded.
    QCOMPARE(form.tryBind(c), QString());
    QCOMPARE(c.Rr_Frame, form.get<ui::RoundRect>("Rr_Frame"));
    QCOMPARE(c.Lbl_Line[0], form.get<ui::Label>("Lbl_Line1"));
    QCOMPARE(c.Lbl_Line[1], form.get<ui::Label>("Lbl_Line2"));
    // The stale pointer set above has been replaced by the real timer.
    QCOMPARE(c.Tmr_Tick, form.get<QTimer>("Tmr_Tick"));
}

void TestForm::bindRefuses_data() {
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("culprit"); // the row the refusal names ("" for none)
    // Each fault number selects one edit in bindRefuses. A Rect row cannot fill the RoundRect*
    // member.
    QTest::newRow("wrong kind") << 0 << "Rr_Frame";
    // Two rows now fill Lbl_Line[0]; the refusal names the second one.
    QTest::newRow("member filled twice") << 1 << "Lbl_Line2";
    // Tmr_Tick loses its binding, so its member stays empty and no row is at fault.
    QTest::newRow("member left empty") << 2 << "";
    // A hint that no help line would ever show is a broken table too, also on a row
    // that binds nothing.
    QTest::newRow("hint, no help line") << 3 << "Lbl_Unbound";
}

void TestForm::bindRefuses() {
    QFETCH(int, fault);
    QFETCH(QString, culprit);
    QWidget host;
    ui::Form form(&host);
    const auto rows = boundRows([fault](std::vector<ui::Row>& r) {
        if (fault == 0) r[0].kind = Kind::Rect;
        if (fault == 1) r[2].bind = {&Bound::Lbl_Line, 0};
        if (fault == 2) r[4].bind = {};
        if (fault == 3) r[3].extra.hint = "Never shown";
    });
    form.build(std::span<const ui::Row>(rows));
    Bound c;
    const QString why = form.tryBind(c);
    QVERIFY(!why.isEmpty());
    // The culprit's name must appear in double quotes in the refusal text.
    if (!culprit.isEmpty()) QVERIFY2(why.contains('"' + culprit + '"'), qPrintable(why));
}

void TestForm::hintsFromRows() {
    QWidget host;
    ui::Form form(&host);
    form.build(
        {{.kind = Kind::Label, .name = "Lbl_Hinted", .width = 90, .height = 20, .extra = {.hint = "Over it"}},
         {.kind = Kind::Label, .name = "Lbl_Plain", .top = 30, .width = 90, .height = 20}});
    QStringList line;
    // Hints are attached after build(), so rows built earlier are connected at that point.
    form.attachHints([&line](const QString& text) { line.append(text); });
    // A row added once the help line is attached shows its hint as well.
    form.add({.kind = Kind::Label,
              .name = "Lbl_Later",
              .top = 60,
              .width = 90,
              .height = 20,
              .extra = {.hint = "Later"}});
    // Plain Enter and Leave events are enough to drive the hint.
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    QCoreApplication::sendEvent(form.get<QWidget>("Lbl_Plain"), &enter);
    // A row without a hint writes nothing to the line, not even an empty string.
    QVERIFY(line.isEmpty());
    QCoreApplication::sendEvent(form.get<QWidget>("Lbl_Hinted"), &enter);
    QCoreApplication::sendEvent(form.get<QWidget>("Lbl_Hinted"), &leave);
    // Enter writes the hint, and Leave writes an empty string to clear the line.
    QCOMPARE(line, QStringList({"Over it", ""}));
    QCoreApplication::sendEvent(form.get<QWidget>("Lbl_Later"), &enter);
    // The row added after attachHints got its hint connected by add() itself.
    QCOMPARE(line.last(), QString("Later"));
}

#include "tst_form.moc"
