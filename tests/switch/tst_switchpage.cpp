// The SWITCH page driven as a user drives it: ovals and title fields pressed, titles
// typed, pages stepped, context-menu items picked by their text, the copy dialog
// answered, the simulated unit read and written.
#include "SwitchFixture.h"

#include "model/Defaults.h"
#include "model/Helpers.h"
#include "model/Layout.h"

#include <random>

using namespace Module1;
using swtest::Page;

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

QString bytesText(const std::uint8_t* p) {
    return QString::fromLatin1(reinterpret_cast<const char*>(p), 16);
}
QString switchTitleBytes(int row) {
    return bytesText(DataSw[std::size_t(row)].data() + 112);
}
QString pageTitleBytes(int page) {
    return bytesText(DataPgTtl.data() + 16 * page);
}

// Types each character as a key press and release carrying that text (any script).
void typeText(QWidget* field, const QString& text) {
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(field, &release);
    }
}

// Every byte of the switch records and page titles random, out-of-range values included.
void scramble(unsigned seed) {
    std::mt19937 gen(seed);
    for (auto& row : DataSw)
        for (auto& b : row)
            b = std::uint8_t(gen());
    for (auto& b : DataPgTtl)
        b = std::uint8_t(gen());
}

std::vector<std::uint8_t> bytes(std::initializer_list<int> v) {
    return {v.begin(), v.end()};
}

} // namespace

class TestSwitchPage : public QObject {
    Q_OBJECT

    Page p;

  private slots:
    void init() { p = Page::open(); }
    void cleanup() {
        p.script.reset();
        sim::SimDevice::uninstall();
        Main::destroyInstance();
    }

    // ---- display and selection ---------------------------------------------

    void startUp() {
        QCOMPARE(p.main->Pnl_Main()->value(), 3);
        QCOMPARE(p.label("Lbl_SwPgTtl")->text(), QStringLiteral("PAGE 1"));
        QCOMPARE(p.pageTitle()->text(), QStringLiteral("Page.1"));
        const QStringList titles{"Preset1", "Preset2", "Preset3",  "Preset4", "PG+/Store",
                                 "Bank-",   "Bank+",   "Untitled", "Untitled"};
        for (int k = 0; k < 9; ++k) {
            QCOMPARE(p.titleField(k)->text(), titles[k]);
            QCOMPARE(apptest::rgb(p.oval(k)->fillColor()), k == 0 ? 0x0080FFu : 0x000000u);
        }
        for (int r = 0; r < 8; ++r) {
            QCOMPARE(p.audio()->cell(r, 0), QStringLiteral("  Audio.%1").arg(r + 1));
            QCOMPARE(p.midi()->cell(r, 0), QStringLiteral("  MIDI.%1").arg(r + 1));
        }
        QCOMPARE(p.page->AddSw, 0);
        QCOMPARE(p.page->NorHld, 0);
        QCOMPARE(p.page->TypeSw, 1);
        QCOMPARE(p.page->SwDisplaying, 0);
        QCOMPARE(p.popup("Dcb_SwProp1")->selectedText(), QStringLiteral("Normal"));
        QCOMPARE(p.popup("Dcb_SwProp2")->selectedText(), QStringLiteral("Preset"));
        QVERIFY(!p.page->controls().Tmr_CopySw->isActive());
    }

    void pressSelectsTheSwitch_data() {
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("k");
        QTest::addColumn<bool>("byTitle");
        QTest::addColumn<int>("row");
        QTest::newRow("oval 9 of page 8") << 7 << 8 << false << 78;
        QTest::newRow("title 3 of page 2") << 1 << 2 << true << 12;
        QTest::newRow("oval 5 of page 2") << 1 << 4 << false << 14;
        QTest::newRow("title 1 of page 1") << 0 << 0 << true << 0;
    }
    void pressSelectsTheSwitch() {
        QFETCH(int, steps);
        QFETCH(int, k);
        QFETCH(bool, byTitle);
        QFETCH(int, row);
        for (int i = 0; i < steps; ++i)
            p.stepUp();
        if (byTitle)
            p.pressTitle(k);
        else
            p.pressOval(k);
        QCOMPARE(p.page->PressSw, k);
        QCOMPARE(p.page->AddSw, row);
        QCOMPARE(p.main->focusWidget(), p.titleField(k));
        for (int j = 0; j < 9; ++j)
            QCOMPARE(apptest::rgb(p.oval(j)->fillColor()), j == k ? 0x0080FFu : 0x000000u);
    }

