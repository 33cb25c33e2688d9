// The wire sequences of LOAD, DUMP and UPDATE against the simulated device: the
// exact reports, where they stop when a reply goes missing, and what they hand back.
#include "link/Messages.h"
#include "link/Transfer.h"
#include "support/SimDevice.h"

#include <QTest>

#include <algorithm>
#include <chrono>
#include <utility>

using namespace devlink;
using Bytes = std::vector<std::uint8_t>;
using Ranges = std::vector<AreaRange>;
Q_DECLARE_METATYPE(Ranges)
Q_DECLARE_METATYPE(devlink::EntryRef)

namespace {

// A row's result that what the first part's read took decides.
constexpr int FirstPartDecides = -1;

Bytes bytes(std::initializer_list<int> list) {
    Bytes out;
    for (int b : list)
        out.push_back(static_cast<std::uint8_t>(b));
    return out;
}

struct Rig {
    std::shared_ptr<sim::SimDevice> sim = sim::SimDevice::create();
    std::unique_ptr<devlink::HidDevice> device;
    int entries = 0;
    int steps = 0;
    std::vector<int> progress;
    int quitAfter = -1; // entries after which the program "closes"
    RunHooks hooks;
    Rig() {
        hooks.quit = [this] { return quitAfter >= 0 && entries >= quitAfter; };
        hooks.step = [this] { ++steps; };
        hooks.entryDone = [this] { ++entries; };
        hooks.progress = [this](int p) { progress.push_back(p); };
    }
    devlink::HidDevice& dev() {
        if (!device) device = sim->open(devlink::VendorId, devlink::ProductId);
        return *device;
    }
    // The first `len` payload bytes of report n (an entry address may itself hold F7).
    Bytes payload(std::size_t n, std::size_t len) const {
        const auto& r = sim->received().at(n);
        return Bytes(r.begin() + 1, r.begin() + 1 + static_cast<std::ptrdiff_t>(len));
    }
    Bytes payload(std::size_t n) const { return sim->payload(n); }
    std::size_t count() const { return sim->received().size(); }
};

// A firmware image of `count` lines of 11 bytes.
struct Firmware {
    std::vector<Bytes> lines;
    explicit Firmware(int count) {
        for (int i = 0; i < count; ++i) {
            Bytes line(11, static_cast<std::uint8_t>(0x30 + i % 10));
            line[0] = 0x3A;
            line.back() = 0xF7;
            lines.push_back(line);
        }
    }
    std::int64_t lastLine() const { return std::int64_t(lines.size()) - 1; }
    std::function<std::span<const std::uint8_t>(std::int64_t)> line() const {
        return [this](std::int64_t k) { return std::span<const std::uint8_t>(lines.at(std::size_t(k))); };
    }
};

const Bytes Hold = bytes({0xF1, 0x0A, 0xF7});
const Bytes Release = bytes({0xF1, 0x0B, 0xF7});
const Bytes Reset = bytes({0xF1, 0x7F, 0xF7});
const Bytes ReadNext = bytes({0xF2, 0x06, 0xF7});

} // namespace

class TstTransfer : public QObject {
    Q_OBJECT
  private slots:
    void loadCoversEveryEntry();
    void loadSendsEveryRequestInOrder();
    void loadStopsAtMissingReply_data();
    void loadStopsAtMissingReply();
    void loadReturnsOnQuit();
    void loadOutOfStep_data();
    void loadOutOfStep();
    void dumpSendsPlan_data();
    void dumpSendsPlan();
    void dumpStopsAtMissingReply_data();
    void dumpStopsAtMissingReply();
    void firmwareProgress_data();
    void firmwareProgress();
    void firmwareStopsWithoutAck_data();
    void firmwareStopsWithoutAck();
};

void TstTransfer::loadCoversEveryEntry() {
    const auto plan = loadPlan();
    QCOMPARE(plan.totalCnt, qint64(1774));
    int entries = 0;
    int parts = 0;
    for (std::size_t i = 0; i < plan.ranges.size(); ++i) {
        QCOMPARE(plan.ranges[i].area, int(i));
        QCOMPARE(plan.ranges[i].first, 0);
        entries += plan.ranges[i].last + 1;
        parts += (plan.ranges[i].last + 1) * Module1::Areas[i].parts;
    }
    QCOMPARE(entries, 1776);
    QCOMPARE(parts, 3717);
}

