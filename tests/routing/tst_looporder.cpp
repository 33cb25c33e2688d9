// The loop-order rules without a window: loading and write-back with elements
// switched off, the normal form, every route button, and long random walks that
// hold the model to its promises, also on stored bytes that are not a valid order.
#include "routing/OrderText.h"

#include <QtTest>

#include <algorithm>
#include <random>

using namespace ordertext;
using routing::LoopOrder;

namespace {

const QString Factory0 = "IN L01 L02 L03 L04 L05 L06 L07 L08 L09 L10 OL";
const QString Factory1 = ". . . . . . . . . . . OR";

// An order with every loop that can be switched off away from its partner, split.
const QString Away0 = "IN L06 L01 L02 L03 L04 L09 L05 OL";
const QString Away1 = ". . . . . L08 L10 L07 OR";

// The edited text comes from the model's 22-column buffer; the stored text comes from the record's
// two 16-byte lines.
QString edited(const LoopOrder& m, int l) {
    return text(m.PresetOrderBf2[l]);
}
QString stored(const Record& r, int l) {
    return text(storedLine(r, l));
}

// ---- what a stored order in normal form looks like ----

int columnOf(const std::array<std::int64_t, 16>& line, std::int64_t code) {
    // A marked element is its code plus 16, so either form is found. The result is −1 when the
    // code is absent.
    for (int c = 0; c < 16; ++c)
        if (line[c] == code || line[c] == code + 16) return c;
    return -1;
}

// Empty when the record holds an order in normal form, else what is wrong. Only a
// complete order holds every element once.
QString normalFormFault(const Record& r, bool complete = true) {
    // Both stored lines are read. Code 30 is a wire, 31 an empty cell, 0..12 are IN, L01..L10, OL
    // and OR, and 16 is added for a mark.
    const auto l0 = storedLine(r, 0);
    const auto l1 = storedLine(r, 1);
    std::array<int, 13> seen{};
    int marks = 0;
    for (const auto* line : {&l0, &l1})
        for (auto v : *line) {
            // Wires and empty cells are skipped before counting; only elements are counted.
            if (v == 30 || v == 31) continue;
            if (!routing::isElement(v)) return QString("code %1").arg(v);
            // The low four bits give the element, so a marked L03 (19) counts as element 3.
            ++seen[v & 15];
            if (v >= 16) {
                // A mark is allowed only on a loop, L01..L10, never on IN, OL or OR.
                if ((v & 15) == 0 || (v & 15) > 10) return "mark on IN, OL or OR";
                ++marks;
            }
        }
    // A complete order needs each of the 13 elements exactly once; otherwise each may appear at
    // most once.
    for (int e = 0; e < 13; ++e)
        if (seen[e] > 1 || (complete && seen[e] != 1))
            return QString("element %1 occurs %2 times").arg(e).arg(seen[e]);
    if (marks > 2) return "more than two marks";
    if (l0[0] != 0) return "IN not first";
    const int e = columnOf(l0, 11);
    if (e < 0) return "OL not on line 0";
    if (e > 11) return "OL beyond the grid";
    if (l1[e] != 12) return "OR not under OL";
    for (int c = e + 1; c < 16; ++c)
        if (l0[c] != 31 || l1[c] != 31) return "cells right of OL";
    int split = e;
    for (int c = 0; c <= e; ++c)
        if (l1[c] < 31) {
            split = c - 1;
            break;
        }
    if (split < 0) return "line 1 in IN's column";
    for (int c = 1; c <= split; ++c)
        if (l0[c] == 30) return "wire in the common part";
    // In the parallel part both lines must be filled, and no column may have wires on both lines.
    // On each line, wires may only trail its elements: once a wire appears, only wires may follow.
    for (int c = split + 1; c < e; ++c) {
        if (l1[c] == 31) return "line 1 broken";
        if (l0[c] == 31) return "line 0 broken";
        if (l0[c] == 30 && l1[c] == 30) return "wires on both lines";
        if (c > split + 1 && l0[c - 1] == 30 && l0[c] != 30) return "wire before an element on line 0";
        if (c > split + 1 && l1[c - 1] == 30 && l1[c] != 30) return "wire before an element on line 1";
    }
    for (int c = 1; c < e; ++c)
        if (l0[c] == 31) return "line 0 broken";
    return {};
}

// A random order in normal form: common loops, then two parallel paths.
Record randomValidOrder(std::mt19937& rng) {
    // The loops are shuffled, the first zero to two are marked, and the list is shuffled again so
    // the marks end up at random places.
    std::array<std::int64_t, 10> loops{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::shuffle(loops.begin(), loops.end(), rng);
    const int marks = std::uniform_int_distribution<int>(0, 2)(rng);
    for (int i = 0; i < marks; ++i)
        loops[i] += 16;
    std::shuffle(loops.begin(), loops.end(), rng);

    const int common = std::uniform_int_distribution<int>(0, 10)(rng);
    const int upper = std::uniform_int_distribution<int>(0, 10 - common)(rng);
    const int lower = 10 - common - upper;
    int next = 0;
    // Starting from empty lines makes every order byte 31, so unused cells are already empty.
    Record r = record("", "");
    auto put = [&r](int l, int c, std::int64_t v) { r[routing::Line0Byte + 16 * l + c] = std::uint8_t(v); };
    put(0, 0, 0);
    for (int c = 1; c <= common; ++c)
        put(0, c, loops[next++]);
    // This column for OL is kept only when the order is not split.
    int ol = common + 1 + upper;
    // A split, whose lower path may hold only wires, needs something in the parallel part.
    const bool split = lower > 0 || (upper > 0 && std::uniform_int_distribution<int>(0, 1)(rng) == 1);
    if (split) {
        const int parallel = std::max(upper, lower);
        for (int c = 0; c < parallel; ++c) {
            put(0, common + 1 + c, c < upper ? loops[next++] : 30);
            put(1, common + 1 + c, 30);
        }
        for (int c = 0; c < lower; ++c)
            put(1, common + 1 + c, loops[next++]);
        ol = common + 1 + parallel;
    } else {
        for (int c = 1; c <= upper; ++c)
            put(0, common + c, loops[next++]);
    }
    // OL and OR always share a column, which normalFormFault checks.
    put(0, ol, 11);
    put(1, ol, 12);
    return r;
}

} // namespace

// QTEST_APPLESS_MAIN below runs these slots with no application object, so the model must work
// without a window.
class TestLoopOrder : public QObject {
    Q_OBJECT

