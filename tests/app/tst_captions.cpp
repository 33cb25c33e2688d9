// Every caption the editor draws shows its whole text: each label, button, check box
// and radio button of every page, the opening screen, the copy dialog and the data
// viewer, measured in the font it is drawn with against the room its control gives
// the text. The room of a push button, check box or radio button is what the style
// leaves after its frame, indicator and spacing; a bevel button loses its bevel.
#include "Fixture.h"

#include "pages/PageHost.h"
#include "pages/preset/Ctn_Pst.h"

#include "app/WindowCopy.h"
#include "model/Module1.h"
#include "support/ListDriver.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/PopupMenu.h"
#include "viewer/WindowSecret.h"

#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

namespace {

// The lines a control shows of its text (a trailing line break shows nothing).
QStringList shownLines(QString text) {
    text.remove(QLatin1Char('\r'));
    QStringList lines = text.split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

int widestLine(const QWidget* w, const QString& text) {
    const QFontMetrics fm(w->font());
    int widest = 0;
    for (const QString& line : shownLines(text))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

// The width a control gives its caption, or -1 for a control that shows no caption.
int captionRoom(const QWidget* w, QString* text) {
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        *text = l->text();
        return l->contentsRect().width() - 2 * std::max(0, l->indent());
    }
    if (auto* b = qobject_cast<const ui::BevelButton*>(w)) {
        *text = b->text();
        return b->width() - 2; // the one-pixel bevel on either side
    }
    auto* b = qobject_cast<const QAbstractButton*>(w);
    if (!b) return -1;
    *text = b->text();
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(b)) {
        contents = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<const QRadioButton*>(b)) {
        contents = QStyle::SE_RadioButtonContents;
    } else if (auto* p = qobject_cast<const QPushButton*>(b); p && p->autoDefault()) {
        opt.features |= QStyleOptionButton::AutoDefaultButton;
    }
    return b->style()->subElementRect(contents, &opt, b).width();
}

// Every caption of `form` that its control cuts, as "name: text (needs N, has M)".
QStringList cutCaptions(const QWidget* form) {
    QStringList cut;
    auto check = [&](const QString& name, const QString& text, int needs, int has) {
        if (needs > has)
            cut << QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(name, text).arg(needs).arg(has);
    };
    for (const QWidget* w : form->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty()) continue;
        QString text;
        const int room = captionRoom(w, &text);
        if (room >= 0 && !text.isEmpty()) check(w->objectName(), text, widestLine(w, text), room);
    }
    // A list header that shows is a caption too.
    for (const QHeaderView* h : form->findChildren<QHeaderView*>()) {
        if (h->isHidden() || !h->model()) continue;
        for (int s = 0; s < h->count(); ++s) {
            const QString text = h->model()->headerData(s, h->orientation()).toString();
            const QFontMetrics fm(h->font());
            check(h->parentWidget()->objectName() + " header", text, fm.horizontalAdvance(text) + 8,
                  h->sectionSize(s));
        }
    }
    return cut;
}

enum class FormKind { Main, Copy, Viewer };

using PageButton = ui::BevelButton* (Main::*)() const;

} // namespace

Q_DECLARE_METATYPE(FormKind)
Q_DECLARE_METATYPE(PageButton)

class TestCaptions : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() {
        WindowSecret::destroyIfOpen();
        while (WindowCopy::exists())
            WindowCopy::instance().done(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Main::destroyInstance();
    }

