// The words of the MIDI message editors for stored bytes: list rows and pop-up rows of
// the preset page's four-byte messages and the switch page's five-byte ones.
#include "model/MidiText.h"
#include "model/Module1.h"
#include "ui/Text.h"

#include <QStringList>
#include <QTest>

using namespace MidiText;

namespace {

// Devices named "Dev<n>"; devices 1 and 3 count programs from 1; SysEx entries "Sx<n>",
// entry 4 all blanks (trimmed to nothing); the title cache reads "Cx<n>".
Sources names() {
    // The four callables are given in the member order of Sources: device name, whether a device
    // counts programs from 1, SysEx title for list rows, and title-cache entry for pop-up rows.
    return {
        [](int d) { return "Dev" + std::to_string(d); },
        [](int d) { return d == 1 || d == 3; },
        [](int e) { return e == 4 ? std::string() : "Sx" + std::to_string(e); },
        [](int e) { return "Cx" + std::to_string(e); },
    };
}

// Converts to QStringList so QCOMPARE can print the cells on a mismatch.
QStringList qsl(const std::vector<std::string>& v) {
    QStringList l;
    for (const auto& s : v)
        l << ui::qs(s);
    return l;
}

// Widens the bytes to the std::int64_t that rowCells reads, and always uses the fixed names()
// sources.
QStringList cellsOf(const MessageLayout& layout, QList<int> bytes, bool offValues) {
    std::vector<std::int64_t> m(bytes.begin(), bytes.end());
    return qsl(rowCells(layout, m, offValues, names()));
}

// Any name other than "switch" selects the preset layout.
const MessageLayout& layoutNamed(const QString& name) {
    return name == "switch" ? SwitchMessages : PresetMessages;
}

} // namespace

// The private slots are the test functions, and QTEST_GUILESS_MAIN runs them in declaration order,
// each *_data slot before its test.
class TestMidiText : public QObject {
    Q_OBJECT
  private slots:
    // Preset messages are four bytes: type, then three data bytes whose meaning the type sets. For
    // PC, program 0 to 127 prints as three digits, plus one when the device counts from 1, so 127
    // on device 3 shows 128. Codes 128 to 131 show None, Inc+, Dec- and Same, and anything higher
    // shows Same.
    void presetRow_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("b1");
        QTest::addColumn<int>("b2");
        QTest::addColumn<int>("b3");
        QTest::addColumn<QStringList>("cells");

