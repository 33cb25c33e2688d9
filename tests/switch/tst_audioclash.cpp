// The audio clash rule as a table: which other halves take part, which bytes count,
// which half is passed over.
#include "model/Defaults.h"
#include "pages/switch/AudioClash.h"

#include <QTest>

#include <memory>

using namespace Module1;
using AudioClash::CheckAud;

namespace {

// A switch half set up for the table: type, parameter byte, one audio action.
struct HalfSpec {
    int row;
    int half; // 0 or 56
    int type;
    int param;
    int action; // 0..7
    int byte;   // the stored audio byte
};

std::unique_ptr<AudioClash::SwitchTable> tableWith(const HalfSpec& h) {
    auto t = std::make_unique<AudioClash::SwitchTable>();
    auto& rec = (*t)[std::size_t(h.row)];
    rec[std::size_t(h.half)] = std::uint8_t(h.type);
    rec[std::size_t(h.half + 1)] = std::uint8_t(h.param);
    rec[std::size_t(h.half + 8 + h.action)] = std::uint8_t(h.byte);
    return t;
}

} // namespace

class TestAudioClash : public QObject {
    Q_OBJECT
  private slots:
    void rule_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("half");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("param");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("addSw");
        QTest::addColumn<int>("norHld");
        QTest::addColumn<int>("assign");
        QTest::addColumn<int>("result");
        // Another switch's Link IA half holds Loop.1.
        QTest::newRow("other switch, Link") << 14 << 0 << 2 << 0 << 3 << 1 << 0 << 0 << 1 << 0;
        QTest::newRow("other assign is free") << 14 << 0 << 2 << 0 << 3 << 1 << 0 << 0 << 2 << 1;
        QTest::newRow("None is never refused") << 14 << 0 << 2 << 0 << 3 << 0 << 0 << 0 << 0 << 1;
        QTest::newRow("reverse polarity still clashes")
            << 14 << 0 << 2 << 0 << 0 << (13 | 0x80) << 0 << 0 << 13 << 0;
        QTest::newRow("hold half of another switch") << 14 << 56 << 2 << 0 << 7 << 19 << 0 << 0 << 19 << 0;
        // SW Action and Group bits play no part; Float.Clr and Float.NC do.
        QTest::newRow("momentary, group 3 still Link") << 14 << 0 << 2 << 0x61 << 0 << 5 << 0 << 0 << 5 << 0;
        QTest::newRow("bits 3, 4, 7 do not count") << 14 << 0 << 2 << 0x98 << 0 << 5 << 0 << 0 << 5 << 0;
        QTest::newRow("Float.Clr takes no part") << 14 << 0 << 2 << 0x02 << 0 << 5 << 0 << 0 << 5 << 1;
        QTest::newRow("Float.NC takes no part") << 14 << 0 << 2 << 0x04 << 0 << 5 << 0 << 0 << 5 << 1;
        QTest::newRow("both float bits take no part") << 14 << 0 << 2 << 0x06 << 0 << 5 << 0 << 0 << 5 << 1;
        QTest::newRow("other type holding it") << 14 << 0 << 1 << 0 << 0 << 5 << 0 << 0 << 5 << 1;
        QTest::newRow("IA Store holding it") << 14 << 0 << 4 << 0 << 0 << 5 << 0 << 0 << 5 << 1;
        // The edited half itself is passed over; its other half is not.
        QTest::newRow("own half passed over") << 14 << 0 << 2 << 0 << 2 << 1 << 14 << 0 << 1 << 1;
        QTest::newRow("own hold half passed over") << 14 << 56 << 2 << 0 << 2 << 1 << 14 << 1 << 1 << 1;
        QTest::newRow("own other half (hold) counts") << 14 << 56 << 2 << 0 << 2 << 1 << 14 << 0 << 1 << 0;
        QTest::newRow("own other half (press) counts") << 14 << 0 << 2 << 0 << 2 << 1 << 14 << 1 << 1 << 0;
        // The tenth position of a page takes part; rows 80..89 do not.
        QTest::newRow("row 9") << 9 << 0 << 2 << 0 << 0 << 10 << 0 << 0 << 10 << 0;
        QTest::newRow("row 79") << 79 << 56 << 2 << 0 << 0 << 10 << 0 << 0 << 10 << 0;
        QTest::newRow("row 80 not looked at") << 80 << 0 << 2 << 0 << 0 << 10 << 0 << 0 << 10 << 1;
        QTest::newRow("row 89 not looked at") << 89 << 0 << 2 << 0 << 0 << 10 << 0 << 0 << 10 << 1;
        // An assign byte above 19 (from a file) is compared as it is.
        QTest::newRow("stored 100 matches 100 only") << 3 << 0 << 2 << 0 << 0 << 100 << 0 << 0 << 19 << 1;
        // An edited half number other than 0 or 1 passes over both halves of its row.
        QTest::newRow("NorHld 2 skips press") << 14 << 0 << 2 << 0 << 0 << 1 << 14 << 2 << 1 << 1;
        QTest::newRow("NorHld 2 skips hold") << 14 << 56 << 2 << 0 << 0 << 1 << 14 << 2 << 1 << 1;
    }
    void rule() {
        QFETCH(int, row);
        QFETCH(int, half);
        QFETCH(int, type);
        QFETCH(int, param);
        QFETCH(int, action);
        QFETCH(int, byte);
        QFETCH(int, addSw);
        QFETCH(int, norHld);
        QFETCH(int, assign);
        QFETCH(int, result);
        const auto t = tableWith({row, half, type, param, action, byte});
        const auto before = *t;
        QCOMPARE(CheckAud(*t, addSw, norHld, assign), result);
        QVERIFY(*t == before); // the check reads only
    }

    // The factory switches: the Link IA halves of pages 2 to 4 each hold one element.
    void factoryDefaults_data() {
        QTest::addColumn<int>("addSw");
        QTest::addColumn<int>("assign");
        QTest::addColumn<int>("result");
        QTest::newRow("Loop.1 elsewhere") << 0 << 1 << 0;
        QTest::newRow("Loop.1 on PAGE 2 switch 1 itself") << 10 << 1 << 1;
        QTest::newRow("Loop.6 is free") << 0 << 6 << 1;
        QTest::newRow("Loop.8 is free") << 0 << 8 << 1;
        QTest::newRow("Loop.10 is free") << 0 << 10 << 1;
        QTest::newRow("Mute is free") << 0 << 19 << 1;
        QTest::newRow("Func.4 taken") << 5 << 18 << 0;
        QTest::newRow("In.2 taken") << 79 << 11 << 0;
    }
    void factoryDefaults() {
        QFETCH(int, addSw);
        QFETCH(int, assign);
        QFETCH(int, result);
        auto image = std::make_unique<DataImage>();
        DataDefault(*image);
        QCOMPARE(CheckAud(image->DataSw, addSw, 0, assign), result);
    }

    // Every default IA half passes the rule against all the others.
    void defaultsPassTheirOwnRule() {
        auto image = std::make_unique<DataImage>();
        DataDefault(*image);
        for (int r = 0; r < AudioClash::CheckedRows; ++r) {
            if (!AudioClash::isLinkIa(image->DataSw, r, 0)) continue;
            const int assign = image->DataSw[std::size_t(r)][8] & 0x7F;
            QCOMPARE(CheckAud(image->DataSw, r, 0, assign), 1);
        }
    }
};

QTEST_APPLESS_MAIN(TestAudioClash)
#include "tst_audioclash.moc"