void TstTransfer::loadSendsEveryRequestInOrder() {
    Rig rig;
    rig.sim->fillPattern(7);
    Module1::DataImage staging{};
    QCOMPARE(loadEntries(rig.dev(), loadPlan(), staging, rig.hooks), RunResult::Done);
    QVERIFY(staging == rig.sim->image());
    QCOMPARE(rig.entries, 1776);
    QCOMPARE(rig.steps, 3717); // events once per part

    // Hold, the parts and the release, whose check listens and sends nothing.
    QCOMPARE(rig.count(), std::size_t(1 + 3717 + 1));
    QCOMPARE(rig.payload(0), Hold);
    std::size_t n = 1;
    int reads = 0, nexts = 0;
    for (int a = 0; a < Module1::AreaCount; ++a)
        for (int e = 0; e < Module1::Areas[a].entries; ++e)
            for (int j = 0; j < Module1::Areas[a].parts; ++j, ++n) {
                if (j == 0) {
                    QCOMPARE(rig.payload(n, 6), bytes({0xF2, 0x0E, a, e / 256, e % 256, 0xF7}));
                    ++reads;
                } else {
                    QCOMPARE(rig.payload(n), ReadNext);
                    ++nexts;
                }
            }
    QCOMPARE(reads, 1776);
    QCOMPARE(nexts, 1941);
    QCOMPARE(rig.payload(n), Release);
    // Preset 300 goes out as its documented address.
    const std::size_t preset300 = 1 + 300 * 3;
    QCOMPARE(rig.payload(preset300, 6), bytes({0xF2, 0x0E, 0x00, 0x01, 0x2C, 0xF7}));
}

void TstTransfer::loadStopsAtMissingReply_data() {
    QTest::addColumn<int>("report"); // report index whose reply goes wrong
    QTest::addColumn<bool>("shortReply");
    QTest::newRow("first part dropped") << 1 << false;
    QTest::newRow("preset 5 first part") << 1 + 15 << false;
    QTest::newRow("middle read-next dropped") << 1 + 2000 << false;
    QTest::newRow("service block dropped") << 3717 << false;
    QTest::newRow("short reply") << 1 + 1000 << true;
}

void TstTransfer::loadStopsAtMissingReply() {
    QFETCH(int, report);
    QFETCH(bool, shortReply);
    Rig rig;
    rig.sim->fillPattern(3);
    if (shortReply)
        rig.sim->shortenReply(report, 20);
    else
        rig.sim->dropReply(report);
    Module1::DataImage staging{};
    QCOMPARE(loadEntries(rig.dev(), loadPlan(), staging, rig.hooks), RunResult::Failed);
    // Nothing is asked for after the gap: the next and last report is the release.
    QCOMPARE(rig.count(), std::size_t(report + 2));
    QCOMPARE(rig.payload(report + 1), Release);
    QVERIFY(rig.entries < 1776);
}

void TstTransfer::loadReturnsOnQuit() {
    Rig rig;
    rig.quitAfter = 10;
    Module1::DataImage staging{};
    QCOMPARE(loadEntries(rig.dev(), loadPlan(), staging, rig.hooks), RunResult::Quit);
    QCOMPARE(rig.count(), std::size_t(1 + 10 * 3)); // hold and ten presets; no release
    QVERIFY(rig.payload(rig.count() - 1) != Release);
}

