// The data viewer window on its own: the record choice, Show, Edit, and when Apply
// hands over to the shell. The shell is a stand-in that counts the Apply requests.
#include "FakeHost.h"
#include "model/Defaults.h"
#include "model/Module1.h"
#include "support/LayoutChecks.h"
#include "ui/List.h"
#include "ui/PopupMenu.h"
#include "viewer/ViewerLayout.h"
#include "viewer/ViewerRecord.h"
#include "viewer/WindowSecret.h"

#include <QApplication>
#include <QTest>

using namespace Module1;

namespace {

// Collects a pop-up's row texts in order, so a whole menu can be compared with one QStringList.
QStringList rowsOf(const ui::PopupMenu* menu) {
    QStringList rows;
    for (int i = 0; i < menu->rowCount(); ++i)
        rows << menu->rowText(i);
    return rows;
}

// Flattens the list row by row, left to right, so with 16 columns cell (r, c) lands at index r *
// 16 + c, the order expectedCells produces.
QStringList cellsOf(const ui::List* list) {
    QStringList cells;
    for (int r = 0; r < list->rowCount(); ++r)
        for (int c = 0; c < list->columnCount(); ++c)
            cells << list->cell(r, c);
    return cells;
}

// What a list shows for `bytes` read from `first` on: "000 : v0", "001 : v1", ...
QStringList expectedCells(const std::uint8_t* first, int bytes) {
    // first must point at no fewer than `bytes` readable bytes; offset 5 holding 32 gives "005 :
    // 032".
    QStringList cells;
    for (int b = 0; b < bytes; ++b)
        cells << QStringLiteral("%1 : %2")
                     .arg(b, 3, 10, QLatin1Char('0'))
                     .arg(first[b], 3, 10, QLatin1Char('0'));
    return cells;
}

} // namespace

// init opens a fresh viewer on the fake host for every test and cleanup destroys it, so no choice
// or listing carries over between tests.
class TestViewerWindow : public QObject {
    Q_OBJECT

    viewertest::FakeHost host;
    // Not owned: the viewer's own instance handling creates and deletes it, and
    // closingDropsTheViewerAndTheNextOneStartsAfresh reassigns it.
    WindowSecret* w = nullptr;

    const WindowSecret::Controls& c() const { return w->controls(); }
    // Address 0 is not selected explicitly, because choosing an area already resets the address to
    // row 0, as areaChoice checks.
    void choose(int area, int address = 0) {
        c().Dcb_SdArea->setSelectedRow(area);
        if (address != 0) c().Dcb_SdAddress->setSelectedRow(address);
    }
    // Edit and Apply need both an offset and a value chosen; see incompleteChoiceDoesNothing.
    void pick(int offset, int value) {
        c().Dcb_SdData1->setSelectedRow(offset);
        c().Dcb_SdData2->setSelectedRow(value);
    }

  private slots:
    // DataDefault restores the shared image, undoing edits made by earlier tests, and the apply
    // count is cleared before the viewer exists.
    void init() {
        DataDefault();
        host.applies = 0;
        w = &WindowSecret::instance(host);
    }
    // destroyIfOpen also copes with a test that has already closed the viewer itself.
    void cleanup() {
        WindowSecret::destroyIfOpen();
        QVERIFY(!WindowSecret::current());
    }

