// The keyboard over every window: which controls the Tab key reaches, that Tab and
// Shift+Tab never move a list's selection (and so never start a device exchange),
// that no key reaches a page once another is shown and the preset page's keys reach
// its list, that every list moves with the keys as a plain list does and finds its
// rows by what they read, that a held key keeps the pace of the slower of the key
// and the unit and stops with the list when it is let go, that Shift+F10 opens what
// the Menu key opens, that every control with the focus shows it (round the box of
// a check box or radio button, centred and clear of it, and a click counts on the box
// inside that ring only), and that a full-length title stays whole while it is edited.
#include "app/Main.h"
#include "app/WindowCopy.h"
#include "model/DataImage.h"
#include "model/Layout.h"
#include "model/Module1.h"
#include "pages/PageHost.h"
#include "pages/global/Ctn_Glb.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/slots/Ctn_Slt.h"
#include "pages/song/Ctn_Ss.h"
#include "pages/switch/Ctn_Sw.h"
#include "pages/transfer/Ctn_Trn.h"
#include "support/PageRig.h"
#include "viewer/WindowSecret.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QImage>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <QtMath>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>

namespace {

// One window of the editor, open on a fresh main window with the simulated unit
// connected: a page of the main window, the copy dialog or the data viewer.
struct Session {
    Main* main = nullptr;
    QWidget* window = nullptr; // the page, or the dialog's or viewer's window
    std::shared_ptr<sim::SimDevice> unit;
    ui::DialogScript* script = nullptr;
    std::function<void()> close;

    template <class T> T* find(const QString& name) const {
        T* t = window->findChild<T*>(name);
        if (!t) qFatal("no control %s in %s", qPrintable(name), qPrintable(window->objectName()));
        return t;
    }
};

template <class P>
Session openPage(P* (Main::*pageOf)() const, ui::BevelButton* (Main::*button)() const = nullptr) {
    using Rig = pagerig::Rig<P>;
    auto rig = std::make_shared<Rig>(Rig::template open<Rig>(pageOf, button));
    return {rig->main, rig->page, rig->unit, rig->script.get(), [rig] { rig->close(); }};
}

// The session on a window of its own, which `closeWindow` closes before the page goes.
Session onWindow(Session s, QWidget* window, void (*closeWindow)()) {
    s.window = window;
    s.close = [closePage = s.close, closeWindow] {
        closeWindow();
        closePage();
    };
    return s;
}

Session open(const QString& window) {
    if (window == "Ctn_Pst1") return openPage(&Main::Ctn_Pst1);
    if (window == "Ctn_Ss1") return openPage(&Main::Ctn_Ss1, &Main::Btn_MainSs);
    if (window == "Ctn_Sw1") return openPage(&Main::Ctn_Sw1, &Main::Btn_MainSw);
    if (window == "Ctn_Glb1") return openPage(&Main::Ctn_Glb1, &Main::Btn_MainGlb);
    if (window == "Ctn_Slt1") return openPage(&Main::Ctn_Slt1, &Main::Btn_MainSlt);
    if (window == "Ctn_Trn1") return openPage(&Main::Ctn_Trn1, &Main::Btn_MainTrn);
    if (window == "WindowCopy") {
        // A preset's copy: the part choice shows too.
        Session s = openPage(&Main::Ctn_Pst1);
        Module1::CopyWhat = CopyKind::Preset;
        WindowCopy& dialog = WindowCopy::instance();
        dialog.show();
        return onWindow(s, &dialog, &WindowCopy::closeIfOpen);
    }
    if (window == "WindowSecret") {
        Session s = openPage(&Main::Ctn_Trn1, &Main::Btn_MainTrn);
        WindowSecret& viewer = WindowSecret::instance(*s.main);
        viewer.Btn_SdShow_Action();
        return onWindow(s, &viewer, &WindowSecret::destroyIfOpen);
    }
    qFatal("no window %s", qPrintable(window));
}

// The window that holds `list`, with the list open for use.
Session openOnList(const QString& window, const QString& list) {
    Session s = open(window);
    if (list == "Lbx_SwAud") {
        // The audio actions are open only on an IA switch.
        Module1::DataSw[0][Module1::SwRec::Normal + Module1::SwHalf::Type] = Module1::SwIa;
        s.main->DisplayLoad();
    }
    return s;
}

// Every control of the window that the Tab key stops at, by name, in the order the
// Tab key visits them. The main window's own controls count without its pages, which
// have rows of their own.
QStringList tabStops(QWidget* window) {
    QStringList stops;
    const bool shell = qobject_cast<Main*>(window) != nullptr;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (!window->isAncestorOf(w)) continue;
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) continue;
        if ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus) continue;
        if (shell) {
            bool onPage = false;
            for (QWidget* up = w->parentWidget(); up && up != window; up = up->parentWidget())
                onPage = onPage || up->objectName().startsWith(QLatin1String("Ctn_"));
            if (onPage) continue;
        }
        stops << name;
    }
    return stops;
}

// The Tab stops each window's layout gives, in their order; every other control of it
// is none.
QStringList tabStopsOf(const QString& window) {
    if (window == "Ctn_Pst1") return {"Cbx_PstKeep", "Cbx_PstHldSw"};
    if (window == "Ctn_Trn1") return {"Tf_TransPassword"};
    if (window == "WindowCopy") return {"Rb_All", "Rb_Aud", "Rb_Midi", "Rb_Ttl"};
    if (window == "WindowSecret")
        return {"Dcb_SdArea",  "Dcb_SdAddress", "Btn_SdShow", "Lbx_ShowData",
                "Dcb_SdData1", "Dcb_SdData2",   "Btn_SdEdit", "Btn_SdApply"};
    return {};
}

// The pages the user can leave and the buttons that show them.
const QList<std::pair<QString, ui::BevelButton* (Main::*)() const>>& pageButtons() {
    static const QList<std::pair<QString, ui::BevelButton* (Main::*)() const>> pages{
        {"Ctn_Pst1", &Main::Btn_MainPst}, {"Ctn_Ss1", &Main::Btn_MainSs},   {"Ctn_Sw1", &Main::Btn_MainSw},
        {"Ctn_Glb1", &Main::Btn_MainGlb}, {"Ctn_Slt1", &Main::Btn_MainSlt}, {"Ctn_Trn1", &Main::Btn_MainTrn},
    };
    return pages;
}

void showPage(Main* main, const QString& page) {
    for (const auto& [name, button] : pageButtons())
        if (name == page) QTest::mouseClick((main->*button)(), Qt::LeftButton);
    QCOMPARE(main->findChild<QWidget*>(page)->isVisible(), true);
}

// A key pressed on the window, which hands it to the control with the focus. The Menu
// key also asks the focused control for its context menu, as the window system does.
void pressOnWindow(Main* main, Qt::Key key) {
    QWindow* window = main->windowHandle();
    QTest::keyClick(window, key);
    if (key == Qt::Key_Menu) {
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(), QPoint());
        QApplication::sendEvent(window, &menu);
    }
}

