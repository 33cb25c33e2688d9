// The shared MIDI message editor on its own: a list, pop-ups and captions over a
// working copy, for the preset page's four-byte messages and the switch page's
// five-byte ones with and without off values.
#include "model/MidiText.h"
#include "support/PutOff.h"
#include "ui/Controls.h"
#include "ui/List.h"
#include "ui/Look.h"
#include "ui/MidiEditor.h"
#include "ui/PopupMenu.h"
#include "ui/Refill.h"

#include "Suites.h"

#include <QApplication>
#include <QTest>

#include <array>
#include <memory>

using Mode = ui::MidiEditor::Mode;
using MidiText::MessageLayout;

namespace {

// A page's worth of editor: its controls, flag, selected row and working copy.
struct Rig {
    // Mode defaults to Messages, and a test may change it later through the mode field because the
    // binding reads it at each call.
    explicit Rig(const MessageLayout& layout, Mode m = Mode::Messages) : mode(m) {
        list = new ui::List(&host);
        // Column 0 holds each row's label and columns 1 to bytes hold one cell per byte, so byte j
        // of a message appears in column j + 1.
        list->setColumns(layout.bytes + 1, {});
        list->setRequiresSelection(true);
        ui::MidiEditor::Controls c{list, {}, {}};
        // One pop-up and one caption per byte, in byte order. All are parented to host, which
        // deletes them.
        for (int j = 0; j < layout.bytes; ++j) {
            c.popups.push_back(new ui::PopupMenu(&host));
            c.captions.push_back(new QLabel(&host));
        }
        popups = c.popups;
        captions = c.captions;
        // The editor reads and changes the rig's own displaying, row and work through this
        // binding. The tests check rig.row after a selection and rig.displaying after a refill,
        // and byte returns a reference straight into work.
        editor = std::make_unique<ui::MidiEditor>(
            layout, c,
            ui::MidiEditor::Binding{
                .displaying = displaying,
                .row = row,
                .byte = [this](int k, int j) -> qint64& { return work[std::size_t(k)][std::size_t(j)]; },
                .stored =
                    [this](int k, int j) {
                        // Records the byte's value at the moment of the call, so a test can check
                        // both the order of stores and the value each one saw.
                        stores.push_back({k, j, work[std::size_t(k)][std::size_t(j)]});
                    },
                .mode = [this] { return mode; },
            });
        // Devices "Dev<n>"; device 1 counts programs from 1; SysEx entries "Sx<n>".
        editor->setSources({
            [](int d) { return "Dev" + std::to_string(d); },
            [](int d) { return d == 1; },
            [](int e) { return "Sx" + std::to_string(e); },
            [](int e) { return "Sx" + std::to_string(e); },
        });
        // Builds the list's rows: 16 labelled up to "MIDI.16" for the preset layout, and 8
        // labelled "  MIDI.1" to "  MIDI.8" for the switch layout.
        editor->addRows();
    }

    // The whole refill a page runs: row back to `r`, list, pop-ups, under the flag.
    void refill(int r = 0) {
        // Set before filling so the fill selects row r in the list and shows that message in the
        // pop-ups.
        row = r;
        // Holds the flag for the whole fill so selections the fill makes are not taken as edits.
        // The flag is back to 0 once filling ends.
        ui::Refill filling(displaying);
        editor->fillList();
        editor->fillPopups();
    }

    // Skips column 0, the label, so element j is byte j's cell.
    QStringList rowCells(int k) const {
        QStringList cells;
        for (int c = 1; c < list->columnCount(); ++c)
            cells << list->cell(k, c);
        return cells;
    }
    QStringList captionTexts() const {
        QStringList t;
        for (auto* c : captions)
            t << c->text();
        return t;
    }
    QList<int> rowCounts() const {
        QList<int> n;
        for (auto* p : popups)
            n << p->rowCount();
        return n;
    }
    QList<int> selections() const {
        QList<int> n;
        for (auto* p : popups)
            n << p->selectedRow();
        return n;
    }

    // One call of stored. Defaulted equality lets QCOMPARE check whole vectors of stores at once.
    struct Store {
        int message, byte;
        qint64 value;
        bool operator==(const Store&) const = default;
    };

