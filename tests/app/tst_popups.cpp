// Pop-up menus as a user meets them. Closed, a menu shows every entry it can hold
// whole, glyph tails included, in the text area the style gives it; open, its list
// shows every row readable, not only the row under the pointer.
#include "Fixture.h"

#include "pages/transfer/AdminCodes.h"
#include "pages/transfer/Ctn_Trn.h"

#include "model/Module1.h"
#include "support/ListDriver.h"
#include "ui/Dialogs.h"
#include "ui/Look.h"
#include "ui/PopupMenu.h"
#include "viewer/WindowSecret.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace {

const QString ServiceCode = QStringLiteral("2468");

// Where a closed menu draws its entry: the style's edit field, less the pixel the
// label keeps clear on either side, one line of the font centred in its height.
QRectF textArea(const QComboBox* menu) {
    QStyleOptionComboBox opt; // as the menu fills it for its own painting
    opt.initFrom(menu);
    opt.editable = menu->isEditable();
    opt.frame = menu->hasFrame();
    opt.subControls = QStyle::SC_All;
    const QRect field =
        menu->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, menu);
    return QRectF(field.adjusted(1, 0, -1, 0));
}

// Why `text` does not show whole in `menu`, or "" when it does.
QString whyCut(const QComboBox* menu, const QString& text) {
    const QRectF area = textArea(menu);
    const QFontMetricsF fm(menu->font());
    const qreal baseline = area.top() + (area.height() - (fm.ascent() + fm.descent())) / 2 + fm.ascent();
    const QRectF ink = fm.tightBoundingRect(text).translated(area.left(), baseline);
    const qreal width = std::max(fm.horizontalAdvance(text), ink.right() - area.left());
    QStringList why;
    if (width > area.width())
        why << QStringLiteral("needs %1 px across, has %2").arg(width).arg(area.width());
    if (ink.top() < area.top()) why << QStringLiteral("ink %1 px above the area").arg(area.top() - ink.top());
    if (ink.bottom() > area.bottom())
        why << QStringLiteral("ink %1 px below the area").arg(ink.bottom() - area.bottom());
    return why.join(QStringLiteral(", "));
}

// Picks every row of each chooser in turn, the later ones inside each row of the
// earlier ones, as a user would, and calls `look` before the first pick and after each.
void everyChoice(const QWidget* window, QStringList choosers, const std::function<void()>& look) {
    look();
    if (choosers.isEmpty()) return;
    QWidget* chooser = window->findChild<QWidget*>(choosers.takeFirst());
    QVERIFY2(chooser, "a chooser of the table is not in the window");
    if (auto* list = qobject_cast<ui::List*>(chooser)) {
        for (int row = 0; row < list->rowCount(); ++row) {
            listdriver::clickRow(list, row);
            everyChoice(window, choosers, look);
        }
    } else if (auto* menu = qobject_cast<ui::PopupMenu*>(chooser)) {
        for (int row = 0; row < menu->rowCount(); ++row) {
            menu->setSelectedRow(row);
            everyChoice(window, choosers, look);
        }
    }
}

// Measures every entry the menus of one window hold, as the window goes through its
// choices; each menu and text is measured once.
class Survey {
  public:
    explicit Survey(const QWidget* window) : m_window(window) {}

    void measure() {
        for (const ui::PopupMenu* menu : m_window->findChildren<ui::PopupMenu*>()) {
            auto& seen = m_seen[menu->objectName()];
            for (int row = 0; row < menu->rowCount(); ++row) {
                const QString text = menu->rowText(row);
                if (seen.contains(text)) continue;
                seen.insert(text);
                const QString why = whyCut(menu, text);
                if (!why.isEmpty())
                    m_cut << QStringLiteral("%1: \"%2\" %3").arg(menu->objectName(), text, why);
            }
        }
    }

    // Measures after every pick of the choosers (everyChoice above).
    void everyChoice(const QStringList& choosers) {
        ::everyChoice(m_window, choosers, [this] { measure(); });
    }

    QStringList cut() const { return m_cut; }
    // The menus of the window that never held an entry while it was surveyed.
    QStringList neverFilled() const {
        QStringList empty;
        for (const ui::PopupMenu* menu : m_window->findChildren<ui::PopupMenu*>())
            if (m_seen.value(menu->objectName()).isEmpty()) empty << menu->objectName();
        return empty;
    }

  private:
    const QWidget* m_window;
    QHash<QString, QSet<QString>> m_seen;
    QStringList m_cut;
};