        // Type 0 uses no data bytes, so the 9s are never shown.
        QTest::newRow("none ignores data bytes") << 0 << 9 << 9 << 9 << QStringList{"Msg (None)", "", "", ""};
        QTest::newRow("pc from zero")
            << 1 << 0 << 0 << 77 << QStringList{"Msg (PC)", "Device (Dev0)", "PC# (000)", ""};
        QTest::newRow("pc from one") << 1 << 1 << 0 << 0
                                     << QStringList{"Msg (PC)", "Device (Dev1)", "PC# (001)", ""};
        QTest::newRow("pc 127 from one")
            << 1 << 3 << 127 << 0 << QStringList{"Msg (PC)", "Device (Dev3)", "PC# (128)", ""};
        QTest::newRow("pc 127 from zero")
            << 1 << 2 << 127 << 0 << QStringList{"Msg (PC)", "Device (Dev2)", "PC# (127)", ""};
        QTest::newRow("pc none") << 1 << 1 << 128 << 0
                                 << QStringList{"Msg (PC)", "Device (Dev1)", "PC# (None)", ""};
        QTest::newRow("pc inc") << 1 << 1 << 129 << 0
                                << QStringList{"Msg (PC)", "Device (Dev1)", "PC# (Inc+)", ""};
        QTest::newRow("pc dec") << 1 << 0 << 130 << 0
                                << QStringList{"Msg (PC)", "Device (Dev0)", "PC# (Dec-)", ""};
        QTest::newRow("pc same") << 1 << 0 << 131 << 0
                                 << QStringList{"Msg (PC)", "Device (Dev0)", "PC# (Same)", ""};
        QTest::newRow("pc past extras")
            << 1 << 0 << 255 << 0 << QStringList{"Msg (PC)", "Device (Dev0)", "PC# (Same)", ""};
        QTest::newRow("cc") << 2 << 5 << 7 << 100
                            << QStringList{"Msg (CC)", "Device (Dev5)", "CC# (007)", "Value (100)"};
        QTest::newRow("note on") << 3 << 15 << 60 << 127
                                 << QStringList{"Msg (Note On)", "Device (Dev15)", "Note# (060)",
                                                "Velocity (127)"};
        QTest::newRow("note off") << 4 << 0 << 0 << 0
                                  << QStringList{"Msg (Note Off)", "Device (Dev0)", "Note# (000)",
                                                 "Velocity (000)"};
        QTest::newRow("sysrt usb stop")
            << 5 << 1 << 3 << 9 << QStringList{"Msg (SysRT)", "Port (USB)", "Msg (Stop)", ""};
        QTest::newRow("sysrt out none")
            << 5 << 0 << 0 << 0 << QStringList{"Msg (SysRT)", "Port (MIDI OUT)", "Msg (None)", ""};
        // SysEx shows no device. Byte 2 holds 0 for None, or the entry number plus one.
        QTest::newRow("sysex none") << 6 << 3 << 0 << 3 << QStringList{"Msg (SysEx)", "", "Msg (None)", ""};
        QTest::newRow("sysex first entry")
            << 6 << 0 << 1 << 0 << QStringList{"Msg (SysEx)", "", "Msg (Sx0)", ""};
        QTest::newRow("sysex last entry")
            << 6 << 0 << 64 << 0 << QStringList{"Msg (SysEx)", "", "Msg (Sx63)", ""};
        // Byte 5 names entry 4, which names() gives an all-blank title, so the brackets stay
        // empty.
        QTest::newRow("sysex blank title")
            << 6 << 0 << 5 << 0 << QStringList{"Msg (SysEx)", "", "Msg ()", ""};
        // Delays print two digits and a unit, so 0 shows as 00ms.
        QTest::newRow("delay 0") << 7 << 4 << 0 << 4 << QStringList{"Msg (Delay)", "", "Time (00ms)", ""};
        QTest::newRow("delay 7") << 7 << 0 << 7 << 0 << QStringList{"Msg (Delay)", "", "Time (07ms)", ""};
        QTest::newRow("delay 99") << 7 << 0 << 99 << 0 << QStringList{"Msg (Delay)", "", "Time (99ms)", ""};