    // Declared first and so destroyed last. The editor, declared last, goes first, while the
    // widgets and work it refers to still exist.
    QWidget host;
    ui::List* list = nullptr;
    std::vector<ui::PopupMenu*> popups;
    std::vector<QLabel*> captions;
    qint64 displaying = 0;
    qint64 row = 0;
    // Indexed [message][byte]. The 16 rows cover the preset layout's 16 messages. The tests
    // compare rows with five-element arrays, so a preset message's unused fifth byte stays 0.
    std::array<std::array<qint64, MidiText::MaxBytes>, 16> work{};
    std::vector<Store> stores;
    Mode mode;
    std::unique_ptr<ui::MidiEditor> editor;
};

// Drops the alpha byte so the colour compares with plain 0xRRGGBB constants.
quint32 rgbOf(const QLabel* l) {
    return l->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF;
}

} // namespace

class TestMidiEditor : public QObject {
    Q_OBJECT
  private slots:
    void rowsAndLabels() {
        // Checked by construction: a rig of each layout builds, with one pop-up per byte.
        Rig preset(MidiText::PresetMessages);
        Rig sw(MidiText::SwitchMessages);
        QCOMPARE(preset.list->rowCount(), 16);
        QCOMPARE(preset.list->cell(15, 0), "MIDI.16");
        QCOMPARE(sw.list->rowCount(), 8);
        QCOMPARE(sw.list->cell(7, 0), "  MIDI.8");
        // The type pop-up has 8 rows, one per message type.
        QCOMPARE(preset.popups[0]->rowCount(), 8);
    }

    // Pop-up captions, rows, enabled state and selection for one message, by layout,
    // mode and bytes.
    void popupsForAMessage_data() {
        QTest::addColumn<bool>("isSwitch");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("bytes");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QList<int>>("selected");
        // The modes travel as ints because that is the data column's type, and Mode(mode) turns
        // them back.
        const int msgs = int(Mode::Messages), off = int(Mode::WithOffValues), none = int(Mode::Off);
        QTest::newRow("preset cc") << false << msgs << QList<int>{2, 3, 7, 100}
                                   << QStringList{"Msg. Type", "Device", "CC#", "Value"}
                                   << QList<int>{8, 16, 128, 128} << QList<int>{2, 3, 7, 100};
        QTest::newRow("preset none") << false << msgs << QList<int>{0, 3, 7, 100}
                                     << QStringList{"Msg. Type", "Null", "Null", "Null"}
                                     << QList<int>{8, 0, 0, 0} << QList<int>{0, -1, -1, -1};
        // A type of 200 lies past the 8 type rows, so nothing is selected and the remaining bytes
        // do not apply.
        QTest::newRow("preset type past the table")
            << false << msgs << QList<int>{200, 1, 1, 1} << QStringList{"Msg. Type", "Null", "Null", "Null"}
            << QList<int>{8, 0, 0, 0} << QList<int>{-1, -1, -1, -1};
        // In Messages mode the fifth byte shows Null even though 131 is stored. The program list
        // has 132 rows, so 131 selects its last row.
        QTest::newRow("switch pc, preset half")
            << true << msgs << QList<int>{1, 1, 0, 0, 131}
            << QStringList{"Msg. Type", "Device", "Null", "On.PC#", "Null"} << QList<int>{8, 16, 0, 132, 0}
            << QList<int>{1, 1, -1, 0, -1};
        QTest::newRow("switch pc, ia half") << true << off << QList<int>{1, 1, 0, 0, 131}
                                            << QStringList{"Msg. Type", "Device", "Null", "On.PC#", "Off.PC#"}
                                            << QList<int>{8, 16, 0, 132, 132} << QList<int>{1, 1, -1, 0, 131};
        // Value pop-ups here have 129 rows, so a stored 128 selects the extra last row, shown
        // elsewhere as "None".
        QTest::newRow("switch cc value none")
            << true << off << QList<int>{2, 0, 7, 128, 127}
            << QStringList{"Msg. Type", "Device", "CC#", "On.Value", "Off.Value"}
            << QList<int>{8, 16, 128, 129, 129} << QList<int>{2, 0, 7, 128, 127};
        QTest::newRow("switch sysrt") << true << off << QList<int>{5, 1, 0, 3, 2}
                                      << QStringList{"Msg. Type", "Port", "Null", "On.SysRT", "Off.SysRT"}
                                      << QList<int>{8, 2, 0, 4, 4} << QList<int>{5, 1, -1, 3, 2};
        // Type 9 is past the 8 type rows, yet the last two bytes still read as times with 100 rows
        // each. 7 selects row 7, while 120 is past the end and selects nothing.
        QTest::newRow("switch type 9 as delay")
            << true << off << QList<int>{9, 0, 0, 7, 120}
            << QStringList{"Msg. Type", "Null", "Null", "On.Time", "Off.Time"}
            << QList<int>{8, 0, 0, 100, 100} << QList<int>{-1, -1, -1, 7, -1};
        // With mode Off every pop-up is empty and disabled, whatever the bytes hold.
        QTest::newRow("switch half without a type")
            << true << none << QList<int>{2, 0, 7, 1, 1}
            << QStringList{"Null", "Null", "Null", "Null", "Null"} << QList<int>{0, 0, 0, 0, 0}
            << QList<int>{-1, -1, -1, -1, -1};
    }
    void popupsForAMessage() {
        QFETCH(bool, isSwitch);
        QFETCH(int, mode);
        QFETCH(QList<int>, bytes);
        QFETCH(QStringList, captions);
        QFETCH(QList<int>, rows);
        QFETCH(QList<int>, selected);
        Rig rig(isSwitch ? MidiText::SwitchMessages : MidiText::PresetMessages, Mode(mode));
        for (int j = 0; j < bytes.size(); ++j)
            rig.work[3][std::size_t(j)] = bytes[j];
        // A copy taken before the refill, to prove the refill changes no byte.
        const auto work = rig.work;
        rig.refill(3);
        QCOMPARE(rig.captionTexts(), captions);
        QCOMPARE(rig.rowCounts(), rows);
        QCOMPARE(rig.selections(), selected);
        // A pop-up is enabled exactly when its caption is not "Null". Its caption is drawn white
        // when it applies and 0x222222 when it does not.
        for (std::size_t j = 0; j < rig.popups.size(); ++j) {
            const bool applies = captions[int(j)] != "Null";
            QCOMPARE(rig.popups[j]->isEnabled(), applies);
            QCOMPARE(rgbOf(rig.captions[j]), applies ? 0xFFFFFFu : 0x222222u);
        }
        // A refill shows; it stores nothing and leaves the flag as it found it.
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        QVERIFY(rig.stores.empty());
        QVERIFY(rig.work == work);
        QCOMPARE(rig.displaying, 0);
        // Only mode Off disables the list and leaves it with no selected row. Otherwise row 3 from
        // the refill stays selected.
        QCOMPARE(rig.list->isEnabled(), mode != int(Mode::Off));
        QCOMPARE(rig.list->selectedRow(), mode != int(Mode::Off) ? 3 : -1);
    }