// A fresh list of the same rows (their first cells, their height) and the same size,
// made and moved by Qt alone.
std::unique_ptr<QListWidget> plainTwin(ui::List* list) {
    auto twin = std::make_unique<QListWidget>();
    twin->setFont(list->font());
    twin->setFrameStyle(list->frameStyle());
    twin->setLineWidth(list->lineWidth());
    twin->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int r = 0; r < list->rowCount(); ++r) {
        auto* item = new QListWidgetItem(list->cell(r, 0));
        item->setSizeHint(QSize(list->viewport()->width(), list->rowHeight(r)));
        twin->addItem(item);
    }
    twin->resize(list->size());
    twin->show();
    if (!QTest::qWaitForWindowExposed(twin.get())) return nullptr;
    return twin;
}

// The text colour's pixels in the middle band of the field's text rows: the columns
// the text's ink covers, as [first, last]; (-1, -1) when there is none.
QPair<int, int> inkColumns(const QImage& image, const QRect& area, const QColor& text, const QColor& back) {
    auto distance = [](QRgb a, const QColor& b) {
        return std::abs(qRed(a) - b.red()) + std::abs(qGreen(a) - b.green()) + std::abs(qBlue(a) - b.blue());
    };
    int first = -1;
    int last = -1;
    const int top = area.top() + area.height() / 4;
    const int bottom = area.bottom() - area.height() / 4;
    for (int x = 1; x < image.width() - 1; ++x)
        for (int y = top; y <= bottom; ++y) {
            const QRgb px = image.pixel(x, y);
            if (distance(px, text) < distance(px, back)) {
                if (first < 0) first = x;
                last = x;
                break;
            }
        }
    return {first, last};
}

// Gives a control the focus as the Tab key does: a box then draws its outline in a
// focus colour too.
bool focusByTab(QWidget* w) {
    w->window()->activateWindow();
    if (!QTest::qWaitForWindowActive(w->window())) return false;
    w->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    w->setFocus(Qt::TabFocusReason);
    return QTest::qWaitFor([w] { return w->hasFocus(); });
}

// The control as a screen at `scale` draws it, `offset` logical pixels from the
// image's corner (at 1.5x an odd offset puts it on a half pixel of the screen), on
// its window's background; one image pixel is one pixel of that screen.
QImage renderScaled(QWidget* w, qreal scale, int offset) {
    const QSize logical = w->size() + QSize(offset, offset);
    QImage image(QSize(qCeil(logical.width() * scale), qCeil(logical.height() * scale)),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(w->palette().color(QPalette::Active, QPalette::Window));
    w->render(&image, QPoint(offset, offset), QRegion(), QWidget::DrawChildren);
    return image;
}

// The smallest rectangle of image pixels that holds every pixel of the ring's colour.
QRect ringPixels(const QImage& image, QRgb focus) {
    QRect rings;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == focus) rings |= QRect(x, y, 1, 1);
    return rings;
}

// A left click as the window system reports one, through the control's window: at
// `at`, in the control's own coordinates, which at a fractional scale need not be a
// whole pixel. Each click comes long after the last, so none makes a double-click.
void clickAt(QWidget* w, QPointF at) {
    static int stamp = 0;
    QWindow* window = w->window()->windowHandle();
    const QPointF local = w->mapTo(w->window(), at);
    const QPointF global = w->mapToGlobal(at);
    stamp += 10000;
    qt_handleMouseEvent(window, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                        Qt::NoModifier, stamp);
    qt_handleMouseEvent(window, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                        Qt::NoModifier, stamp + 50);
}

// Counts the key presses and context menus that reach a control.
class KeysHeard : public QObject {
  public:
    explicit KeysHeard(QWidget* control) { control->installEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::ContextMenu) ++count;
        return false;
    }
};

// Titles as users centre them and units hold them, blanks before and after, in entries
// 2 and 3 of every table whose rows show titles; the pages show them as OPEN would.
// A title's first letter and digit start no other row's number or default title.
void putTitles(Main* main) {
    using namespace Module1;
    const auto put = [](std::span<std::uint8_t> record, int at, const char* title) {
        std::memset(record.data() + at, TitlePad, TitleBytes);
        std::memcpy(record.data() + at, title, std::strlen(title));
    };
    const std::pair<int, const char*> titles[]{{2, "   Crunch"}, {3, " 2nd Verse"}};
    for (const auto& [entry, title] : titles) {
        put(DataPst[std::size_t(entry)], PstRec::Title, title);
        put(DataSng[std::size_t(entry)], SngRec::Title, title);
        put(DataSet[std::size_t(entry)], SetRec::Title, title);
        put(slotEntry(DataDev, entry), DevRec::Title, title);
        put(slotEntry(DataXpdl, entry), XpdlRec::Title, title);
        put(slotEntry(DataSys, entry), SysRec::Title, title);
    }
    main->DisplayLoad();
}

// Key events as a window system sends them, stamped with its clock (ms), for a key
// held down: the press, its repeats, the release.
void postKey(QWidget* to, QEvent::Type type, Qt::Key key, bool repeat, quint64 stamp) {
    auto* e = new QKeyEvent(type, key, Qt::NoModifier, QString(), repeat);
    e->setTimestamp(stamp);
    QCoreApplication::postEvent(to, e);
}

} // namespace

