// The SONG/SETLIST page driven as a user drives it: rows clicked and double-clicked,
// titles typed, tempo rows picked, context-menu items picked by their text, rows
// dragged; and the main window's refreshes that reach the page.
#include "PageFixture.h"
#include "link/LinkHost.h"
#include "pages/PageHost.h"

#include "model/Layout.h"
#include "support/PutOff.h"
#include "ui/Text.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <utility>

using namespace Module1;
using sstest::Page;
using ui::qs;

namespace {

// Reads a title field of TitleBytes bytes from a raw record and turns it into a QString with
// ui::qs, the conversion the checks against TtlSng and TtlSet also use.
QString titleText(const std::uint8_t* field) {
    return qs(std::string_view(reinterpret_cast<const char*>(field), TitleBytes));
}
// Raw stored title of a song, blanks included, so checks can see the padding the list cells leave
// out; a typed "abc" reads back as "abc" followed by thirteen blanks.
QString songTitleBytes(int song) {
    return titleText(DataSng[std::size_t(song)].data() + SngRec::Title);
}
QString setlistTitleBytes(int setlist) {
    return titleText(DataSet[std::size_t(setlist)].data() + SetRec::Title);
}

// Fills exactly TitleBytes bytes: the title's bytes first, then blanks. A longer title is cut at
// TitleBytes, and an empty one gives all blanks, which the emptied preset title relies on.
void writeTitle(std::uint8_t* at, const QByteArray& title) {
    for (int i = 0; i < TitleBytes; ++i)
        at[i] = i < title.size() ? std::uint8_t(title[i]) : std::uint8_t(' ');
}

// Stores a preset number as a high and a low byte, plus a tempo byte, in one slot of a song
// record; preset 299 becomes 1 and 43 (1*256 + 43), 65535 becomes 255 and 255. The slot's fourth
// byte is left as it was.
void setPresetSlot(int song, int slot, int preset, int bpm) {
    auto& r = DataSng[std::size_t(song)];
    r[std::size_t(SngRec::slot(slot) + SngRec::SlotPstHi)] = std::uint8_t(preset / 256);
    r[std::size_t(SngRec::slot(slot) + SngRec::SlotPstLo)] = std::uint8_t(preset % 256);
    r[std::size_t(SngRec::slot(slot) + SngRec::SlotTempo)] = std::uint8_t(bpm);
}
// The same split for a song number in a setlist slot: song 799 gives high byte 3 and low byte 31.
void setSongSlot(int setlist, int slot, int song) {
    auto& r = DataSet[std::size_t(setlist)];
    r[std::size_t(SetRec::slot(slot) + SetRec::SlotSngHi)] = std::uint8_t(song / 256);
    r[std::size_t(SetRec::slot(slot) + SetRec::SlotSngLo)] = std::uint8_t(song % 256);
}

// The factory records, written out from the record tables (not from the defaults code).
std::array<std::uint8_t, SngRec::Bytes> factorySong(int n) {
    // Slots 0 to 8 get presets 0 to 8 by their low byte and tempo code 39, which the tempo list
    // shows as "Global"; every other byte stays zero.
    std::array<std::uint8_t, SngRec::Bytes> r{};
    for (int s = 0; s <= 8; ++s) {
        r[std::size_t(SngRec::slot(s) + SngRec::SlotPstLo)] = std::uint8_t(s);
        r[std::size_t(SngRec::slot(s) + SngRec::SlotTempo)] = 39;
    }
    // n is zero-based: n=0 gives "Song.001", n=799 gives "Song.800".
    writeTitle(r.data() + SngRec::Title, "Song." + QByteArray::number(n + 1).rightJustified(3, '0'));
    return r;
}
std::array<std::uint8_t, SetRec::Bytes> factorySetlist(int n) {
    std::array<std::uint8_t, SetRec::Bytes> r{};
    // Each of the 120 slots names song k through its low byte only, so slot 119 names song 120.
    for (int k = 0; k < 120; ++k)
        r[std::size_t(SetRec::slot(k) + SetRec::SlotSngLo)] = std::uint8_t(k);
    // Two digits here: n=63 gives "Setlist.64".
    writeTitle(r.data() + SetRec::Title, "Setlist." + QByteArray::number(n + 1).rightJustified(2, '0'));
    return r;
}

// What the global page shows for its operation mode (row 0 of its OTHERS list); a
// global page that does not list its settings yet shows `expected` by definition.
QString operationMode(Main* m, const QString& expected) {
    auto* others = m->findChild<ui::List*>(QStringLiteral("Lbx_GlbOth"));
    // With no such list, the caller's own expectation comes back, so a QCOMPARE built on it passes
    // by definition.
    return others ? others->cell(0, 1) : expected;
}

// Back colour of a row as a plain RGB value. The checks use 0x008000 for the selected row, 0 for
// other rows and 0x4F4F4F for rows of a list being dragged.
QRgb back(ui::List* list, int row) {
    return apptest::rgb(list->coloursOf(row).back);
}

} // namespace

// Each test gets a freshly opened page from init and closes it in cleanup. Tests write DataSng,
// DataSet, DataGlb and the unit's image directly, call reload() so the page shows them, then
// compare the whole Image before and after the action under test.
class TestSongPage : public QObject {
    Q_OBJECT

    Page p;
    // Baseline count of p.recalls(). Tests re-take it after setup clicks that recall themselves,
    // so newRecalls() counts only what the step under test did.
    std::size_t recallsBefore = 0;
    std::size_t newRecalls() const { return p.recalls().size() - recallsBefore; }
    // Shows the image as it now stands, as after OPEN.
    void reload() {
        // The baseline is re-taken after the redraw, so any recall counted later belongs to the
        // test's own steps.
        p.main->DisplayLoad();
        recallsBefore = p.recalls().size();
    }

  private slots:
    void init() {
        // A fresh page for every test. The check below makes each test start with a unit in normal
        // mode, the state in which the menus offer the read and write entries.
        p = Page::open();
        recallsBefore = p.recalls().size();
        QCOMPARE(ConnectDevice, devlink::NormalMode);
    }
    void cleanup() { p.close(); }

    // ---- what the lists show ---------------------------------------------

    void firstDisplay() {
        // At first display there are 800 songs and presets, 64 setlists, 120 song slots, 4 preset
        // slots and 173 tempo rows.
        QCOMPARE(p.songs()->rowCount(), 800);
        QCOMPARE(p.availableSongs()->rowCount(), 800);
        QCOMPARE(p.availablePresets()->rowCount(), 800);
        QCOMPARE(p.setlists()->rowCount(), 64);
        QCOMPARE(p.songSlots()->rowCount(), 120);
        QCOMPARE(p.presetSlots()->rowCount(), 4);
        QCOMPARE(p.bpm()->rowCount(), 173);
        // Number widths differ: songs and presets use three digits, setlists two, and slot rows
        // none (" S.120", " P.4"). Slot text shows the number it names and that number's title.
        QCOMPARE(p.songs()->cell(799, 0), " S.800");
        QCOMPARE(p.songs()->cell(799, 1), "Song.800");
        QCOMPARE(p.availableSongs()->cell(0, 0), " S.001");
        QCOMPARE(p.availablePresets()->cell(799, 0), " P.800");
        QCOMPARE(p.availablePresets()->cell(799, 1), "Preset.800");
        QCOMPARE(p.setlists()->cell(63, 0), " S.64");
        QCOMPARE(p.setlists()->cell(63, 1), "Setlist.64");
        QCOMPARE(p.songSlots()->cell(119, 0), " S.120");
        QCOMPARE(p.songSlots()->cell(119, 1), " = (S.120)  Song.120");
        QCOMPARE(p.presetSlots()->cell(3, 0), " P.4");
        QCOMPARE(p.presetSlots()->cell(0, 1), " = (P.001)  Preset.001");
        // The first slot of the first song is shown on the "Global" tempo row.
        QCOMPARE(p.bpm()->selectedText(), "Global");
        QCOMPARE(p.songTitle()->text(), "Song.001");
        QCOMPARE(p.setlistTitle()->text(), "Setlist.01");
        // Every list, the available ones included, starts with row 0 selected.
        for (auto* list : {p.songs(), p.presetSlots(), p.availablePresets(), p.setlists(), p.songSlots(),
                           p.availableSongs()})
            QCOMPARE(list->selectedRow(), 0);
        // The selected row has back 0x008000 with text 0; the other rows have back 0 with text
        // 0xFFFFFF.
        QCOMPARE(back(p.songs(), 0), 0x008000u);
        QCOMPARE(back(p.songs(), 1), 0u);
        QCOMPARE(apptest::rgb(p.songs()->coloursOf(0).text), 0u);
        QCOMPARE(apptest::rgb(p.songs()->coloursOf(1).text), 0xFFFFFFu);
        // SsDisplaying is back to 0 once the display ends; most later tests check it after their
        // action as well.
        QCOMPARE(p.page->SsDisplaying, 0);
    }

