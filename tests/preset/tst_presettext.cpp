// The texts of the PRESET page for stored bytes: preset rows, tempo and pedal (the MIDI
// messages' words are tested with model/MidiText).
#include "pages/preset/PresetText.h"

#include <QTest>

using namespace PresetText;

class TestPresetText : public QObject {
    Q_OBJECT
  private slots:
    void tempoRows_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        // The rows expect row = code − 39, so code 120 is row 81. Row 0 (code 39) is Global, and
        // codes 210 and 211 are Same and None. Codes outside 39..211, including 0 and 255, give
        // −1, and no text is checked for them.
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
        // The list's length must match BpmRows, the count bpmRowOf's rows index into.
        QCOMPARE(rows.size(), BpmRows);
        QCOMPARE(bpmRowOf(code), row);
        if (row >= 0) {
            QCOMPARE(rows[row], text);
            // Adding BpmFirstCode back to the row must give the code again, so row and code
            // convert both ways.
            QCOMPARE(row + BpmFirstCode, code);
        }
    }

    void rowLabels() {
        // Labels are 1-based with three digits, so index 799 shows P.800, and index 800 shows GLB
        // instead of a number.
        QCOMPARE(presetLabel(0), " P.001");
        QCOMPARE(presetLabel(799), " P.800");
        QCOMPARE(presetLabel(800), " P.GLB");
        // Pedal value 64 maps to row 64, and 65 is already out of range (−1).
        QCOMPARE(xpdlRowOf(64), 64);
        QCOMPARE(xpdlRowOf(65), -1);
    }
};

QTEST_GUILESS_MAIN(TestPresetText)
#include "tst_presettext.moc"
