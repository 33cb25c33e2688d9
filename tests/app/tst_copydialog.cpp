// The copy dialog driven as the pages drive it: a "Copy to" sets the hand-over,
// shows the dialog modally and, once it has closed, reads what the user chose.
#include "Fixture.h"
#include "pages/PageHost.h"

#include "app/WindowCopy.h"
#include "model/Module1.h"
#include "ui/List.h"

#include <QtTest>

#include <functional>

namespace {

// Runs `user` inside the modal dialog, as the user's clicks would arrive, and
// returns once showModal has returned.
void runCopyDialog(qint64 what, const std::function<void(WindowCopy&)>& user) {
    // The hand-over is reset before the dialog shows: the kind to copy is set, and CopyDone and
    // CopyArea are cleared, so the checks made after the dialog closes read only what this run
    // wrote.
    Module1::CopyWhat = what;
    Module1::CopyDone = 0;
    Module1::CopyArea = 0;
    bool acted = false;
    // A zero-delay single shot fires only once an event loop runs. Here that is the modal loop
    // that showModal enters below, so the lambda acts on the dialog while it is shown. A failing
    // check returns from the lambda only. The flag then stays false, and the check after showModal
    // reports the failure.
    QTimer::singleShot(0, [&] {
        QVERIFY(WindowCopy::exists());
        WindowCopy& dialog = WindowCopy::instance();
        QVERIFY(dialog.isModal());
        QVERIFY(dialog.isVisible());
        user(dialog);
        acted = true;
        // Never leave a test hanging in the modal loop.
        if (WindowCopy::exists() && WindowCopy::instance().isVisible()) WindowCopy::instance().done(0);
    });
    // Blocks in the dialog's modal loop until the dialog ends, either through the user actions or
    // through the done(0) fallback in the lambda.
    WindowCopy::instance().showModal();
    // Fails if the timer never fired or if the lambda stopped at a failed check.
    QVERIFY(acted);
}

// Scrolls the row into view first, so that its rectangle lies inside the viewport. The click then
// lands on the centre of the row's first cell on the viewport, where a real mouse click would
// arrive.
void clickRow(ui::List* list, int row) {
    list->scrollToItem(list->item(row, 0));
    const QRect r = list->visualItemRect(list->item(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

} // namespace

// Each test drives the dialog through runCopyDialog. After the dialog has closed, it reads the
// Module1 hand-over fields CopyDone, CopyAdd and CopyArea.
class TestCopyDialog : public QObject {
    Q_OBJECT

  private slots:
    // Ends any dialog left open, then delivers DeferredDelete events, so that objects scheduled
    // with deleteLater are destroyed before the next test. The hand-over fields are zeroed,
    // because they are globals that outlive each test.
    void cleanup() {
        while (WindowCopy::exists())
            WindowCopy::instance().done(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Module1::CopyDone = 0;
        Module1::CopyArea = 0;
        Module1::CopyAdd = 0;
    }

    // Worked rows: presets have 802 targets, row 800 is the global preset and row 801 (the last)
    // is all presets. Song row 8 shows number 009, so row n shows n+1. Switch targets number 72,
    // and row 10 is page 2, switch 2 (10 = 1×9 + 1). The last row, 71 = 7×9 + 8, is page 8, switch
    // 9. Only presets show the part choice.
    void targetsForEachKind_data() {
        QTest::addColumn<qint64>("what");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("probe");
        QTest::addColumn<QString>("probeText");
        QTest::addColumn<QString>("last");
        QTest::addColumn<bool>("partChoice");
        QTest::newRow("preset") << CopyKind::Preset << "Copy to Preset" << 802 << 800 << "  Preset.GLB"
                                << "  All Preset" << true;
        QTest::newRow("song") << CopyKind::Song << "Copy to Song" << 800 << 8 << "  Song.009"
                              << "  Song.800" << false;
        QTest::newRow("setlist") << CopyKind::Setlist << "Copy to Setlist" << 64 << 0 << "  Setlist.01"
                                 << "  Setlist.64" << false;
        QTest::newRow("switch") << CopyKind::Switch << "Copy to Switch" << 72 << 10 << "  PG.2 - SW.2"
                                << "  PG.8 - SW.9" << false;
    }
    void targetsForEachKind() {
        QFETCH(qint64, what);
        QFETCH(QString, title);
        QFETCH(int, count);
        QFETCH(int, probe);
        QFETCH(QString, probeText);
        QFETCH(QString, last);
        QFETCH(bool, partChoice);
        // The checks on the shown dialog cover the title, the row count, a probe row, the last
        // row, the first row preselected, and whether the part controls are visible.
        Module1::CopyArea = 3;
        runCopyDialog(what, [&](WindowCopy& w) {
            QCOMPARE(w.windowTitle(), title);
            ui::List* list = w.Lbx_Copy();
            QCOMPARE(list->rowCount(), count);
            QCOMPARE(list->cell(probe, 0), probeText);
            QCOMPARE(list->cell(count - 1, 0), last);
            // A new dialog always starts on its first row.
            QCOMPARE(list->selectedRow(), 0);
            QCOMPARE(w.Rr_PstOnly()->isVisible(), partChoice);
            QCOMPARE(w.Rb_All()->isVisible(), partChoice);
            QCOMPARE(w.Label3()->isVisible(), partChoice);
            if (partChoice) QVERIFY(w.Rb_All()->isChecked());
            // CopyDone is not written while the dialog is open, only when it ends.
            QCOMPARE(Module1::CopyDone, 0);
            QTest::mouseClick(w.Btn_Copy(), Qt::LeftButton);
        });
        // COPY with the first row left chosen writes CopyDone 2 and CopyAdd 0 (the chosen row
        // index). CopyArea stays 0, the value of the default Rb_All.
        QCOMPARE(Module1::CopyDone, 2);
        QCOMPARE(Module1::CopyAdd, 0);
        QCOMPARE(Module1::CopyArea, 0);
    }

    // Every ending, with or without a row or part click, maps to fixed hand-over values. COPY
    // writes CopyDone 2 and the row into CopyAdd. CANCEL, the close box and Escape all write
    // CopyDone 1 and leave CopyAdd at its marker of 77. A part clicked before a cancel still sets
    // CopyArea, as in the rows with areas 2 and 3.
    void endings_data() {
        QTest::addColumn<qint64>("what");
        QTest::addColumn<int>("row");      // -1: leave the first row
        QTest::addColumn<QString>("part"); // control clicked for the part, "" none
        QTest::addColumn<QString>("end");  // COPY, CANCEL, close, Escape
        QTest::addColumn<int>("done");
        QTest::addColumn<int>("add");
        QTest::addColumn<int>("area");
        QTest::newRow("COPY untouched") << CopyKind::Preset << -1 << ""
                                        << "COPY" << 2 << 0 << 0;
        QTest::newRow("all presets, MIDI label") << CopyKind::Preset << 801 << "Label3"
                                                 << "COPY" << 2 << 801 << 2;
        QTest::newRow("global preset, title button") << CopyKind::Preset << 800 << "Rb_Ttl"
                                                     << "COPY" << 2 << 800 << 3;
        QTest::newRow("audio label") << CopyKind::Preset << 12 << "Label2"
                                     << "COPY" << 2 << 12 << 1;
        QTest::newRow("last switch") << CopyKind::Switch << 71 << ""
                                     << "COPY" << 2 << 71 << 0;
        QTest::newRow("song, CANCEL") << CopyKind::Song << 40 << ""
                                      << "CANCEL" << 1 << 77 << 0;
        QTest::newRow("preset part, CANCEL") << CopyKind::Preset << 5 << "Rb_Midi"
                                             << "CANCEL" << 1 << 77 << 2;
        QTest::newRow("setlist, close box") << CopyKind::Setlist << 3 << ""
                                            << "close" << 1 << 77 << 0;
        QTest::newRow("preset, Escape") << CopyKind::Preset << 9 << "Label4"
                                        << "Escape" << 1 << 77 << 3;
    }
    void endings() {
        QFETCH(qint64, what);
        QFETCH(int, row);
        QFETCH(QString, part);
        QFETCH(QString, end);
        QFETCH(int, done);
        QFETCH(int, add);
        QFETCH(int, area);
        // A marker: an ending that writes no row leaves CopyAdd at 77.
        Module1::CopyAdd = 77;
        runCopyDialog(what, [&](WindowCopy& w) {
            if (row >= 0) {
                clickRow(w.Lbx_Copy(), row);
                // Confirms that the click chose the row before anything depends on it.
                QCOMPARE(w.Lbx_Copy()->selectedRow(), row);
            }
            if (!part.isEmpty()) {
                auto* control = w.findChild<QWidget*>(part);
                QVERIFY(control);
                // The same point near the left edge is clicked for radio buttons and labels alike.
                // A label click also chooses its radio button, as labelChoosesItsRadioButton
                // shows.
                QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(5, 10));
            }
            // Four ways out: the two buttons, close() as the window's close box would call it, and
            // the Escape key sent to the dialog.
            if (end == "COPY")
                QTest::mouseClick(w.Btn_Copy(), Qt::LeftButton);
            else if (end == "CANCEL")
                QTest::mouseClick(w.Btn_Cancel(), Qt::LeftButton);
            else if (end == "close")
                w.close();
            else
                QTest::keyClick(&w, Qt::Key_Escape);
        });
        QCOMPARE(Module1::CopyDone, done);
        QCOMPARE(Module1::CopyAdd, add);
        QCOMPARE(Module1::CopyArea, area);
        // Every ending, cancel or copy, leaves no dialog behind.
        QVERIFY(!WindowCopy::exists());
    }

    // CopyArea follows the part choice at once, while the dialog is still open. Label3 checks
    // Rb_Midi (area 2), then Rb_Aud gives area 1 and unchecks Rb_Midi.
    void labelChoosesItsRadioButton() {
        runCopyDialog(CopyKind::Preset, [](WindowCopy& w) {
            QTest::mouseClick(w.Label3(), Qt::LeftButton, {}, QPoint(5, 10));
            QVERIFY(w.Rb_Midi()->isChecked());
            QVERIFY(!w.Rb_All()->isChecked());
            QCOMPARE(Module1::CopyArea, 2);
            QTest::mouseClick(w.Rb_Aud(), Qt::LeftButton, {}, QPoint(5, 10));
            QCOMPARE(Module1::CopyArea, 1);
            QVERIFY(!w.Rb_Midi()->isChecked());
            QTest::mouseClick(w.Btn_Cancel(), Qt::LeftButton);
        });
    }

    // Choices made in one dialog do not carry into the next. After the first dialog ends,
    // instance() builds a new one, with row 0 chosen and Rb_All checked.
    void aNewDialogStartsAfresh() {
        runCopyDialog(CopyKind::Preset, [](WindowCopy& w) {
            clickRow(w.Lbx_Copy(), 30);
            QTest::mouseClick(w.Rb_Ttl(), Qt::LeftButton, {}, QPoint(5, 10));
            QTest::mouseClick(w.Btn_Cancel(), Qt::LeftButton);
        });
        QCOMPARE(Module1::CopyDone, 1);
        // The page's copy timer takes the cancel and clears it; then a new "Copy to".
        Module1::CopyDone = 0;
        Module1::CopyWhat = CopyKind::Preset;
        Module1::CopyArea = 3;
        // The previous dialog no longer exists, so this call builds a new one. Building it writes
        // CopyArea 0 over the 3 set just before.
        WindowCopy& again = WindowCopy::instance();
        QCOMPARE(again.Lbx_Copy()->selectedRow(), 0);
        QVERIFY(again.Rb_All()->isChecked());
        QVERIFY(!again.Rb_Ttl()->isChecked());
        QCOMPARE(Module1::CopyArea, 0);
    }

    // COPY with no row selected ends like CANCEL: CopyDone becomes 1 and CopyAdd keeps its marker.
    void copyWithoutAChosenRowIsACancel() {
        Module1::CopyAdd = 77;
        runCopyDialog(CopyKind::Song, [](WindowCopy& w) {
            // Only code can leave the list without a selection; COPY then copies nothing.
            w.Lbx_Copy()->setRequiresSelection(false);
            w.Lbx_Copy()->clearSelection();
            QCOMPARE(w.Lbx_Copy()->selectedRow(), -1);
            QTest::mouseClick(w.Btn_Copy(), Qt::LeftButton);
        });
        QCOMPARE(Module1::CopyDone, 1);
        QCOMPARE(Module1::CopyAdd, 77);
    }

    // Row 2 is clicked and row 1 is left unselected. The selected row paints green (0x008000) with
    // black text, and the other rows paint black with white text.
    void rowsPaintSelectedGreen() {
        runCopyDialog(CopyKind::Setlist, [](WindowCopy& w) {
            clickRow(w.Lbx_Copy(), 2);
            const ui::RowColours selected = w.Lbx_Copy()->coloursOf(2);
            const ui::RowColours other = w.Lbx_Copy()->coloursOf(1);
            QCOMPARE(apptest::rgb(selected.back), QRgb(0x008000));
            QCOMPARE(apptest::rgb(selected.text), QRgb(0x000000));
            QCOMPARE(apptest::rgb(other.back), QRgb(0x000000));
            QCOMPARE(apptest::rgb(other.text), QRgb(0xFFFFFF));
            QTest::mouseClick(w.Btn_Cancel(), Qt::LeftButton);
        });
    }
};

// QTEST_MAIN builds the application object and runs each private slot as a test. The moc include
// is needed because this Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestCopyDialog)
#include "tst_copydialog.moc"
