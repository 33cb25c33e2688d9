// What each dump-area row sends and how LOAD and DUMP count their progress.
#include "pages/transfer/TransferPlan.h"

#include <QTest>

using transfer::AreaRange;

// QTest::addColumn needs a registered metatype, so without this line the ranges column below does
// not compile.
Q_DECLARE_METATYPE(std::vector<AreaRange>)

class TstPlan : public QObject {
    Q_OBJECT
  private slots:
    void dumpRows_data();
    void dumpRows();
    void percent_data();
    void percent();
};

void TstPlan::dumpRows_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<std::vector<AreaRange>>("ranges");
    QTest::addColumn<qint64>("total");

    // Each AreaRange fits area, first entry and last entry, both ends inclusive; fixed-content
    // rows take -1 for From and To.
    QTest::newRow("All Data") << 0 << -1 << -1 << true
                              << std::vector<AreaRange>{{0, 0, 800}, {1, 0, 799}, {2, 0, 63},
                                                        {3, 0, 89},  {4, 0, 0},   {5, 0, 1},
                                                        {6, 0, 7},   {7, 0, 7},   {8, 0, 0}}
                              << qint64(1774);
    QTest::newRow("Presets 1..Global")
        << 1 << 0 << 800 << true << std::vector<AreaRange>{{0, 0, 800}} << qint64(801);
    QTest::newRow("one preset") << 1 << 5 << 5 << true << std::vector<AreaRange>{{0, 5, 5}} << qint64(1);
    // Songs 10..20 gives 11 entries, since both ends are counted.
    QTest::newRow("Songs 10..20") << 2 << 10 << 20 << true << std::vector<AreaRange>{{1, 10, 20}}
                                  << qint64(11);
    QTest::newRow("Setlist last") << 3 << 63 << 63 << true << std::vector<AreaRange>{{2, 63, 63}}
                                  << qint64(1);
    // The Switches row sends two areas, 90 entries of area 3 and the single entry of area 4, for
    // 91 in all.
    QTest::newRow("Switches") << 4 << -1 << -1 << true << std::vector<AreaRange>{{3, 0, 89}, {4, 0, 0}}
                              << qint64(91);
    QTest::newRow("Devices") << 5 << -1 << -1 << true << std::vector<AreaRange>{{5, 0, 1}} << qint64(2);
    QTest::newRow("XPDL") << 6 << -1 << -1 << true << std::vector<AreaRange>{{6, 0, 7}} << qint64(8);
    QTest::newRow("SysEx") << 7 << -1 << -1 << true << std::vector<AreaRange>{{7, 0, 7}} << qint64(8);
    QTest::newRow("Global") << 8 << -1 << -1 << true << std::vector<AreaRange>{{8, 0, 0}} << qint64(1);
    QTest::newRow("Admin") << 9 << -1 << -1 << true << std::vector<AreaRange>{{9, 0, 0}} << qint64(1);
    // Each invalid case returns no plan: a row outside 0 to 9, a range row without From and To, a
    // To past the last song (799), and To below From.
    QTest::newRow("no row") << -1 << 0 << 0 << false << std::vector<AreaRange>{} << qint64(0);
    QTest::newRow("row past Admin") << 10 << 0 << 0 << false << std::vector<AreaRange>{} << qint64(0);
    QTest::newRow("range without selection")
        << 1 << -1 << -1 << false << std::vector<AreaRange>{} << qint64(0);
    QTest::newRow("song 800 does not exist")
        << 2 << 0 << 800 << false << std::vector<AreaRange>{} << qint64(0);
    QTest::newRow("To below From") << 3 << 9 << 3 << false << std::vector<AreaRange>{} << qint64(0);
}

void TstPlan::dumpRows() {
    QFETCH(int, row);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, valid);
    QFETCH(std::vector<AreaRange>, ranges);
    QFETCH(qint64, total);
    const auto plan = transfer::dumpPlan(row, from, to);
    QCOMPARE(plan.has_value(), valid);
    // Ranges and totals are checked only when a plan exists; for invalid rows, has_value alone
    // carries the result.
    if (!plan) return;
    QVERIFY(plan->ranges == ranges);
    QCOMPARE(plan->totalCnt, total);
}

void TstPlan::percent_data() {
    QTest::addColumn<qint64>("count");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("percent");
    QTest::newRow("start") << qint64(0) << qint64(1774) << 0;
    // The expected values fit count * 100 / total, truncated: 1700 / 1774 is 0, and 1800 / 1774 is
    // 1.
    QTest::newRow("truncated") << qint64(17) << qint64(1774) << 0;
    QTest::newRow("first step") << qint64(18) << qint64(1774) << 1;
    QTest::newRow("last counted entry") << qint64(1774) << qint64(1774) << 100;
    // Counts past the total stay at 100, and a zero total gives 0 rather than dividing by zero.
    QTest::newRow("entries past 100 %") << qint64(1776) << qint64(1774) << 100;
    QTest::newRow("single entry") << qint64(1) << qint64(1) << 100;
    QTest::newRow("no total") << qint64(3) << qint64(0) << 0;
}

void TstPlan::percent() {
    QFETCH(qint64, count);
    QFETCH(qint64, total);
    QFETCH(int, percent);
    QCOMPARE(transfer::percentOf(count, total), percent);
}

QTEST_APPLESS_MAIN(TstPlan)
#include "tst_plan.moc"