  private slots:
    void searchAndPush();
    void searchSplit_data();
    void searchSplit();
    void load_data();
    void load();
    void press_data();
    void press();
    void defaultRestoresFactory_data();
    void defaultRestoresFactory();
    void pictures_data();
    void pictures();
    void clicksOffLoops_data();
    void clicksOffLoops();
    void randomWalkOverValidOrders();
    void randomWalkOverArbitraryBytes();
};

void TestLoopOrder::searchAndPush() {
    LoopOrder m;
    m.PresetOrderBf2 = {line<22>("IN L01 *L02 L03 OL"), line<22>(". . . . OR")};
    // Searching for 2 finds the marked *L02 (18) at row 0, column 2.
    m.OrderSearch(2);
    QCOMPARE(m.SearchRow, 0);
    QCOMPARE(m.SearchClm, 2);
    m.OrderSearch(12);
    QCOMPARE(m.SearchRow, 1);
    QCOMPARE(m.SearchClm, 4);
    // Both are set to 7 first, so the test shows that an unsuccessful search overwrites them
    // rather than leaving them as they were.
    m.SearchRow = m.SearchClm = 7;
    m.OrderSearch(9); // absent: IN's cell
    QCOMPARE(m.SearchRow, 0);
    QCOMPARE(m.SearchClm, 0);

    const auto before = m.PresetOrderBf2;
    m.PushRight(2);
    QCOMPARE(text(m.PresetOrderBf2[0]), QString("IN L01 . *L02 L03 OL"));
    QCOMPARE(text(m.PresetOrderBf2[1]), QString(". . . . . OR"));
    // Pushing left at the same column removes that empty cell, restoring the buffer exactly.
    m.PushLeft(2);
    QVERIFY(m.PresetOrderBf2 == before);

    // Column 21 falls off the right end; the left end fills with empty cells.
    m.PresetOrderBf2[0][21] = 7;
    // The 7 placed in column 21 is dropped by the push, and a blank opens at column 0.
    m.PushRight(0);
    QCOMPARE(text(m.PresetOrderBf2[0]), QString(". IN L01 *L02 L03 OL"));
    m.PushLeft(0);
    // The first PushLeft removes the blank; the second drops IN off the left end.
    m.PushLeft(0);
    QCOMPARE(text(m.PresetOrderBf2[0]), QString("L01 *L02 L03 OL"));
    // Columns outside the arrays are ignored.
    const auto kept = m.PresetOrderBf2;
    // Column 22 is one past the last index (21), and −1 and 40 are also outside, so none of these
    // calls may change the buffer.
    m.PushLeft(22);
    m.PushRight(-1);
    m.PushRight(40);
    QVERIFY(m.PresetOrderBf2 == kept);
}

void TestLoopOrder::searchSplit_data() {
    QTest::addColumn<QString>("line0");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<int>("split");
    QTest::newRow("factory: OR alone") << Factory0 << Factory1 << 10;
    QTest::newRow("line 1 empty") << Factory0 << "" << 11;
    QTest::newRow("path from column 5") << "IN L01 L02 L03 L04 L05 L06 OL"
                                        << ". . . . . w w OR" << 4;
    QTest::newRow("path from column 1") << "IN L01 L02 OL"
                                        << ". w w OR" << 0;
    QTest::newRow("no OL: IN's column") << "IN L01"
                                        << "" << 0;
}

void TestLoopOrder::searchSplit() {
    QFETCH(QString, line0);
    QFETCH(QString, line1);
    LoopOrder m;
    m.PresetOrderBf2 = {line<22>(line0), line<22>(line1)};
    // QTEST compares against the "split" column of the current row.
    QTEST(static_cast<int>(m.SearchSplit()), "split");
}

// The enables string gives Out.R, Loop.6, Loop.8 and Loop.10, in that order. "Edited" is the
// model's buffer after loading, and "stored" is the record after loading, which may be rewritten
// into normal form.
void TestLoopOrder::load_data() {
    QTest::addColumn<QString>("line0");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("enables");
    QTest::addColumn<QString>("edited0");
    QTest::addColumn<QString>("edited1");
    QTest::addColumn<QString>("stored0");
    QTest::addColumn<QString>("stored1");

    QTest::newRow("factory, all shown")
        << Factory0 << Factory1 << "1111" << Factory0 << Factory1 << Factory0 << Factory1;
    QTest::newRow("factory, Loop.6 off") << Factory0 << Factory1 << "1011"
                                         << "IN L01 L02 L03 L04 L05 L07 L08 L09 L10 OL"
                                         << ". . . . . . . . . . OR" << Factory0 << Factory1;
    QTest::newRow("factory, Out.R off")
        << Factory0 << Factory1 << "0111" << Factory0 << "" << Factory0 << Factory1;
    QTest::newRow("split, Loop.6 off") << "IN L01 L02 L03 L04 L06 L08 L09 L10 OL"
                                       << ". . . . . L05 L07 w w OR"
                                       << "1011"
                                       << "IN L01 L02 L03 L04 L08 L09 L10 OL"
                                       << ". . . . . L05 L07 w OR"
                                       << "IN L01 L02 L03 L04 L08 L09 L10 OL"
                                       << ". . . . . L05 L06 L07 OR";
    // A wire in the common part stays in the edited buffer but is dropped from the stored bytes,
    // so OL moves from column 4 to 3.
    QTest::newRow("wire in the common part") << "IN L01 w L02 OL"
                                             << ". . . . OR"
                                             << "1111"
                                             << "IN L01 w L02 OL"
                                             << ". . . . OR"
                                             << "IN L01 L02 OL"
                                             << ". . . OR";
    QTest::newRow("wire in the parallel part") << "IN L01 w L07 OL"
                                               << ". . L05 w OR"
                                               << "1111"
                                               << "IN L01 w L07 OL"
                                               << ". . L05 w OR"
                                               << "IN L01 L07 OL"
                                               << ". . L05 OR";
    // The expected record is the factory order, with L06 unmarked at column 6, even though the
    // input had a marked L06 in column 1.
    QTest::newRow("marked L06 elsewhere, Loop.6 off")
        << "IN *L06 L01 L02 L03 L04 L05 L07 L08 L09 L10 OL" << Factory1 << "1011"
        << "IN L01 L02 L03 L04 L05 L07 L08 L09 L10 OL"
        << ". . . . . . . . . . OR" << Factory0 << Factory1;

    // Each element that the global block can switch off, away from its partner.
    QTest::newRow("away, Out.R off") << Away0 << Away1 << "0111" << Away0 << ". . . . . L08 L10 L07" << Away0
                                     << Away1;
    QTest::newRow("away, Loop.6 off") << Away0 << Away1 << "1011"
                                      << "IN L01 L02 L03 L04 L09 L05 OL"
                                      << ". . . . L08 L10 L07 OR"
                                      << "IN L01 L02 L03 L04 L09 L05 L06 OL"
                                      << ". . . . L08 L10 L07 w OR";
    QTest::newRow("away, Loop.8 off") << Away0 << Away1 << "1101" << Away0 << ". . . . . L10 L07 w OR"
                                      << Away0 << ". . . . . L10 L07 L08 OR";
    QTest::newRow("away, Loop.10 off") << Away0 << Away1 << "1110" << Away0 << ". . . . . L08 L07 w OR"
                                       << "IN L06 L01 L02 L03 L04 L09 L10 L05 OL"
                                       << ". . . . . L08 L07 w w OR";
    QTest::newRow("away, all off") << Away0 << Away1 << "0000"
                                   << "IN L01 L02 L03 L04 L09 L05 OL"
                                   << ". . . . L07 w w"
                                   << "IN L01 L02 L03 L04 L09 L10 L05 L06 OL"
                                   << ". . . . L07 L08 w w w OR";
}

void TestLoopOrder::load() {
    QFETCH(QString, line0);
    QFETCH(QString, line1);
    QFETCH(QString, enables);
    Record rec = record(line0, line1);
    rec[40] = 99; // never read, never written by a load
    rec[103] = 98;
    LoopOrder m;
    // The cursor is set to non-default values so the test can show that loading leaves it where
    // the caller put it.
    m.LoopRow = 1;
    m.LoopClm = 7;
    m.LoadPresetOrder(rec, global(enables));

    QTEST(edited(m, 0), "edited0");
    QTEST(edited(m, 1), "edited1");
    QTEST(stored(rec, 0), "stored0");
    QTEST(stored(rec, 1), "stored1");
    QCOMPARE(rec[40], 99);
    QCOMPARE(rec[103], 98);
    QCOMPARE(m.LoopRow, 1); // the cursor is the caller's
    QCOMPARE(m.LoopClm, 7);
    // Only rows whose input holds L10 carry the full set of elements, so only they are held to a
    // complete order. The others are checked with each element at most once.
    const bool complete = line0.contains("L10") || line1.contains("L10");
    QVERIFY2(normalFormFault(rec, complete).isEmpty(), qPrintable(normalFormFault(rec, complete)));

    // Showing everything again keeps the bytes the hiding left.
    const Record hidden = rec;
    // Reloading with everything shown must change no byte and must show exactly the stored order.
    // So whatever hiding wrote is already in the form a plain load keeps.
    m.LoadPresetOrder(rec, global("1111"));
    QVERIFY(rec == hidden);
    QCOMPARE(edited(m, 0), stored(rec, 0));
    QCOMPARE(edited(m, 1), stored(rec, 1));
}

void TestLoopOrder::press_data() {
    QTest::addColumn<QString>("line0");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("enables");
    QTest::addColumn<QString>("actions");
    QTest::addColumn<bool>("performed"); // by the last action
    QTest::addColumn<QString>("stored0");
    QTest::addColumn<QString>("stored1");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("flags"); // LEFT RIGHT UP DOWN SPRIT CARRY-OVER

    const QString split5 = ". . . . . w w w w w w OR";
    // LEFT swaps L02 with L01, and the cursor follows the moved element to column 1. Now IN is to
    // its left, so the LEFT flag turns 0.
    QTest::newRow("LEFT on column 2 swaps with column 1")
        << Factory0 << Factory1 << "1111"
        << "@0,2 LEFT" << true << "IN L02 L01 L03 L04 L05 L06 L07 L08 L09 L10 OL" << Factory1 << 0 << 1
        << "010011";
    // After a reload the cursor starts at row 0, column 1, where LEFT is black because IN is next
    // to it.
    QTest::newRow("LEFT after IN is black") << Factory0 << Factory1 << "1111"
                                            << "LEFT" << false << Factory0 << Factory1 << 0 << 1 << "010011";
    QTest::newRow("RIGHT two before OL")
        << Factory0 << Factory1 << "1111"
        << "@0,9 RIGHT" << true << "IN L01 L02 L03 L04 L05 L06 L07 L08 L10 L09 OL" << Factory1 << 0 << 10
        << "100011";
    // The move is refused at column 10 because the cell to its right is OL.
    QTest::newRow("RIGHT before OL is black")
        << Factory0 << Factory1 << "1111"
        << "@0,10 RIGHT" << false << Factory0 << Factory1 << 0 << 10 << "100011";
    QTest::newRow("DOWN over empty line 1 is black")
        << Factory0 << Factory1 << "1111"
        << "@0,5 DOWN" << false << Factory0 << Factory1 << 0 << 5 << "110011";
    QTest::newRow("SPRIT on L05") << Factory0 << Factory1 << "1111"
                                  << "@0,5 SPRIT" << true << Factory0 << split5 << 0 << 5 << "110111";
    // A second SPRIT at the same place joins the lines again, giving back the factory order.
    QTest::newRow("SPRIT on L05 twice joins")
        << Factory0 << Factory1 << "1111"
        << "@0,5 SPRIT SPRIT" << true << Factory0 << Factory1 << 0 << 5 << "110011";
    QTest::newRow("SPRIT on L08, then on L05")
        << Factory0 << Factory1 << "1111"
        << "@0,8 SPRIT @0,5 SPRIT" << true << Factory0 << split5 << 0 << 5 << "110111";
    QTest::newRow("SPRIT after IN") << Factory0 << Factory1 << "1111"
                                    << "SPRIT" << true << Factory0 << ". w w w w w w w w w w OR" << 0 << 1
                                    << "010111";
    QTest::newRow("SPRIT with line 1 just left is black")
        << Factory0 << Factory1 << "1111"
        << "@0,5 SPRIT @0,6 SPRIT" << false << Factory0 << split5 << 0 << 6 << "110101";
    QTest::newRow("SPRIT joins a path with a loop")
        << "IN L01 L02 L03 L04 L05 L06 L08 L09 L10 OL"
        << ". . . . . L07 w w w w OR"
        << "1111"
        << "@0,5 SPRIT" << true << "IN L01 L02 L03 L04 L05 L06 L08 L09 L10 L07 OL" << Factory1 << 0 << 5
        << "110011";
    QTest::newRow("SPRIT with Out.R off") << Factory0 << Factory1 << "0111"
                                          << "@0,5 SPRIT" << true << Factory0 << split5 << 0 << 5 << "110111";
    QTest::newRow("DOWN into the split")
        << Factory0 << Factory1 << "1111"
        << "@0,5 SPRIT @0,6 DOWN" << true << "IN L01 L02 L03 L04 L05 L07 L08 L09 L10 OL"
        << ". . . . . L06 w w w w OR" << 1 << 5 << "001001";
    QTest::newRow("DOWN then UP") << Factory0 << Factory1 << "1111"
                                  << "@0,5 SPRIT @0,6 DOWN UP" << true
                                  << "IN L01 L02 L03 L04 L06 L05 L07 L08 L09 L10 OL" << split5 << 0 << 5
                                  << "110111";
    QTest::newRow("DOWN keeps the mark")
        << Factory0 << Factory1 << "1111"
        << "@0,5 SPRIT @0,6 CARRY DOWN" << true << "IN L01 L02 L03 L04 L05 L07 L08 L09 L10 OL"
        << ". . . . . *L06 w w w w OR" << 1 << 5 << "001001";
    QTest::newRow("UP keeps the mark")
        << Factory0 << Factory1 << "1111"
        << "@0,5 SPRIT @0,6 CARRY DOWN UP" << true << "IN L01 L02 L03 L04 *L06 L05 L07 L08 L09 L10 OL"
        << split5 << 0 << 5 << "110111";
    QTest::newRow("UP on line 0 is black")
        << Factory0 << Factory1 << "1111"
        << "@0,5 SPRIT UP" << false << Factory0 << split5 << 0 << 5 << "110111";
    QTest::newRow("LEFT out of the parallel part")
        << Factory0 << Factory1 << "1111"
        << "@0,5 SPRIT LEFT" << true << Factory0 << ". . . . . . w w w w w OR" << 0 << 5 << "110011";
    QTest::newRow("RIGHT into the parallel part")
        << Factory0 << Factory1 << "1111"
        << "@0,5 SPRIT LEFT RIGHT" << true << Factory0 << split5 << 0 << 5 << "110111";
    QTest::newRow("RIGHT on line 1 towards a wire is black")
        << Factory0 << Factory1 << "1111"
        << "@0,5 SPRIT @0,6 DOWN RIGHT" << false << "IN L01 L02 L03 L04 L05 L07 L08 L09 L10 OL"
        << ". . . . . L06 w w w w OR" << 1 << 5 << "001001";
    QTest::newRow("CARRY-OVER on L03")
        << Factory0 << Factory1 << "1111"
        << "@0,3 CARRY" << true << "IN L01 L02 *L03 L04 L05 L06 L07 L08 L09 L10 OL" << Factory1 << 0 << 3
        << "110011";
    QTest::newRow("CARRY-OVER twice")
        << Factory0 << Factory1 << "1111"
        << "@0,3 CARRY CARRY" << true << Factory0 << Factory1 << 0 << 3 << "110011";
    // With two marks already set, CARRY-OVER on an unmarked loop is black (last flag 0) and
    // changes nothing.
    QTest::newRow("third mark is black")
        << Factory0 << Factory1 << "1111"
        << "@0,3 CARRY @0,4 CARRY @0,5 CARRY" << false << "IN L01 L02 *L03 *L04 L05 L06 L07 L08 L09 L10 OL"
        << Factory1 << 0 << 5 << "110010";
    // Taking a mark off is allowed while two are set; afterwards only *L04 remains.
    QTest::newRow("two marks, one taken off")
        << Factory0 << Factory1 << "1111"
        << "@0,3 CARRY @0,4 CARRY @0,3 CARRY" << true << "IN L01 L02 L03 *L04 L05 L06 L07 L08 L09 L10 OL"
        << Factory1 << 0 << 3 << "110011";
    // The click and the cursor use edited columns, where L05 is at column 5 and L07 at 6 once L06
    // is hidden. In the stored order the hidden L06 stays right after L05.
    QTest::newRow("move with Loop.6 off")
        << Factory0 << Factory1 << "1011"
        << "@0,5 RIGHT" << true << "IN L01 L02 L03 L04 L07 L05 L06 L08 L09 L10 OL" << Factory1 << 0 << 6
        << "110011";
    // DEFAULT discards every earlier edit and mark, and puts the cursor back at row 0, column 1.
    QTest::newRow("DEFAULT after edits")
        << Factory0 << Factory1 << "1111"
        << "@0,5 SPRIT @0,6 DOWN @0,3 CARRY DEFAULT" << true << Factory0 << Factory1 << 0 << 1 << "010011";
}

// Only the last action's result is checked against "performed", but every refused action along the
// way must leave both model and record unchanged.
void TestLoopOrder::press() {
    QFETCH(QString, line0);
    QFETCH(QString, line1);
    QFETCH(QString, enables);
    QFETCH(QString, actions);
    Record rec = record(line0, line1);
    const Global glb = global(enables);
    LoopOrder m;
    m.reload(rec, glb);
    bool performed = false;
    for (const QString& a : actions.split(' ')) {
        // These copies rely on LoopOrder being copyable and comparable with ==, so the
        // refused-action check can compare whole states.
        const LoopOrder before = m;
        const Record recBefore = rec;
        performed = act(m, rec, glb, a);
        if (!performed) {
            QVERIFY2(m == before, qPrintable(a));
            QVERIFY2(rec == recBefore, qPrintable(a));
        }
    }
    QTEST(performed, "performed");
    QTEST(stored(rec, 0), "stored0");
    QTEST(stored(rec, 1), "stored1");
    QTEST(static_cast<int>(m.LoopRow), "row");
    QTEST(static_cast<int>(m.LoopClm), "column");
    QTEST(flags(m), "flags");
}

void TestLoopOrder::defaultRestoresFactory_data() {
    QTest::addColumn<QString>("enables");
    QTest::addColumn<QString>("edited0");
    QTest::addColumn<QString>("edited1");
    QTest::newRow("all shown") << "1111" << Factory0 << Factory1;
    QTest::newRow("Loop.6 off") << "1011"
                                << "IN L01 L02 L03 L04 L05 L07 L08 L09 L10 OL"
                                << ". . . . . . . . . . OR";
    QTest::newRow("Out.R off") << "0111" << Factory0 << "";
}

void TestLoopOrder::defaultRestoresFactory() {
    QFETCH(QString, enables);
    Record rec = record("IN L01 *L02 L03 L04 OL", ". . . L05 L06 L07 L08 *L09 L10 w OR");
    // Bytes outside 56..87 get b·7 mod 256, so any write there by Default would show up.
    for (int b = 0; b < routing::RecordBytes; ++b)
        if (b < 56 || b > 87) rec[b] = static_cast<std::uint8_t>(b * 7);
    const Record start = rec;
    LoopOrder m;
    m.reload(rec, global(enables));
    // The cursor is moved away first so the test can show that Default puts it back at column 1.
    m.LoopClm = 4;
    m.Default(rec, global(enables));

    // Bytes 40..103: 31 but line 0 = 0..11 and OR under OL; nothing outside changes.
    for (int b = 0; b < routing::RecordBytes; ++b) {
        std::uint8_t want = start[b];
        if (b >= 40 && b <= 103) want = 31;
        if (b >= 56 && b <= 67) want = static_cast<std::uint8_t>(b - 56);
        if (b == 83) want = 12;
        QVERIFY2(rec[b] == want, qPrintable(QString("byte %1 is %2").arg(b).arg(rec[b])));
    }
    QTEST(edited(m, 0), "edited0");
    QTEST(edited(m, 1), "edited1");
    QCOMPARE(m.LoopRow, 0);
    QCOMPARE(m.LoopClm, 1);
    QCOMPARE(flags(m), QString("010011"));
}

void TestLoopOrder::pictures_data() {
    QTest::addColumn<QString>("line0");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("enables");
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QString>("cells0");
    QTest::addColumn<QString>("cells1");
    QTest::addColumn<QString>("gaps0");
    QTest::addColumn<QString>("gaps1");

    const QString none10 = "nSg06 nSg06 nSg06 nSg06 nSg06 nSg06 nSg06 nSg06 nSg06 nSg06";
    // Cell names are built as prefix plus element: prefix n is plain, c is the cursor, sn is
    // marked and sc is marked at the cursor. Each line has 12 cells and 11 connectors. After a
    // reload the cursor is on L01, so it shows as cL01.
    QTest::newRow("factory") << Factory0 << Factory1 << "1111"
                             << ""
                             << "nIN cL01 nL02 nL03 nL04 nL05 nL06 nL07 nL08 nL09 nL10 nOL"
                             << "nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nOR"
                             << "nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg02"
                             << none10 + " nSg03";
    QTest::newRow("split at L05") << Factory0 << Factory1 << "1111"
                                  << "@0,5 SPRIT"
                                  << "nIN nL01 nL02 nL03 nL04 cL05 nL06 nL07 nL08 nL09 nL10 nOL"
                                  << "nBnk nBnk nBnk nBnk nBnk nDash nDash nDash nDash nDash nDash nOR"
                                  << "nSg01 nSg01 nSg01 nSg01 nSg02 nSg01 nSg01 nSg01 nSg01 nSg01 nSg01"
                                  << "nSg06 nSg06 nSg06 nSg06 nSg03 nSg01 nSg01 nSg01 nSg01 nSg01 nSg01";
    QTest::newRow("marked L03, cursor away")
        << "IN L01 L02 *L03 L04 L05 L06 L07 L08 L09 L10 OL" << Factory1 << "1111"
        << "@0,2"
        << "nIN nL01 cL02 snL03 nL04 nL05 nL06 nL07 nL08 nL09 nL10 nOL"
        << "nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nOR"
        << "nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg02" << none10 + " nSg03";
    QTest::newRow("marked L03 at the cursor")
        << "IN L01 L02 *L03 L04 L05 L06 L07 L08 L09 L10 OL" << Factory1 << "1111"
        << "@0,3"
        << "nIN nL01 nL02 scL03 nL04 nL05 nL06 nL07 nL08 nL09 nL10 nOL"
        << "nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nOR"
        << "nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg02" << none10 + " nSg03";
    QTest::newRow("Out.R off") << Factory0 << Factory1 << "0111"
                               << ""
                               << "nIN cL01 nL02 nL03 nL04 nL05 nL06 nL07 nL08 nL09 nL10 nOL"
                               << "nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk"
                               << "nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg01"
                               << none10 + " nSg06";
    // With L06 hidden only 11 cells are used, so column 11 is blank, and the last connector on
    // each line is nSg06.
    QTest::newRow("Loop.6 off: shorter order")
        << Factory0 << Factory1 << "1011"
        << ""
        << "nIN cL01 nL02 nL03 nL04 nL05 nL07 nL08 nL09 nL10 nOL nBnk"
        << "nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nOR nBnk"
        << "nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg01 nSg02 nSg06"
        << "nSg06 nSg06 nSg06 nSg06 nSg06 nSg06 nSg06 nSg06 nSg06 nSg03 nSg06";
    // IN marked (16) appears at the cursor as scIN, while 13, 28, 29 and 200 appear as blank
    // cells; OL and OR are still found at column 6.
    QTest::newRow("codes no edit makes")
        << "IN #16 #13 #28 #29 #200 OL"
        << ". . . . . . OR"
        << "1111"
        << ""
        << "nIN scIN nBnk nBnk nBnk nBnk nOL nBnk nBnk nBnk nBnk nBnk"
        << "nBnk nBnk nBnk nBnk nBnk nBnk nOR nBnk nBnk nBnk nBnk nBnk"
        << "nSg01 nSg01 nSg01 nSg01 nSg01 nSg02 nSg06 nSg06 nSg06 nSg06 nSg06"
        << "nSg06 nSg06 nSg06 nSg06 nSg06 nSg03 nSg06 nSg06 nSg06 nSg06 nSg06";
}

void TestLoopOrder::pictures() {
    QFETCH(QString, line0);
    QFETCH(QString, line1);
    QFETCH(QString, enables);
    QFETCH(QString, actions);
    Record rec = record(line0, line1);
    const Global glb = global(enables);
    LoopOrder m;
    m.reload(rec, glb);
    for (const QString& a : actions.split(' ', Qt::SkipEmptyParts))
        QVERIFY(act(m, rec, glb, a));
    for (int l = 0; l < 2; ++l) {
        QStringList cells, gaps;
        // Each line has GridCols cells and GridGaps connectors.
        for (int c = 0; c < routing::GridCols; ++c)
            cells << pictureName(m.cellPicture(l, c));
        for (int g = 0; g < routing::GridGaps; ++g)
            gaps << connectorName(m.connectorPicture(l, g));
        if (l == 0) {
            QTEST(cells.join(' '), "cells0");
            QTEST(gaps.join(' '), "gaps0");
        } else {
            QTEST(cells.join(' '), "cells1");
            QTEST(gaps.join(' '), "gaps1");
        }
    }
}

void TestLoopOrder::clicksOffLoops_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("moves");
    // On a split order with a wire and blanks on line 1 (see clicksOffLoops).
    QTest::newRow("IN") << 0 << 0 << false;
    QTest::newRow("OL") << 0 << 8 << false;
    QTest::newRow("OR") << 1 << 8 << false;
    QTest::newRow("wire on line 1") << 1 << 7 << false;
    QTest::newRow("blank on line 1") << 1 << 2 << false;
    QTest::newRow("right of OL") << 0 << 10 << false;
    QTest::newRow("outside the grid") << 0 << 12 << false;
    QTest::newRow("no such line") << 2 << 3 << false;
    QTest::newRow("loop on line 0") << 0 << 4 << true;
    QTest::newRow("marked loop on line 1") << 1 << 6 << true;
}