// A reply that comes too late for its own request is taken for the next one, and
// every later reply shifts by one: the load must not end Done, however good the
// bytes look, whatever the reply times within the waits and in whatever order the
// unit gives its replies. A late reply drained before the next request keeps the
// load in step.
void TstTransfer::loadOutOfStep_data() {
    QTest::addColumn<bool>("identifyFirst"); // an identify exchange before the load, as the probe's
    QTest::addColumn<int>("held");           // report whose reply is held back
    QTest::addColumn<int>("reads");          // reads it is held back by (0: just after its wait)
    QTest::addColumn<int>("result");         // RunResult; FirstPartDecides: see below
    QTest::addColumn<bool>("shifted");       // the staged parts hold other requests' replies
    QTest::addColumn<Ranges>("ranges");      // what is loaded
    QTest::addColumn<int>("replyMs");        // how long the unit takes to answer
    QTest::addColumn<int>("slowKind");       // >= 0: this kind of reply takes `slowMs` instead
    QTest::addColumn<int>("slowMs");
    QTest::addColumn<bool>("outOfOrder"); // each reply at its own time rather than in the order asked
    const int done = int(RunResult::Done), outOfStep = int(RunResult::OutOfStep);
    const Ranges all = loadPlan().ranges;
    // The identify's read and its drain, then the load's opening drain: it lands at the hold.
    QTest::newRow("stale identify at the hold")
        << true << 0 << 3 << outOfStep << true << all << 0 << -1 << 0 << false;
    // ... and 558 presets later, at a part's read.
    QTest::newRow("stale identify at preset 559")
        << true << 0 << 3 + 1 + 558 * 3 << outOfStep << true << all << 0 << -1 << 0 << false;
    QTest::newRow("hold's reply after the first part's request")
        << false << 0 << 2 << outOfStep << true << all << 0 << -1 << 0 << false;
    QTest::newRow("hold's reply just after its wait: drained")
        << false << 0 << 0 << done << false << all << 0 << -1 << 0 << false;
    using Kind = sim::SimDevice::ReplyKind;
    // A unit that answers in 1 ms, but the release in 190 ms and out of order: the
    // stale identify taken at the read of preset 334 pushes the last part's reply
    // into the release's read, and a request sent after the release would be
    // answered before the release is.
    QTest::newRow("stale identify at preset 334, release 190 ms, out of order")
        << true << 0 << 3 + 1 + 333 * 3 << outOfStep << true << all << 1 << int(Kind::Release) << 190 << true;
    // A unit that answers 80 ms late, over a few entries (a whole load at 80 ms a
    // reply takes minutes). Once shifted, every other read finds its reply waiting;
    // landing at the hold or at the first part, the release's read is one or the other.
    const Ranges few{{Module1::AreaPst, 0, 2}, {Module1::AreaGlb, 0, 0}};
    QTest::newRow("80 ms, stale identify at the hold")
        << true << 0 << 3 << outOfStep << true << few << 80 << -1 << 0 << false;
    QTest::newRow("80 ms, stale identify at the first part")
        << true << 0 << 3 + 1 << outOfStep << true << few << 80 << -1 << 0 << false;
    QTest::newRow("80 ms, in step") << false << 0 << -1 << done << false << few << 80 << -1 << 0 << false;
    // One kind of reply just inside its own wait, the rest after 1 ms, and the stale
    // identify taken at the hold, at a middle part (the fifth of ten) or at the
    // release; the unit answering in the order it was asked or each reply at its
    // own time. In order, the first part's reply behind a slow hold comes after its
    // wait: the load stops there, unanswered; unless the process was held up before
    // that read long enough for the hold's reply to come, which the read then takes
    // for the part's, and the parts are one behind. Out of order it overtakes the
    // hold's, so the parts are the unit's, but the hold's reply is one too many all
    // the same; unless the process was held up before a part's request until the
    // hold's reply had come, which that part's read then takes, and the parts are one
    // behind from there.
    const struct {
        const char* name;
        Kind kind;
        int ms;
    } slowKinds[] = {
        {"hold", Kind::Hold, 190}, {"area replies", Kind::Area, 95}, {"release", Kind::Release, 190}};
    const int releaseAt = 1 + 3 * 3 + 1; // hold, the parts, then the release
    for (const bool outOfOrder : {false, true})
        for (const auto& slow : slowKinds) {
            const int kind = int(slow.kind);
            const char* order = outOfOrder ? ", out of order" : "";
            const bool slowHold = slow.kind == Kind::Hold;
            QTest::addRow("%s %d ms%s, stale identify at the hold", slow.name, slow.ms, order)
                << true << 0 << 3 << (slowHold ? FirstPartDecides : outOfStep) << !slowHold << few << 1
                << kind << slow.ms << outOfOrder;
            QTest::addRow("%s %d ms%s, stale identify at the fifth part", slow.name, slow.ms, order)
                << true << 0 << 3 + 1 + 4 << outOfStep << true << few << 1 << kind << slow.ms << outOfOrder;
            QTest::addRow("%s %d ms%s, stale identify at the release", slow.name, slow.ms, order)
                << true << 0 << 3 + releaseAt << outOfStep << false << few << 1 << kind << slow.ms
                << outOfOrder;
            QTest::addRow("%s %d ms%s, in step", slow.name, slow.ms, order)
                << false << 0 << -1 << done << false << few << 1 << kind << slow.ms << outOfOrder;
        }
}