    // A half without a type empties every message row down to its label.
    void listOfAHalfWithoutAType() {
        Rig rig(MidiText::SwitchMessages, Mode::WithOffValues);
        rig.work[0] = {2, 0, 7, 1, 1};
        rig.refill();
        // Each cell reads "caption (value)", with numbers padded to three digits and the device
        // named by setSources, so 0 shows as "Dev0".
        QCOMPARE(rig.rowCells(0), (QStringList{"Msg (CC)", "Device (Dev0)", "CC# (007)", "On.Value (001)",
                                               "Off.Value (001)"}));
        // The binding reads mode at each call, so the next refill sees Off.
        rig.mode = Mode::Off;
        rig.refill();
        QCOMPARE(rig.rowCells(0), (QStringList{"", "", "", "", ""}));
        QCOMPARE(rig.list->cell(0, 0), "  MIDI.1");
        // The disabled list takes no row: a selection from code edits nothing.
        rig.list->selectRow(4);
        QCOMPARE(rig.row, 0);
        QCOMPARE(rig.popups[0]->rowCount(), 0);
    }

    void typePickZeroesTheMessage() {
        Rig rig(MidiText::SwitchMessages, Mode::WithOffValues);
        rig.work[2] = {2, 5, 7, 127, 128};
        // A second message with other bytes, to show that a type pick touches only the selected
        // message.
        rig.work[1] = {3, 1, 1, 1, 1};
        rig.refill();
        // Outside a refill a row selection moves rig.row but stores nothing.
        rig.list->selectRow(2);
        QCOMPARE(rig.row, 2);
        QVERIFY(rig.stores.empty());
        const QStringList other = rig.rowCells(1);
        rig.popups[0]->setSelectedRow(3);
        QCOMPARE(rig.work[2], (std::array<qint64, 5>{3, 0, 0, 0, 0}));
        using S = Rig::Store;
        QCOMPARE(rig.stores, (std::vector<S>{{2, 0, 3}, {2, 1, 0}, {2, 2, 0}, {2, 3, 0}, {2, 4, 0}}));
        QCOMPARE(rig.rowCells(2), (QStringList{"Msg (Note On)", "Device (Dev0)", "Note# (000)",
                                               "On.Velocity (000)", "Off.Velocity (000)"}));
        QCOMPARE(rig.rowCells(1), other);
        QCOMPARE(rig.captionTexts(),
                 (QStringList{"Msg. Type", "Device", "Note#", "On.Velocity", "Off.Velocity"}));
        // The pop-ups are rebuilt for the new type, with each byte's row 0 selected to match the
        // zeroed bytes.
        QCOMPARE(rig.selections(), (QList<int>{3, 0, 0, 0, 0}));
        QCOMPARE(rig.list->selectedRow(), 2);
        QCOMPARE(rig.displaying, 0);
    }