    // The press reloads the switch, back on its press half and first rows.
    void pressReturnsToThePressHalf() {
        DataSw[14][0] = SwIa;
        DataSw[14][56] = SwIa;
        p.stepUp();
        p.pressOval(4);
        p.pick("Dcb_SwProp1", 1);
        QCOMPARE(p.page->NorHld, 1);
        p.audio()->selectRow(3);
        QCOMPARE(p.page->RowAud, 3);
        p.pressOval(4);
        QCOMPARE(p.page->NorHld, 0);
        QCOMPARE(p.page->RowAud, 0);
        QCOMPARE(p.page->RowMidi, 0);
        QCOMPARE(p.popup("Dcb_SwProp1")->selectedText(), QStringLiteral("Normal"));
    }

    // Selecting every switch of every page and stepping through the pages writes
    // nothing, whatever the records hold.
    void browsingChangesNoByte_data() {
        QTest::addColumn<unsigned>("seed");
        QTest::newRow("factory") << 0u;
        QTest::newRow("random 1") << 1u;
        QTest::newRow("random 2") << 2u;
    }
    void browsingChangesNoByte() {
        QFETCH(unsigned, seed);
        if (seed != 0) {
            scramble(seed);
            p.main->DisplayLoad();
        }
        const DataImage before = Image;
        for (int page = 0; page < 8; ++page) {
            for (int k = 0; k < 9; ++k) {
                p.pressOval(k);
                p.pressTitle(k);
            }
            p.stepUp();
        }
        for (int page = 0; page < 8; ++page)
            p.stepDown();
        QVERIFY(Image == before);
        QCOMPARE(p.page->NrPgOnSw, 0);
    }