void TstTransfer::loadOutOfStep() {
    QFETCH(bool, identifyFirst);
    QFETCH(int, held);
    QFETCH(int, reads);
    QFETCH(int, result);
    QFETCH(bool, shifted);
    QFETCH(Ranges, ranges);
    QFETCH(int, replyMs);
    QFETCH(int, slowKind);
    QFETCH(int, slowMs);
    QFETCH(bool, outOfOrder);
    Rig rig;
    rig.sim->fillPattern(5);
    rig.sim->setReplyDelay(std::chrono::milliseconds(replyMs));
    if (slowKind >= 0)
        rig.sim->setReplyDelay(sim::SimDevice::ReplyKind(slowKind), std::chrono::milliseconds(slowMs));
    rig.sim->setOutOfOrder(outOfOrder);
    if (reads > 0)
        rig.sim->delayReplyReads(held, reads);
    else if (reads == 0)
        rig.sim->delayReply(held);
    if (identifyFirst) {
        auto probe = rig.sim->open(devlink::VendorId, devlink::ProductId);
        QVERIFY(!exchange(*probe, identifyRequest()).received());
    }
    TransferPlan plan;
    plan.ranges = ranges;
    Module1::DataImage staging{};
    const int ended = int(loadEntries(rig.dev(), plan, staging, rig.hooks));
    QString took; // behind a slow hold: what the first part's read took, which decides the result
    if (result == FirstPartDecides) {
        // The probe's identify is report 0, the hold 1 and the first part's request 2,
        // that of the first entry loaded; the hold's read took the stale identify.
        QCOMPARE(rig.payload(1), Hold);
        const AreaRange& first = ranges.front();
        QCOMPARE(rig.payload(2, 6),
                 bytes({0xF2, 0x0E, first.area, first.first / 256, first.first % 256, 0xF7}));
        const auto tookText = [](const std::optional<sim::SimDevice::Taken>& read) {
            return !read          ? QStringLiteral("nothing: no read came")
                   : !read->reply ? QStringLiteral("nothing: it gave up")
                                  : QStringLiteral("the reply to report %1").arg(*read->reply);
        };
        const auto holdRead = rig.sim->firstReadAfter(1);
        QVERIFY2(holdRead && holdRead->reply == 0,
                 qPrintable(QStringLiteral("the hold's read took ") + tookText(holdRead)));
        const auto read = rig.sim->firstReadAfter(2);
        took = QStringLiteral("the first part's read took ") + tookText(read);
        // In order the read takes the hold's reply or gives up; out of order it takes
        // its own reply or the hold's.
        const bool gaveUp = read && !read->reply;
        const bool tookOwnOrHold = read && (read->reply == 1 || (outOfOrder && read->reply == 2));
        QVERIFY2(tookOwnOrHold || (!outOfOrder && gaveUp), qPrintable(took));
        result = int(gaveUp ? RunResult::Failed : RunResult::OutOfStep);
        // The parts are one behind from the read that took the hold's reply, if any
        // did: out of order, a later part's read takes it where the process was held up
        // before that part's request until the hold's reply had come.
        shifted = false;
        for (std::size_t n = 2; n < rig.count() && !shifted; ++n) {
            const auto taken = rig.sim->firstReadAfter(n);
            shifted = rig.payload(n).front() == 0xF2 && taken && taken->reply == 1;
            if (shifted && n > 2) took += QStringLiteral(", and the read of report %1 the hold's").arg(n);
        }
    }
    if (!took.isEmpty()) took = QStringLiteral(", as ") + took;
    QVERIFY2(
        ended == result,
        qPrintable(QStringLiteral("the load ended %1 rather than %2%3").arg(ended).arg(result).arg(took)));
    int entries = 0;
    for (const AreaRange& r : ranges)
        entries += r.last - r.first + 1;
    // Stopped at the missing part or not, the load's last report is its release.
    QCOMPARE(rig.payload(rig.count() - 1), Release);
    if (result == int(RunResult::Failed)) {
        QVERIFY(rig.entries < entries);
    } else {
        QCOMPARE(rig.entries, entries);
        bool same = true; // every entry loaded holds the unit's bytes
        for (const AreaRange& r : ranges)
            for (int e = r.first; e <= r.last; ++e) {
                const auto mine = Module1::entryBytes(std::as_const(staging), r.area, e);
                const auto unit = Module1::entryBytes(std::as_const(rig.sim->image()), r.area, e);
                same = same && std::equal(mine.begin(), mine.end(), unit.begin());
            }
        QVERIFY2(same == !shifted,
                 qPrintable(QStringLiteral("the loaded entries %1 the unit's%2")
                                .arg(same ? QStringLiteral("are") : QStringLiteral("are not"), took)));
    }
    // Nothing is left over for the next operation once the unit has sent all it will.
    QTRY_VERIFY(rig.sim->allArrived());
    Report buffer{};
    QCOMPARE(rig.dev().read(buffer, 0), 0);
}