        // Bytes no pop-up can store: a neutral text, never a name from past a table.
        QTest::newRow("type 8") << 8 << 1 << 2 << 3 << QStringList{"Msg (---)", "", "", ""};
        QTest::newRow("type 255") << 255 << 255 << 255 << 255 << QStringList{"Msg (---)", "", "", ""};
        // An unknown device prints ---, but the program still prints, numbered from zero.
        QTest::newRow("pc device 16")
            << 1 << 16 << 5 << 0 << QStringList{"Msg (PC)", "Device (---)", "PC# (005)", ""};
        QTest::newRow("cc device 255")
            << 2 << 255 << 1 << 2 << QStringList{"Msg (CC)", "Device (---)", "CC# (001)", "Value (002)"};
        // Out-of-range CC numbers and values print as stored, without the --- text.
        QTest::newRow("cc number 200")
            << 2 << 0 << 200 << 255 << QStringList{"Msg (CC)", "Device (Dev0)", "CC# (200)", "Value (255)"};
        QTest::newRow("sysrt port 2 code 4")
            << 5 << 2 << 4 << 0 << QStringList{"Msg (SysRT)", "Port (---)", "Msg (---)", ""};
        QTest::newRow("sysex 65") << 6 << 0 << 65 << 0 << QStringList{"Msg (SysEx)", "", "Msg (---)", ""};
        QTest::newRow("sysex 255") << 6 << 0 << 255 << 0 << QStringList{"Msg (SysEx)", "", "Msg (---)", ""};
        // 150 is past the 99 ms limit of the pop-up, yet it prints in full as 150ms.
        QTest::newRow("delay 150") << 7 << 0 << 150 << 0
                                   << QStringList{"Msg (Delay)", "", "Time (150ms)", ""};
    }
    // Preset messages have no off value, so offValues is false.
    void presetRow() {
        QFETCH(int, type);
        QFETCH(int, b1);
        QFETCH(int, b2);
        QFETCH(int, b3);
        QFETCH(QStringList, cells);
        QCOMPARE(cellsOf(PresetMessages, {type, b1, b2, b3}, false), cells);
    }

    // Switch messages are five bytes: type, device or port, number, on value and off value.
    // offValues decides whether the fifth cell is filled, and PC, SysRT, SysEx and Delay leave the
    // number cell empty.
    void switchRow_data() {
        QTest::addColumn<QList<int>>("bytes");
        QTest::addColumn<bool>("offValues");
        QTest::addColumn<QStringList>("cells");
        const QStringList none{"Msg (None)", "", "", "", ""};
        QTest::newRow("none") << QList<int>{0, 5, 6, 7, 8} << true << none;
        QTest::newRow("cc on a preset half")
            << QList<int>{2, 5, 7, 100, 0} << false
            << QStringList{"Msg (CC)", "Device (Dev5)", "CC# (007)", "On.Value (100)", ""};
        QTest::newRow("cc on an ia half")
            << QList<int>{2, 5, 7, 100, 0} << true
            << QStringList{"Msg (CC)", "Device (Dev5)", "CC# (007)", "On.Value (100)", "Off.Value (000)"};
        // Value 128 is the None row of the value pop-up.
        QTest::newRow("cc value none")
            << QList<int>{2, 0, 0, 127, 128} << true
            << QStringList{"Msg (CC)", "Device (Dev0)", "CC# (000)", "On.Value (127)", "Off.Value (None)"};
        // The velocity rows show every on or off value above 127 as None.
        QTest::newRow("velocity past none") << QList<int>{4, 0, 9, 255, 200} << true
                                            << QStringList{"Msg (Note Off)", "Device (Dev0)", "Note# (009)",
                                                           "On.Velocity (None)", "Off.Velocity (None)"};
        QTest::newRow("pc from one") << QList<int>{1, 3, 44, 127, 0} << true
                                     << QStringList{"Msg (PC)", "Device (Dev3)", "", "On.PC# (128)",
                                                    "Off.PC# (001)"};
        // For PC, 129 reads Inc+ and any code past 131, such as 200, reads Same.
        QTest::newRow("pc extras") << QList<int>{1, 0, 0, 129, 200} << true
                                   << QStringList{"Msg (PC)", "Device (Dev0)", "", "On.PC# (Inc+)",
                                                  "Off.PC# (Same)"};
        QTest::newRow("sysrt") << QList<int>{5, 1, 9, 2, 3} << true
                               << QStringList{"Msg (SysRT)", "Port (USB)", "", "On.Msg (Continue)",
                                              "Off.Msg (Stop)"};
        QTest::newRow("sysex") << QList<int>{6, 0, 0, 0, 1} << true
                               << QStringList{"Msg (SysEx)", "", "", "On.Msg (None)", "Off.Msg (Sx0)"};
        QTest::newRow("delay off hidden")
            << QList<int>{7, 0, 0, 5, 9} << false << QStringList{"Msg (Delay)", "", "", "On.Time (05ms)", ""};
        QTest::newRow("delay") << QList<int>{7, 0, 0, 0, 99} << true
                               << QStringList{"Msg (Delay)", "", "", "On.Time (00ms)", "Off.Time (99ms)"};
        // The type cell shows --- while the value bytes are still read as delay times.
        QTest::newRow("type past the table reads as a delay")
            << QList<int>{9, 0, 0, 3, 4} << true
            << QStringList{"Msg (---)", "", "", "On.Time (03ms)", "Off.Time (04ms)"};
    }
    void switchRow() {
        QFETCH(QList<int>, bytes);
        QFETCH(bool, offValues);
        QFETCH(QStringList, cells);
        QCOMPARE(cellsOf(SwitchMessages, bytes, offValues), cells);
    }

    // No lookup is ever asked about an entry outside its table, whatever the bytes.
    void lookupsStayInsideTheirTables() {
        // Counts the lookups so the final check can fail if none ever ran.
        int asked = 0;
        // qFatal stops the whole run at the first out-of-range request and names the lookup and
        // index.
        auto inside = [&](int n, int count, const char* what) {
            ++asked;
            if (n < 0 || n >= count) qFatal("%s %d", what, n);
        };
        // Each lambda runs the check through the comma operator, then returns a dummy of the type
        // Sources expects.
        Sources strict{
            [&](int d) { return inside(d, 16, "device"), std::string(); },
            [&](int d) { return inside(d, 16, "offset"), true; },
            [&](int e) { return inside(e, 64, "sysex"), std::string(); },
            [&](int e) { return inside(e, 64, "cache"), std::string(); },
        };
        // Covers all 256 types in both layouts, with data bytes stepping by 5 from 0 to 255.
        for (const MessageLayout* layout : {&PresetMessages, &SwitchMessages})
            for (int type = 0; type < 256; ++type)
                for (int b = 0; b < 256; b += 5) {
                    // The off byte runs opposite to the others, so high and low values are tried
                    // together.
                    const std::int64_t m[] = {type, b, b, b, 255 - b};
                    rowCells(*layout, m, true, strict);
                    // This pattern puts the reversed byte in the device position and a zero value
                    // byte, to reach cases the first one misses.
                    const std::int64_t n[] = {type, 255 - b, b, 0, b};
                    rowCells(*layout, n, true, strict);
                }
        // Device numbers just outside 0 to 15 are included to check the lookups behind the program
        // list as well.
        for (int d : {-1, 0, 15, 16, 255})
            for (Items items : {Items::Devices, Items::Programs, Items::SysEx})
                itemRows(items, d, strict);
        QVERIFY(asked > 0);
    }

    // Which pop-ups apply for each type, and their captions: "Null" where one does not.
    void popupsOfEachType_data() {
        // The rows column holds each pop-up's row count: 16 devices, 132 programs (128 plus four
        // extras), 128 numbers, 129 values (with None), 2 ports, 4 real-time codes, 65 SysEx rows
        // (None plus 64) and 100 times.
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("offValues");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("preset none") << "preset" << 0 << false << QStringList{"Null", "Null", "Null"}
                                     << QList<int>{0, 0, 0};
        QTest::newRow("preset pc") << "preset" << 1 << false << QStringList{"Device", "PC#", "Null"}
                                   << QList<int>{16, 132, 0};
        QTest::newRow("preset cc") << "preset" << 2 << false << QStringList{"Device", "CC#", "Value"}
                                   << QList<int>{16, 128, 128};
        QTest::newRow("preset note on")
            << "preset" << 3 << false << QStringList{"Device", "Note#", "Velocity"}
            << QList<int>{16, 128, 128};
        QTest::newRow("preset note off")
            << "preset" << 4 << false << QStringList{"Device", "Note#", "Velocity"}
            << QList<int>{16, 128, 128};
        QTest::newRow("preset sysrt")
            << "preset" << 5 << false << QStringList{"Port", "SysRT", "Null"} << QList<int>{2, 4, 0};
        QTest::newRow("preset sysex")
            << "preset" << 6 << false << QStringList{"Null", "SysEx", "Null"} << QList<int>{0, 65, 0};
        QTest::newRow("preset delay")
            << "preset" << 7 << false << QStringList{"Null", "Time", "Null"} << QList<int>{0, 100, 0};
        QTest::newRow("preset type 8")
            << "preset" << 8 << false << QStringList{"Null", "Null", "Null"} << QList<int>{0, 0, 0};

        // Switch layouts have four pop-ups: device or port, number, on value and off value.
        QTest::newRow("switch none") << "switch" << 0 << true << QStringList{"Null", "Null", "Null", "Null"}
                                     << QList<int>{0, 0, 0, 0};
        QTest::newRow("switch pc, ia")
            << "switch" << 1 << true << QStringList{"Device", "Null", "On.PC#", "Off.PC#"}
            << QList<int>{16, 0, 132, 132};
        // With offValues false, the off-value pop-up is not offered.
        QTest::newRow("switch pc, preset")
            << "switch" << 1 << false << QStringList{"Device", "Null", "On.PC#", "Null"}
            << QList<int>{16, 0, 132, 0};
        QTest::newRow("switch cc") << "switch" << 2 << true
                                   << QStringList{"Device", "CC#", "On.Value", "Off.Value"}
                                   << QList<int>{16, 128, 129, 129};
        QTest::newRow("switch note on")
            << "switch" << 3 << true << QStringList{"Device", "Note#", "On.Velocity", "Off.Velocity"}
            << QList<int>{16, 128, 129, 129};
        QTest::newRow("switch note off, preset")
            << "switch" << 4 << false << QStringList{"Device", "Note#", "On.Velocity", "Null"}
            << QList<int>{16, 128, 129, 0};
        QTest::newRow("switch sysrt")
            << "switch" << 5 << true << QStringList{"Port", "Null", "On.SysRT", "Off.SysRT"}
            << QList<int>{2, 0, 4, 4};
        QTest::newRow("switch sysex")
            << "switch" << 6 << true << QStringList{"Null", "Null", "On.SysEx", "Off.SysEx"}
            << QList<int>{0, 0, 65, 65};
        QTest::newRow("switch delay")
            << "switch" << 7 << true << QStringList{"Null", "Null", "On.Time", "Off.Time"}
            << QList<int>{0, 0, 100, 100};
        QTest::newRow("switch type 9 lays out as delay")
            << "switch" << 9 << true << QStringList{"Null", "Null", "On.Time", "Off.Time"}
            << QList<int>{0, 0, 100, 100};
    }
    // Starts at byte 1 because byte 0 is the type, so field j - 1 describes byte j. Row counts use
    // device 0, which names() counts from zero.
    void popupsOfEachType() {
        QFETCH(QString, layout);
        QFETCH(int, type);
        QFETCH(bool, offValues);
        QFETCH(QStringList, captions);
        QFETCH(QList<int>, rows);
        const MessageLayout& l = layoutNamed(layout);
        // Guards the loop against a layout whose byte count no longer matches the rows.
        QCOMPARE(captions.size(), l.bytes - 1);
        QStringList gotCaptions;
        QList<int> gotRows;
        for (int j = 1; j < l.bytes; ++j) {
            const Field& f = fieldsOf(l, type)[std::size_t(j - 1)];
            const bool on = offers(l, type, j, offValues);
            gotCaptions << ui::qs(on ? f.caption : OffCaption);
            gotRows << (on ? int(itemRows(f.items, 0, names()).size()) : 0);
        }
        QCOMPARE(gotCaptions, captions);
        QCOMPARE(gotRows, rows);
    }

    // Program rows are numbered from 1 only for devices that names() counts from 1. Device 16 is
    // past the table and falls back to numbering from zero.
    void programRowsFollowTheDeviceNumbering_data() {
        QTest::addColumn<int>("device");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("row5");
        QTest::addColumn<QString>("row127");
        QTest::newRow("from zero") << 0 << "000"
                                   << "005"
                                   << "127";
        QTest::newRow("from one") << 1 << "001"
                                  << "006"
                                  << "128";
        QTest::newRow("device past the table shows as stored") << 16 << "000"
                                                               << "005"
                                                               << "127";
    }
    void programRowsFollowTheDeviceNumbering() {
        QFETCH(int, device);
        QFETCH(QString, first);
        QFETCH(QString, row5);
        QFETCH(QString, row127);
        const auto rows = qsl(itemRows(Items::Programs, device, names()));
        // 128 programs plus four extras.
        QCOMPARE(rows.size(), 132);
        QCOMPARE(rows[0], first);
        QCOMPARE(rows[5], row5);
        QCOMPARE(rows[127], row127);
        QCOMPARE(rows.mid(128), (QStringList{"None", "Inc+", "Dec-", "Same"}));
        // The preset layout's rebuiltProgramExtras renames Inc+ and Dec- to Up and Down, while the
        // switch layout's keeps the default words.
        QCOMPARE(
            qsl(itemRows(Items::Programs, device, names(), PresetMessages.rebuiltProgramExtras)).mid(128),
            (QStringList{"None", "Up", "Down", "Same"}));
        QCOMPARE(
            qsl(itemRows(Items::Programs, device, names(), SwitchMessages.rebuiltProgramExtras)).mid(128),
            (QStringList{"None", "Inc+", "Dec-", "Same"}));
    }

    // Checks the length and end rows of each fixed list. Values ends with None, and times run from
    // 00ms to 99ms.
    void otherRowLists() {
        const auto numbers = qsl(itemRows(Items::Numbers, 0, names()));
        QCOMPARE(numbers.size(), 128);
        QCOMPARE(numbers.first(), "000");
        QCOMPARE(numbers.last(), "127");
        const auto values = qsl(itemRows(Items::Values, 0, names()));
        QCOMPARE(values.size(), 129);
        QCOMPARE(values[127], "127");
        QCOMPARE(values.last(), "None");
        const auto times = qsl(itemRows(Items::Times, 0, names()));
        QCOMPARE(times.size(), 100);
        QCOMPARE(times[5], "05ms");
        QCOMPARE(times.last(), "99ms");
        // The SysEx rows come from the title cache, the list rows from the image.
        const auto sysex = qsl(itemRows(Items::SysEx, 0, names()));
        QCOMPARE(sysex.size(), 65);
        QCOMPARE(sysex[0], "None");
        QCOMPARE(sysex[1], "Cx0");
        QCOMPARE(sysex[64], "Cx63");
        QCOMPARE(qsl(itemRows(Items::Devices, 0, names())).last(), "Dev15");
        QCOMPARE(qsl(itemRows(Items::Ports, 0, names())), (QStringList{"MIDI OUT", "USB"}));
        QCOMPARE(qsl(itemRows(Items::RealTime, 0, names())),
                 (QStringList{"None", "Start", "Continue", "Stop"}));
        QCOMPARE(qsl(typeRows()),
                 (QStringList{"None", "PC", "CC", "Note On", "Note Off", "SysRT", "SysEx", "Delay"}));
        // Off is the item kind of a byte that takes no pop-up, so it has no rows.
        QVERIFY(itemRows(Items::Off, 0, names()).empty());
    }

    // Preset labels use two digits, switch labels one digit after two spaces, and both count from
    // 1.
    void rowLabels() {
        QCOMPARE(rowLabel(PresetMessages, 0), "MIDI.01");
        QCOMPARE(rowLabel(PresetMessages, 15), "MIDI.16");
        QCOMPARE(rowLabel(SwitchMessages, 0), "  MIDI.1");
        QCOMPARE(rowLabel(SwitchMessages, 7), "  MIDI.8");
        QCOMPARE(PresetMessages.messages, 16);
        QCOMPARE(SwitchMessages.messages, 8);
    }

    // The default sources read the image's device titles and offsets, the SysEx titles
    // for list rows and the title cache for pop-up rows.
    void imageSources() {
        // Resets the model so the direct lookups compare against known contents.
        Module1::DataDefault();
        const auto s = MidiText::imageSources();
        QCOMPARE(s.deviceName(0), Module1::DevTtlRtn(0));
        QCOMPARE(s.sysexTitle(5), Module1::SysTtlRtn(5));
        // These writes come after the sources are built, so the next two checks pass only if the
        // sources read the model when called.
        Module1::DevOffSet[3] = 1;
        Module1::TtlSys[63] = "cached";
        QVERIFY(s.countsFromOne(3));
        QCOMPARE(s.sysexItem(63), "cached");
    }
};

// Runs the tests with a QCoreApplication and no GUI. The moc include below is needed because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestMidiText)
#include "tst_miditext.moc"