    void valuePickStoresOneByte_data() {
        QTest::addColumn<int>("popup");
        QTest::addColumn<int>("pick");
        QTest::addColumn<QString>("cell");
        QTest::newRow("number") << 2 << 9 << "CC# (009)";
        QTest::newRow("on value none") << 3 << 128 << "On.Value (None)";
        QTest::newRow("off value") << 4 << 64 << "Off.Value (064)";
    }
    void valuePickStoresOneByte() {
        QFETCH(int, popup);
        QFETCH(int, pick);
        QFETCH(QString, cell);
        Rig rig(MidiText::SwitchMessages, Mode::WithOffValues);
        // CC message with values 7, 1 and 2, so each case's pick differs from what is stored.
        rig.work[5] = {2, 0, 7, 1, 2};
        rig.refill();
        rig.list->selectRow(5);
        const QList<int> rowsBefore = rig.rowCounts();
        rig.popups[std::size_t(popup)]->setSelectedRow(pick);
        // A value pick stores exactly one byte, its own.
        QCOMPARE(rig.stores, (std::vector<Rig::Store>{{5, popup, pick}}));
        QCOMPARE(rig.work[5][std::size_t(popup)], pick);
        // Column popup + 1 because column 0 is the label. For example, a pick of 128 on the on
        // value shows "On.Value (None)".
        QCOMPARE(rig.list->cell(5, popup + 1), cell);
        // Unchanged row counts show that a value pick does not rebuild the pop-ups.
        QCOMPARE(rig.rowCounts(), rowsBefore);
        QCOMPARE(rig.displaying, 0);
    }