// The ranges of each dump-area row (which row gives which ranges is the page's test).
void TstTransfer::dumpSendsPlan_data() {
    QTest::addColumn<Ranges>("ranges");
    QTest::addColumn<bool>("service");
    QTest::newRow("All Data") << Ranges{{0, 0, 800}, {1, 0, 799}, {2, 0, 63}, {3, 0, 89}, {4, 0, 0},
                                        {5, 0, 1},   {6, 0, 7},   {7, 0, 7},  {8, 0, 0}}
                              << false;
    QTest::newRow("Presets 790 to Global") << Ranges{{0, 790, 800}} << false;
    QTest::newRow("one song") << Ranges{{1, 799, 799}} << false;
    QTest::newRow("Setlist 2..5") << Ranges{{2, 2, 5}} << false;
    QTest::newRow("Switches") << Ranges{{3, 0, 89}, {4, 0, 0}} << false;
    QTest::newRow("Devices") << Ranges{{5, 0, 1}} << false;
    QTest::newRow("XPDL") << Ranges{{6, 0, 7}} << false;
    QTest::newRow("SysEx") << Ranges{{7, 0, 7}} << false;
    QTest::newRow("Global") << Ranges{{8, 0, 0}} << false;
    QTest::newRow("Admin") << Ranges{{9, 0, 0}} << true;
}

void TstTransfer::dumpSendsPlan() {
    QFETCH(Ranges, ranges);
    QFETCH(bool, service);
    Rig rig;
    Module1::DataImage image{};
    // A pattern of our own in the image: the device must end up with exactly these bytes.
    for (int a = 0; a < Module1::AreaCount; ++a)
        for (int e = 0; e < Module1::Areas[a].entries; ++e) {
            auto span = Module1::entryBytes(image, a, e);
            for (std::size_t i = 0; i < span.size(); ++i)
                span[i] = static_cast<std::uint8_t>(a * 31 + e * 7 + i);
        }
    const TransferPlan plan{ranges, 1};
    QCOMPARE(dumpEntries(rig.dev(), plan, image, rig.hooks), RunResult::Done);

    QCOMPARE(rig.payload(0), Hold);
    std::size_t n = 1;
    int sent = 0;
    bool serviceSent = false;
    for (const AreaRange& r : plan.ranges)
        for (int e = r.first; e <= r.last; ++e, ++sent) {
            QCOMPARE(rig.payload(n++, 6), bytes({0xF3, 0x0E, r.area, e / 256, e % 256, 0xF7}));
            for (int j = 0; j < Module1::Areas[r.area].parts; ++j) {
                const auto part = Module1::partBytes(image, r.area, e, j);
                const auto& report = rig.sim->received()[n++];
                QCOMPARE(report[0], std::uint8_t(0));
                QVERIFY(std::equal(part.begin(), part.end(), report.begin() + 1));
            }
            serviceSent = serviceSent || r.area == Module1::AreaSec;
        }
    QCOMPARE(rig.entries, sent);
    QCOMPARE(rig.steps, sent); // events once per entry
    QCOMPARE(rig.payload(n++), Release);
    QCOMPARE(rig.payload(n++), Reset);
    QCOMPARE(rig.count(), n);
    QCOMPARE(serviceSent, service);
    // The device's memory now holds what was sent.
    for (const AreaRange& r : plan.ranges)
        for (int e = r.first; e <= r.last; ++e) {
            const auto want = Module1::entryBytes(image, r.area, e);
            const auto got = Module1::entryBytes(rig.sim->image(), r.area, e);
            QVERIFY(std::equal(want.begin(), want.end(), got.begin(), got.end()));
        }
}

void TstTransfer::dumpStopsAtMissingReply_data() {
    QTest::addColumn<int>("report");
    QTest::addColumn<int>("entryEnd"); // the last report of the entry the reply went missing in
    QTest::addColumn<EntryRef>("reached");
    const int lastHeader = 1 + 4 * 801 + 2 * 800 + 5 * 64 + 3 * 90 + 5 + 5 * 2 + 5 * 8 + 5 * 8;
    QTest::newRow("first header") << 1 << 4 << EntryRef{0, 0};
    QTest::newRow("a middle data report") << 1 + 4 * 400 + 2 << 1 + 4 * 400 + 3 << EntryRef{0, 400};
    QTest::newRow("last header") << lastHeader << lastHeader + 1 << EntryRef{8, 0};
    QTest::newRow("last data report") << lastHeader + 1 << lastHeader + 1 << EntryRef{8, 0};
}