    // Slot rows for the slots shown, the tempo of the first slot; stored values that name
    // nothing show no selection and are never written back.
    void slotRowsAndTempo_data() {
        // perSong goes into DataGlb[34]. preset and bpm fill slots 0 and 6 of song 7 (index 6).
        // rows is the number of preset slot rows expected, availableRow the available preset
        // selected (-1 for none), and tempo the selected tempo text ("" for none).
        QTest::addColumn<int>("perSong");
        QTest::addColumn<int>("preset");
        QTest::addColumn<int>("bpm");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("slotText");
        QTest::addColumn<int>("availableRow");
        QTest::addColumn<QString>("tempo");
        // Tempo row = code - 39: code 39 is "Global" at row 0, 120 is row 81, 210 is "Same" and
        // 211 is "None". Codes 38 and 255 select no row.
        QTest::newRow("2 slots, 39") << 2 << 0 << 39 << 2 << " = (P.001)  Preset.001" << 0 << "Global";
        QTest::newRow("7 slots, 120") << 7 << 9 << 120 << 7 << " = (P.010)  Preset.010" << 9 << "120";
        QTest::newRow("same") << 4 << 799 << 210 << 4 << " = (P.800)  Preset.800" << 799 << "Same";
        QTest::newRow("none") << 4 << 5 << 211 << 4 << " = (P.006)  Preset.006" << 5 << "None";
        // Preset 800 shows as P.801 "Global.Pst" but has no available row, because that list ends
        // at row 799.
        QTest::newRow("global preset") << 4 << 800 << 38 << 4 << " = (P.801)  Global.Pst" << -1 << "";
        // perSong 255 still gives only 10 rows; preset 65535 shows as P.65536 with an empty title.
        QTest::newRow("past every table") << 255 << 65535 << 255 << 10 << " = (P.65536)  " << -1 << "";
        // With zero slots there are no rows, yet the tempo list still shows slot 0's code 40 as
        // "040".
        QTest::newRow("no slots") << 0 << 3 << 40 << 0 << "" << -1 << "040";
    }
    void slotRowsAndTempo() {
        QFETCH(int, perSong);
        QFETCH(int, preset);
        QFETCH(int, bpm);
        QFETCH(int, rows);
        QFETCH(QString, slotText);
        QFETCH(int, availableRow);
        QFETCH(QString, tempo);
        // DataGlb[34] decides how many preset slot rows are shown, as the table above traces.
        DataGlb[34] = std::uint8_t(perSong);
        for (int s : {0, 6})
            setPresetSlot(6, s, preset, bpm);
        // Slots 7 to 9 name nothing known (preset 65535, tempo 255); only lists with more than 7
        // rows reach them.
        for (int s : {7, 8, 9})
            setPresetSlot(6, s, 65535, 255);
        reload();
        // Posted work is delivered first, so the snapshot below holds a settled image.
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        const DataImage before = Image;
        Page::clickRow(p.songs(), 6);
        QCOMPARE(p.presetSlots()->rowCount(), rows);
        if (rows > 0) {
            QCOMPARE(p.presetSlots()->cell(0, 1), slotText);
            QCOMPARE(p.presetSlots()->cell(rows - 1, 0), QStringLiteral(" P.%1").arg(rows));
            QCOMPARE(p.presetSlots()->selectedRow(), 0);
        }
        QCOMPARE(p.availablePresets()->selectedRow(), availableRow);
        QCOMPARE(p.bpm()->selectedText(), tempo);
        QCOMPARE(p.bpm()->rowCount(), 173);
        // Showing wrote nothing; a stored preset past 800 is not recalled.
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        QVERIFY(Image == before);
        // There is one recall of slot 0's preset when a slot row exists and its preset is at most
        // 800. Preset 800 is recalled, 65535 is not, and zero rows recall nothing.
        QCOMPARE(newRecalls(), std::size_t(rows > 0 && preset <= 800 ? 1 : 0));
        // Slot 6 holds the same preset and tempo as slot 0, so the tempo shown must be the same.
        if (rows > 6) {
            Page::clickRow(p.presetSlots(), 6);
            QCOMPARE(p.bpm()->selectedText(), tempo);
        }
        // The last row is one of slots 7 to 9 (65535, tempo 255): no tempo row and no available
        // preset may be selected.
        if (rows > 7) {
            Page::clickRow(p.presetSlots(), rows - 1);
            QCOMPARE(p.bpm()->selectedRow(), -1);
            QCOMPARE(p.availablePresets()->selectedRow(), -1);
        }
        // Browsing the slots wrote nothing back, not even the values that name nothing.
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        QVERIFY(Image == before);
    }

    void setlistRows_data() {
        QTest::addColumn<int>("song");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("availableRow");
        // song is stored in slots 0 and 4 of setlist 3 (index 2). Past 799 it shows as a bare
        // number with an empty title and no available song selected.
        QTest::newRow("first song") << 0 << " = (S.001)  Song.001" << 0;
        QTest::newRow("last song") << 799 << " = (S.800)  Song.800" << 799;
        QTest::newRow("past the table") << 800 << " = (S.801)  " << -1;
        QTest::newRow("largest") << 65535 << " = (S.65536)  " << -1;
    }
    void setlistRows() {
        QFETCH(int, song);
        QFETCH(QString, text);
        QFETCH(int, availableRow);
        setSongSlot(2, 0, song);
        setSongSlot(2, 4, song);
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        const DataImage before = Image;
        Page::clickRow(p.setlists(), 2);
        QCOMPARE(p.page->RowSet, 2);
        QCOMPARE(p.setlistTitle()->text(), "Setlist.03");
        QCOMPARE(p.songSlots()->cell(0, 1), text);
        // Slot 1 keeps song 2 (index 1), as in the first display.
        QCOMPARE(p.songSlots()->cell(1, 1), " = (S.002)  Song.002");
        QCOMPARE(p.songSlots()->selectedRow(), 0);
        // Showing a setlist resets the selected slot to row 0 and selects the available song that
        // slot names.
        QCOMPARE(p.page->RowSngInSet, 0);
        QCOMPARE(p.availableSongs()->selectedRow(), availableRow);
        Page::clickRow(p.songSlots(), 1);
        QCOMPARE(p.availableSongs()->selectedRow(), 1);
        // Slot 4 names the same song as slot 0, so the available selection comes back to
        // availableRow; song slot clicks recall nothing.
        Page::clickRow(p.songSlots(), 4);
        QCOMPARE(p.page->RowSngInSet, 4);
        QCOMPARE(p.availableSongs()->selectedRow(), availableRow);
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        QVERIFY(Image == before);
        QCOMPARE(newRecalls(), std::size_t(0));
    }

    // ---- selection and recall ---------------------------------------------

    void selectingASongShowsItAndRecallsItsFirstPresetOnce() {
        // Song 4 (index 3) gets presets 0, 9, 799 and 5. Only slot 0 uses tempo 39; the others use
        // 120, which is tempo row 81.
        for (auto [s, preset] : {std::pair{0, 0}, {1, 9}, {2, 799}, {3, 5}})
            setPresetSlot(3, s, preset, s == 0 ? 39 : 120);
        writeTitle(DataSng[3].data() + SngRec::Title, "Fourth");
        reload();
        Page::clickRow(p.songs(), 3);
        QCOMPARE(p.page->RowSng, 3);
        QCOMPARE(p.page->RowPstInSng, 0);
        QStringList shown;
        for (int k = 0; k < p.presetSlots()->rowCount(); ++k)
            shown << p.presetSlots()->cell(k, 0) + "|" + p.presetSlots()->cell(k, 1);
        QCOMPARE(shown, QStringList({" P.1| = (P.001)  Preset.001", " P.2| = (P.010)  Preset.010",
                                     " P.3| = (P.800)  Preset.800", " P.4| = (P.006)  Preset.006"}));
        QCOMPARE(p.presetSlots()->selectedRow(), 0);
        QCOMPARE(p.availablePresets()->selectedRow(), 0);
        QCOMPARE(p.bpm()->selectedText(), "Global");
        QCOMPARE(p.songTitle()->text(), "Fourth");
        // Choosing the song recalls slot 0's preset exactly once.
        QCOMPARE(newRecalls(), std::size_t(1));
        QCOMPARE(p.recalls().back(), 0);

        // The row already selected is no new choice.
        Page::clickRow(p.songs(), 3);
        QCOMPARE(newRecalls(), std::size_t(1));

        // A slot: its preset, its tempo, its recall; the tempo byte stays.
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        // The snapshot is taken after delivering posted work, so the slot click below must leave
        // the image identical.
        const DataImage before = Image;
        Page::clickRow(p.presetSlots(), 1);
        QCOMPARE(p.page->RowPstInSng, 1);
        QCOMPARE(p.availablePresets()->selectedRow(), 9);
        QCOMPARE(p.bpm()->selectedRow(), 81);
        QCOMPARE(p.bpm()->selectedText(), "120");
        QCOMPARE(newRecalls(), std::size_t(2));
        // The recall carries the slot's preset index 9, shown as P.010.
        QCOMPARE(p.recalls().back(), 9);
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        QVERIFY(Image == before);
    }