// Every title a menu can show at its full length, in wide letters and letters with tails.
void giveFullTitles(Main& m) {
    using namespace Module1;
    auto widen = [](std::span<std::uint8_t> title) {
        for (std::size_t i = 0; i < title.size(); ++i)
            title[i] = std::uint8_t(i % 2 ? 'g' : 'W');
    };
    for (int n = 0; n < DevRec::Count; ++n)
        widen(slotEntry(DataDev, n).subspan(DevRec::Title, TitleBytes));
    for (int n = 0; n < XpdlRec::Count; ++n)
        widen(slotEntry(DataXpdl, n).subspan(XpdlRec::Title, TitleBytes));
    for (auto& setlist : DataSet)
        widen(std::span(setlist).subspan(SetRec::Title, TitleBytes));
    m.DisplayLoad();
}

enum class Window { Pages, Viewer };

// The luminance contrast of two colours, 1 (none) to 21 (black on white).
double contrast(QColor a, QColor b) {
    auto lum = [](QColor c) {
        auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
    };
    const double la = lum(a);
    const double lb = lum(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most pixels of `r` have: a row's background.
QRgb mostCommon(const QImage& image, const QRect& r) {
    std::map<QRgb, int> counts;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[image.pixel(x, y)];
    return std::max_element(counts.begin(), counts.end(),
                            [](auto& a, auto& b) { return a.second < b.second; })
        ->first;
}

// Opens `window` (the main window on the page of the button `page`, or the data
// viewer) as a user reaches its menus: the transfer page's administrator panel open
// and logged in, a switch and a song chosen. Returns the window.
QWidget* openWindow(Main& m, Window window, const QString& page) {
    if (window == Window::Viewer) {
        m.openDataViewer();
        return WindowSecret::current();
    }
    auto* button = m.findChild<ui::BevelButton*>(page);
    if (!button) return nullptr;
    button->click();
    if (page == QLatin1String("Btn_MainTrn")) {
        m.Cvs_sec_DoubleClick(0, 0); // the administrator panel
        auto& c = m.Ctn_Trn1()->controls();
        c.Tf_TransPassword->setText(ServiceCode);
        c.Btn_TransLogin->click();
    } else if (page == QLatin1String("Btn_MainSw")) {
        // The switch's menus are filled once a switch is chosen.
        QTest::mouseClick(m.findChild<QWidget*>(QStringLiteral("Ovl_SwSw01")), Qt::LeftButton);
    } else if (page == QLatin1String("Btn_MainSs")) {
        // The tempo menu holds its tempos once a song is chosen.
        listdriver::clickRow(m.findChild<ui::List*>(QStringLiteral("Lbx_SsSng")), 0);
    }
    return &m;
}

// The screens the open lists are tried on: the heights users have, at 1x and at 1.5x.
// A 1.5x screen is given in the pixels the program works in (1920x1200 at 1.5x is
// 1280x800 of them). main() hands them to the offscreen platform side by side.
struct ScreenSize {
    const char* name;
    int width;
    int height;
    double scale;
};
constexpr ScreenSize Screens[] = {
    {"1280x720", 1280, 720, 1.0},          {"1366x768", 1366, 768, 1.0},
    {"1280x800", 1280, 800, 1.0},          {"1280x1024", 1280, 1024, 1.0},
    {"1920x1080", 1920, 1080, 1.0},        {"1920x1200", 1920, 1200, 1.0},
    {"1280x720 at 1.5x", 853, 480, 1.5},   {"1366x768 at 1.5x", 911, 512, 1.5},
    {"1280x800 at 1.5x", 853, 533, 1.5},   {"1280x1024 at 1.5x", 853, 683, 1.5},
    {"1920x1080 at 1.5x", 1280, 720, 1.5}, {"1920x1200 at 1.5x", 1280, 800, 1.5},
};

// The offscreen platform's settings for those screens, the first one primary.
QByteArray screensConfig() {
    QJsonArray list;
    int x = 0;
    for (const ScreenSize& s : Screens) {
        list.append(QJsonObject{{"name", s.name},
                                {"x", x},
                                {"y", 0},
                                {"width", s.width},
                                {"height", s.height},
                                {"logicalDpi", 96},
                                {"logicalBaseDpi", 96},
                                {"dpr", s.scale}});
        x += s.width + 2000; // apart: no window spills onto the next screen
    }
    // Without the platform's made-up window frames: a pop-up list has none.
    return QJsonDocument(QJsonObject{{"screens", list}, {"windowFrameMargins", false}}).toJson();
}

// Why the chosen row of `menu`'s open list does not show whole, or "" when it does:
// its band must lie inside the list's viewport, clear of the scroll arrows and on the
// screen. Rows are drawn wider than the list, so only their height is measured.
QString whyChosenRowHidden(ui::PopupMenu* menu) {
    menu->showPopup();
    QCoreApplication::processEvents(); // the list as drawn: its layout done
    QAbstractItemView* list = menu->view();
    if (!list->isVisible()) return QStringLiteral("the list did not open");
    QWidget* frame = list->window();
    const QRect row = list->visualRect(list->model()->index(menu->selectedRow(), menu->modelColumn()));
    const QRect port = list->viewport()->rect();
    const QRect onFrame(list->viewport()->mapTo(frame, row.topLeft()), row.size());
    QStringList why;
    if (row.top() < port.top() || row.bottom() > port.bottom())
        why << QStringLiteral("rows %1..%2 of a list showing 0..%3")
                   .arg(row.top())
                   .arg(row.bottom())
                   .arg(port.bottom());
    for (const QWidget* arrow : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (arrow == list || !arrow->isVisible()) continue;
        if (arrow->geometry().top() <= onFrame.bottom() && arrow->geometry().bottom() >= onFrame.top())
            why << QStringLiteral("under the %1-px arrow at %2").arg(arrow->height()).arg(arrow->y());
    }
    const QRect screen = menu->screen()->availableGeometry();
    const int top = list->viewport()->mapToGlobal(row.topLeft()).y();
    if (top < screen.top() || top + row.height() > screen.bottom() + 1)
        why << QStringLiteral("off the screen");
    const QString rowMetrics = QStringLiteral(" (row %1 px, list %2 px in a %3-px frame)")
                                   .arg(row.height())
                                   .arg(port.height())
                                   .arg(frame->height());
    menu->hidePopup();
    return why.isEmpty() ? QString() : why.join(QStringLiteral(", ")) + rowMetrics;
}

// Each row is one window, or one page of the main window, with the choices that
// change what its menus hold: every row of each chooser is picked, the later
// choosers inside each row of the earlier ones.
struct WindowRow {
    const char* name;
    Window window;
    const char* page;
    QList<QStringList> choices;
};
QList<WindowRow> windowRows() {
    using C = QList<QStringList>;
    return {
        {"transfer page and administrator panel", Window::Pages, "Btn_MainTrn", C{{"Dcb_Dump1"}}},
        {"preset page", Window::Pages, "Btn_MainPst", C{{"Dcb_PstMidi1", "Dcb_PstMidi2"}}},
        {"song page", Window::Pages, "Btn_MainSs", C{{"Dcb_SngBpm"}}},
        {"switch page", Window::Pages, "Btn_MainSw",
         C{{"Dcb_SwProp1", "Dcb_SwProp2", "Dcb_SwProp3"}, {"Dcb_SwProp2", "Dcb_SwMidi1", "Dcb_SwMidi2"}}},
        {"global page", Window::Pages, "Btn_MainGlb", C{{"Lbx_GlbMidi"}, {"Lbx_GlbAud"}, {"Lbx_GlbOth"}}},
        {"slots page", Window::Pages, "Btn_MainSlt", C{{"Dcb_SltDev3"}}},
        {"data viewer", Window::Viewer, "", C{{"Dcb_SdArea"}}},
    };
}

// The page container `control` lies on, or the window when it lies on none.
QWidget* pageOf(QWidget* window, const QString& control) {
    for (QWidget* w = window->findChild<QWidget*>(control); w; w = w->parentWidget())
        if (w->objectName().startsWith(QLatin1String("Ctn_"))) return w;
    return window;
}

// Opens the list of every menu a window shows, each once, as soon as the window's
// choices have filled and shown it: on its first row, its middle row, its last row
// and the row it has. The rows are chosen for the look only, unheard by the page, which keeps its
// state. Notes each list whose chosen row does not show whole.
class OpenLists {
  public:
    explicit OpenLists(QWidget* window) : m_window(window) {}

    void openNew() {
        for (ui::PopupMenu* menu : m_window->findChildren<ui::PopupMenu*>()) {
            if (m_opened.contains(menu->objectName()) || !menu->isVisible() || menu->rowCount() == 0)
                continue;
            m_opened.insert(menu->objectName());
            const QSignalBlocker quiet(menu);
            const int had = menu->selectedRow();
            for (int row : {0, menu->rowCount() / 2, menu->rowCount() - 1, had}) {
                if (row < 0) continue;
                menu->setSelectedRow(row);
                const QString why = whyChosenRowHidden(menu);
                if (!why.isEmpty())
                    m_hidden << QStringLiteral("%1, row %2 of %3 (\"%4\"): %5")
                                    .arg(menu->objectName())
                                    .arg(row)
                                    .arg(menu->rowCount())
                                    .arg(menu->rowText(row), why);
            }
            menu->setSelectedRow(had);
        }
    }

    // Opens what each pick of the choosers fills or shows (everyChoice above).
    void everyChoice(const QStringList& choosers) {
        ::everyChoice(m_window, choosers, [this] { openNew(); });
    }

    QStringList hidden() const { return m_hidden; }
    // The menus of the window whose list was never opened: never shown, or empty.
    QStringList neverOpened() const {
        QStringList never;
        for (const ui::PopupMenu* menu : m_window->findChildren<ui::PopupMenu*>())
            if (!m_opened.contains(menu->objectName())) never << menu->objectName();
        return never;
    }

  private:
    QWidget* m_window;
    QSet<QString> m_opened;
    QStringList m_hidden;
};

} // namespace

Q_DECLARE_METATYPE(Window)

class TestPopups : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;

  private slots:
    void initTestCase() {
        QVERIFY(m_settings.isValid());
        transfer::setAdminSettingsFile(m_settings.filePath(QStringLiteral("admin.ini")));
        transfer::storeAdminCode(transfer::AdminCode::Service, ServiceCode);
    }

    void cleanup() {
        WindowSecret::destroyIfOpen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Main::destroyInstance();
    }

    // Each row is one window, or one page of the main window, with the choices that
    // change what its menus hold: every row of each chooser is picked, the later
    // choosers inside each row of the earlier ones. Titles are at their full length.
    void everyEntryShowsWhole_data() {
        QTest::addColumn<Window>("window");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QList<QStringList>>("choices");
        for (const WindowRow& w : windowRows())
            QTest::newRow(w.name) << w.window << QString(w.page) << w.choices;
    }
    void everyEntryShowsWhole() {
        QFETCH(Window, window);
        QFETCH(QString, page);
        QFETCH(QList<QStringList>, choices);
        ui::DialogScript script; // a choice that warns is answered, never blocks
        Main& m = apptest::openOn();
        giveFullTitles(m);
        const QWidget* host = openWindow(m, window, page);
        QVERIFY(host);
        // Only the page's own menus: the others are surveyed on their own rows.
        if (window == Window::Pages) host = pageOf(&m, choices.first().first());
        Survey survey(host);
        survey.measure();
        for (const QStringList& chain : choices) {
            survey.everyChoice(chain);
            if (QTest::currentTestFailed()) return;
        }
        QVERIFY2(survey.cut().isEmpty(), qPrintable(survey.cut().join(QStringLiteral("\n"))));
        QVERIFY2(survey.neverFilled().isEmpty(), qPrintable(QStringLiteral("never filled: ") +
                                                            survey.neverFilled().join(QStringLiteral(", "))));
    }

    // An open list, grabbed as drawn: a row neither selected nor under the pointer
    // shows its text in clear contrast to its background, and the selected row
    // stands out from the others.
    void openListReads_data() {
        QTest::addColumn<Window>("window");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("menuName");
        QTest::newRow("preset tempo") << Window::Pages << "Btn_MainPst"
                                      << "Dcb_PstBpm";
        QTest::newRow("song tempo, on a frame") << Window::Pages << "Btn_MainSs"
                                                << "Dcb_SngBpm";
        QTest::newRow("global others, on a frame") << Window::Pages << "Btn_MainGlb"
                                                   << "Dcb_GlbOth";
        QTest::newRow("slots channel") << Window::Pages << "Btn_MainSlt"
                                       << "Dcb_SltDev2";
        QTest::newRow("data viewer area") << Window::Viewer << ""
                                          << "Dcb_SdArea";
    }
    void openListReads() {
        QFETCH(Window, window);
        QFETCH(QString, page);
        QFETCH(QString, menuName);
        Main& m = apptest::openOn();
        QWidget* host = &m;
        if (window == Window::Viewer) {
            m.openDataViewer();
            host = WindowSecret::current();
            QVERIFY(host);
        } else {
            m.findChild<ui::BevelButton*>(page)->click();
        }
        auto* menu = host->findChild<ui::PopupMenu*>(menuName);
        QVERIFY(menu);
        QVERIFY(menu->rowCount() >= 3);
        menu->setSelectedRow(1);
        QTest::mouseMove(host, QPoint(1, 1)); // the pointer stays off the list
        menu->showPopup();
        QAbstractItemView* view = menu->view();
        QTRY_VERIFY(view->isVisible());
        const QImage shot = view->window()->grab().toImage();
        menu->hidePopup();

        auto rowRect = [&](int row) {
            const QRect r = view->visualRect(view->model()->index(row, 0)) & view->viewport()->rect();
            return QRect(view->viewport()->mapTo(view->window(), r.topLeft()), r.size()) & shot.rect();
        };
        const QRect plain = rowRect(2);
        const QRect chosen = rowRect(1);
        QVERIFY(!plain.isEmpty() && !chosen.isEmpty());
        const QColor background = QColor::fromRgb(mostCommon(shot, plain));
        int clear = 0;
        for (int y = plain.top(); y <= plain.bottom(); ++y)
            for (int x = plain.left(); x <= plain.right(); ++x)
                if (contrast(QColor::fromRgb(shot.pixel(x, y)), background) >= 4.5) ++clear;
        // A handful of pixels could be a border; a row's text is dozens.
        QVERIFY2(clear >= 20,
                 qPrintable(QStringLiteral("an unselected row of %1 has %2 pixels in clear contrast to %3")
                                .arg(menuName)
                                .arg(clear)
                                .arg(background.name())));
        const QColor selected = QColor::fromRgb(mostCommon(shot, chosen));
        QVERIFY2(
            contrast(selected, background) >= 1.5,
            qPrintable(
                QStringLiteral("the selected row %1 beside %2").arg(selected.name(), background.name())));
    }

    // Every menu a window shows, as its choices fill and show them, opened on its
    // first, middle and last row and the row it has, on every screen: the chosen row
    // shows whole in the open list, clear of the list's scroll arrows. A list taller
    // than the screen is cut short and scrolled; its chosen row must not end up under
    // an arrow.
    void chosenRowShowsWhole_data() {
        QTest::addColumn<Window>("window");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QList<QStringList>>("choices");
        QTest::addColumn<QString>("screenName");
        for (const ScreenSize& s : Screens)
            for (const WindowRow& w : windowRows())
                QTest::addRow("%s, %s", w.name, s.name)
                    << w.window << QString(w.page) << w.choices << QString(s.name);
    }
    void chosenRowShowsWhole() {
        QFETCH(Window, window);
        QFETCH(QString, page);
        QFETCH(QList<QStringList>, choices);
        QFETCH(QString, screenName);
        QScreen* screen = nullptr;
        for (QScreen* s : QGuiApplication::screens())
            if (s->name() == screenName) screen = s;
        if (!screen) QSKIP("the screens are those of the offscreen platform");
        ui::DialogScript script; // a choice that warns is answered, never blocks
        Main& m = apptest::openOn();
        QWidget* shown = openWindow(m, window, page);
        QVERIFY(shown);
        for (QWidget* w : {static_cast<QWidget*>(&m), shown}) {
            w->setScreen(screen);
            w->move(screen->geometry().topLeft());
        }
        QTRY_COMPARE(shown->screen(), screen);
        QWidget* host = window == Window::Pages ? pageOf(&m, choices.first().first()) : shown;

        OpenLists lists(host);
        lists.openNew();
        for (const QStringList& chain : choices) {
            lists.everyChoice(chain);
            if (QTest::currentTestFailed()) return;
        }
        QVERIFY2(lists.hidden().isEmpty(), qPrintable(lists.hidden().join(QStringLiteral("\n"))));
        QVERIFY2(lists.neverOpened().isEmpty(), qPrintable(QStringLiteral("never opened: ") +
                                                           lists.neverOpened().join(QStringLiteral(", "))));
    }
};

int main(int argc, char** argv) {
    // Under the offscreen platform the lists are tried on the screens above.
    QTemporaryDir screensDir;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && screensDir.isValid()) {
        QFile config(screensDir.filePath(QStringLiteral("screens.json")));
        if (config.open(QIODevice::WriteOnly) && config.write(screensConfig()) > 0) {
            config.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
        }
    }
    QApplication app(argc, argv);
    ui::applyLook(app);
    TestPopups t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_popups.moc"