void TestLoopOrder::clicksOffLoops() {
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(bool, moves);
    // Only clicks on loops, marked or not, may move the cursor; every other cell and any
    // out-of-range line or column must be refused.
    Record rec = record("IN L01 L02 L03 L04 L05 L06 L07 OL", ". . . . L08 L09 *L10 w OR");
    LoopOrder m;
    m.reload(rec, global());
    const LoopOrder before = m;
    // The click's result says whether the cursor moved. A refused click must leave the whole model
    // equal to before.
    QCOMPARE(m.OrderMouseClick(line, column), moves);
    if (!moves) {
        QVERIFY(m == before);
        return;
    }
    QCOMPARE(m.LoopRow, line);
    QCOMPARE(m.LoopClm, column);
    // A click moves only the cursor and the button flags; the order and the cell indexes in
    // ArrayLoop stay as they were.
    QVERIFY(m.PresetOrderBf2 == before.PresetOrderBf2);
    QVERIFY(m.ArrayLoop == before.ArrayLoop);
    // The buttons follow the new cursor: on line 1 LEFT, UP and CARRY-OVER here.
    QCOMPARE(flags(m), line == 1 ? QString("101001") : QString("110111"));
}

namespace {

// The model's promises after any step from a valid order.
void checkValidState(const LoopOrder& m, const Record& rec, const Global& glb, const QString& where) {
    const QByteArray w = where.toUtf8();
    // Every step must leave the record in normal form with all 13 elements.
    const QString fault = normalFormFault(rec);
    QVERIFY2(fault.isEmpty(), qPrintable(where + ": " + fault));

    // The edited order is the stored one without the hidden elements.
    const std::array<bool, 13> hidden{false,        false,        false,       false,        false,
                                      false,        glb[19] == 0, false,       glb[20] == 0, false,
                                      glb[21] == 0, false,        glb[18] == 0};
    // Each shown element must appear exactly once anywhere in the 22-column buffer, and each
    // hidden one not at all.
    std::array<int, 13> seen{};
    for (const auto& line : m.PresetOrderBf2)
        for (auto v : line)
            if (routing::isElement(v)) ++seen[v & 15];
    for (int e = 0; e < 13; ++e)
        QVERIFY2(seen[e] == (hidden[e] ? 0 : 1), w.constData());
    QVERIFY2(m.PresetOrderBf2[0][0] == 0, w.constData());
    // OrderEnd is OL's column, which must lie in 1..11; when OR is shown it must sit right under
    // it.
    QVERIFY2(m.OrderEnd >= 1 && m.OrderEnd <= 11, w.constData());
    if (!hidden[12]) QVERIFY2(m.PresetOrderBf2[1][m.OrderEnd] == 12, w.constData());

    // Arranging it again changes nothing.
    LoopOrder again = m;
    // Arranging is checked on a copy so that m itself stays as it was: applied to an already
    // arranged order, it must change nothing.
    again.OrderArrange();
    QVERIFY2(again.PresetOrderBf2 == m.PresetOrderBf2, w.constData());

    // Writing back an unedited order changes nothing.
    Record copy = rec;
    LoopOrder reloaded = m;
    // Writing back an unedited order, then loading it again, must both leave the record byte for
    // byte the same.
    reloaded.OrderRecover(copy, glb);
    QVERIFY2(copy == rec && reloaded.PresetOrderBf2 == m.PresetOrderBf2, w.constData());
    reloaded.LoadPresetOrder(copy, glb);
    QVERIFY2(copy == rec, w.constData());

    QVERIFY2(m.LoopRow >= 0 && m.LoopRow <= 1 && m.LoopClm >= 0 && m.LoopClm <= 11, w.constData());
}

// Indexes, cursor and pictures stay in range whatever the order holds.
void checkBounds(const LoopOrder& m, const QString& where) {
    // These checks only bound values, so they also hold for records that are not in normal form.
    const QByteArray w = where.toUtf8();
    QVERIFY2(m.LoopRow >= 0 && m.LoopRow <= 1 && m.LoopClm >= 0 && m.LoopClm < routing::GridCols,
             w.constData());
    for (int l = 0; l < 2; ++l) {
        // Cell indexes must stay within pictureName's 15-entry element table (0..14).
        for (auto p : m.ArrayLoop[l])
            QVERIFY2(p >= 0 && p <= 14, w.constData());
        // Connector pictures must lie in 0..5, and 3 and 4 never occur.
        for (auto p : m.ArrayLine[l])
            QVERIFY2(p >= 0 && p <= 5 && p != 3 && p != 4, w.constData());
        for (int c = 0; c < routing::GridCols; ++c)
            QVERIFY2(pictureName(m.cellPicture(l, c)) != "?", w.constData());
    }
    for (auto f : m.EnBtnOrder)
        QVERIFY2(f == 0 || f == 1, w.constData());
}

// Elements are counted by their low four bits, so marked and plain forms count the same, and only
// the first `columns` columns of each line are looked at.
std::array<int, 13> elementsOf(const LoopOrder::Order& o, int columns) {
    std::array<int, 13> n{};
    for (const auto& line : o)
        for (int c = 0; c < columns; ++c)
            if (routing::isElement(line[c])) ++n[line[c] & 15];
    return n;
}

// One random step: mostly buttons and clicks, now and then DEFAULT or another
// setting of the four enables (which reloads, as the global page has it).
QString randomStep(std::mt19937& rng, LoopOrder& m, Record& rec, Global& glb, bool& performed) {
    // Out of 100 draws, 0..54 press a button, 55..94 click a cell, 95..96 run DEFAULT, and 97..99
    // change the enables. That makes 55%, 40%, 2% and 3%.
    const int kind = std::uniform_int_distribution<int>(0, 99)(rng);
    if (kind < 55) {
        const int b = std::uniform_int_distribution<int>(0, routing::ButtonCount - 1)(rng);
        performed = m.press(static_cast<routing::Button>(b), rec, glb);
        return QString("button %1").arg(b);
    }
    if (kind < 95) {
        const int l = std::uniform_int_distribution<int>(0, 1)(rng);
        const int c = std::uniform_int_distribution<int>(0, routing::GridCols - 1)(rng);
        performed = m.OrderMouseClick(l, c);
        return QString("click %1,%2").arg(l).arg(c);
    }
    if (kind < 97) {
        m.Default(rec, glb);
        performed = true;
        return "DEFAULT";
    }
    for (int b = routing::EnableOutR; b <= routing::EnableLoop10; ++b)
        glb[b] = std::uniform_int_distribution<int>(0, 3)(rng) == 0 ? 0 : 1;
    // The model is reloaded after the enables change, because hidden elements only take effect on
    // a load.
    m.reload(rec, glb);
    performed = true;
    return "enables";
}

} // namespace