class TestKeys : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() {
        if (m_session.close) m_session.close();
        m_session = {};
    }

    // ---- which controls Tab reaches ------------------------------------------------

    void tabStopsAsTheLayoutsGive_data() {
        QTest::addColumn<QString>("window");
        for (const char* w : {"Main", "Ctn_Pst1", "Ctn_Ss1", "Ctn_Sw1", "Ctn_Glb1", "Ctn_Slt1", "Ctn_Trn1",
                              "WindowCopy", "WindowSecret"})
            QTest::newRow(w) << QString::fromLatin1(w);
    }
    void tabStopsAsTheLayoutsGive() {
        QFETCH(QString, window);
        m_session = open(window == "Main" ? QStringLiteral("Ctn_Pst1") : window);
        QWidget* form = window == "Main" ? m_session.main : m_session.window;
        QCOMPARE(tabStops(form), tabStopsOf(window));
    }

    // ---- Tab in a list -------------------------------------------------------------

    void tabLeavesTheListsSelection_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("list");
        const QList<std::pair<const char*, QStringList>> lists{
            {"Ctn_Pst1", {"Lbx_PstPst", "Lbx_PstMidi"}},
            {"Ctn_Ss1",
             {"Lbx_SsSng", "Lbx_SsPstInSng", "Lbx_SsAvPst", "Lbx_SsSet", "Lbx_SsSngInSet", "Lbx_SsAvSng"}},
            {"Ctn_Sw1", {"Lbx_SwAud", "Lbx_SwMidi"}},
            {"Ctn_Glb1", {"Lbx_GlbMidi", "Lbx_GlbAud", "Lbx_GlbOth"}},
            {"Ctn_Slt1", {"Lbx_SltDev", "Lbx_SltXpdl", "Lbx_SltSys"}},
            {"WindowCopy", {"Lbx_Copy"}},
            {"WindowSecret", {"Lbx_ShowData"}},
        };
        for (const auto& [window, names] : lists)
            for (const QString& list : names)
                QTest::newRow(qPrintable(list)) << QString::fromLatin1(window) << list;
    }
    // Tab and Shift+Tab, pressed while a list has the focus, move the focus on (to a
    // tab stop of the window, or nowhere) and never the selection: the page edits
    // the same record and the unit hears nothing.
    void tabLeavesTheListsSelection() {
        QFETCH(QString, window);
        QFETCH(QString, list);
        m_session = openOnList(window, list);
        ui::List* l = m_session.find<ui::List>(list);
        QVERIFY(l->rowCount() >= 3);
        pagerig::Rig<QWidget>::clickRow(l, 1);
        QCOMPARE(l->selectedRow(), 1);
        QStringList allowed = tabStopsOf(window);
        allowed << list;
        m_session.unit->clearReceived();
        const std::size_t recalls = m_session.unit->recalls().size();

        const QList<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys{
            {Qt::Key_Tab, Qt::NoModifier},    {Qt::Key_Backtab, Qt::ShiftModifier},
            {Qt::Key_Tab, Qt::ShiftModifier}, {Qt::Key_Tab, Qt::ControlModifier},
            {Qt::Key_Tab, Qt::NoModifier},
        };
        for (const auto& [key, modifiers] : keys) {
            l->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(l, key, modifiers);
            QCOMPARE(l->selectedRow(), 1);
            QCOMPARE(l->currentRow(), 1);
            QWidget* focus = l->window()->focusWidget();
            QVERIFY2(!focus || allowed.contains(focus->objectName()),
                     qPrintable(focus ? focus->objectName() : QString()));
        }
        QCOMPARE(m_session.unit->received().size(), std::size_t(0));
        QCOMPARE(m_session.unit->recalls().size(), recalls);
    }

    // ---- no key reaches a hidden page --------------------------------------------

    void keysStayOnTheShownPage_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("control");
        const QList<std::tuple<const char*, const char*, const char*>> controls{
            {"Ctn_Pst1", "list", "Lbx_PstPst"},     {"Ctn_Pst1", "pop-up", "Dcb_PstBpm"},
            {"Ctn_Pst1", "title", "Txf_PstPstTtl"}, {"Ctn_Pst1", "check box", "Cbx_PstKeep"},
            {"Ctn_Ss1", "list", "Lbx_SsSng"},       {"Ctn_Ss1", "pop-up", "Dcb_SngBpm"},
            {"Ctn_Ss1", "title", "Txf_SsSngTtl"},   {"Ctn_Sw1", "list", "Lbx_SwMidi"},
            {"Ctn_Sw1", "pop-up", "Dcb_SwProp1"},   {"Ctn_Sw1", "title", "Txf_SwSw01"},
            {"Ctn_Glb1", "list", "Lbx_GlbAud"},     {"Ctn_Glb1", "pop-up", "Dcb_GlbAud"},
            {"Ctn_Slt1", "list", "Lbx_SltDev"},     {"Ctn_Slt1", "pop-up", "Dcb_SltDev1"},
            {"Ctn_Slt1", "title", "Txf_SltDevTtl"}, {"Ctn_Slt1", "cell editor", "Lbx_SltSys"},
            {"Ctn_Trn1", "pop-up", "Dcb_Dump1"},    {"Ctn_Trn1", "title", "Tf_TransPassword"},
        };
        for (const auto& [page, kind, control] : controls)
            QTest::addRow("%s %s", page, kind) << page << kind << control;
    }
    // A control of one page takes the focus as the user gives it; after a switch to
    // any other page no key reaches it: not an arrow, a page key, a letter, Space,
    // Return or the Menu key. The data stays byte for byte. The keys go where the shown
    // page gives them: the preset page's to its list, which recalls what it shows;
    // every other page's to the window, where the unit hears nothing and no menu opens.
    void keysStayOnTheShownPage() {
        QFETCH(QString, page);
        QFETCH(QString, kind);
        QFETCH(QString, control);
        m_session = open(page);
        Main* main = m_session.main;
        main->activateWindow(); // the Menu key goes to the application's focus
        QVERIFY(QTest::qWaitForWindowActive(main));
        if (page == "Ctn_Trn1") main->Cvs_sec_DoubleClick(0, 0); // the administrator panel
        const QList<Qt::Key> keys{Qt::Key_Down, Qt::Key_Up,    Qt::Key_PageDown, Qt::Key_End,
                                  Qt::Key_A,    Qt::Key_Space, Qt::Key_Return,   Qt::Key_Menu};

        for (const auto& [other, button] : pageButtons()) {
            if (other == page) continue;
            showPage(main, page);
            auto* w = m_session.find<QWidget>(control);
            if (kind == "list") {
                pagerig::Rig<QWidget>::clickRow(static_cast<ui::List*>(w), 1);
            } else if (kind == "cell editor") {
                auto* list = static_cast<ui::List*>(w);
                pagerig::Rig<QWidget>::clickCell(list, 0, list->columnCount() - 1);
                w = pagerig::Rig<QWidget>::editor(list);
                QVERIFY(w);
            } else if (kind == "pop-up") {
                auto* menu = static_cast<ui::PopupMenu*>(w);
                QTest::mouseClick(menu, Qt::LeftButton);
                QTRY_VERIFY(menu->view()->isVisible());
                QTest::keyClick(menu->view(), Qt::Key_Escape);
                QTRY_VERIFY(!menu->view()->isVisible());
                main->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(main));
            } else {
                QTest::mouseClick(w, Qt::LeftButton);
            }
            QCOMPARE(main->focusWidget(), w);
            const Module1::DataImage before = Module1::Image;
            m_session.unit->clearReceived();

            QTest::mouseClick((main->*button)(), Qt::LeftButton);
            QWidget* focus = main->focusWidget();
            QVERIFY2(focus && focus->isVisible(), qPrintable(other));
            const KeysHeard hidden(w);
            auto* presets = other == "Ctn_Pst1" ? main->findChild<ui::List*>("Lbx_PstPst") : nullptr;
            for (Qt::Key key : keys) {
                m_session.script->answerMenuDismiss(); // taken only if a menu opens
                const int answers = m_session.script->unusedAnswers();
                pressOnWindow(main, key);
                const QString at = QStringLiteral("%1 on %2").arg(QKeySequence(key).toString(), other);
                QVERIFY2(hidden.count == 0, qPrintable("the hidden control heard: " + at));
                QVERIFY2(Module1::Image == before, qPrintable("the data changed: " + at));
                if (presets) {
                    const std::vector<int>& recalls = m_session.unit->recalls();
                    QVERIFY2(recalls.empty() || recalls.back() == presets->selectedRow(), qPrintable(at));
                    continue;
                }
                QVERIFY2(m_session.script->unusedAnswers() == answers, qPrintable("a menu opened: " + at));
                QVERIFY2(m_session.unit->received().empty(), qPrintable("the unit heard: " + at));
            }
        }
    }

    // Where the focus goes as each page is shown: the preset list on the preset page,
    // else the page's first tab stop, else the window itself. The button of the page
    // already shown leaves it where it is.
    void pageSwitchGivesTheKeysToTheShownPage_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("admin");
        QTest::addColumn<QString>("focus");
        QTest::newRow("PRESET") << "Ctn_Pst1" << false << "Lbx_PstPst";
        QTest::newRow("SONG/SETLIST") << "Ctn_Ss1" << false << "Main";
        QTest::newRow("SWITCH") << "Ctn_Sw1" << false << "Main";
        QTest::newRow("GLOBAL") << "Ctn_Glb1" << false << "Main";
        QTest::newRow("SLOTS") << "Ctn_Slt1" << false << "Main";
        QTest::newRow("FILE/TRANSFER") << "Ctn_Trn1" << false << "Main";
        QTest::newRow("FILE/TRANSFER, administrator panel shown") << "Ctn_Trn1" << true << "Tf_TransPassword";
    }
    void pageSwitchGivesTheKeysToTheShownPage() {
        QFETCH(QString, page);
        QFETCH(bool, admin);
        QFETCH(QString, focus);
        const bool fromSlots = page == "Ctn_Ss1";
        m_session = open(fromSlots ? QStringLiteral("Ctn_Slt1") : QStringLiteral("Ctn_Ss1"));
        Main* main = m_session.main;
        auto* list =
            m_session.find<ui::List>(fromSlots ? QStringLiteral("Lbx_SltDev") : QStringLiteral("Lbx_SsSng"));
        pagerig::Rig<QWidget>::clickRow(list, 1);
        if (admin) main->Cvs_sec_DoubleClick(0, 0); // the panel waits on its page, unfocused
        QCOMPARE(main->focusWidget(), list);

        showPage(main, page);
        QVERIFY(main->focusWidget());
        QCOMPARE(main->focusWidget()->objectName(), focus);
        QWidget* shown = main->focusWidget();
        showPage(main, page);
        QCOMPARE(main->focusWidget(), shown);
    }

    // At start-up and after every switch to PRESET, Down moves the preset list one row
    // and the unit recalls that preset, once.
    void presetListTakesTheKeys_data() {
        QTest::addColumn<QString>("from"); // "" at start-up
        QTest::newRow("start-up") << QString();
        for (const auto& [name, button] : pageButtons())
            if (name != "Ctn_Pst1") QTest::newRow(qPrintable("from " + name)) << name;
    }
    void presetListTakesTheKeys() {
        QFETCH(QString, from);
        m_session = open("Ctn_Pst1");
        Main* main = m_session.main;
        auto* presets = m_session.find<ui::List>("Lbx_PstPst");
        if (!from.isEmpty()) {
            pagerig::Rig<QWidget>::clickRow(presets, 4);
            showPage(main, from);
            showPage(main, "Ctn_Pst1");
        }
        const int was = presets->selectedRow();
        const std::size_t recalls = m_session.unit->recalls().size();
        QTest::keyClick(main->windowHandle(), Qt::Key_Down);
        QCOMPARE(presets->selectedRow(), was + 1);
        const std::vector<int>& sent = m_session.unit->recalls();
        QCOMPARE(QList<int>(sent.begin() + qsizetype(recalls), sent.end()), QList<int>{was + 1});
    }

    // ---- lists move as a plain list -------------------------------------------------

    void listsMoveAsAPlainList_data() { tabLeavesTheListsSelection_data(); }
    // Page Up/Down, Home/End and Ctrl+Home/End land the selection where a plain Qt list
    // of the same rows and size lands its current row; each key that moves it is one
    // selection change and asks of the unit what a click asks, so the preset list
    // recalls once per key, the preset it shows.
    void listsMoveAsAPlainList() {
        QFETCH(QString, window);
        QFETCH(QString, list);
        m_session = openOnList(window, list);
        ui::List* l = m_session.find<ui::List>(list);
        // What a click asks of the unit, which a key that moves the selection asks too.
        const std::size_t beforeClick = m_session.unit->recalls().size();
        pagerig::Rig<QWidget>::clickRow(l, 2);
        const std::size_t perClick = m_session.unit->recalls().size() - beforeClick;
        pagerig::Rig<QWidget>::clickRow(l, 1);
        auto twin = plainTwin(l);
        QVERIFY(twin);
        QCOMPARE(twin->viewport()->height(), l->viewport()->height());
        twin->setCurrentRow(1);
        QSignalSpy changes(l, &ui::List::rowSelected);
        m_session.unit->clearReceived();
        const std::size_t recalls = m_session.unit->recalls().size();

        const QList<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys{
            {Qt::Key_PageDown, Qt::NoModifier}, {Qt::Key_PageDown, Qt::NoModifier},
            {Qt::Key_PageUp, Qt::NoModifier},   {Qt::Key_PageDown, Qt::NoModifier},
            {Qt::Key_End, Qt::NoModifier},      {Qt::Key_PageDown, Qt::NoModifier},
            {Qt::Key_PageUp, Qt::NoModifier},   {Qt::Key_PageUp, Qt::NoModifier},
            {Qt::Key_Home, Qt::NoModifier},     {Qt::Key_PageUp, Qt::NoModifier},
            {Qt::Key_End, Qt::ControlModifier}, {Qt::Key_Home, Qt::ControlModifier},
            {Qt::Key_Down, Qt::NoModifier},     {Qt::Key_PageDown, Qt::NoModifier},
            {Qt::Key_Up, Qt::NoModifier},
        };
        QList<int> moves;
        for (const auto& [key, modifiers] : keys) {
            const int was = l->selectedRow();
            QTest::keyClick(l, key, modifiers);
            QTest::keyClick(twin.get(), key, modifiers);
            const QString step = QKeySequence(QKeyCombination(modifiers, key)).toString();
            QVERIFY2(l->selectedRow() == twin->currentRow(),
                     qPrintable(QStringLiteral("%1: row %2, a plain list's %3")
                                    .arg(step)
                                    .arg(l->selectedRow())
                                    .arg(twin->currentRow())));
            QCOMPARE(l->currentRow(), l->selectedRow());
            if (l->selectedRow() != was) moves << l->selectedRow();
        }
        QVERIFY(!moves.isEmpty());
        QCOMPARE(changes.size(), moves.size());
        QCOMPARE(m_session.unit->recalls().size(), recalls + perClick * std::size_t(moves.size()));
        if (list == "Lbx_PstPst") {
            QCOMPARE(perClick, std::size_t(1));
            const std::vector<int>& sent = m_session.unit->recalls();
            QCOMPARE(QList<int>(sent.begin() + qsizetype(recalls), sent.end()), moves);
        }
    }

    // ---- typed search on the rows as the pages fill them -----------------------------

    void typedSearchFindsWhatTheRowsRead_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("lands"); // from row 0; 0 where nothing is found
        // Per list: a letter (or digit) its rows' numbers or names start with, where
        // it lands, then the title "Crunch" (c) and the title "2nd Verse" (2), or, where
        // the rows carry no titles, a digit of their own.
        struct Case {
            const char* window;
            const char* list;
            const char* number;
            int byNumber;
            int byTitle; // "c"
            const char* digit;
            int byDigit;
        };
        const Case cases[]{
            {"Ctn_Pst1", "Lbx_PstPst", "p", 1, 2, "2", 3},
            {"Ctn_Pst1", "Lbx_PstMidi", "m", 1, 0, "2", 0},
            {"Ctn_Ss1", "Lbx_SsSng", "s", 1, 2, "2", 3},
            {"Ctn_Ss1", "Lbx_SsPstInSng", "p", 1, 2, "2", 3},
            {"Ctn_Ss1", "Lbx_SsAvPst", "p", 1, 2, "2", 3},
            {"Ctn_Ss1", "Lbx_SsSet", "s", 1, 2, "2", 3},
            {"Ctn_Ss1", "Lbx_SsSngInSet", "s", 1, 2, "2", 3},
            {"Ctn_Ss1", "Lbx_SsAvSng", "s", 1, 2, "2", 3},
            {"Ctn_Sw1", "Lbx_SwAud", "a", 1, 0, "2", 0},
            {"Ctn_Sw1", "Lbx_SwMidi", "m", 1, 0, "2", 0},
            {"Ctn_Glb1", "Lbx_GlbMidi", "t", 2, 0, "2", 0},
            {"Ctn_Glb1", "Lbx_GlbAud", "o", 2, 0, "2", 0},
            {"Ctn_Glb1", "Lbx_GlbOth", "m", 3, 0, "2", 1},
            {"Ctn_Slt1", "Lbx_SltDev", "d", 1, 2, "2", 3},
            {"Ctn_Slt1", "Lbx_SltXpdl", "x", 1, 2, "2", 3},
            {"Ctn_Slt1", "Lbx_SltSys", "s", 1, 2, "2", 3},
            {"WindowCopy", "Lbx_Copy", "p", 1, 0, "2", 0},
            {"WindowSecret", "Lbx_ShowData", "0", 1, 0, "1", 7},
        };
        for (const Case& c : cases) {
            const auto row = [&c](const char* what, const char* typed, int lands) {
                QTest::addRow("%s, %s", c.list, what) << c.window << c.list << typed << lands;
            };
            row("Space", " ", 0);
            row("a number's letter", c.number, c.byNumber);
            row("a title's letter", "c", c.byTitle);
            row("a digit", c.digit, c.byDigit);
        }
    }
    // Every list finds a row by what a user reads in it, its number (or name) and its
    // title, past the leading spaces every row has; Space finds nothing and chooses
    // nothing. A found row asks of the unit what a click on it asks (the preset list:
    // one recall, of that preset), and nothing else does.
    void typedSearchFindsWhatTheRowsRead() {
        QFETCH(QString, window);
        QFETCH(QString, list);
        QFETCH(QString, typed);
        QFETCH(int, lands);
        m_session = openOnList(window, list);
        putTitles(m_session.main);
        ui::List* l = m_session.find<ui::List>(list);
        const std::size_t beforeClick = m_session.unit->recalls().size();
        pagerig::Rig<QWidget>::clickRow(l, 1);
        const std::size_t perClick = m_session.unit->recalls().size() - beforeClick;
        pagerig::Rig<QWidget>::clickRow(l, 0);
        QCOMPARE(l->selectedRow(), 0);
        const Module1::DataImage before = Module1::Image;
        const std::size_t recalls = m_session.unit->recalls().size();
        m_session.unit->clearReceived();

        QTest::keyClicks(l, typed);
        QCOMPARE(l->selectedRow(), lands);
        QCOMPARE(Module1::Image, before);
        const std::vector<int>& sent = m_session.unit->recalls();
        QCOMPARE(sent.size() - recalls, lands == 0 ? 0 : perClick);
        if (list == "Lbx_PstPst") {
            QCOMPARE(QList<int>(sent.begin() + qsizetype(recalls), sent.end()),
                     lands == 0 ? QList<int>{} : QList<int>{lands});
        }
        if (lands == 0) QCOMPARE(m_session.unit->received().size(), std::size_t(0));
    }

    // ---- a key held down against a slow unit ----------------------------------------

    void heldKeyKeepsPaceAndStopsWhenLetGo_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("unit");        // ms the unit takes to answer a recall
        QTest::addColumn<int>("firstRepeat"); // ms after the press
        QTest::addColumn<int>("every");       // ms between repeats
        QTest::addColumn<int>("letGo");       // ms after the press
        QTest::addColumn<int>("wrapAt");      // ms after the press at which the clock wraps
        QTest::addColumn<int>("busyMove");    // ms a busy processor adds to every move
        QTest::addColumn<int>("busyKey");     // ms it adds to every key press the list reads
        const int noWrap = 1 << 30;
        // The recall of the first row waits 80 ms for the unit; the repeats that come
        // meanwhile queue up behind it, and the key is let go before it ends.
        QTest::newRow("let go while the first recall waits")
            << "Lbx_PstPst" << 80 << 10 << 33 << 75 << noWrap << 0 << 0;
        // Held for two seconds, repeating from half a second on.
        QTest::newRow("1 ms unit") << "Lbx_PstPst" << 1 << 500 << 33 << 2000 << noWrap << 0 << 0;
        QTest::newRow("45 ms unit") << "Lbx_PstPst" << 45 << 500 << 33 << 2000 << noWrap << 0 << 0;
        QTest::newRow("45 ms unit, repeats 40 ms apart")
            << "Lbx_PstPst" << 45 << 500 << 40 << 2000 << noWrap << 0 << 0;
        QTest::newRow("80 ms unit") << "Lbx_PstPst" << 80 << 500 << 33 << 2000 << noWrap << 0 << 0;
        QTest::newRow("80 ms unit, the song list")
            << "Lbx_SsSng" << 80 << 500 << 33 << 2000 << noWrap << 0 << 0;
        // The window system's 32-bit clock wraps round between the end of a move and
        // the repeat after it: after the press's move, a millisecond before the first
        // repeat; with a fast unit, between two repeats, long after the move on the
        // first of them ended.
        QTest::newRow("1 ms unit, wrap between two repeats")
            << "Lbx_PstPst" << 1 << 500 << 33 << 2000 << 995 + 16 << 0 << 0;
        QTest::newRow("45 ms unit, wrap before the first repeat")
            << "Lbx_PstPst" << 45 << 500 << 33 << 2000 << 499 << 0 << 0;
        QTest::newRow("80 ms unit, wrap before the first repeat")
            << "Lbx_PstPst" << 80 << 500 << 33 << 2000 << 499 << 0 << 0;
        // A processor busy with other work makes every move last longer than the
        // unit's reply, so the list moves fewer rows than the unit would allow; or it
        // makes every key slow to read, the repeats that queued as well.
        QTest::newRow("45 ms unit, repeats 40 ms apart, moves 30 ms longer")
            << "Lbx_PstPst" << 45 << 500 << 40 << 2000 << noWrap << 30 << 0;
        QTest::newRow("80 ms unit, moves 50 ms longer")
            << "Lbx_PstPst" << 80 << 500 << 33 << 2000 << noWrap << 50 << 0;
        QTest::newRow("45 ms unit, every key press read 30 ms later")
            << "Lbx_PstPst" << 45 << 500 << 33 << 2000 << noWrap << 0 << 30;
    }
    // A held key repeats every 30 ms or so while each row it reaches waits for the
    // unit's recall. The list keeps the pace of the slower of the two: while the key
    // is held it moves at least three rows of every four that the repeats, or its
    // moves, allow. A move lasts the unit's reply, or longer where the processor is
    // busy or the process is held up, on some moves more than on others; so each row
    // moved on a repeat counts for what really happened, the time on our clock from
    // its move to the next (or to the let-go), or the time to the next repeat where
    // that was longer: a list that keeps pace moves on at once where a repeat came
    // during the move, else on the next repeat. The repeats move the list from the
    // first of them, or from the end of the press's move where a held-up move ended
    // later, to the let-go. So however slow the processor, and however unevenly, a
    // list that idles between moves falls short.
    // Once the key is let go it stops, at most one row on and never past a row for
    // every repeat or reply; the unit's last recall is the preset the list shows, one
    // recall for every row it moved. The window system's events come stamped with its
    // clock; the test posts them all at once, as they queue up behind a list that is
    // busy, so the list reads the time a move took from its own clock.
    void heldKeyKeepsPaceAndStopsWhenLetGo() {
        QFETCH(QString, list);
        QFETCH(int, unit);
        QFETCH(int, firstRepeat);
        QFETCH(int, every);
        QFETCH(int, letGo);
        QFETCH(int, wrapAt);
        QFETCH(int, busyMove);
        QFETCH(int, busyKey);
        m_session = open(list == "Lbx_SsSng" ? QStringLiteral("Ctn_Ss1") : QStringLiteral("Ctn_Pst1"));
        ui::List* l = m_session.find<ui::List>(list);
        pagerig::Rig<QWidget>::clickRow(l, 0);
        m_session.unit->setReplyDelay(std::chrono::milliseconds(unit));
        const std::size_t recalls = m_session.unit->recalls().size();

        // What happened on our clock, from reading the press: when the list read each
        // key press that moved it (a move begins as its key is read, or as the move
        // before it in that key's turn ends), and when it read the let-go, with the row
        // it showed then. Installed before the busy processor's filter, this one sees
        // each key press just as the list does, once the busy processor has held it up.
        struct Held : QObject {
            ui::List* list;
            QElapsedTimer sincePress;
            double keyRead = 0;    // ms, the key press the list is on
            QList<double> moves;   // ms, while the key is held
            double letGoRead = -1; // ms
            int row = -1;
            explicit Held(ui::List* l) : list(l) {
                connect(l, &ui::List::rowSelected, this, [this] {
                    if (row < 0) moves << keyRead;
                });
            }
            double now() const { return double(sincePress.nsecsElapsed()) / 1e6; }
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return false;
                const bool repeat = static_cast<QKeyEvent*>(e)->isAutoRepeat();
                if (e->type() == QEvent::KeyPress) {
                    if (!repeat) sincePress.start();
                    keyRead = now();
                } else if (!repeat) {
                    row = list->selectedRow();
                    letGoRead = now();
                }
                return false;
            }
        } watch(l);
        l->installEventFilter(&watch);

        // The busy processor: inside the move, once the row is chosen; and before the
        // list sees a key press at all.
        if (busyMove > 0)
            QObject::connect(l, &ui::List::rowSelected, l, [busyMove] { QTest::qSleep(busyMove); });
        struct BusyKey : QObject {
            int ms;
            explicit BusyKey(int m) : ms(m) {}
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::KeyPress) QTest::qSleep(ms);
                return false;
            }
        } busy(busyKey);
        if (busyKey > 0) l->installEventFilter(&busy);

        // The window system's clock, as its events carry it: 32 bits of milliseconds.
        const quint32 pressed = 0U - quint32(wrapAt);
        const auto stamp = [pressed](int at) { return quint64(quint32(pressed + quint32(at))); };
        postKey(l, QEvent::KeyPress, Qt::Key_Down, false, stamp(0));
        int repeats = 0;
        for (int at = firstRepeat; at < letGo; at += every, ++repeats) {
            QVERIFY(stamp(at) != 0); // a stamp of 0 is none
            postKey(l, QEvent::KeyRelease, Qt::Key_Down, true, stamp(at));
            postKey(l, QEvent::KeyPress, Qt::Key_Down, true, stamp(at));
        }
        postKey(l, QEvent::KeyRelease, Qt::Key_Down, false, stamp(letGo));
        QTRY_VERIFY_WITH_TIMEOUT(watch.row >= 0, 20000);
        QCoreApplication::sendPostedEvents(); // whatever the list put off till the queue was read
        const int heldRows = watch.row;
        const QList<double>& moves = watch.moves;
        QVERIFY2(!moves.isEmpty(), "the press moved nothing");
        QCOMPARE(moves.size(), qsizetype(heldRows)); // a move for every row, the press's first

        // The rows the repeats allow, or the moves while they come: each row moved on
        // a repeat for as long as it stood, its move as long as it really took.
        const auto stood = [&](qsizetype i) {
            return (i + 1 < moves.size() ? moves[i + 1] : watch.letGoRead) - moves[i];
        };
        double rowsStood = 0;
        for (qsizetype i = 1; i < moves.size(); ++i)
            rowsStood += std::max(stood(i), double(every));
        const double perRow =
            moves.size() > 1 ? rowsStood / double(moves.size() - 1) : double(std::max(unit, every));
        const double repeating = letGo - std::max(double(firstRepeat), stood(0));
        const int allowed = std::min(repeats, int(std::max(repeating, 0.0) / perRow));
        const int fewestRows = 1 + allowed * 3 / 4;
        // No processor moves the list faster than the unit replies.
        const int mostRows = 1 + std::min(repeats, letGo / unit);
        const int moved = l->selectedRow();
        const QString figures =
            QStringLiteral("moved %1 rows, %2 while held, on %3 repeats; the press's move %4 ms, then "
                           "%5 ms a row for %6 ms of repeats, %7 rows allowed")
                .arg(moved)
                .arg(heldRows)
                .arg(repeats)
                .arg(stood(0), 0, 'f', 1)
                .arg(perRow, 0, 'f', 1)
                .arg(repeating, 0, 'f', 0)
                .arg(allowed);
        QVERIFY2(heldRows >= fewestRows, qPrintable(figures));
        QVERIFY2(moved <= heldRows + 1 && moved <= mostRows, qPrintable(figures));
        const std::vector<int>& sent = m_session.unit->recalls();
        QCOMPARE(int(sent.size() - recalls), moved);
        if (list == "Lbx_PstPst") QCOMPARE(sent.back(), moved);
    }

    // ---- the keyboard's context menu ------------------------------------------------

    void shiftF10OpensWhatTheMenuKeyOpens_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("list");
        const QList<std::pair<const char*, QStringList>> lists{
            {"Ctn_Pst1", {"Lbx_PstPst"}},
            {"Ctn_Ss1", {"Lbx_SsSng", "Lbx_SsSet"}},
            {"Ctn_Glb1", {"Lbx_GlbMidi", "Lbx_GlbAud", "Lbx_GlbOth"}},
            {"Ctn_Slt1", {"Lbx_SltDev", "Lbx_SltXpdl", "Lbx_SltSys"}},
        };
        for (const auto& [window, names] : lists)
            for (const QString& list : names)
                QTest::newRow(qPrintable(list)) << QString::fromLatin1(window) << list;
    }
    // On every list with a record menu, Shift+F10 opens the menu the Menu key opens, for
    // the selected row, and a pick from it acts on that row.
    void shiftF10OpensWhatTheMenuKeyOpens() {
        QFETCH(QString, window);
        QFETCH(QString, list);
        m_session = open(window);
        Main* main = m_session.main;
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        ui::List* l = m_session.find<ui::List>(list);
        pagerig::Rig<QWidget>::clickRow(l, 2);
        QStringList picked;
        connect(l, &ui::List::contextItemChosen, l, [&picked](const QString& item, int row) {
            picked << QStringLiteral("%1@%2").arg(item).arg(row);
        });

        ui::DialogScript& script = *m_session.script;
        script.answerMenuDismiss();
        pressOnWindow(main, Qt::Key_Menu);
        QCOMPARE(script.shown().size(), 1);
        const QStringList offered = script.shown().first().items;
        QVERIFY(!offered.isEmpty());

        const QString item = offered.first();
        script.answerMenu(item);
        QTest::keyClick(main->windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
        QCOMPARE(script.shown().size(), 2);
        QCOMPARE(script.shown().last().items, offered);
        QCOMPARE(picked, QStringList{item + "@2"});
        QCOMPARE(script.unusedAnswers(), 0);
    }

    // ---- focus rings -----------------------------------------------------------------

    void focusRingsWhereTheLayoutsSayShown_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("ring");
        QTest::newRow("preset list") << "Ctn_Pst1"
                                     << "Lbx_PstPst" << true;
        QTest::newRow("preset MIDI list") << "Ctn_Pst1"
                                          << "Lbx_PstMidi" << false;
        QTest::newRow("preset title") << "Ctn_Pst1"
                                      << "Txf_PstPstTtl" << true;
        QTest::newRow("song list") << "Ctn_Ss1"
                                   << "Lbx_SsSng" << false;
        QTest::newRow("song title") << "Ctn_Ss1"
                                    << "Txf_SsSngTtl" << true;
        QTest::newRow("setlist title") << "Ctn_Ss1"
                                       << "Txf_SsSetTtl" << true;
        QTest::newRow("switch title") << "Ctn_Sw1"
                                      << "Txf_SwSw05" << true;
        QTest::newRow("page title") << "Ctn_Sw1"
                                    << "TxF_SwPgTtl" << true;
        QTest::newRow("switch MIDI list") << "Ctn_Sw1"
                                          << "Lbx_SwMidi" << false;
        QTest::newRow("global AUDIO list") << "Ctn_Glb1"
                                           << "Lbx_GlbAud" << false;
        // Every other control that takes the focus shows a ring with it.
        QTest::newRow("Keep check box") << "Ctn_Pst1"
                                        << "Cbx_PstKeep" << true;
        QTest::newRow("HOLD check box") << "Ctn_Pst1"
                                        << "Cbx_PstHldSw" << true;
        QTest::newRow("preset BPM pop-up") << "Ctn_Pst1"
                                           << "Dcb_PstBpm" << true;
        QTest::newRow("switch property pop-up") << "Ctn_Sw1"
                                                << "Dcb_SwProp1" << true;
        QTest::newRow("dump area pop-up") << "Ctn_Trn1"
                                          << "Dcb_Dump1" << true;
        QTest::newRow("copy part radio button") << "WindowCopy"
                                                << "Rb_Aud" << true;
        QTest::newRow("data viewer pop-up") << "WindowSecret"
                                            << "Dcb_SdArea" << true;
        QTest::newRow("data viewer button") << "WindowSecret"
                                            << "Btn_SdShow" << true;
    }
    // With the focus, a ring in the focus colour shows on the control's outer edge
    // where the layout gives one (round the box of a check box or radio button without
    // a caption, on the way in from the edge: focusRingCentredOnTheBox), and nothing of
    // that colour where it gives none.
    void focusRingsWhereTheLayoutsSayShown() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(bool, ring);
        m_session = open(window);
        auto* w = m_session.find<QWidget>(control);
        w->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w->window()));
        w->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(w->hasFocus());
        const QColor focus = w->palette().color(QPalette::Active, QPalette::Highlight);
        const QImage image = w->grab().toImage();
        const auto* button = qobject_cast<QAbstractButton*>(w);
        const bool box =
            (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) && button->text().isEmpty();
        // The middle of each edge, away from the scroll bar and the rounded corners, and
        // for a box the way in from there to the middle of the control.
        const int x = image.width() / 3;
        const int y = image.height() / 2;
        const QList<std::pair<QPoint, QPoint>> edges{
            {{x, 0}, {0, 1}}, {{x, image.height() - 1}, {0, -1}}, {{0, y}, {1, 0}}};
        for (const auto& [edge, inwards] : edges) {
            bool shown = false;
            const int steps = box ? std::min(image.width() / 2, image.height() / 2) : 1;
            for (int i = 0; i < steps; ++i)
                shown = shown || QColor(image.pixel(edge + i * inwards)) == focus;
            QCOMPARE(shown, ring);
        }
    }

    void focusRingCentredOnTheBox_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<int>("offset"); // where the control is drawn, in its pixels
        const QList<std::pair<const char*, const char*>> controls{{"Ctn_Pst1", "Cbx_PstKeep"},
                                                                  {"WindowCopy", "Rb_Aud"}};
        for (const auto& [window, control] : controls) {
            QTest::addRow("%s at 1x", control) << window << control << 1.0 << 0;
            QTest::addRow("%s at 1.5x", control) << window << control << 1.5 << 0;
            // On a half pixel of the screen, as a control at an odd place is at 1.5x.
            QTest::addRow("%s at 1.5x, half a pixel on", control) << window << control << 1.5 << 1;
        }
    }
    // A check box or radio button without a caption shows its ring round its box or
    // circle, centred on it and clear of it on every side (a pixel of the background
    // at least between them, no more on one side than on the other but for a pixel),
    // in the middle of the control.
    void focusRingCentredOnTheBox() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(qreal, scale);
        QFETCH(int, offset);
        m_session = open(window);
        auto* w = m_session.find<QAbstractButton>(control);
        QVERIFY(w->text().isEmpty());
        QVERIFY(focusByTab(w));

        const QColor back = w->palette().color(QPalette::Active, QPalette::Window);
        const QRgb focus = w->palette().color(QPalette::Active, QPalette::Highlight).rgb();
        const QImage image = renderScaled(w, scale, offset);

        // The ring: the focus colour. The box or circle: whatever else stands out from
        // the background.
        const auto ring = [&](int x, int y) { return image.pixel(x, y) == focus; };
        const auto drawn = [&](int x, int y) {
            const QRgb px = image.pixel(x, y);
            const int off = std::abs(qRed(px) - back.red()) + std::abs(qGreen(px) - back.green()) +
                            std::abs(qBlue(px) - back.blue());
            return px != focus && off > 48;
        };
        const QRect rings = ringPixels(image, focus);
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (drawn(x, y)) box |= QRect(x, y, 1, 1);
        QVERIFY(!rings.isEmpty());
        QVERIFY(!box.isEmpty());
        QVERIFY2(rings.adjusted(1, 1, -1, -1).contains(box), "the box reaches the ring or past it");

        // Nowhere does the ring touch the box.
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (drawn(x, y))
                    QVERIFY2(!ring(x - 1, y) && !ring(x + 1, y) && !ring(x, y - 1) && !ring(x, y + 1),
                             qPrintable(QStringLiteral("the ring touches the box at %1,%2").arg(x).arg(y)));

        // The clear pixels between box and ring, on the lines through the box's middle.
        const QPoint mid = box.center();
        const auto clear = [&](QPoint from, QPoint step) {
            int n = 0;
            for (QPoint at = from + step; !ring(at.x(), at.y()); at += step)
                ++n;
            return n;
        };
        const int left = clear({box.left(), mid.y()}, {-1, 0});
        const int right = clear({box.right(), mid.y()}, {1, 0});
        const int top = clear({mid.x(), box.top()}, {0, -1});
        const int bottom = clear({mid.x(), box.bottom()}, {0, 1});
        const QString gaps = QStringLiteral("clear pixels left %1, right %2, top %3, bottom %4")
                                 .arg(left)
                                 .arg(right)
                                 .arg(top)
                                 .arg(bottom);
        QVERIFY2(std::min({left, right, top, bottom}) >= 1, qPrintable(gaps));
        QVERIFY2(std::abs(left - right) <= 1 && std::abs(top - bottom) <= 1, qPrintable(gaps));

        // The ring, with its box, stands in the middle of the control.
        const QRectF area(QPointF(offset, offset) * scale, QSizeF(w->size()) * scale);
        const qreal leftOf = rings.left() - area.left();
        const qreal rightOf = area.right() - (rings.right() + 1);
        const qreal above = rings.top() - area.top();
        const qreal below = area.bottom() - (rings.bottom() + 1);
        QVERIFY2(std::abs(leftOf - rightOf) <= 1 && std::abs(above - below) <= 1,
                 qPrintable(QStringLiteral("room round the ring: left %1, right %2, top %3, bottom %4")
                                .arg(leftOf)
                                .arg(rightOf)
                                .arg(above)
                                .arg(below)));
    }

    void clickInsideTheRingOnly_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<int>("offset"); // where the control is drawn, in its pixels
        QTest::addColumn<QPoint>("outwards");
        const QList<std::pair<const char*, const char*>> controls{{"Ctn_Pst1", "Cbx_PstKeep"},
                                                                  {"WindowCopy", "Rb_Aud"}};
        const QList<std::tuple<const char*, qreal, int>> scales{
            {"1x", 1.0, 0},     {"1.5x", 1.5, 0},   {"1.5x, half a pixel on", 1.5, 1},
            {"1.25x", 1.25, 0}, {"1.75x", 1.75, 0}, {"1.75x, a pixel on", 1.75, 1}};
        const QList<std::pair<const char*, QPoint>> sides{
            {"left", {-1, 0}}, {"right", {1, 0}}, {"top", {0, -1}}, {"bottom", {0, 1}}};
        for (const auto& [window, control] : controls)
            for (const auto& [at, scale, offset] : scales)
                for (const auto& [side, outwards] : sides)
                    QTest::addRow("%s at %s, %s side", control, at, side)
                        << window << control << scale << offset << outwards;
    }
    // On one side of a caption-less box's ring, at the middle of that side, a click on
    // every screen pixel across the ring and on the clear pixel inside it is a click
    // on the box; a click on the pixel just outside the ring is not. The click lands
    // where the window system reports it, at the pixel's corner: at 1.5x a logical
    // pixel covers a pixel and a half of the screen, so it need not be a whole one.
    void clickInsideTheRingOnly() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(qreal, scale);
        QFETCH(int, offset);
        QFETCH(QPoint, outwards);
        m_session = open(window);
        auto* w = m_session.find<QAbstractButton>(control);
        QVERIFY(w->text().isEmpty());
        QVERIFY(focusByTab(w));
        const QRgb focus = w->palette().color(QPalette::Active, QPalette::Highlight).rgb();
        const QImage image = renderScaled(w, scale, offset);
        const QRect rings = ringPixels(image, focus);
        QVERIFY(!rings.isEmpty());

        // From the pixel just outside the ring, inwards across it, to the first pixel
        // past it.
        const auto edge = [](int outward, int low, int high, int middle) {
            if (outward == 0) return middle;
            return outward < 0 ? low : high;
        };
        const QPoint middle = rings.center();
        QPoint at(edge(outwards.x(), rings.left(), rings.right(), middle.x()),
                  edge(outwards.y(), rings.top(), rings.bottom(), middle.y()));
        at += outwards;
        QList<std::pair<QPoint, bool>> clicks{{at, false}};
        for (at -= outwards; image.pixel(at) == focus; at -= outwards)
            clicks.append({at, true});
        QVERIFY(clicks.size() > 1);
        clicks.append({at, true});

        QSignalSpy clicked(w, &QAbstractButton::clicked);
        for (const auto& [pixel, onBox] : clicks) {
            clicked.clear();
            const QPointF logical = QPointF(pixel) / scale - QPointF(offset, offset);
            clickAt(w, logical);
            const QString where = QStringLiteral("screen pixel %1,%2 (%3), at %4,%5")
                                      .arg(pixel.x())
                                      .arg(pixel.y())
                                      .arg(onBox ? QStringLiteral("on the ring or inside it")
                                                 : QStringLiteral("outside the ring"))
                                      .arg(logical.x())
                                      .arg(logical.y());
            QVERIFY2(clicked.size() == (onBox ? 1 : 0), qPrintable(where));
        }
    }

    // ---- a full title while it is edited --------------------------------------------

    void fullTitleShowsWhole_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::newRow("preset title") << "Ctn_Pst1"
                                      << "Txf_PstPstTtl";
        QTest::newRow("song title") << "Ctn_Ss1"
                                    << "Txf_SsSngTtl";
        QTest::newRow("setlist title") << "Ctn_Ss1"
                                       << "Txf_SsSetTtl";
        QTest::newRow("page title") << "Ctn_Sw1"
                                    << "TxF_SwPgTtl";
        for (int s = 1; s <= 9; ++s) {
            const QString name = QStringLiteral("Txf_SwSw0%1").arg(s);
            QTest::newRow(qPrintable(name)) << "Ctn_Sw1" << name;
        }
        QTest::newRow("device title") << "Ctn_Slt1"
                                      << "Txf_SltDevTtl";
        QTest::newRow("pedal title") << "Ctn_Slt1"
                                     << "Txf_SltXpdlTtl";
        QTest::newRow("SysEx title") << "Ctn_Slt1"
                                     << "Txf_SltSysTtl";
    }
    // Sixteen of the widest letters with the cursor after them: the text does not
    // scroll away from where it stands with the cursor at its start, and its ink
    // lies inside the field's text area.
    void fullTitleShowsWhole() {
        QFETCH(QString, window);
        QFETCH(QString, field);
        m_session = open(window);
        auto* f = m_session.find<ui::TextField>(field);
        QCOMPARE(f->maxLength(), 16);
        f->setText(QString(16, QLatin1Char('W')));
        f->setCursorPosition(0);
        const QImage atStart = f->grab().toImage();
        f->setCursorPosition(16);
        const QImage atEnd = f->grab().toImage();
        QVERIFY2(atStart == atEnd, "the text scrolled when the cursor reached its end");

        const QColor text = f->palette().color(QPalette::Active, QPalette::Text);
        const QColor back = f->palette().color(QPalette::Active, QPalette::Base);
        const QRect area = f->textArea();
        const auto [first, last] = inkColumns(atEnd, area, text, back);
        QVERIFY(first >= 0);
        QVERIFY2(first >= area.left(),
                 qPrintable(QStringLiteral("ink from %1, area from %2").arg(first).arg(area.left())));
        QVERIFY2(last <= area.right(),
                 qPrintable(QStringLiteral("ink to %1, area to %2").arg(last).arg(area.right())));
    }

  private:
    Session m_session;
};

QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
