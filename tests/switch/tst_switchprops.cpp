// What the property panel shows for each switch type, and for bytes no pop-up can
// hold.
#include "pages/switch/SwitchProps.h"
#include "ui/Text.h"

#include <QTest>

using namespace SwitchProps;

namespace {
// Converts rows held as std::string into a QStringList through ui::qs, so whole pop-up row lists
// can be compared with QCOMPARE against QStringList literals.
QStringList q(const std::vector<std::string>& v) {
    QStringList out;
    for (const auto& s : v)
        out << ui::qs(s);
    return out;
}
} // namespace

class TestSwitchProps : public QObject {
    Q_OBJECT
  private slots:
    // Each row gives a type byte, the index of the last enabled pop-up of the six as reported by
    // lastLiveIndex, the captions of pop-ups at indexes 2 to 5, and how many rows the pop-up at
    // index 3 offers.
    void perType_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("live");
        QTest::addColumn<QStringList>("captions"); // pop-ups 3 to 6
        QTest::addColumn<int>("param4Rows");
        const QStringList nulls{"Null", "Null", "Null", "Null"};
        const QStringList ledOnly{"LED Color", "Null", "Null", "Null"};
        QTest::newRow("None") << 0 << 1 << nulls << 0;
        // Preset is live up to index 3, so Press, Type, LED Color and Preset# are enabled, and
        // Preset# offers seven rows, "1" to "7".
        QTest::newRow("Preset") << 1 << 3 << QStringList{"LED Color", "Preset#", "Null", "Null"} << 7;
        QTest::newRow("IA") << 2 << 5 << QStringList{"LED Color", "SW Action", "Pst Change", "Group"} << 2;
        QTest::newRow("Tap Tempo") << 3 << 2 << ledOnly << 0;
        QTest::newRow("IA Store") << 4 << 2 << ledOnly << 0;
        // Goto Page is live up to index 3 like Preset, but its Page# pop-up offers eight rows.
        QTest::newRow("Goto Page") << 5 << 3 << QStringList{"LED Color", "Page#", "Null", "Null"} << 8;
        // Types 6 to 13 share one expectation: live up to index 2, with only LED Color in use.
        for (int t = 6; t <= 13; ++t)
            QTest::newRow(qPrintable(QStringLiteral("type %1").arg(t))) << t << 2 << ledOnly << 0;
        // A type byte that names no type shows as None.
        QTest::newRow("type 14") << 14 << 1 << nulls << 0;
        // 255 checks the top of the byte range; like 14, it is treated as None.
        QTest::newRow("type 255") << 255 << 1 << nulls << 0;
    }
    void perType() {
        QFETCH(int, type);
        QFETCH(int, live);
        QFETCH(QStringList, captions);
        QFETCH(int, param4Rows);
        QCOMPARE(lastLiveIndex(type), live);
        // The arguments are press or hold (0 here), the type byte, the parameter byte, the LED
        // byte and the flag that holdLedRuleOffersNoneAlone exercises; rowsAndSelections shows
        // param and LED selecting rows of pop-ups 3 and 2.
        const auto p = panel(0, type, 0, 0, false);
        QCOMPARE(ui::qs(p[0].caption), QStringLiteral("Press"));
        QCOMPARE(q(p[0].rows), (QStringList{"Normal", "Hold"}));
        QCOMPARE(ui::qs(p[1].caption), QStringLiteral("Type"));
        QCOMPARE(int(p[1].rows.size()), 14);
        // The Type pop-up always lists all 14 types, but a byte of 14 or more selects -1, meaning
        // no row, so 255 shows an unselected list rather than an index past the table.
        QCOMPARE(p[1].selected, type < 14 ? type : -1);
        for (int k = 0; k < 4; ++k)
            QCOMPARE(ui::qs(p[std::size_t(k + 2)].caption), captions[k]);
        // The row count of index 3 is checked even when that pop-up is disabled, so 0 confirms
        // that disabled pop-ups carry no rows.
        QCOMPARE(int(p[3].rows.size()), param4Rows);
        // Enabled follows the live index exactly. For Preset, with live 3, pop-ups 0 to 3 are
        // enabled, and 4 and 5 are disabled with empty row lists.
        for (int k = 0; k < 6; ++k) {
            QCOMPARE(p[std::size_t(k)].enabled, k <= live);
            // A pop-up that does not apply is empty.
            if (k > live) QVERIFY(p[std::size_t(k)].rows.empty());
        }
    }

    void rowsAndSelections() {
        // LED byte 3 selects Purple, the fourth of None, Blue, Red and Purple. Param byte 6
        // selects row "7", because preset rows are numbered from 1 while the byte counts from 0.
        const auto preset = panel(0, 1, 6, 3, false);
        QCOMPARE(q(preset[2].rows), (QStringList{"None", "Blue", "Red", "Purple"}));
        QCOMPARE(preset[2].selected, 3);
        QCOMPARE(q(preset[3].rows), (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
        QCOMPARE(preset[3].selected, 6);
        QCOMPARE(panel(0, 5, 7, 0, false)[3].selected, 7);

        // The first argument 1 selects Hold in Press. Param 0x47 has bit 0 set, giving Momentary;
        // bits 1 and 2 are both set, giving Float.NC; and bit 6 is set, giving Group.2.
        const auto ia = panel(1, 2, 0x06 | 0x01 | 0x40, 1, false);
        QCOMPARE(ia[0].selected, 1);
        QCOMPARE(q(ia[3].rows), (QStringList{"Latched", "Momentary"}));
        QCOMPARE(ia[3].selected, 1);
        QCOMPARE(q(ia[4].rows), (QStringList{"Link", "Float.Clr", "Float.NC"}));
        QCOMPARE(ia[4].selected, 2);
        QCOMPARE(q(ia[5].rows), (QStringList{"None", "Group.1", "Group.2", "Group.3"}));
        QCOMPARE(ia[5].selected, 2);
    }

    void holdLedRuleOffersNoneAlone() {
        // With the flag set, a hold-half Tap Tempo shows only None and selects it even though the
        // LED byte is 2; the pop-up stays enabled and keeps its caption.
        const auto p = panel(1, 3, 0, 2, true);
        QCOMPARE(q(p[2].rows), QStringList{"None"});
        QCOMPARE(p[2].selected, 0);
        QVERIFY(p[2].enabled);
        QCOMPARE(ui::qs(p[2].caption), QStringLiteral("LED Color"));
    }

    // Bytes no row stands for select no row; nothing indexes past a table.
    void outOfRangeBytesSelectNothing_data() {
        // index picks the pop-up checked: 1 is Type, 2 is LED Color and 3 is the parameter pop-up.
        // Each byte sits one or more past the last row, for example LED 4 against rows 0 to 3.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("param");
        QTest::addColumn<int>("led");
        QTest::addColumn<int>("index");
        QTest::newRow("LED 4") << 1 << 0 << 4 << 2;
        QTest::newRow("LED 255") << 3 << 0 << 255 << 2;
        QTest::newRow("Preset# 7") << 1 << 7 << 0 << 3;
        QTest::newRow("Preset# 255") << 1 << 255 << 0 << 3;
        QTest::newRow("Page# 8") << 5 << 8 << 0 << 3;
        QTest::newRow("type 200") << 200 << 0 << 0 << 1;
    }
    void outOfRangeBytesSelectNothing() {
        QFETCH(int, type);
        QFETCH(int, param);
        QFETCH(int, led);
        QFETCH(int, index);
        QCOMPARE(panel(0, type, param, led, false)[std::size_t(index)].selected, -1);
    }

    void audioTexts() {
        // assignText covers 0 to 19, with 10 as "Loop.10" and 19 as "Mute"; 20 and above give an
        // empty string. polarityText gives "Reverse" for 1 and an empty string for 2.
        QCOMPARE(ui::qs(assignText(0)), QStringLiteral("None"));
        QCOMPARE(ui::qs(assignText(10)), QStringLiteral("Loop.10"));
        QCOMPARE(ui::qs(assignText(19)), QStringLiteral("Mute"));
        QCOMPARE(ui::qs(assignText(20)), QString());
        QCOMPARE(ui::qs(assignText(127)), QString());
        QCOMPARE(ui::qs(polarityText(1)), QStringLiteral("Reverse"));
        QCOMPARE(ui::qs(polarityText(2)), QString());
    }
};

// QTEST_APPLESS_MAIN runs the slots without creating a QApplication, so panel and the text
// functions are exercised as plain data code.
QTEST_APPLESS_MAIN(TestSwitchProps)
#include "tst_switchprops.moc"
