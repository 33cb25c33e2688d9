// The texts of the PRESET page for stored bytes: message rows, program lists, tempo.
#include "pages/preset/PresetText.h"

#include <QTest>

using namespace PresetText;

namespace {
// Devices named "Dev<n>"; devices 1 and 3 count programs from 1; SysEx entries "Sx<n>",
// entry 4 all blanks (trimmed to nothing).
Lookups names() {
    return {
        [](int d) { return QStringLiteral("Dev%1").arg(d); },
        [](int d) { return d == 1 || d == 3; },
        [](int e) { return e == 4 ? QString() : QStringLiteral("Sx%1").arg(e); },
    };
}
} // namespace

class TestPresetText : public QObject {
    Q_OBJECT
  private slots:
    void messageRow_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("b1");
        QTest::addColumn<int>("b2");
        QTest::addColumn<int>("b3");
        QTest::addColumn<QStringList>("cells");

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
        QTest::newRow("sysex none") << 6 << 3 << 0 << 3 << QStringList{"Msg (SysEx)", "", "Msg (None)", ""};
        QTest::newRow("sysex first entry")
            << 6 << 0 << 1 << 0 << QStringList{"Msg (SysEx)", "", "Msg (Sx0)", ""};
        QTest::newRow("sysex last entry")
            << 6 << 0 << 64 << 0 << QStringList{"Msg (SysEx)", "", "Msg (Sx63)", ""};
        QTest::newRow("sysex blank title")
            << 6 << 0 << 5 << 0 << QStringList{"Msg (SysEx)", "", "Msg ()", ""};
        QTest::newRow("delay 0") << 7 << 4 << 0 << 4 << QStringList{"Msg (Delay)", "", "Time (00ms)", ""};
        QTest::newRow("delay 7") << 7 << 0 << 7 << 0 << QStringList{"Msg (Delay)", "", "Time (07ms)", ""};
        QTest::newRow("delay 99") << 7 << 0 << 99 << 0 << QStringList{"Msg (Delay)", "", "Time (99ms)", ""};

