// The keyboard over every window: which controls the Tab key reaches, that Tab and
// Shift+Tab never move a list's selection (and so never start a device exchange),
// and that a full-length title stays whole while it is edited.
#include "app/Main.h"
#include "app/WindowCopy.h"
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

#include <QImage>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// One window of the editor, open on a fresh main window with the simulated unit
// connected: a page of the main window, the copy dialog or the data viewer.
struct Session {
    Main* main = nullptr;
    QWidget* window = nullptr; // the page, or the dialog's or viewer's window
    std::shared_ptr<sim::SimDevice> unit;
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
    return {rig->main, rig->page, rig->unit, [rig] { rig->close(); }};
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
        m_session = open(window);
        if (list == "Lbx_SwAud") {
            // The audio actions are open only on an IA switch.
            Module1::DataSw[0][Module1::SwRec::Normal + Module1::SwHalf::Type] = Module1::SwIa;
            m_session.main->DisplayLoad();
        }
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

    // Only the arrow keys step the selection: a typed letter, Page Up/Down and
    // Home/End leave it, and the arrows still move it.
    void onlyTheArrowsMoveTheSelection() {
        m_session = open("Ctn_Pst1");
        ui::List* l = m_session.find<ui::List>("Lbx_PstPst");
        pagerig::Rig<QWidget>::clickRow(l, 5);
        m_session.unit->clearReceived();
        const std::size_t recalls = m_session.unit->recalls().size();
        const QList<std::pair<Qt::Key, Qt::KeyboardModifiers>> still{
            {Qt::Key_P, Qt::NoModifier},         {Qt::Key_PageDown, Qt::NoModifier},
            {Qt::Key_PageUp, Qt::NoModifier},    {Qt::Key_Home, Qt::NoModifier},
            {Qt::Key_End, Qt::NoModifier},       {Qt::Key_End, Qt::ControlModifier},
            {Qt::Key_Home, Qt::ControlModifier},
        };
        for (const auto& [key, modifiers] : still) {
            QTest::keyClick(l, key, modifiers);
            QCOMPARE(l->selectedRow(), 5);
        }
        QCOMPARE(m_session.unit->recalls().size(), recalls);
        QTest::keyClick(l, Qt::Key_Down);
        QCOMPARE(l->selectedRow(), 6);
        QTest::keyClick(l, Qt::Key_Up);
        QTest::keyClick(l, Qt::Key_Up);
        QCOMPARE(l->selectedRow(), 4);
        QCOMPARE(m_session.unit->recalls().size(), recalls + 3);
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
    }
    // With the focus, a ring in the focus colour shows on the control's outer edge
    // where the layout gives one, and nothing of that colour where it gives none.
    void focusRingsWhereTheLayoutsSayShown() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(bool, ring);
        m_session = open(window);
        auto* w = m_session.find<QWidget>(control);
        m_session.main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_session.main));
        w->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(w->hasFocus());
        const QColor focus = w->palette().color(QPalette::Active, QPalette::Highlight);
        const QImage image = w->grab().toImage();
        // The middle of each edge, away from the scroll bar and the rounded corners.
        const QList<QPoint> edges{
            {image.width() / 3, 0}, {image.width() / 3, image.height() - 1}, {0, image.height() / 2}};
        for (const QPoint& at : edges)
            QCOMPARE(QColor(image.pixel(at)) == focus, ring);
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