void TestLoopOrder::randomWalkOverValidOrders() {
    // A fixed seed makes every walk repeatable, so a failure's "walk … step …" text points to the
    // same state on each run.
    std::mt19937 rng(20261214);
    int performedPresses = 0;
    for (int walk = 0; walk < 60; ++walk) {
        // The first 10 walks start from the factory order, and the other 50 from random orders in
        // normal form.
        Record rec = walk < 10 ? record(Factory0, Factory1) : randomValidOrder(rng);
        QVERIFY2(walk < 10 || normalFormFault(rec).isEmpty(), qPrintable(normalFormFault(rec)));
        // Every third walk starts with everything shown; the others start with Loop.6 and Loop.10
        // hidden. Later steps can change the enables either way.
        Global glb = global(walk % 3 == 0 ? "1111" : "1010");
        LoopOrder m;
        m.reload(rec, glb);
        checkValidState(m, rec, glb, QString("walk %1 start").arg(walk));
        for (int step = 0; step < 400; ++step) {
            const LoopOrder before = m;
            const Record recBefore = rec;
            const auto flagsBefore = m.EnBtnOrder;
            bool performed = false;
            const QString what = randomStep(rng, m, rec, glb, performed);
            const QString where = QString("walk %1 step %2 %3").arg(walk).arg(step).arg(what);
            if (what.startsWith("button")) {
                // The index is parsed from the text after "button ", the first 7 characters.
                const int b = what.mid(7).toInt();
                // A black button changes nothing; a blue one always acts on a valid order.
                QVERIFY2(performed == (flagsBefore[b] == 1), qPrintable(where));
                if (!performed) QVERIFY2(m == before && rec == recBefore, qPrintable(where));
                if (performed) ++performedPresses;
                // SPRIT and CARRY-OVER move no element, so the check that the cursor still holds
                // the same code, mark included, applies only to the other buttons.
                if (performed && b != routing::BtnSplit && b != routing::BtnCarry) {
                    // The cursor stays on the moved element.
                    const auto moved = before.PresetOrderBf2[before.LoopRow][before.LoopClm];
                    QVERIFY2(m.PresetOrderBf2[m.LoopRow][m.LoopClm] == moved, qPrintable(where));
                }
            } else if (what.startsWith("click") && !performed) {
                QVERIFY2(m == before, qPrintable(where));
            }
            checkValidState(m, rec, glb, where);
            checkBounds(m, where);
            // A failed QVERIFY2 inside a helper returns only from that helper, so the walk checks
            // here and stops at the first failure.
            if (QTest::currentTestFailed()) return;
        }
    }
    // Across 24,000 steps more than 2000 presses must have acted, so the walk has really exercised
    // the edits and not only refused presses.
    QVERIFY(performedPresses > 2000);
}