void TstTransfer::dumpStopsAtMissingReply() {
    QFETCH(int, report);
    QFETCH(int, entryEnd);
    QFETCH(EntryRef, reached);
    Rig rig;
    rig.sim->dropReply(report);
    Module1::DataImage image{};
    TransferPlan all;
    for (int a = Module1::AreaPst; a <= Module1::AreaGlb; ++a)
        all.ranges.push_back({a, 0, Module1::Areas[a].entries - 1});
    EntryRef failedAt{-1, -1};
    QCOMPARE(dumpEntries(rig.dev(), all, image, rig.hooks, &failedAt), RunResult::Failed);
    QCOMPARE(failedAt, reached);
    // The entry goes out whole, whatever its replies; no later header follows.
    QCOMPARE(rig.count(), std::size_t(entryEnd + 3));
    QCOMPARE(rig.payload(entryEnd + 1), Release);
    QCOMPARE(rig.payload(entryEnd + 2), Reset);
}

void TstTransfer::firmwareProgress_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("step");
    QTest::newRow("2 lines, no step") << 2 << 0;
    QTest::newRow("100 lines, no step") << 100 << 0;
    QTest::newRow("101 lines") << 101 << 1;
    QTest::newRow("14,000 lines") << 14000 << 139;
}

void TstTransfer::firmwareProgress() {
    QFETCH(int, lines);
    QFETCH(int, step);
    Rig rig;
    rig.sim->setUpdateMode(true);
    const Firmware image(lines);
    QCOMPARE(sendFirmware(rig.dev(), image.lastLine(), image.line(), rig.hooks), RunResult::Done);
    QCOMPARE(int(rig.sim->firmwareLines().size()), lines);
    QCOMPARE(rig.steps, lines);
    std::vector<int> expected;
    if (step > 0)
        for (int p = 1; p <= 100; ++p)
            expected.push_back(p);
    QCOMPARE(rig.sim->progressValues(), expected);
    QCOMPARE(rig.progress, expected);
    // Each progress report follows the line p * step; lines after 100 * step go without.
    std::size_t n = 0;
    for (int k = 0; k < lines; ++k) {
        Bytes want(11, static_cast<std::uint8_t>(0x30 + k % 10));
        want[0] = 0x3A;
        want.back() = 0xF7;
        const auto& report = rig.sim->received()[n++];
        QCOMPARE(report[0], std::uint8_t(0));
        QVERIFY(std::equal(want.begin(), want.end(), report.begin() + 1));
        QVERIFY(std::all_of(report.begin() + 12, report.end(), [](std::uint8_t b) { return b == 0; }));
        if (step > 0 && k >= 1 && k % step == 0 && k / step <= 100)
            QCOMPARE(rig.payload(n++), bytes({0xF1, 0x0F, k / step, 0xF7}));
    }
    QCOMPARE(rig.count(), n);
}

void TstTransfer::firmwareStopsWithoutAck_data() {
    QTest::addColumn<int>("report");
    QTest::addColumn<Bytes>("reply"); // empty: no reply at all
    QTest::newRow("no ack for line 0") << 0 << Bytes{};
    QTest::newRow("wrong ack for a line") << 5 << bytes({0xF0, 0x06, 0x00});
    QTest::newRow("no ack for a progress report") << 2 << Bytes{}; // line 0, line 1, progress 1
}

void TstTransfer::firmwareStopsWithoutAck() {
    QFETCH(int, report);
    QFETCH(Bytes, reply);
    Rig rig;
    rig.sim->setUpdateMode(true);
    if (reply.empty())
        rig.sim->dropReply(report);
    else
        rig.sim->replaceReply(report, reply);
    const Firmware image(101);
    QCOMPARE(sendFirmware(rig.dev(), image.lastLine(), image.line(), rig.hooks), RunResult::Failed);
    QCOMPARE(rig.count(), std::size_t(report + 1)); // nothing after the unanswered report
}

int runTransferTests(int argc, char** argv) {
    TstTransfer t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_transfer.moc"