    // The main window holds the opening screen and all six pages; the copy dialog
    // takes its texts from what is copied.
    void everyCaptionFits_data() {
        QTest::addColumn<FormKind>("form");
        QTest::addColumn<qint64>("copyWhat");
        QTest::newRow("main window, opening screen and pages") << FormKind::Main << CopyKind::Preset;
        QTest::newRow("copy dialog, presets") << FormKind::Copy << CopyKind::Preset;
        QTest::newRow("copy dialog, songs") << FormKind::Copy << CopyKind::Song;
        QTest::newRow("copy dialog, setlists") << FormKind::Copy << CopyKind::Setlist;
        QTest::newRow("copy dialog, switches") << FormKind::Copy << CopyKind::Switch;
        QTest::newRow("data viewer") << FormKind::Viewer << CopyKind::Preset;
    }
    void everyCaptionFits() {
        QFETCH(FormKind, form);
        QFETCH(qint64, copyWhat);
        Main& m = apptest::freshMain();
        const QWidget* host = &m;
        if (form == FormKind::Copy) {
            Module1::CopyWhat = copyWhat;
            host = &WindowCopy::instance();
        } else if (form == FormKind::Viewer) {
            m.openDataViewer();
            host = WindowSecret::current();
        }
        QVERIFY(host);
        const QStringList cut = cutCaptions(host);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
    }

    // Captions that follow a choice: the pop-up captions of a list row or of a MIDI
    // message type, the switch properties of a switch type. Every row is chosen in
    // turn, as a user would, and the page's captions measured after each.
    void captionsFitAfterEveryChoice_data() {
        QTest::addColumn<PageButton>("page");
        QTest::addColumn<QString>("control");
        QTest::newRow("global MIDI rows") << &Main::Btn_MainGlb << "Lbx_GlbMidi";
        QTest::newRow("global audio rows") << &Main::Btn_MainGlb << "Lbx_GlbAud";
        QTest::newRow("global other rows") << &Main::Btn_MainGlb << "Lbx_GlbOth";
        QTest::newRow("preset MIDI message types") << &Main::Btn_MainPst << "Dcb_PstMidi1";
        QTest::newRow("switch types") << &Main::Btn_MainSw << "Dcb_SwProp2";
        QTest::newRow("switch MIDI message types") << &Main::Btn_MainSw << "Dcb_SwMidi1";
    }
    void captionsFitAfterEveryChoice() {
        QFETCH(PageButton, page);
        QFETCH(QString, control);
        ui::DialogScript script; // a choice that warns is answered, never blocks
        Main& m = apptest::openOn(page);
        QWidget* chooser = m.findChild<QWidget*>(control);
        QVERIFY(chooser);
        QWidget* form = chooser->parentWidget();
        while (form && !form->objectName().startsWith(QLatin1String("Ctn_")))
            form = form->parentWidget();
        QVERIFY(form);
        QStringList cut;
        auto measure = [&] {
            for (const QString& c : cutCaptions(form))
                if (!cut.contains(c)) cut << c;
        };
        if (auto* list = qobject_cast<ui::List*>(chooser)) {
            for (int row = 0; row < list->rowCount(); ++row) {
                listdriver::clickRow(list, row);
                measure();
            }
        } else {
            auto* popup = qobject_cast<ui::PopupMenu*>(chooser);
            QVERIFY(popup && popup->rowCount() > 1);
            for (int row = 0; row < popup->rowCount(); ++row) {
                popup->setSelectedRow(row);
                measure();
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
    }

    // Titles of the full sixteen characters, typed on the switch page, fit wherever
    // a label shows them: the switch titles and the page title on the preset page.
    void fullLengthTitlesFit() {
        Main& m = apptest::openOn(&Main::Btn_MainSw);
        QStringList fields{QStringLiteral("TxF_SwPgTtl")};
        for (int k = 1; k <= 9; ++k)
            fields << QStringLiteral("Txf_SwSw%1").arg(k, 2, 10, QLatin1Char('0'));
        for (const QString& name : fields) {
            auto* field = m.findChild<QLineEdit*>(name);
            QVERIFY2(field, qPrintable(name));
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field, QString(16, QLatin1Char('W')));
        }
        m.Btn_MainPst()->click();
        QStringList cut = cutCaptions(m.Ctn_Pst1());
        QVERIFY2(cut.filter(QStringLiteral("WWWW")).isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
        QVERIFY(!m.findChild<QLabel*>(QStringLiteral("Lbl_PstSw01"))->text().isEmpty());
    }
};

QTEST_MAIN(TestCaptions)
#include "tst_captions.moc"