    // 801 address rows are the 800 presets plus "Preset.GLB"; 192 offsets match the preset record
    // length, and 256 value rows cover bytes 0 to 255.
    void aNewViewerStartsOnPresetOne() {
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Data Show"));
        QCOMPARE(w->size(), QSize(1200, 400));
        // Equal minimum and maximum sizes keep the window at a fixed size.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(rowsOf(c().Dcb_SdArea), QStringList({"Preset", "Song", "Setlist", "Switch", "PageTitle",
                                                      "Device", "Xpdl", "SysEx", "Global", "Secret"}));
        QCOMPARE(c().Dcb_SdArea->selectedRow(), 0);
        QCOMPARE(c().Dcb_SdAddress->rowCount(), 801);
        QCOMPARE(c().Dcb_SdAddress->selectedText(), QStringLiteral("Preset.001"));
        QCOMPARE(c().Dcb_SdAddress->rowText(800), QStringLiteral("Preset.GLB"));
        QVERIFY(c().Dcb_SdAddress->isEnabled());
        QCOMPARE(c().Dcb_SdData1->rowCount(), 192);
        QCOMPARE(c().Dcb_SdData1->rowText(191), QStringLiteral("191"));
        QCOMPARE(c().Dcb_SdData2->rowCount(), 256);
        QCOMPARE(c().Dcb_SdData2->rowText(0), QStringLiteral("000"));
        QCOMPARE(c().Dcb_SdData2->rowText(255), QStringLiteral("255"));
        QCOMPARE(c().Dcb_SdData1->selectedRow(), -1);
        QCOMPARE(c().Dcb_SdData2->selectedRow(), -1);
        QCOMPARE(c().Lbx_ShowData->rowCount(), 0);
        QCOMPARE(w->SdArea, 0);
        QCOMPARE(w->SdAddress, 0);
    }

    // Each area fills the address and offset pop-ups anew, empties both choices and
    // leaves the list alone.
    void areaChoice_data() {
        // For Global and Secret, all 8 address rows read "Null" and the address pop-up is
        // disabled.
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("addresses");
        QTest::addColumn<QString>("lastAddress");
        QTest::addColumn<int>("offsets");
        QTest::addColumn<bool>("addressUsable");
        QTest::newRow("Song") << 1 << 800 << "Song.800" << 64 << true;
        QTest::newRow("Setlist") << 2 << 64 << "Setlist.64" << 256 << true;
        QTest::newRow("Switch") << 3 << 80 << "Pg.8  Sw.10" << 128 << true;
        QTest::newRow("PageTitle") << 4 << 8 << "Pg.8" << 16 << true;
        QTest::newRow("Device") << 5 << 16 << "Dev.16" << 32 << true;
        QTest::newRow("Xpdl") << 6 << 64 << "Xpdl.64" << 32 << true;
        QTest::newRow("SysEx") << 7 << 64 << "SysEx.64" << 32 << true;
        QTest::newRow("Global") << 8 << 8 << "Null" << 64 << false;
        QTest::newRow("Secret") << 9 << 8 << "Null" << 64 << false;
    }
    void areaChoice() {
        QFETCH(int, area);
        QFETCH(int, addresses);
        QFETCH(QString, lastAddress);
        QFETCH(int, offsets);
        QFETCH(bool, addressUsable);
        // Show, then an address and an edit choice, so the area change below has a listing to
        // leave alone and choices to clear.
        c().Btn_SdShow->click();
        const QStringList listed = cellsOf(c().Lbx_ShowData);
        c().Dcb_SdAddress->setSelectedRow(7);
        pick(10, 20);

        choose(area);
        QCOMPARE(w->SdArea, area);
        QCOMPARE(w->SdAddress, 0);
        QCOMPARE(c().Dcb_SdAddress->rowCount(), addresses);
        QCOMPARE(c().Dcb_SdAddress->selectedRow(), 0);
        QCOMPARE(c().Dcb_SdAddress->rowText(addresses - 1), lastAddress);
        QCOMPARE(c().Dcb_SdAddress->isEnabled(), addressUsable);
        QCOMPARE(c().Dcb_SdData1->rowCount(), offsets);
        // Offset rows are three-digit, zero-padded indices: 64 song offsets end with "063".
        QCOMPARE(c().Dcb_SdData1->rowText(offsets - 1),
                 QStringLiteral("%1").arg(offsets - 1, 3, 10, QChar('0')));
        QCOMPARE(c().Dcb_SdData2->rowCount(), 256);
        QCOMPARE(c().Dcb_SdData1->selectedRow(), -1);
        QCOMPARE(c().Dcb_SdData2->selectedRow(), -1);
        QCOMPARE(cellsOf(c().Lbx_ShowData), listed);

        // Back to an area with records: the address pop-up is usable again.
        choose(0);
        QVERIFY(c().Dcb_SdAddress->isEnabled());
        QCOMPARE(c().Dcb_SdAddress->rowCount(), 801);
    }

    // Row 800 is "Preset.GLB"; changing the address keeps the offset and value choices and does
    // not re-list.
    void addressChoiceKeepsTheEditChoiceAndTheList() {
        c().Btn_SdShow->click();
        const QStringList listed = cellsOf(c().Lbx_ShowData);
        pick(3, 200);
        c().Dcb_SdAddress->setSelectedRow(800);
        QCOMPARE(w->SdAddress, 800);
        QCOMPARE(c().Dcb_SdData1->selectedRow(), 3);
        QCOMPARE(c().Dcb_SdData2->selectedRow(), 200);
        QCOMPARE(cellsOf(c().Lbx_ShowData), listed);
    }

    // Show lists the record's bytes in rows of 16, offsets counted from the record.
    void show_data() {
        // The row count is the record length divided by 16: preset 192 / 16 = 12, song 4, setlist
        // 16, switch 8, page title 1, device and pedal 2, global block 4.
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("rows");
        QTest::newRow("preset 1") << 0 << 0 << 12;
        QTest::newRow("global preset") << 0 << 800 << 12;
        QTest::newRow("song 800") << 1 << 799 << 4;
        QTest::newRow("setlist 64") << 2 << 63 << 16;
        QTest::newRow("page 8 switch 10") << 3 << 79 << 8;
        QTest::newRow("page title 2") << 4 << 1 << 1;
        QTest::newRow("device 10") << 5 << 9 << 2;
        QTest::newRow("pedal 64") << 6 << 63 << 2;
        QTest::newRow("sysex 1") << 7 << 0 << 2;
        QTest::newRow("global block") << 8 << 0 << 4;
        QTest::newRow("service block") << 9 << 0 << 4;
    }
    void show() {
        QFETCH(int, area);
        QFETCH(int, address);
        QFETCH(int, rows);
        // Every byte distinct from its neighbours, so a shifted listing shows.
        for (std::size_t i = 0; i < DataPgTtl.size(); ++i)
            DataPgTtl[i] = std::uint8_t(i * 7 + 3);
        // Each device record gets its own descending values, so a listing that starts at the wrong
        // device or offset shows different numbers.
        for (auto& row : DataDev)
            for (std::size_t i = 0; i < row.size(); ++i)
                row[i] = std::uint8_t(255 - i);
        // Marks one service byte so the service block is not all zeros.
        DataSec[7] = 77;
        choose(area, address);
        c().Btn_SdShow->click();
        // Show must list exactly the record that starts at offset 0 of this address, for rows * 16
        // bytes.
        const std::uint8_t* first = viewer::recordByte(Image, area, address, 0);
        QCOMPARE(c().Lbx_ShowData->rowCount(), rows);
        QCOMPARE(cellsOf(c().Lbx_ShowData), expectedCells(first, rows * 16));
        // Listing selects no row.
        QCOMPARE(c().Lbx_ShowData->selectedRow(), -1);
        // All rows of the longest record fit the list: it has no scroll bar.
        const QRect last = c().Lbx_ShowData->visualRect(c().Lbx_ShowData->model()->index(rows - 1, 15));
        QVERIFY(c().Lbx_ShowData->viewport()->rect().contains(last));
    }

    void showOfAPageTitle() {
        // Sixteen bytes, padded with spaces, copied to the second title record at flat offset 16.
        const QByteArray title = "Page.2          ";
        std::copy(title.begin(), title.end(), DataPgTtl.begin() + 16);
        choose(4, 1);
        c().Btn_SdShow->click();
        QCOMPARE(cellsOf(c().Lbx_ShowData).mid(0, 7),
                 QStringList({"000 : 080", "001 : 097", "002 : 103", "003 : 101", "004 : 046", "005 : 050",
                              "006 : 032"}));
        // The padding shows as 32, the space.
        QCOMPARE(c().Lbx_ShowData->cell(0, 15), QStringLiteral("015 : 032"));
    }

    // Song 2, offset 48 lies in row 48 / 16 = 3, column 0 of the four-row listing.
    void editStoresOneByteAndListsTheRecord() {
        choose(1, 1);
        pick(48, 65);
        const auto before = std::make_unique<DataImage>(Image);
        c().Btn_SdEdit->click();
        QCOMPARE(DataSng[1][48], 65);
        auto expected = std::make_unique<DataImage>(*before);
        expected->DataSng[1][48] = 65;
        // Comparing whole images checks that no other byte changed.
        QVERIFY(Image == *expected);
        QCOMPARE(c().Lbx_ShowData->rowCount(), 4);
        QCOMPARE(c().Lbx_ShowData->cell(3, 0), QStringLiteral("048 : 065"));
        // The choices stay for the next Edit or Apply; the pages are not refreshed.
        QCOMPARE(c().Dcb_SdData1->selectedRow(), 48);
        QCOMPARE(c().Dcb_SdData2->selectedRow(), 65);
        // Edit alone never asks the shell to refresh the pages.
        QCOMPARE(host.applies, 0);
        // Twice: the same byte again, the same listing.
        const QStringList listed = cellsOf(c().Lbx_ShowData);
        // Editing again with the same choices is idempotent.
        c().Btn_SdEdit->click();
        QVERIFY(Image == *expected);
        QCOMPARE(cellsOf(c().Lbx_ShowData), listed);
    }

    void editReachesTheLastByteOfEveryArea_data() {
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("address");
        QTest::newRow("global preset") << 0 << 800;
        QTest::newRow("song 800") << 1 << 799;
        QTest::newRow("setlist 64") << 2 << 63;
        QTest::newRow("page 8 switch 10") << 3 << 79;
        QTest::newRow("page title 8") << 4 << 7;
        QTest::newRow("device 16") << 5 << 15;
        QTest::newRow("pedal 64") << 6 << 63;
        QTest::newRow("sysex 64") << 7 << 63;
        QTest::newRow("global block") << 8 << 0;
        QTest::newRow("service block") << 9 << 0;
    }
    // last is the record length minus 1, for example 255 for a setlist; since every length is a
    // multiple of 16, it lands in column 15 of row last / 16.
    void editReachesTheLastByteOfEveryArea() {
        QFETCH(int, area);
        QFETCH(int, address);
        choose(area, address);
        const int last = c().Dcb_SdData1->rowCount() - 1;
        pick(last, 255);
        const auto before = std::make_unique<DataImage>(Image);
        c().Btn_SdEdit->click();
        auto expected = std::make_unique<DataImage>(*before);
        *viewer::recordByte(*expected, area, address, last) = 255;
        QVERIFY(Image == *expected);
        QCOMPARE(c().Lbx_ShowData->cell(last / 16, 15),
                 QStringLiteral("%1 : 255").arg(last, 3, 10, QChar('0')));
    }

    // Without both an offset and a value chosen, Edit and Apply do nothing.
    void incompleteChoiceDoesNothing_data() {
        // Choosing another area after both choices clears them, so that case counts as incomplete
        // too.
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("newArea");
        QTest::newRow("nothing chosen") << -1 << -1 << false;
        QTest::newRow("only an offset") << 4 << -1 << false;
        QTest::newRow("only a value") << -1 << 9 << false;
        QTest::newRow("both, then another area") << 4 << 9 << true;
    }
    void incompleteChoiceDoesNothing() {
        QFETCH(int, offset);
        QFETCH(int, value);
        QFETCH(bool, newArea);
        // Shows song 1 first so an unwanted re-listing would be visible.
        choose(1);
        c().Btn_SdShow->click();
        if (offset >= 0) c().Dcb_SdData1->setSelectedRow(offset);
        if (value >= 0) c().Dcb_SdData2->setSelectedRow(value);
        if (newArea) choose(2);
        const QStringList listed = cellsOf(c().Lbx_ShowData);
        const auto before = std::make_unique<DataImage>(Image);
        c().Btn_SdEdit->click();
        c().Btn_SdApply->click();
        QVERIFY(Image == *before);
        QCOMPARE(cellsOf(c().Lbx_ShowData), listed);
        QCOMPARE(host.applies, 0);
    }

    // The offset and value were picked for song 1, but Edit writes to the address selected at the
    // time of the click, song 6, and lists that record.
    void editAfterANewAddressWritesThere() {
        choose(1, 0);
        pick(48, 66);
        c().Btn_SdShow->click();
        c().Dcb_SdAddress->setSelectedRow(5);
        c().Btn_SdEdit->click();
        QCOMPARE(DataSng[5][48], 66);
        QVERIFY(DataSng[0][48] != 66);
        QCOMPARE(cellsOf(c().Lbx_ShowData), expectedCells(DataSng[5].data(), 64));
    }

    // Apply asks the host exactly once and leaves the listing, both choices and the area as they
    // were.
    void applyAsksTheShellOnceAndKeepsTheViewer() {
        choose(8);
        pick(35, 200);
        c().Btn_SdEdit->click();
        const QStringList listed = cellsOf(c().Lbx_ShowData);
        c().Btn_SdApply->click();
        QCOMPARE(host.applies, 1);
        QCOMPARE(cellsOf(c().Lbx_ShowData), listed);
        QCOMPARE(c().Dcb_SdData1->selectedRow(), 35);
        QCOMPARE(c().Dcb_SdData2->selectedRow(), 200);
        QCOMPARE(w->SdArea, 8);
    }

    // While the viewer is open, instance returns the same window; closing clears current at once.
    void closingDropsTheViewerAndTheNextOneStartsAfresh() {
        choose(5, 3);
        pick(1, 2);
        c().Btn_SdEdit->click();
        QCOMPARE(&WindowSecret::instance(host), w); // open: the same viewer, as it was
        QCOMPARE(w->SdArea, 5);
        w->close();
        QVERIFY(!WindowSecret::current());
        // Device 4 is address 3, packed in DataDev row 0 at column 3 * 32 + 1 = 97.
        QCOMPARE(DataDev[0][3 * 32 + 1], 2); // the edit stays in the image
        // Runs pending deferred deletions so the closed viewer is gone before a new one is
        // requested.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w = &WindowSecret::instance(host);
        QCOMPARE(w->SdArea, 0);
        QCOMPARE(c().Dcb_SdAddress->selectedText(), QStringLiteral("Preset.001"));
        QCOMPARE(c().Dcb_SdData1->selectedRow(), -1);
        QCOMPARE(c().Lbx_ShowData->rowCount(), 0);
    }

    // Follows the focus chain, skipping widgets that take no Tab focus, and expects area, address,
    // Show, list, offset, value, Edit and Apply in that order.
    void keyboardOrder() {
        const QList<QWidget*> order{c().Dcb_SdArea,  c().Dcb_SdAddress, c().Btn_SdShow, c().Lbx_ShowData,
                                    c().Dcb_SdData1, c().Dcb_SdData2,   c().Btn_SdEdit, c().Btn_SdApply};
        for (qsizetype i = 0; i + 1 < order.size(); ++i) {
            QWidget* next = order[i]->nextInFocusChain();
            while (next && !(next->focusPolicy() & Qt::TabFocus))
                next = next->nextInFocusChain();
            QCOMPARE(next, order[i + 1]);
        }
    }

    // Every control inside its frame and the window; frames before what they hold;
    // no name twice and no two controls on top of each other.
    void layoutKeepsControlsInsideTheirFrames() {
        // The layout table has 15 entries; each is checked against the fixed window rectangle.
        const auto rows = ViewerLayout::rows();
        QCOMPARE(int(rows.size()), 15);
        layoutchecks::controlsLieInsideTheirFrames(
            rows, QRect(0, 0, ViewerLayout::WindowWidth, ViewerLayout::WindowHeight));
        // Skips the overlap check once containment has failed, so a single layout error is
        // reported once.
        if (QTest::currentTestFailed()) return;
        layoutchecks::noTwoControlsOverlap(rows);
    }
};

// Needs a full QApplication because the test creates and shows the viewer window.
QTEST_MAIN(TestViewerWindow)
#include "tst_viewerwindow.moc"