    // A device pick renumbers the program lists of a program change and keeps their
    // selections; for every other type it leaves the pop-ups as they are.
    void devicePick_data() {
        QTest::addColumn<bool>("isSwitch");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("bytes");
        QTest::addColumn<QStringList>("texts"); // selected text of each pop-up after picking device 1
        QTest::addColumn<QString>("extra129");  // row 129 of the first program list, "" = none
        const int msgs = int(Mode::Messages), off = int(Mode::WithOffValues);
        // The program pop-up is byte 2 for the preset layout and byte 3 for the switch layout.
        // Device 1 counts programs from 1, so a stored 5 reads "006" after the pick.
        QTest::newRow("preset pc") << false << msgs << QList<int>{1, 0, 5, 0}
                                   << QStringList{"PC", "Dev1", "006", ""} << "Up";
        QTest::newRow("switch pc, ia half") << true << off << QList<int>{1, 0, 0, 5, 128}
                                            << QStringList{"PC", "Dev1", "", "006", "None"} << "Inc+";
        QTest::newRow("switch pc, preset half") << true << msgs << QList<int>{1, 0, 0, 5, 128}
                                                << QStringList{"PC", "Dev1", "", "006", ""} << "Inc+";
        // CC is not a program change, so picking device 1 leaves the number and values as they
        // read before.
        QTest::newRow("switch cc") << true << off << QList<int>{2, 0, 7, 5, 6}
                                   << QStringList{"CC", "Dev1", "007", "005", "006"} << "";
    }
    void devicePick() {
        QFETCH(bool, isSwitch);
        QFETCH(int, mode);
        QFETCH(QList<int>, bytes);
        QFETCH(QStringList, texts);
        QFETCH(QString, extra129);
        Rig rig(isSwitch ? MidiText::SwitchMessages : MidiText::PresetMessages, Mode(mode));
        for (int j = 0; j < bytes.size(); ++j)
            rig.work[0][std::size_t(j)] = bytes[j];
        rig.refill();
        rig.popups[1]->setSelectedRow(1);
        QCOMPARE(rig.stores, (std::vector<Rig::Store>{{0, 1, 1}}));
        QStringList got;
        for (auto* p : rig.popups)
            got << p->selectedText();
        QCOMPARE(got, texts);
        // The index of the program pop-up, as in the data rows.
        const int programs = isSwitch ? 3 : 2;
        if (!extra129.isEmpty()) {
            // A program list has 132 rows. Row 129 is the word the device pick built it with: "Up"
            // for the preset layout and "Inc+" for the switch layout.
            QCOMPARE(rig.popups[std::size_t(programs)]->rowCount(), 132);
            QCOMPARE(rig.popups[std::size_t(programs)]->rowText(129), extra129);
        }
        // In Messages mode the switch layout's off byte stays disabled and Null after the device
        // pick.
        if (isSwitch && mode == int(Mode::Messages)) {
            QCOMPARE(rig.popups[4]->isEnabled(), false);
            QCOMPARE(rig.captions[4]->text(), "Null");
        }
        QCOMPARE(rig.list->cell(0, 2), "Device (Dev1)");
        // Selecting the message anew builds the program list with its own words.
        rig.list->selectRow(1);
        rig.list->selectRow(0);
        // After reselecting, row 129 reads "Inc+" in every case with a program list, including the
        // preset layout, which showed "Up" right after the device pick.
        if (!extra129.isEmpty()) QCOMPARE(rig.popups[std::size_t(programs)]->rowText(129), "Inc+");
        // Reselecting rows stores nothing beyond the device pick.
        QCOMPARE(rig.stores.size(), std::size_t(1));
    }

    // While the page fills its controls nothing is taken as an edit.
    void nothingStoredWhileDisplaying() {
        Rig rig(MidiText::PresetMessages);
        rig.work[0] = {2, 0, 7, 1};
        rig.refill();
        {
            // A second, nested refill raises the flag to 1. While it is held, pop-up picks and a
            // list selection are all ignored.
            ui::Refill filling(rig.displaying);
            rig.popups[0]->setSelectedRow(5);
            rig.popups[2]->setSelectedRow(9);
            rig.list->selectRow(4);
            QCOMPARE(rig.displaying, 1);
        }
        QVERIFY2(putoff::deliver(), putoff::StillPosting);
        QVERIFY(rig.stores.empty());
        // The list selection made during the refill did not move row from 0.
        QCOMPARE(rig.row, 0);
        // Message 0 keeps its bytes, and the unused fifth byte stays 0.
        QCOMPARE(rig.work[0], (std::array<qint64, 5>{2, 0, 7, 1, 0}));
    }

    // Bytes past every table: the refill shows them without failing and stores nothing;
    // a pick then replaces them.
    void bytesPastTheTables() {
        for (const MessageLayout* layout : {&MidiText::PresetMessages, &MidiText::SwitchMessages}) {
            // WithOffValues is used for both layouts. The preset rig shows four pop-ups either
            // way.
            Rig rig(*layout, Mode::WithOffValues);
            for (int k = 0; k < layout->messages; ++k)
                rig.work[std::size_t(k)] = {k < 8 ? k : 255, 255, 255, 255, 255};
            rig.refill();
            for (int k = 0; k < layout->messages; ++k)
                rig.list->selectRow(k);
            QVERIFY2(putoff::deliver(), putoff::StillPosting);
            QVERIFY(rig.stores.empty());
            // Picks row 0 of the program or number pop-up: index 3 for the five-byte layout and 2
            // for the four-byte one.
            rig.popups[1 + (layout->bytes == 5 ? 2 : 1)]->setSelectedRow(0);
            rig.popups[0]->setSelectedRow(1);
            // The type pick lands on the last message, replacing its out-of-range type with 1.
            QCOMPARE(rig.work[std::size_t(layout->messages - 1)][0], 1);
        }
    }
};

// Runs this suite with the given arguments. QTest::qExec returns non-zero when any test fails.
int runMidiEditorTests(int argc, char** argv) {
    TestMidiEditor t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_midieditor.moc"