        // Bytes no pop-up can store: a neutral text, never a name from past a table.
        QTest::newRow("type 8") << 8 << 1 << 2 << 3 << QStringList{"Msg (---)", "", "", ""};
        QTest::newRow("type 255") << 255 << 255 << 255 << 255 << QStringList{"Msg (---)", "", "", ""};
        QTest::newRow("pc device 16")
            << 1 << 16 << 5 << 0 << QStringList{"Msg (PC)", "Device (---)", "PC# (005)", ""};
        QTest::newRow("cc device 255")
            << 2 << 255 << 1 << 2 << QStringList{"Msg (CC)", "Device (---)", "CC# (001)", "Value (002)"};
        QTest::newRow("cc number 200")
            << 2 << 0 << 200 << 255 << QStringList{"Msg (CC)", "Device (Dev0)", "CC# (200)", "Value (255)"};
        QTest::newRow("sysrt port 2 code 4")
            << 5 << 2 << 4 << 0 << QStringList{"Msg (SysRT)", "Port (---)", "Msg (---)", ""};
        QTest::newRow("sysex 65") << 6 << 0 << 65 << 0 << QStringList{"Msg (SysEx)", "", "Msg (---)", ""};
        QTest::newRow("sysex 255") << 6 << 0 << 255 << 0 << QStringList{"Msg (SysEx)", "", "Msg (---)", ""};
        QTest::newRow("delay 150") << 7 << 0 << 150 << 0
                                   << QStringList{"Msg (Delay)", "", "Time (150ms)", ""};
    }
    void messageRow() {
        QFETCH(int, type);
        QFETCH(int, b1);
        QFETCH(int, b2);
        QFETCH(int, b3);
        QFETCH(QStringList, cells);
        const auto c = midiCells(type, b1, b2, b3, names());
        QCOMPARE((QStringList{c.type, c.device, c.number, c.value}), cells);
    }

    // No lookup is ever asked about an entry outside its table.
    void lookupsStayInsideTheirTables() {
        int asked = 0;
        Lookups strict{
            [&](int d) {
                ++asked;
                if (d < 0 || d > 15) qFatal("device %d", d);
                return QString();
            },
            [&](int d) {
                ++asked;
                if (d < 0 || d > 15) qFatal("offset %d", d);
                return true;
            },
            [&](int e) {
                ++asked;
                if (e < 0 || e > 63) qFatal("sysex %d", e);
                return QString();
            },
        };
        for (int type = 0; type < 256; ++type)
            for (int b = 0; b < 256; b += 5) {
                midiCells(type, b, b, b, strict);
                midiCells(type, 255 - b, b, 0, strict);
            }
        QVERIFY(asked > 0);
    }

    void programRowsFollowTheDeviceNumbering_data() {
        QTest::addColumn<bool>("fromOne");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("row5");
        QTest::addColumn<QString>("row127");
        QTest::newRow("from zero") << false << "000"
                                   << "005"
                                   << "127";
        QTest::newRow("from one") << true << "001"
                                  << "006"
                                  << "128";
    }
    void programRowsFollowTheDeviceNumbering() {
        QFETCH(bool, fromOne);
        QFETCH(QString, first);
        QFETCH(QString, row5);
        QFETCH(QString, row127);
        const auto rows = programRows(fromOne, ProgramExtras);
        QCOMPARE(rows.size(), 132);
        QCOMPARE(rows[0], first);
        QCOMPARE(rows[5], row5);
        QCOMPARE(rows[127], row127);
        QCOMPARE(rows.mid(128), (QStringList{"None", "Inc+", "Dec-", "Same"}));
        QCOMPARE(programRows(fromOne, ProgramExtrasAfterDeviceChange).mid(128),
                 (QStringList{"None", "Up", "Down", "Same"}));
    }

    void otherRowLists() {
        const auto numbers = numberRows();
        QCOMPARE(numbers.size(), 128);
        QCOMPARE(numbers.first(), "000");
        QCOMPARE(numbers.last(), "127");
        const auto times = timeRows();
        QCOMPARE(times.size(), 100);
        QCOMPARE(times[5], "05ms");
        QCOMPARE(times.last(), "99ms");
    }

    void tempoRows_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::newRow("global") << 39 << 0 << "Global";
        QTest::newRow("40") << 40 << 1 << "040";
        QTest::newRow("120") << 120 << 81 << "120";
        QTest::newRow("209") << 209 << 170 << "209";
        QTest::newRow("same") << 210 << 171 << "Same";
        QTest::newRow("none") << 211 << 172 << "None";
        QTest::newRow("below") << 38 << -1 << "";
        QTest::newRow("zero") << 0 << -1 << "";
        QTest::newRow("above") << 212 << -1 << "";
        QTest::newRow("255") << 255 << -1 << "";
    }
    void tempoRows() {
        QFETCH(int, code);
        QFETCH(int, row);
        QFETCH(QString, text);
        const auto rows = bpmRows();
        QCOMPARE(rows.size(), BpmRows);
        QCOMPARE(bpmRowOf(code), row);
        if (row >= 0) {
            QCOMPARE(rows[row], text);
            QCOMPARE(row + BpmFirstCode, code);
        }
    }

    void rowLabels() {
        QCOMPARE(presetLabel(0), " P.001");
        QCOMPARE(presetLabel(799), " P.800");
        QCOMPARE(presetLabel(800), " P.GLB");
        QCOMPARE(midiLabel(0), "MIDI.01");
        QCOMPARE(midiLabel(15), "MIDI.16");
        QCOMPARE(xpdlRowOf(64), 64);
        QCOMPARE(xpdlRowOf(65), -1);
    }
};

QTEST_GUILESS_MAIN(TestPresetText)
#include "tst_presettext.moc"