void TestLoopOrder::randomWalkOverArbitraryBytes() {
    std::mt19937 rng(7);
    // Codes from 0..40 stay close to the real ones (0..12, their marked forms, 30 and 31), so many
    // of these walks reach orders that are almost valid.
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> smallCode(0, 40);
    for (int walk = 0; walk < 300; ++walk) {
        Record rec = record("", "");
        // Half the walks get any byte, the rest codes near the real ones.
        for (int b = routing::Line0Byte; b < routing::Line1Byte + 16; ++b)
            rec[b] = static_cast<std::uint8_t>(walk % 2 ? byte(rng) : smallCode(rng));
        Global glb{};
        for (int b = routing::EnableOutR; b <= routing::EnableLoop10; ++b)
            glb[b] = byte(rng) % 2;
        LoopOrder m;
        m.reload(rec, glb);
        checkBounds(m, QString("walk %1 start").arg(walk));
        for (int step = 0; step < 200; ++step) {
            const LoopOrder before = m;
            const Record recBefore = rec;
            const auto flagsBefore = m.EnBtnOrder;
            bool performed = false;
            const QString what = randomStep(rng, m, rec, glb, performed);
            const QString where = QString("walk %1 step %2 %3").arg(walk).arg(step).arg(what);
            checkBounds(m, where);
            if (what.startsWith("button")) {
                const int b = what.mid(7).toInt();
                QVERIFY2(performed == (flagsBefore[b] == 1), qPrintable(where));
                if (!performed) QVERIFY2(m == before && rec == recBefore, qPrintable(where));
                // An action loses no element, and the record holds every one it shows.
                if (performed) {
                    QVERIFY2(elementsOf(m.PresetOrderBf2, 22) == elementsOf(before.PresetOrderBf2, 22),
                             qPrintable(where));
                    LoopOrder::Order storedOrder{};
                    for (int l = 0; l < 2; ++l)
                        for (int c = 0; c < 16; ++c)
                            storedOrder[l][c] = rec[routing::Line0Byte + 16 * l + c];
                    // The record may hold more than is shown, because hidden elements stay only in
                    // the record.
                    const auto inRecord = elementsOf(storedOrder, 16);
                    const auto shown = elementsOf(m.PresetOrderBf2, 22);
                    for (int e = 0; e < 13; ++e)
                        QVERIFY2(inRecord[e] >= shown[e], qPrintable(where));
                }
            }
            if (QTest::currentTestFailed()) return;
        }
    }
}

// QTEST_APPLESS_MAIN creates no QApplication, so the model is tested without any window.
QTEST_APPLESS_MAIN(TestLoopOrder)
#include "tst_looporder.moc"
