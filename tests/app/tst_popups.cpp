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
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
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

    // Picks every row of each chooser in turn, the later ones inside each row of the
    // earlier ones, as a user would, and measures after each pick.
    void everyChoice(QStringList choosers) {
        if (choosers.isEmpty()) {
            measure();
            return;
        }
        QWidget* chooser = m_window->findChild<QWidget*>(choosers.takeFirst());
        QVERIFY2(chooser, "a chooser of the table is not in the window");
        if (auto* list = qobject_cast<ui::List*>(chooser)) {
            for (int row = 0; row < list->rowCount(); ++row) {
                listdriver::clickRow(list, row);
                everyChoice(choosers);
            }
        } else if (auto* menu = qobject_cast<ui::PopupMenu*>(chooser)) {
            for (int row = 0; row < menu->rowCount(); ++row) {
                menu->setSelectedRow(row);
                everyChoice(choosers);
            }
        }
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
        using C = QList<QStringList>;
        QTest::newRow("transfer page and administrator panel")
            << Window::Pages << "Btn_MainTrn" << C{{"Dcb_Dump1"}};
        QTest::newRow("preset page") << Window::Pages << "Btn_MainPst" << C{{"Dcb_PstMidi1", "Dcb_PstMidi2"}};
        QTest::newRow("song page") << Window::Pages << "Btn_MainSs" << C{{"Dcb_SngBpm"}};
        QTest::newRow("switch page") << Window::Pages << "Btn_MainSw"
                                     << C{{"Dcb_SwProp1", "Dcb_SwProp2", "Dcb_SwProp3"},
                                          {"Dcb_SwProp2", "Dcb_SwMidi1", "Dcb_SwMidi2"}};
        QTest::newRow("global page") << Window::Pages << "Btn_MainGlb"
                                     << C{{"Lbx_GlbMidi"}, {"Lbx_GlbAud"}, {"Lbx_GlbOth"}};
        QTest::newRow("slots page") << Window::Pages << "Btn_MainSlt" << C{{"Dcb_SltDev3"}};
        QTest::newRow("data viewer") << Window::Viewer << "" << C{{"Dcb_SdArea"}};
    }
    void everyEntryShowsWhole() {
        QFETCH(Window, window);
        QFETCH(QString, page);
        QFETCH(QList<QStringList>, choices);
        ui::DialogScript script; // a choice that warns is answered, never blocks
        Main& m = apptest::openOn();
        giveFullTitles(m);
        const QWidget* host = &m;
        if (window == Window::Viewer) {
            m.openDataViewer();
            host = WindowSecret::current();
            QVERIFY(host);
        } else {
            auto* button = m.findChild<ui::BevelButton*>(page);
            QVERIFY(button);
            button->click();
            if (page == QLatin1String("Btn_MainTrn")) {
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
            // Only the page's own menus: the others are surveyed on their own rows.
            for (QWidget* w = m.findChild<QWidget*>(choices.first().first()); w; w = w->parentWidget()) {
                if (w->objectName().startsWith(QLatin1String("Ctn_"))) {
                    host = w;
                    break;
                }
            }
        }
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
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::applyLook(app);
    TestPopups t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_popups.moc"