    void hints_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        QTest::newRow("oval") << "Ovl_SwSw04"
                              << "Click to selelct a switch.";
        QTest::newRow("title") << "Txf_SwSw09"
                               << "Enter the title of this switch. Up to 16 characters.";
        QTest::newRow("page title") << "TxF_SwPgTtl"
                                    << "Enter the title of the current page. Up to 16 characters.";
        QTest::newRow("-") << "Btn_SwPgDw"
                           << "Click to decrease page number.";
        QTest::newRow("+") << "Btn_SwPgUp"
                           << "Click to increase page number.";
        QTest::newRow("MIDI list") << "Lbx_SwMidi"
                                   << "Click to set MIDI for this switch.";
        QTest::newRow("audio list has none") << "Lbx_SwAud"
                                             << "";
    }
    void hints() {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        auto* w = p.find<QWidget>(control);
        p.main->Lbl_Help()->setText(QString());
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(w, &enter);
        QCOMPARE(p.help(), hint);
        p.main->Lbl_Help()->setText(QStringLiteral("something"));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(w, &leave);
        QCOMPARE(p.help(), hint.isEmpty() ? QStringLiteral("something") : QString());
    }

    // ---- titles and page stepping ------------------------------------------

    void switchTitle_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("cached");
        QTest::newRow("four characters") << "Lead"
                                         << "Lead            "
                                         << "Lead";
        QTest::newRow("codes 123 to 126") << "{|}~"
                                          << "****            "
                                          << "****";
        QTest::newRow("accent") << QString::fromUtf8("\xC3\xA9t\xC3\xA9") << "*t*             "
                                << "*t*";
        QTest::newRow("spaces kept, cache trimmed") << " a b "
                                                    << " a b            "
                                                    << "a b";
        QTest::newRow("sixteen") << "0123456789ABCDEF"
                                 << "0123456789ABCDEF"
                                 << "0123456789ABCDEF";
    }
    void switchTitle() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, cached);
        p.stepUp();
        // Field 3 retitles switch 3 of the shown page, whichever switch is selected.
        p.pressOval(6);
        auto* field = p.titleField(2);
        field->setFocus();
        field->selectAll();
        typeText(field, typed);
        QCOMPARE(switchTitleBytes(12), stored);
        QCOMPARE(qs(TtlSw[1][2]), cached);
        QCOMPARE(field->text(), typed);
        QCOMPARE(p.page->AddSw, 16);
        // An emptied field stores sixteen spaces.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(switchTitleBytes(12), QString(16, ' '));
        QCOMPARE(qs(TtlSw[1][2]), QString());
    }

    void titleFieldsTakeSixteenAtMost() {
        for (auto* field :
             std::initializer_list<QLineEdit*>{p.titleField(0), p.titleField(8), p.pageTitle()}) {
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field, "0123456789ABCDEFG");
            QCOMPARE(field->text(), QStringLiteral("0123456789ABCDEF"));
            QCOMPARE(field->focusPolicy(), Qt::ClickFocus);
        }
    }

    void pageTitle() {
        p.stepUp();
        p.stepUp();
        p.pressOval(3);
        auto* field = p.pageTitle();
        field->setFocus();
        field->selectAll();
        typeText(field, "Drive~");
        QCOMPARE(pageTitleBytes(2), QStringLiteral("Drive*          "));
        QCOMPARE(qs(TtlPg[2]), QStringLiteral("Drive*"));
        for (int page : {0, 1, 3, 15})
            QCOMPARE(qs(TtlPg[std::size_t(page)]),
                     page < 9 ? QStringLiteral("Page.%1").arg(page + 1) : QStringLiteral("Page.@"));
    }

    // The preset page shows the same switch page: a title edit reaches its labels.
    void titleReachesThePresetPage() {
        auto* presetLabel = p.find<ui::Label>("Lbl_PstSw02");
        auto* presetPage = p.find<ui::Label>("Lbl_PstPgTtl");
        auto* hold = p.find<ui::CheckBox>("Cbx_PstHldSw");
        hold->setChecked(true);
        p.titleField(1)->setFocus();
        p.titleField(1)->selectAll();
        typeText(p.titleField(1), "Solo");
        QCOMPARE(presetLabel->text(), QStringLiteral("Solo"));
        QVERIFY(!hold->isChecked());
        p.pageTitle()->setFocus();
        p.pageTitle()->selectAll();
        typeText(p.pageTitle(), "Live");
        QCOMPARE(presetPage->text(), QStringLiteral("Live"));
        // On another switch page the preset page is left alone.
        p.stepUp();
        hold->setChecked(true);
        p.titleField(1)->setFocus();
        typeText(p.titleField(1), "X");
        QVERIFY(hold->isChecked());
        QCOMPARE(presetLabel->text(), QStringLiteral("Solo"));
    }

    void stepping() {
        DataSw[4][56] = SwIa;
        p.pressOval(4);
        p.pick("Dcb_SwProp1", 1);
        p.stepUp();
        QCOMPARE(p.label("Lbl_SwPgTtl")->text(), QStringLiteral("PAGE 2"));
        QCOMPARE(p.page->NrPgOnSw, 1);
        QCOMPARE(p.page->PressSw, 0);
        QCOMPARE(p.page->AddSw, 10);
        QCOMPARE(p.page->NorHld, 0);
        QCOMPARE(p.titleField(0)->text(), QStringLiteral("Loop.1"));
        QCOMPARE(p.pageTitle()->text(), QStringLiteral("Page.2"));
        QCOMPARE(p.main->focusWidget(), p.titleField(0));
        QCOMPARE(p.popup("Dcb_SwProp2")->selectedText(), QStringLiteral("IA"));
        QCOMPARE(p.audio()->cell(0, 1), QStringLiteral("Loop.1"));
    }

    void stepsAtTheEndsDoNothing_data() {
        QTest::addColumn<bool>("up");
        QTest::newRow("- on page 1") << false;
        QTest::newRow("+ on page 8") << true;
    }
    void stepsAtTheEndsDoNothing() {
        QFETCH(bool, up);
        if (up)
            for (int i = 0; i < 7; ++i)
                p.stepUp();
        DataSw[std::size_t(p.page->NrPgOnSw * 10 + 3)][56] = SwPreset;
        p.pressOval(3);
        p.pick("Dcb_SwProp1", 1);
        p.pageTitle()->setFocus();
        const auto state = std::make_tuple(p.page->NrPgOnSw, p.page->PressSw, p.page->AddSw, p.page->NorHld,
                                           p.page->TypeSw, p.label("Lbl_SwPgTtl")->text());
        const DataImage before = Image;
        if (up)
            p.stepUp();
        else
            p.stepDown();
        QCOMPARE(std::make_tuple(p.page->NrPgOnSw, p.page->PressSw, p.page->AddSw, p.page->NorHld,
                                 p.page->TypeSw, p.label("Lbl_SwPgTtl")->text()),
                 state);
        QCOMPARE(p.main->focusWidget(), static_cast<QWidget*>(p.pageTitle()));
        QCOMPARE(p.popup("Dcb_SwProp1")->selectedText(), QStringLiteral("Hold"));
        QVERIFY(Image == before);
    }
};

QTEST_MAIN(TestSwitchPage)
#include "tst_switchpage.moc"