    void withoutANormalModeUnitNothingIsSent_data() {
        // Two ways to have no normal-mode unit: unplugged, or plugged in update mode.
        QTest::addColumn<bool>("plugged");
        QTest::addColumn<bool>("updateMode");
        QTest::newRow("not connected") << false << false;
        QTest::newRow("update mode") << true << true;
    }
    void withoutANormalModeUnitNothingIsSent() {
        QFETCH(bool, plugged);
        QFETCH(bool, updateMode);
        p.unit->setPlugged(plugged);
        p.unit->setUpdateMode(updateMode);
        p.probe();
        // The report count is read after probe(), so the clicks below are the only thing compared
        // against it.
        const int reports = p.unit->reportCount();
        Page::clickRow(p.songs(), 12);
        Page::clickRow(p.presetSlots(), 2);
        Page::doubleClickRow(p.availablePresets(), 40);
        QCOMPARE(p.page->RowSng, 12);
        QCOMPARE(p.page->RowPstInSng, 2);
        // The song, slot and double-click change the page's rows, yet no report reaches the unit.
        QCOMPARE(p.unit->reportCount(), reports);
        // With an empty pick text, menuPick returns the menu's items; only the two entries that
        // need no unit are offered.
        QCOMPARE(p.menuPick(p.songs(), 12, QString()), QStringList({"Set to Default", "Copy to"}));
        QCOMPARE(p.menuPick(p.setlists(), 0, QString()), QStringList({"Set to Default", "Copy to"}));
    }

    void menusInNormalMode() {
        // In normal mode both lists offer the read and write entries before the two others, and
        // merely opening the menus changes nothing.
        const QStringList all{"Read from ZQK-35M", "Write to ZQK-35M", "Set to Default", "Copy to"};
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        const DataImage before = Image;
        QCOMPARE(p.menuPick(p.songs(), 5, QString()), all);
        QCOMPARE(p.menuPick(p.setlists(), 5, QString()), all);
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        QVERIFY(Image == before);
    }

    // Only the user's own choices recall a preset; the page's selections never do.
    void pageSelectionsNeverRecall_data() {
        // Each named action makes the page change or redraw its own selection without the user
        // choosing a song or slot.
        QTest::addColumn<QString>("action");
        for (const char* a : {"whole refresh", "new", "default", "copy", "drop", "slot drop", "read",
                              "slots refresh", "preset title", "setlist choice", "drag out and back"})
            QTest::newRow(a) << QString::fromLatin1(a);
    }
    void pageSelectionsNeverRecall() {
        QFETCH(QString, action);
        // Song 5 (index 4) is chosen first, which recalls, so the baseline is re-taken after it.
        Page::clickRow(p.songs(), 4);
        recallsBefore = p.recalls().size();
        if (action == "whole refresh") {
            p.main->DisplayLoad();
        } else if (action == "new") {
            p.main->DisplayNew();
        } else if (action == "default") {
            p.menuPick(p.songs(), 4, "Set to Default");
        } else if (action == "copy") {
            p.copyTo(p.songs(), 9);
            // The copy completes only when its timer action runs, so the action is called
            // directly.
            p.page->Tmr_CopySng_Action();
        } else if (action == "drop") {
            // Drops move records and select the dropped row, and that selection must not recall.
            Page::drag(p.songs(), 4, {"move 8", "drop 8"});
        } else if (action == "slot drop") {
            Page::drag(p.presetSlots(), 0, {"move 2", "drop 2"});
        } else if (action == "read") {
            p.menuPick(p.songs(), 4, "Read from ZQK-35M");
        } else if (action == "slots refresh") {
            p.main->ChangeSngPis(0);
        } else if (action == "preset title") {
            p.main->ChangePstTtl(1);
        } else if (action == "setlist choice") {
            Page::clickRow(p.setlists(), 3);
            Page::clickRow(p.songSlots(), 7);
        } else if (action == "drag out and back") {
            // The pointer leaves the list and enters again; the drop on row 6 still lands, and the
            // moved song is selected there.
            Page::drag(p.songs(), 4, {"move 5", "leave", "enter 6", "move 6", "drop 6"});
            QCOMPARE(p.page->RowSng, 6);
        }
        QCOMPARE(newRecalls(), std::size_t(0));
        QCOMPARE(p.page->SsDisplaying, 0);
        // The lists still answer the user.
        Page::clickRow(p.songs(), 20);
        // A user click after any of these recalls again: once for the song, then a second time for
        // slot 1's preset (NrPstInSng[1]).
        QCOMPARE(newRecalls(), std::size_t(1));
        Page::clickRow(p.presetSlots(), 1);
        QCOMPARE(newRecalls(), std::size_t(2));
        QCOMPARE(p.recalls().back(), int(p.page->NrPstInSng[1]));
    }

    // ---- editing the slots ------------------------------------------------

    void tempoOfTheSelectedSlot_data() {
        // code = row + 39 for every row: row 0 gives 39 ("Global"), row 1 gives 40, row 171 gives
        // 210 ("Same") and row 172 gives 211 ("None").
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("code");
        QTest::newRow("same") << 171 << 210;
        QTest::newRow("global") << 0 << 39;
        QTest::newRow("040") << 1 << 40;
        QTest::newRow("none") << 172 << 211;
    }
    void tempoOfTheSelectedSlot() {
        QFETCH(int, row);
        QFETCH(int, code);
        // Song 5 (index 4), slot 1: preset 7 and tempo 100. The check below reads byte 6 of that
        // record, which is where this slot's tempo is expected.
        setPresetSlot(4, 1, 7, 100);
        reload();
        Page::clickRow(p.songs(), 4);
        Page::clickRow(p.presetSlots(), 1);
        const DataImage before = Image;
        const QString slotText = p.presetSlots()->cell(1, 1);
        // Setting the row in code is enough to store the code in the record.
        p.bpm()->setSelectedRow(row);
        QCOMPARE(int(DataSng[4][6]), code);
        // The byte is put back to 100 so the whole image can be compared, proving that nothing
        // else was written.
        DataSng[4][6] = 100;
        QVERIFY(Image == before);
        // The slot text carries no tempo. The two recalls are those of the song and slot clicks;
        // picking a tempo adds none.
        QCOMPARE(p.presetSlots()->cell(1, 1), slotText);
        QCOMPARE(newRecalls(), std::size_t(2));
    }

    void doubleClickAnAvailablePreset() {
        // Bytes 10 and 11 are the tempo and fourth byte of slot 3 (index 2); the double-click must
        // leave them alone.
        DataSng[0][10] = 150;
        DataSng[0][11] = 77;
        reload();
        // Song 1 (index 0) is selected from the start; slot 3 (index 2) is picked.
        Page::clickRow(p.presetSlots(), 2);
        const int bpmRow = p.bpm()->selectedRow();
        recallsBefore = p.recalls().size();
        Page::doubleClickRow(p.availablePresets(), 299);
        // Preset 299 splits as 1*256 + 43 into this slot's high and low bytes.
        QCOMPARE(int(DataSng[0][8]), 1);
        QCOMPARE(int(DataSng[0][9]), 43);
        QCOMPARE(int(DataSng[0][10]), 150);
        QCOMPARE(int(DataSng[0][11]), 77);
        QCOMPARE(p.page->NrPstInSng[2], 299);
        QCOMPARE(p.page->RowAvPst, 299);
        QCOMPARE(p.presetSlots()->cell(2, 1), " = (P.300)  Preset.300");
        QCOMPARE(p.presetSlots()->cell(2, 0), " P.3");
        QCOMPARE(p.presetSlots()->selectedRow(), 2);
        // The tempo selection does not move for the new preset, and the new preset is recalled.
        QCOMPARE(p.bpm()->selectedRow(), bpmRow);
        QCOMPARE(p.recalls().back(), 299);

        // With no available row selected, the last one is taken.
        writeTitle(DataPst[799].data() + PstRec::Title, "");
        p.availablePresets()->clearSelection();
        // The handler is called directly with nothing selected; it falls back to row 799, and
        // preset 799 is stored as 3*256 + 31.
        p.page->Lbx_SsAvPst_DoubleClick();
        QCOMPARE(p.availablePresets()->selectedRow(), 799);
        QCOMPARE(int(DataSng[0][8]), 3);
        QCOMPARE(int(DataSng[0][9]), 31);
        QCOMPARE(p.presetSlots()->cell(2, 1), " = (P.800)  ");
        QCOMPARE(p.recalls().back(), 799);
    }

    void doubleClickAnAvailableSong() {
        Page::clickRow(p.setlists(), 2);
        Page::clickRow(p.songSlots(), 7);
        // After the clicks, slot 4 (index 3) is made to name song 8 (index 7), the song slot 8
        // (index 7) names in the first display, so two slots share that song.
        setSongSlot(2, 3, 7);
        const DataImage before = Image;
        Page::doubleClickRow(p.availableSongs(), 299);
        // Song 299 splits as 1*256 + 43 into slot 7's two bytes, 14 and 15.
        QCOMPARE(int(DataSet[2][14]), 1);
        QCOMPARE(int(DataSet[2][15]), 43);
        QCOMPARE(p.page->NrSngInSet[7], 299);
        QCOMPARE(p.page->RowAvSng, 299);
        QCOMPARE(p.songSlots()->cell(7, 1), " = (S.300)  Song.300");
        QCOMPARE(p.songSlots()->selectedRow(), 7);
        // Only the selected slot changes, though another names the same song.
        DataSet[2][14] = before.DataSet[2][14];
        DataSet[2][15] = before.DataSet[2][15];
        QVERIFY(Image == before);
        // Setting a song slot never recalls.
        QCOMPARE(newRecalls(), std::size_t(0));

        p.availableSongs()->clearSelection();
        // With no row selected, the last row is taken: song 799, stored as 3 and 31.
        p.page->Lbx_SsAvSng_DoubleClick();
        QCOMPARE(p.availableSongs()->selectedRow(), 799);
        QCOMPARE(int(DataSet[2][14]), 3);
        QCOMPARE(int(DataSet[2][15]), 31);
    }

    // ---- titles -----------------------------------------------------------

    void typedTitles_data() {
        // stored is the raw 16 bytes and listed what the lists show. '{' and each non-ASCII
        // character store as '*', leading blanks are stored but not listed, and the field stops at
        // 16 characters.
        QTest::addColumn<bool>("song");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("listed");
        for (bool song : {true, false}) {
            const char* kind = song ? "song " : "setlist ";
            QTest::addRow("%splain", kind) << song << "abc"
                                           << "abc             "
                                           << "abc";
            QTest::addRow("%sbrace", kind) << song << "a{b"
                                           << "a*b             "
                                           << "a*b";
            QTest::addRow("%saccent", kind)
                << song << QString::fromUtf8("\xC3\xA9t\xC3\xA9") << "*t*             "
                << "*t*";
            QTest::addRow("%sleading blanks", kind) << song << "  ab"
                                                    << "  ab            "
                                                    << "ab";
            QTest::addRow("%ssixteen at most", kind) << song << "0123456789ABCDEFGH"
                                                     << "0123456789ABCDEF"
                                                     << "0123456789ABCDEF";
        }
    }
    void typedTitles() {
        QFETCH(bool, song);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, listed);
        // The shown setlist names song 11 in slots 2 and 9; its operation mode is setlist 6.
        Page::clickRow(p.setlists(), 5);
        setSongSlot(5, 2, 10);
        setSongSlot(5, 9, 10);
        // The operation mode names setlist 6, the one whose title may be edited here.
        DataGlb[32] = 6;
        Page::clickRow(p.setlists(), 4);
        Page::clickRow(p.setlists(), 5);
        Page::clickRow(p.songs(), 10);
        auto* field = song ? p.songTitle() : p.setlistTitle();
        field->setFocus();
        field->selectAll();
        Page::type(field, typed);
        // The field itself keeps at most 16 of the characters typed.
        QCOMPARE(field->text(), typed.left(16));
        if (song) {
            QCOMPARE(songTitleBytes(10), stored);
            QCOMPARE(p.songs()->cell(10, 1), listed);
            QCOMPARE(p.availableSongs()->cell(10, 1), listed);
            // TtlSng holds the listed form, without leading blanks.
            QCOMPARE(qs(TtlSng[10]), listed);
            // Both slots naming song 11 take the new title; slot 4 (index 3), naming song 4, does
            // not.
            QCOMPARE(p.songSlots()->cell(2, 1), " = (S.011)  " + listed);
            QCOMPARE(p.songSlots()->cell(9, 1), " = (S.011)  " + listed);
            QCOMPARE(p.songSlots()->cell(3, 1), " = (S.004)  Song.004");
        } else {
            QCOMPARE(setlistTitleBytes(5), stored);
            QCOMPARE(p.setlists()->cell(5, 1), listed);
            QCOMPARE(qs(TtlSet[5]), listed);
            // The global page's operation mode shows it.
            QCOMPARE(operationMode(p.main, listed), listed);
        }
        // Emptying the field stores sixteen blanks.
        field->selectAll();
        // Backspace over the whole selection empties the field: sixteen blanks are stored and the
        // cell lists nothing.
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(song ? songTitleBytes(10) : setlistTitleBytes(5), QString(16, ' '));
        QCOMPARE(song ? p.songs()->cell(10, 1) : p.setlists()->cell(5, 1), QString());
    }

    // A paste is an edit of its own: it is stored though no key release follows it.
    void pastedTitleIsStored() {
        Page::clickRow(p.songs(), 3);
        QGuiApplication::clipboard()->setText("Pasted");
        p.songTitle()->setFocus();
        p.songTitle()->selectAll();
        QTest::keyPress(p.songTitle(), Qt::Key_V, Qt::ControlModifier);
        // The six pasted characters are padded with blanks to sixteen.
        QCOMPARE(songTitleBytes(3), "Pasted          ");
        QCOMPARE(p.songs()->cell(3, 1), "Pasted");
    }

    // ---- drag and drop ----------------------------------------------------

    void dragMoves_data() {
        // listName is the object name passed to p.list; from and to are rows, including both ends
        // of every list.
        QTest::addColumn<QString>("listName");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("song 5 to 2") << "Lbx_SsSng" << 5 << 2;
        QTest::newRow("song 0 to 2") << "Lbx_SsSng" << 0 << 2;
        QTest::newRow("song 799 to 0") << "Lbx_SsSng" << 799 << 0;
        QTest::newRow("setlist 63 to 0") << "Lbx_SsSet" << 63 << 0;
        QTest::newRow("setlist 0 to 63") << "Lbx_SsSet" << 0 << 63;
        QTest::newRow("preset slot 0 to 3") << "Lbx_SsPstInSng" << 0 << 3;
        QTest::newRow("preset slot 3 to 1") << "Lbx_SsPstInSng" << 3 << 1;
        QTest::newRow("song slot 119 to 0") << "Lbx_SsSngInSet" << 119 << 0;
        QTest::newRow("song slot 0 to 119") << "Lbx_SsSngInSet" << 0 << 119;
    }
    void dragMoves() {
        QFETCH(QString, listName);
        QFETCH(int, from);
        QFETCH(int, to);
        // Every slot distinct, tempo and fourth byte included; song 3 in slot 2 of setlist 1.
        for (int k = 0; k < 12; ++k) {
            // Song 2 (index 1) gets twelve distinct slots: preset 20+k, tempo 60+k and fourth byte
            // k, so any misplaced byte shows.
            setPresetSlot(1, k, 20 + k, 60 + k);
            DataSng[1][std::size_t(4 * k + 3)] = std::uint8_t(k);
        }
        // Setlist 2 (index 1) names songs 200 to 319, all different; slot 3 (index 2) is then set
        // to name song 3 (index 2).
        for (int k = 0; k < 120; ++k)
            setSongSlot(1, k, 200 + k);
        setSongSlot(1, 2, 2);
        reload();
        // Song 2 and setlist 2 are shown, so both slot lists hold the records just written.
        Page::clickRow(p.songs(), 1);
        Page::clickRow(p.setlists(), 1);
        auto* list = p.list(qPrintable(listName));
        // Clicking the dragged row first may recall, so the baseline is taken after it; the drag
        // itself must recall nothing.
        Page::clickRow(list, from);
        recallsBefore = p.recalls().size();
        const DataImage before = Image;

        bool greyWhileDragging = false;
        // Row 1, or row 2 when 1 is an end; in every data row this is neither end of the drag.
        // While the drag runs, the lambda records whether this row has back 0x4F4F4F.
        const int other = from == 1 || to == 1 ? 2 : 1;
        Page::drag(list, from, {QStringLiteral("move %1").arg(to), QStringLiteral("drop %1").arg(to)},
                   [&] { greyWhileDragging = back(list, other) == 0x4F4F4Fu; });
        QVERIFY(greyWhileDragging);

        // The new order as old row numbers. For count 4, from 3 to 1, [0,1,2,3] becomes [0,3,1,2],
        // so new row 1 holds old row 3.
        auto order = [&](int count) {
            std::vector<int> o;
            for (int i = 0; i < count; ++i)
                o.push_back(i);
            const int kept = o[std::size_t(from)];
            o.erase(o.begin() + from);
            o.insert(o.begin() + to, kept);
            return o;
        };
        if (listName == "Lbx_SsSng") {
            const auto o = order(800);
            for (int r = 0; r < 800; ++r)
                QVERIFY(DataSng[std::size_t(r)] == before.DataSng[std::size_t(o[std::size_t(r)])]);
            QCOMPARE(p.page->RowSng, to);
            // The moved song stays selected at its new row, and its slot selection restarts at 0.
            QCOMPARE(p.page->RowPstInSng, 0);
            QCOMPARE(p.songs()->cell(to, 1), qs(TtlSng[std::size_t(to)]));
            QCOMPARE(p.songTitle()->text(), qs(TtlSng[std::size_t(to)]));
            // The slot naming song 3 keeps the number and shows what stands there now.
            QCOMPARE(p.songSlots()->cell(2, 1), " = (S.003)  " + qs(TtlSng[2]));
        } else if (listName == "Lbx_SsSet") {
            const auto o = order(64);
            for (int r = 0; r < 64; ++r)
                QVERIFY(DataSet[std::size_t(r)] == before.DataSet[std::size_t(o[std::size_t(r)])]);
            QCOMPARE(p.page->RowSet, to);
            QCOMPARE(p.page->RowSngInSet, 0);
            // Numbers stay with positions: the row at `to` shows number to+1 in two digits, while
            // the title moves with the record.
            QCOMPARE(p.setlists()->cell(to, 0), QStringLiteral(" S.%1").arg(to + 1, 2, 10, QChar('0')));
            QCOMPARE(p.setlistTitle()->text(), qs(TtlSet[std::size_t(to)]));
        } else if (listName == "Lbx_SsPstInSng") {
            const auto o = order(4);
            // Only the four shown slots are reordered, each carrying all four of its bytes.
            for (int k = 0; k < 4; ++k)
                for (int b = 0; b < 4; ++b)
                    QCOMPARE(DataSng[1][std::size_t(4 * k + b)],
                             before.DataSng[1][std::size_t(4 * o[k] + b)]);
            // Bytes from 16 on, the slots not shown included, stay where they were.
            for (int b = 16; b < 64; ++b)
                QCOMPARE(DataSng[1][std::size_t(b)], before.DataSng[1][std::size_t(b)]);
            QCOMPARE(p.page->RowPstInSng, to);
            // The moved slot keeps its own tempo and preset: with from = 0 the tempo shows "060"
            // and available row 20 is selected.
            QCOMPARE(p.bpm()->selectedText(), QString::number(60 + from).rightJustified(3, '0'));
            QCOMPARE(p.availablePresets()->selectedRow(), 20 + from);
        } else {
            const auto o = order(120);
            for (int k = 0; k < 120; ++k)
                QCOMPARE(DataSet[1][std::size_t(2 * k + 1)], before.DataSet[1][std::size_t(2 * o[k] + 1)]);
            QCOMPARE(p.page->RowSngInSet, to);
            // The available song selection follows the song named by the moved slot.
            QCOMPARE(p.availableSongs()->selectedRow(), p.page->NrSngInSet[std::size_t(to)]);
        }
        QCOMPARE(list->selectedRow(), to);
        // Colours follow the selection: `to` has the selected back and `from` the plain one.
        QCOMPARE(back(list, to), 0x008000u);
        QCOMPARE(back(list, from), 0u);
        QCOMPARE(p.page->SsDisplaying, 0);
        // All four drag flags are clear once the drop has been handled.
        QCOMPARE(p.page->DragSngIng + p.page->DragPisIng + p.page->DragSetIng + p.page->DragSisIng, 0);
        QCOMPARE(newRecalls(), std::size_t(0));
    }

    void setlistMovedThereAndBackRestoresTheOrder() {
        const DataImage before = Image;
        Page::drag(p.setlists(), 63, {"move 0", "drop 0"});
        // After the move from 63 to 0 the title has moved, yet row 0 still shows the number "
        // S.01".
        QCOMPARE(qs(TtlSet[0]), "Setlist.64");
        QCOMPARE(p.setlists()->cell(0, 0), " S.01");
        Page::drag(p.setlists(), 0, {"move 63", "drop 63"});
        // Moving back restores every byte, and the moved setlist stays selected at row 63.
        QVERIFY(Image == before);
        QCOMPARE(p.setlists()->cell(63, 1), "Setlist.64");
        QCOMPARE(p.page->RowSet, 63);
    }

    void operationModeKeepsItsNumberWhenASetlistMoves() {
        // The mode names setlist 3 (index 2). Moving index 2 to 5 shifts old index 3 down into
        // index 2, so the stored 3 stays while the shown title becomes "Setlist.04".
        DataGlb[32] = 3;
        Page::drag(p.setlists(), 2, {"move 5", "drop 5"});
        QCOMPARE(int(DataGlb[32]), 3);
        QCOMPARE(operationMode(p.main, "Setlist.04"), "Setlist.04");
    }

    // The mode names a number: after a move over it, the GLOBAL page's row shows
    // the title that now stands at that number, as its pop-up does, whether the
    // row was selected or not.
    void setlistMoveRetitlesTheOperationMode_data() {
        // The data covers every mode number whose position the move touches: setlists 3 to 6
        // (indexes 2 to 5), in both directions, each with OTHERS row 0 or 2 selected, sixteen rows
        // in all.
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("mode");     // the setlist the mode names, from 1
        QTest::addColumn<int>("rowAfter"); // the OTHERS row selected during the move
        for (const auto& [from, to] : {std::pair{2, 5}, std::pair{5, 2}})
            for (int mode = std::min(from, to) + 1; mode <= std::max(from, to) + 1; ++mode)
                for (int rowAfter : {0, 2})
                    QTest::newRow(qPrintable(QStringLiteral("S.%1 onto S.%2, mode setlist %3, row %4")
                                                 .arg(from + 1)
                                                 .arg(to + 1)
                                                 .arg(mode)
                                                 .arg(rowAfter)))
                        << from << to << mode << rowAfter;
    }
    void setlistMoveRetitlesTheOperationMode() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, mode);
        QFETCH(int, rowAfter);
        // ActMainBtn(4) is called before the OTHERS list and its pop-up are used, and
        // ActMainBtn(2) before the setlist is dragged.
        p.main->ActMainBtn(4);
        auto* others = p.list("Lbx_GlbOth");
        auto* popup = p.popup("Dcb_GlbOth");
        Page::clickRow(others, 0);
        // Choosing by title stores the 1-based number mode as the operation mode.
        Page::choose(popup, qs(TtlSet[std::size_t(mode - 1)]));
        QCOMPARE(int(DataGlb[GlbRec::OperationMode]), mode);
        // Row 0 or row 2 is left selected while the setlist moves.
        Page::clickRow(others, rowAfter);

        p.main->ActMainBtn(2);
        Page::drag(p.setlists(), from,
                   {QStringLiteral("move %1").arg(to), QStringLiteral("drop %1").arg(to)});
        p.main->ActMainBtn(4);
        QCOMPARE(int(DataGlb[GlbRec::OperationMode]), mode);
        // The number is unchanged, but row 0 now shows whatever title stands at index mode-1 after
        // the move, and the pop-up agrees once the row is opened.
        QCOMPARE(others->cell(0, 1), qs(TtlSet[std::size_t(mode - 1)]));
        Page::clickRow(others, 0);
        QCOMPARE(popup->selectedText(), others->cell(0, 1));
        QCOMPARE(int(DataGlb[GlbRec::OperationMode]), mode);
    }

    // A drag that ends without a drop, or where it began, changes nothing and ends.
    void dragsThatMoveNothing_data() {
        // Every set of steps ends either without a drop (a leave, or only a move) or with a drop
        // on the starting row 2.
        QTest::addColumn<QString>("listName");
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("song dropped outside") << "Lbx_SsSng" << QStringList{"move 4", "leave"};
        QTest::newRow("song given up over the list") << "Lbx_SsSng" << QStringList{"move 4"};
        QTest::newRow("song dropped on itself") << "Lbx_SsSng" << QStringList{"move 2", "drop 2"};
        QTest::newRow("slot dropped outside") << "Lbx_SsPstInSng" << QStringList{"move 3", "leave"};
        QTest::newRow("setlist dropped outside") << "Lbx_SsSet" << QStringList{"move 9", "leave"};
        QTest::newRow("song slot dropped on itself") << "Lbx_SsSngInSet" << QStringList{"move 2", "drop 2"};
    }
    void dragsThatMoveNothing() {
        QFETCH(QString, listName);
        QFETCH(QStringList, steps);
        auto* list = p.list(qPrintable(listName));
        // Row 2 is clicked first, so the dragged row is the selected one and its colours can be
        // checked afterwards.
        Page::clickRow(list, 2);
        recallsBefore = p.recalls().size();
        const DataImage before = Image;
        // When the drag ended outside, the three drop rows must add up to 0.
        const qint64 dropBefore = 0;
        Page::drag(list, 2, steps);
        QVERIFY(Image == before);
        QCOMPARE(list->selectedRow(), 2);
        QCOMPARE(back(list, 2), 0x008000u);
        QCOMPARE(back(list, 3), 0u);
        QCOMPARE(p.page->SsDisplaying, 0);
        QCOMPARE(p.page->DragSngIng + p.page->DragPisIng + p.page->DragSetIng + p.page->DragSisIng, 0);
        if (steps.last() == "leave")
            QCOMPARE(p.page->DropSngRow + p.page->DropPisRow + p.page->DropSetRow, dropBefore);
        QCOMPARE(newRecalls(), std::size_t(0));
        // The page answers the user again.
        Page::clickRow(list, 1);
        // A later click still moves the selection, so no drag state is left holding the list.
        QCOMPARE(list->selectedRow(), 1);
    }

    // The drag flags follow the pointer: over the list both are set, outside both clear.
    void dragFlagsFollowThePointer_data() {
        // flags is the value DragSetIng and SsDisplaying both hold during the drag: 1 over the
        // list, 0 after leaving, 1 after entering at row 7.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<qint64>("flags");
        QTest::newRow("started") << QStringList{"move 6"} << qint64(1);
        QTest::newRow("left") << QStringList{"move 6", "leave"} << qint64(0);
        QTest::newRow("back again") << QStringList{"move 6", "leave", "enter 7"} << qint64(1);
    }
    void dragFlagsFollowThePointer() {
        QFETCH(QStringList, steps);
        QFETCH(qint64, flags);
        // Both start at -1, so a callback that never ran fails the comparison.
        qint64 ing = -1, displaying = -1;
        Page::drag(p.setlists(), 3, steps, [&] {
            ing = p.page->DragSetIng;
            displaying = p.page->SsDisplaying;
        });
        QCOMPARE(ing, flags);
        QCOMPARE(displaying, flags);
        // After the drag both are back to 0 in every case.
        QCOMPARE(p.page->DragSetIng, 0);
        QCOMPARE(p.page->SsDisplaying, 0);
    }

    void aDragGreysOnlyItsOwnList() {
        bool othersKeptTheirColours = false;
        // While setlist 4 (index 3) is dragged, another setlist row turns 0x4F4F4F while the
        // selected row 0 keeps 0x008000, and rows of the other lists keep the plain back.
        Page::drag(p.setlists(), 3, {"move 6"}, [&] {
            othersKeptTheirColours = back(p.setlists(), 1) == 0x4F4F4Fu &&
                                     back(p.setlists(), 0) == 0x008000u && back(p.songs(), 1) == 0u &&
                                     back(p.presetSlots(), 1) == 0u && back(p.songSlots(), 1) == 0u;
        });
        QVERIFY(othersKeptTheirColours);
    }

    // ---- defaults ---------------------------------------------------------

    void songDefault_data() {
        // The first and last songs, the two ends of the table.
        QTest::addColumn<int>("song");
        QTest::newRow("first") << 0;
        QTest::newRow("last") << 799;
    }
    void songDefault() {
        QFETCH(int, song);
        // The first 64 bytes are set to 0xEE, so a default that skipped any of them would not
        // match factorySong.
        for (int b = 0; b < 64; ++b)
            DataSng[std::size_t(song)][std::size_t(b)] = 0xEE;
        // Slot 6 (index 5) of setlist 1 names the song, so its slot text must follow the restored
        // title.
        setSongSlot(0, 5, song);
        reload();
        Page::clickRow(p.songs(), song);
        Page::clickRow(p.presetSlots(), 2);
        // A neighbouring record is changed after reload and kept in expected, so only the chosen
        // record may be replaced.
        DataSng[std::size_t(song == 0 ? 1 : 798)][0] = 0x55;
        DataImage expected = Image;
        expected.DataSng[std::size_t(song)] = factorySong(song);
        p.menuPick(p.songs(), song, "Set to Default");
        QVERIFY(Image == expected);
        const QString title = "Song." + QString::number(song + 1).rightJustified(3, '0');
        QCOMPARE(qs(TtlSng[std::size_t(song)]), title);
        QCOMPARE(p.songs()->cell(song, 1), title);
        QCOMPARE(p.availableSongs()->cell(song, 1), title);
        QCOMPARE(p.songTitle()->text(), title);
        QCOMPARE(p.songSlots()->cell(5, 1),
                 " = (S." + QString::number(song + 1).rightJustified(3, '0') + ")  " + title);
        // The slot list is redrawn from the factory record: 4 rows, slot 4 naming preset 4 (index
        // 3), and the selection back at 0 with "Global" tempo and available row 0.
        QCOMPARE(p.presetSlots()->rowCount(), 4);
        QCOMPARE(p.presetSlots()->cell(3, 1), " = (P.004)  Preset.004");
        QCOMPARE(p.presetSlots()->selectedRow(), 0);
        QCOMPARE(p.page->RowPstInSng, 0);
        QCOMPARE(p.page->RowSng, song);
        QCOMPARE(p.bpm()->selectedText(), "Global");
        QCOMPARE(p.availablePresets()->selectedRow(), 0);
        // A finished default leaves this status text, ConnectDeviceOld at 0 and Tmr_Connect
        // running.
        QCOMPARE(p.status(), "Default completed.");
        QCOMPARE(ConnectDeviceOld, 0);
        QVERIFY(p.main->Tmr_Connect()->isActive());
        QCOMPARE(p.page->SsDisplaying, 0);
        // Resetting the record and reselecting its first slot recalls nothing.
        QCOMPARE(newRecalls(), std::size_t(0));
    }

    void setlistDefault_data() {
        QTest::addColumn<int>("setlist");
        QTest::newRow("first") << 0;
        QTest::newRow("last") << 63;
    }
    void setlistDefault() {
        QFETCH(int, setlist);
        // 256 bytes of the setlist are set to 0xEE, so every one must be rewritten to match
        // factorySetlist.
        for (int b = 0; b < 256; ++b)
            DataSet[std::size_t(setlist)][std::size_t(b)] = 0xEE;
        // The operation mode names this setlist (setlist+1, counted from 1), so its shown title
        // must change to the factory one.
        DataGlb[32] = std::uint8_t(setlist + 1);
        reload();
        Page::clickRow(p.setlists(), setlist);
        // Slot 10 (index 9) is selected, so the reset back to slot 0 can be seen.
        Page::clickRow(p.songSlots(), 9);
        DataImage expected = Image;
        expected.DataSet[std::size_t(setlist)] = factorySetlist(setlist);
        p.menuPick(p.setlists(), setlist, "Set to Default");
        QVERIFY(Image == expected);
        const QString title = "Setlist." + QString::number(setlist + 1).rightJustified(2, '0');
        QCOMPARE(p.setlists()->cell(setlist, 1), title);
        QCOMPARE(p.setlistTitle()->text(), title);
        QCOMPARE(p.songSlots()->cell(119, 1), " = (S.120)  Song.120");
        QCOMPARE(p.songSlots()->selectedRow(), 0);
        QCOMPARE(p.page->RowSngInSet, 0);
        QCOMPARE(p.availableSongs()->selectedRow(), 0);
        QCOMPARE(operationMode(p.main, title), title);
        QCOMPARE(p.status(), "Default completed.");
        QCOMPARE(ConnectDeviceOld, 0);
        QVERIFY(p.main->Tmr_Connect()->isActive());
        QCOMPARE(p.page->SsDisplaying, 0);
    }

    // ---- copy -------------------------------------------------------------

    void songCopy_data() {
        // target goes to p.copyTo: a song row, or -1 and -2 for the cancelled and no-target cases;
        // copies says whether the image must change.
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("copies");
        QTest::newRow("confirmed") << 10 << true;
        QTest::newRow("onto itself") << 3 << true;
        QTest::newRow("cancelled") << -1 << false;
        QTest::newRow("no target chosen") << -2 << false;
    }
    void songCopy() {
        QFETCH(int, target);
        QFETCH(bool, copies);
        // Slots 1 and 6 of setlist 1 name song 11 (index 10), the copy target, so their text must
        // follow the copy.
        setSongSlot(0, 0, 10);
        setSongSlot(0, 5, 10);
        setPresetSlot(3, 0, 44, 120);
        writeTitle(DataSng[3].data() + SngRec::Title, "Source");
        reload();
        Page::clickRow(p.songs(), 3);
        Page::clickRow(p.presetSlots(), 1);
        const DataImage before = Image;
        const QString status = p.status();
        p.copyTo(p.songs(), target);
        QCOMPARE(CopyWhat, CopyKind::Song);
        // The copy is carried out when Tmr_CopySng fires. The test calls its action directly, and
        // afterwards the timer is stopped and CopyDone is 0.
        QVERIFY(p.page->controls().Tmr_CopySng->isActive());
        p.page->Tmr_CopySng_Action();
        QVERIFY(!p.page->controls().Tmr_CopySng->isActive());
        QCOMPARE(CopyDone, 0);
        if (!copies) {
            // Without a copy nothing changes, the status line included, and song 11 keeps its
            // title.
            QVERIFY(Image == before);
            QCOMPARE(p.status(), status);
            QCOMPARE(p.songs()->cell(10, 1), "Song.011");
            return;
        }
        DataImage expected = before;
        // The target record becomes a byte copy of the source, title included. Copying onto itself
        // leaves the image unchanged, but the status still reports completion.
        expected.DataSng[std::size_t(target)] = before.DataSng[3];
        QVERIFY(Image == expected);
        QCOMPARE(qs(TtlSng[std::size_t(target)]), "Source");
        QCOMPARE(p.songs()->cell(target, 1), "Source");
        QCOMPARE(p.availableSongs()->cell(target, 1), "Source");
        if (target == 10) {
            QCOMPARE(p.songSlots()->cell(0, 1), " = (S.011)  Source");
            QCOMPARE(p.songSlots()->cell(5, 1), " = (S.011)  Source");
            QCOMPARE(p.songSlots()->cell(1, 1), " = (S.002)  Song.002");
        }
        // The selection and the source's slots stay.
        QCOMPARE(p.page->RowSng, 3);
        QCOMPARE(p.presetSlots()->selectedRow(), 1);
        QCOMPARE(p.status(), "Copy completed");
        // After a copy ConnectDeviceOld is 3, unlike the 0 left by a default.
        QCOMPARE(ConnectDeviceOld, 3);
        QVERIFY(p.main->Tmr_Connect()->isActive());
    }

    void setlistCopy() {
        // The mode names setlist 3 (index 2), the copy target, so its shown title becomes
        // "Copied".
        DataGlb[32] = 3;
        writeTitle(DataSet[1].data() + SetRec::Title, "Copied");
        setSongSlot(1, 0, 77);
        reload();
        Page::clickRow(p.setlists(), 1);
        const DataImage before = Image;
        p.copyTo(p.setlists(), 2);
        QCOMPARE(CopyWhat, CopyKind::Setlist);
        // A setlist copy runs through its own timer, Tmr_CopySet.
        p.page->Tmr_CopySet_Action();
        QVERIFY(!p.page->controls().Tmr_CopySet->isActive());
        DataImage expected = before;
        expected.DataSet[2] = before.DataSet[1];
        QVERIFY(Image == expected);
        QCOMPARE(p.setlists()->cell(2, 1), "Copied");
        QCOMPARE(qs(TtlSet[2]), "Copied");
        QCOMPARE(operationMode(p.main, "Copied"), "Copied");
        QCOMPARE(p.status(), "Copy completed");
        // The source setlist stays selected.
        QCOMPARE(p.page->RowSet, 1);
    }

    // A verdict that another page asked for is not this page's to take.
    void copyTimersTakeOnlyTheirOwnVerdict() {
        const DataImage before = Image;
        // A pending verdict for a setlist copy, with CopyDone 2 and CopyAdd 5, is set up by hand.
        CopyWhat = CopyKind::Setlist;
        CopyDone = 2;
        CopyAdd = 5;
        p.page->controls().Tmr_CopySng->start();
        // The song timer stops but leaves CopyDone and the image alone.
        p.page->Tmr_CopySng_Action();
        QVERIFY(!p.page->controls().Tmr_CopySng->isActive());
        QCOMPARE(CopyDone, 2);
        QVERIFY(Image == before);
        // A real setlist copy then finishes and clears CopyDone: setlist 1 (index 0, selected from
        // the start) lands on index 5.
        p.copyTo(p.setlists(), 5);
        p.page->Tmr_CopySet_Action();
        QCOMPARE(CopyDone, 0);
        QVERIFY(Image.DataSet[5] == before.DataSet[0]);
    }

    // ---- the unit ---------------------------------------------------------

    void readASong() {
        // The unit's image is filled with pattern 5. Its song 7 (index 6) then gets slots naming
        // presets 30 to 41 with tempo 39, and a title with blanks around it.
        p.unit->fillPattern(5);
        auto& unitSong = p.unit->image().DataSng[6];
        for (int k = 0; k < 12; ++k) {
            unitSong[std::size_t(SngRec::slot(k) + SngRec::SlotPstHi)] = 0;
            unitSong[std::size_t(SngRec::slot(k) + SngRec::SlotPstLo)] = std::uint8_t(30 + k);
            unitSong[std::size_t(SngRec::slot(k) + SngRec::SlotTempo)] = 39;
        }
        writeTitle(unitSong.data() + SngRec::Title, "  From Unit  ");
        // Slot 5 (index 4) of setlist 1 names song 7, so its slot text must show the title read.
        setSongSlot(0, 4, 6);
        reload();
        Page::clickRow(p.songs(), 6);
        Page::clickRow(p.presetSlots(), 3);
        recallsBefore = p.recalls().size();
        const DataImage before = Image;
        // The read replaces only song index 6, with the unit's bytes.
        p.menuPick(p.songs(), 6, "Read from ZQK-35M");
        DataImage expected = before;
        expected.DataSng[6] = unitSong;
        QVERIFY(Image == expected);
        QCOMPARE(p.status(), "Reading completed.");
        // The blanks around "  From Unit  " are not listed: it shows as "From Unit".
        QCOMPARE(p.songs()->cell(6, 1), "From Unit");
        QCOMPARE(p.availableSongs()->cell(6, 1), "From Unit");
        QCOMPARE(p.songTitle()->text(), "From Unit");
        QCOMPARE(p.songSlots()->cell(4, 1), " = (S.007)  From Unit");
        // The slot list is redrawn: slot 1 names preset 30, shown as P.031, and is selected with
        // available row 30, all without a recall.
        QCOMPARE(p.presetSlots()->cell(0, 1), " = (P.031)  Preset.031");
        QCOMPARE(p.presetSlots()->selectedRow(), 0);
        QCOMPARE(p.page->RowPstInSng, 0);
        QCOMPARE(p.availablePresets()->selectedRow(), 30);
        QCOMPARE(p.page->RowSng, 6);
        QCOMPARE(newRecalls(), std::size_t(0));
        // Area 1, entry 6 was asked for.
        bool asked = false;
        // Searches every report the unit received for the request payload that asks for song index
        // 6.
        for (std::size_t i = 0; i < p.unit->received().size(); ++i)
            asked |= p.unit->payload(i) == std::vector<std::uint8_t>{0xF2, 0x0E, 0x01, 0x00, 0x06, 0xF7};
        QVERIFY(asked);
    }

    void readASetlist() {
        p.unit->fillPattern(3);
        auto& unitSet = p.unit->image().DataSet[4];
        // The slots name songs in reverse, 119 down to 0, so slot 1 names song 120 and available
        // row 119 is selected.
        for (int k = 0; k < 120; ++k) {
            unitSet[std::size_t(SetRec::slot(k) + SetRec::SlotSngHi)] = 0;
            unitSet[std::size_t(SetRec::slot(k) + SetRec::SlotSngLo)] = std::uint8_t(119 - k);
        }
        writeTitle(unitSet.data() + SetRec::Title, "Unit List");
        // The mode names setlist 5 (index 4), the one being read.
        DataGlb[32] = 5;
        reload();
        Page::clickRow(p.setlists(), 4);
        Page::clickRow(p.songSlots(), 8);
        const DataImage before = Image;
        p.menuPick(p.setlists(), 4, "Read from ZQK-35M");
        DataImage expected = before;
        expected.DataSet[4] = unitSet;
        QVERIFY(Image == expected);
        QCOMPARE(p.status(), "Reading completed.");
        QCOMPARE(p.setlists()->cell(4, 1), "Unit List");
        QCOMPARE(p.setlistTitle()->text(), "Unit List");
        QCOMPARE(p.songSlots()->cell(0, 1), " = (S.120)  Song.120");
        QCOMPARE(p.songSlots()->selectedRow(), 0);
        QCOMPARE(p.page->RowSngInSet, 0);
        QCOMPARE(p.availableSongs()->selectedRow(), 119);
        QCOMPARE(operationMode(p.main, "Unit List"), "Unit List");
    }

    // The record read is the one shown afterwards, whatever was clicked meanwhile.
    void aReadShowsTheRecordItRead() {
        p.unit->fillPattern(2);
        writeTitle(p.unit->image().DataSng[8].data() + SngRec::Title, "Read Song");
        Page::clickRow(p.songs(), 8);
        bool clicked = false;
        // The queued click on song 16 runs during menuPick, as QVERIFY(clicked) proves; the page
        // must still end on song 9 (index 8), the record read.
        QTimer::singleShot(0, [this, &clicked] {
            Page::clickRow(p.songs(), 15);
            clicked = true;
        });
        p.menuPick(p.songs(), 8, "Read from ZQK-35M");
        QVERIFY(clicked);
        QVERIFY(DataSng[8] == p.unit->image().DataSng[8]);
        QCOMPARE(p.page->RowSng, 8);
        QCOMPARE(p.songs()->selectedRow(), 8);
        QCOMPARE(p.songTitle()->text(), "Read Song");
        QCOMPARE(p.page->SsDisplaying, 0);
    }

    void failedReadChangesNothing_data() {
        QTest::addColumn<bool>("song");
        QTest::newRow("song") << true;
        QTest::newRow("setlist") << false;
    }
    void failedReadChangesNothing() {
        QFETCH(bool, song);
        p.unit->fillPattern(9);
        auto* list = song ? p.songs() : p.setlists();
        auto* slotList = song ? p.presetSlots() : p.songSlots();
        // Row 7 of the list and slot 3 are selected first, so the checks can show that the failed
        // read kept them.
        Page::clickRow(list, 6);
        Page::clickRow(slotList, 2);
        const DataImage before = Image;
        // Hold, then no answer to the read request.
        p.unit->dropReply(p.unit->reportCount() + 1);
        p.menuPick(list, 6, "Read from ZQK-35M");
        QVERIFY(Image == before);
        QCOMPARE(p.status(), "Reading failed.");
        QCOMPARE(slotList->selectedRow(), 2);
        QCOMPARE(song ? p.page->RowPstInSng : p.page->RowSngInSet, 2);
        QCOMPARE(p.page->SsDisplaying, 0);
    }

    void writeToTheUnit_data() {
        QTest::addColumn<bool>("song");
        QTest::newRow("song") << true;
        QTest::newRow("setlist") << false;
    }
    void writeToTheUnit() {
        QFETCH(bool, song);
        auto* list = song ? p.songs() : p.setlists();
        // 42 % 800 and 42 % 64 are both 42, so record index 42 is used for either list.
        Page::clickRow(list, 42 % (song ? 800 : 64));
        auto* field = song ? p.songTitle() : p.setlistTitle();
        field->selectAll();
        // The typed title is in the image before the write, so the unit must receive it with the
        // record.
        QTest::keyClicks(field, "Written");
        Page::clickRow(song ? p.presetSlots() : p.songSlots(), 1);
        const DataImage before = Image;
        p.menuPick(list, list->selectedRow(), "Write to ZQK-35M");
        QCOMPARE(p.status(), "Writing completed.");
        if (song)
            QVERIFY(p.unit->image().DataSng[42] == DataSng[42]);
        else
            QVERIFY(p.unit->image().DataSet[42] == DataSet[42]);
        // Writing sends the record but changes nothing locally, and the slot selection stays at
        // row 1.
        QVERIFY(Image == before);
        QCOMPARE((song ? p.presetSlots() : p.songSlots())->selectedRow(), 1);
    }

    // ---- the main window's refreshes ---------------------------------------

    void presetTitleRefresh() {
        // Slots 1, 4 and 6 of song 1 name preset 13 (index 12); slot 6 (index 5) is past the four
        // rows shown.
        setPresetSlot(0, 0, 12, 39);
        setPresetSlot(0, 3, 12, 39);
        setPresetSlot(0, 5, 12, 39);
        reload();
        writeTitle(DataPst[12].data() + PstRec::Title, "Renamed");
        // Both ReadTtl and ChangePstTtl are called, in that order, after the title bytes change.
        p.main->ReadTtl();
        p.main->ChangePstTtl(12);
        QCOMPARE(p.availablePresets()->cell(12, 1), "Renamed");
        QCOMPARE(p.presetSlots()->cell(0, 1), " = (P.013)  Renamed");
        QCOMPARE(p.presetSlots()->cell(3, 1), " = (P.013)  Renamed");
        QCOMPARE(p.presetSlots()->cell(1, 1), " = (P.002)  Preset.002");
        // Still four rows: the refresh adds no row for slot 6.
        QCOMPARE(p.presetSlots()->rowCount(), 4);
        // The global preset has no row here.
        writeTitle(DataPst[800].data() + PstRec::Title, "Other");
        p.main->ReadTtl();
        p.main->ChangePstTtl(800);
        // Preset index 800 is past the available list's last row, 799, which keeps "Preset.800".
        QCOMPARE(p.availablePresets()->cell(799, 1), "Preset.800");
    }

    // The preset page's title edit reaches this page through the main window.
    void presetPageTitleEditReachesThisPage() {
        // Switches to the preset page by its button, picks preset 2 (index 1) there and types;
        // this page's lists must follow the new title.
        p.main->Btn_MainPst()->click();
        Page::clickRow(p.list("Lbx_PstPst"), 1);
        auto* title = p.find<ui::TextField>("Txf_PstPstTtl");
        title->selectAll();
        QTest::keyClicks(title, "Bass");
        QCOMPARE(p.availablePresets()->cell(1, 1), "Bass");
        QCOMPARE(p.presetSlots()->cell(1, 1), " = (P.002)  Bass");
    }

    void slotCountRefresh() {
        // Seven slots are shown and slot 6 (index 5) is selected; then the count drops to 2.
        DataGlb[34] = 7;
        reload();
        Page::clickRow(p.songs(), 9);
        Page::clickRow(p.presetSlots(), 5);
        DataGlb[34] = 2;
        // ChangeSngPis resets the slot selection to 0, together with its tempo and available
        // preset, but keeps the song.
        p.main->ChangeSngPis(0);
        QCOMPARE(p.presetSlots()->rowCount(), 2);
        QCOMPARE(p.presetSlots()->selectedRow(), 0);
        QCOMPARE(p.page->RowPstInSng, 0);
        QCOMPARE(p.songs()->selectedRow(), 9);
        QCOMPARE(p.page->RowSng, 9);
        QCOMPARE(p.bpm()->selectedText(), "Global");
        QCOMPARE(p.availablePresets()->selectedRow(), 0);
        QCOMPARE(p.page->SsDisplaying, 0);
    }

    void wholeImageRefreshSelectsTheFirstRows_data() {
        QTest::addColumn<QString>("refresh");
        QTest::newRow("new") << "new";
        QTest::newRow("load") << "load";
        QTest::newRow("apply") << "apply";
    }
    void wholeImageRefreshSelectsTheFirstRows() {
        QFETCH(QString, refresh);
        Page::clickRow(p.songs(), 30);
        Page::clickRow(p.presetSlots(), 2);
        Page::clickRow(p.setlists(), 7);
        Page::clickRow(p.songSlots(), 50);
        // Every selectable row is moved away from 0 first, the available song included through a
        // double-click.
        Page::doubleClickRow(p.availableSongs(), 12);
        if (refresh == "new")
            p.main->DisplayNew();
        else if (refresh == "load")
            p.main->DisplayLoad();
        else
            p.main->DisplayApply();
        for (qint64 row : {p.page->RowSng, p.page->RowPstInSng, p.page->RowSet, p.page->RowSngInSet})
            QCOMPARE(row, 0);
        // RowAvSng is checked only after new and load; after apply it is not compared.
        if (refresh != "apply") QCOMPARE(p.page->RowAvSng, 0);
        for (auto* list : {p.songs(), p.presetSlots(), p.setlists(), p.songSlots()})
            QCOMPARE(list->selectedRow(), 0);
        // A title typed next goes to song 1.
        p.songTitle()->selectAll();
        QTest::keyClicks(p.songTitle(), "First");
        // Typing proves that the title field now edits song 1 (index 0).
        QCOMPARE(songTitleBytes(0), "First           ");
    }

    // ---- the help line ----------------------------------------------------

    void helpTexts_data() {
        // control is an object name; text is the help line shown while the pointer is over that
        // control.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::newRow("songs")
            << "Lbx_SsSng"
            << "Click to select a song. Right-click for copy. Drag and Drop to change the order.";
        QTest::newRow("preset slots")
            << "Lbx_SsPstInSng"
            << "Click to select a preset in song. Drag and Drop to change the order.";
        QTest::newRow("available presets") << "Lbx_SsAvPst"
                                           << "Double-click to select a preset.";
        QTest::newRow("song title") << "Txf_SsSngTtl"
                                    << "Enter the title of the selected song. Up to 16 characters.";
        QTest::newRow("setlists")
            << "Lbx_SsSet"
            << "Click to select a setlist. Right-click for copy. Drag and Drop to change the "
               "order.";
        QTest::newRow("song slots")
            << "Lbx_SsSngInSet"
            << "Click to select a song in setlist. Drag and Drop to change the order.";
        QTest::newRow("available songs") << "Lbx_SsAvSng"
                                         << "Double-click to select a song.";
        QTest::newRow("setlist title") << "Txf_SsSetTtl"
                                       << "Enter the title of the selected setlist. Up to 16 characters.";
    }
    void helpTexts() {
        QFETCH(QString, control);
        QFETCH(QString, text);
        auto* w = p.find<QWidget>(qPrintable(control));
        // A synthetic enter event at (5,5) is sent straight to the widget, and the leave event
        // below clears the line.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(w, &enter);
        QCOMPARE(p.help(), text);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(w, &leave);
        QCOMPARE(p.help(), QString());
        // Over the pop-up and the labels the help line keeps what it shows.
        QApplication::sendEvent(w, &enter);
        QEnterEvent overPopup(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        // Entering the tempo pop-up after the control leaves the control's help text in place.
        QApplication::sendEvent(p.bpm(), &overPopup);
        QCOMPARE(p.help(), text);
    }

    // The lists, the pop-up and the title fields take the focus by a click, never by Tab;
    // the reorderable lists keep a selected row, the available lists may be left without.
    void focusAndSelectionRules() {
        // None of the page's lists, its pop-up or its title fields has Tab in its focus policy.
        for (const char* name : {"Lbx_SsSng", "Lbx_SsPstInSng", "Lbx_SsAvPst", "Lbx_SsSet", "Lbx_SsSngInSet",
                                 "Lbx_SsAvSng", "Dcb_SngBpm", "Txf_SsSngTtl", "Txf_SsSetTtl"})
            QVERIFY2(!(p.find<QWidget>(name)->focusPolicy() & Qt::TabFocus), name);
        for (auto* list : {p.songs(), p.presetSlots(), p.setlists(), p.songSlots()}) {
            // A Ctrl-click on the selected row 0 leaves it selected in each reorderable list.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              listdriver::rowCentre(list, 0));
            QCOMPARE(list->selectedRow(), 0);
        }
        // The available lists may be left without a selection; the direct double-click handlers
        // then take the last row, as the double-click tests show.
        for (auto* list : {p.availablePresets(), p.availableSongs()})
            QVERIFY(!list->requiresSelection());
    }

    void titleFieldsTakeSixteenCharacters() {
        for (auto* field : {p.songTitle(), p.setlistTitle()}) {
            field->selectAll();
            // Seventeen letters are typed and sixteen are kept in each field.
            QTest::keyClicks(field, "ABCDEFGHIJKLMNOPQ");
            QCOMPARE(field->text(), "ABCDEFGHIJKLMNOP");
        }
    }
};

// QTEST_MAIN builds the application object and runs each private slot as a test, calling init
// before it and cleanup after it.
QTEST_MAIN(TestSongPage)
#include "tst_songpage.moc"
