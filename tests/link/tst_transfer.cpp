// The wire loops of LOAD, DUMP and UPDATE against the simulated device: the exact
// reports, where they stop when a reply goes missing, and what they hand back.
#include "link/Messages.h"
#include "pages/transfer/TransferRun.h"
#include "support/SimDevice.h"

#include <QTest>

using namespace transfer;
using Bytes = std::vector<std::uint8_t>;

namespace {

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

// A firmware image of `count` lines of 11 bytes, as the reader leaves it.
FirmwareImage firmwareOf(int count) {
    Bytes file;
    for (int i = 0; i < count; ++i) {
        Bytes line(11, static_cast<std::uint8_t>(0x30 + i % 10));
        line[0] = 0x3A;
        line.back() = 0xF7;
        file.insert(file.end(), line.begin(), line.end());
    }
    FirmwareImage image;
    readFirmware(file, image);
    return image;
}

const Bytes Hold = bytes({0xF1, 0x0A, 0xF7});
const Bytes Release = bytes({0xF1, 0x0B, 0xF7});
const Bytes Reset = bytes({0xF1, 0x7F, 0xF7});
const Bytes ReadNext = bytes({0xF2, 0x06, 0xF7});

} // namespace

class TstTransferRun : public QObject {
    Q_OBJECT
  private slots:
    void loadSendsEveryRequestInOrder();
    void loadStopsAtMissingReply_data();
    void loadStopsAtMissingReply();
    void loadReturnsOnQuit();
    void dumpSendsPlan_data();
    void dumpSendsPlan();
    void dumpStopsAtMissingReply_data();
    void dumpStopsAtMissingReply();
    void firmwareProgress_data();
    void firmwareProgress();
    void firmwareStopsWithoutAck_data();
    void firmwareStopsWithoutAck();
};

void TstTransferRun::loadSendsEveryRequestInOrder() {
    Rig rig;
    rig.sim->fillPattern(7);
    Module1::DataImage staging{};
    QCOMPARE(loadEntries(rig.dev(), loadPlan(), staging, rig.hooks), RunResult::Done);
    QVERIFY(staging == rig.sim->image());
    QCOMPARE(rig.entries, 1776);
    QCOMPARE(rig.steps, 3717); // events once per part

    QCOMPARE(rig.count(), std::size_t(2 + 3717));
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

void TstTransferRun::loadStopsAtMissingReply_data() {
    QTest::addColumn<int>("report"); // report index whose reply goes wrong
    QTest::addColumn<bool>("shortReply");
    QTest::newRow("first part dropped") << 1 << false;
    QTest::newRow("preset 5 first part") << 1 + 15 << false;
    QTest::newRow("middle read-next dropped") << 1 + 2000 << false;
    QTest::newRow("service block dropped") << 3717 << false;
    QTest::newRow("short reply") << 1 + 1000 << true;
}

void TstTransferRun::loadStopsAtMissingReply() {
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

void TstTransferRun::loadReturnsOnQuit() {
    Rig rig;
    rig.quitAfter = 10;
    Module1::DataImage staging{};
    QCOMPARE(loadEntries(rig.dev(), loadPlan(), staging, rig.hooks), RunResult::Quit);
    QCOMPARE(rig.count(), std::size_t(1 + 10 * 3)); // hold and ten presets; no release
    QVERIFY(rig.payload(rig.count() - 1) != Release);
}

void TstTransferRun::dumpSendsPlan_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("All Data") << int(DumpAll) << -1 << -1;
    QTest::newRow("Presets 790 to Global") << int(DumpPresets) << 790 << 800;
    QTest::newRow("one song") << int(DumpSongs) << 799 << 799;
    QTest::newRow("Setlist 2..5") << int(DumpSetlist) << 2 << 5;
    QTest::newRow("Switches") << int(DumpSwitches) << -1 << -1;
    QTest::newRow("Devices") << int(DumpDevices) << -1 << -1;
    QTest::newRow("XPDL") << int(DumpXpdl) << -1 << -1;
    QTest::newRow("SysEx") << int(DumpSysEx) << -1 << -1;
    QTest::newRow("Global") << int(DumpGlobal) << -1 << -1;
    QTest::newRow("Admin") << int(DumpAdmin) << -1 << -1;
}

void TstTransferRun::dumpSendsPlan() {
    QFETCH(int, row);
    QFETCH(int, from);
    QFETCH(int, to);
    Rig rig;
    Module1::DataImage image{};
    // A pattern of our own in the image: the device must end up with exactly these bytes.
    for (int a = 0; a < Module1::AreaCount; ++a)
        for (int e = 0; e < Module1::Areas[a].entries; ++e) {
            auto span = Module1::entryBytes(image, a, e);
            for (std::size_t i = 0; i < span.size(); ++i)
                span[i] = static_cast<std::uint8_t>(a * 31 + e * 7 + i);
        }
    const auto plan = dumpPlan(row, from, to);
    QVERIFY(plan);
    QCOMPARE(dumpEntries(rig.dev(), *plan, image, rig.hooks), RunResult::Done);

    QCOMPARE(rig.payload(0), Hold);
    std::size_t n = 1;
    int sent = 0;
    bool serviceSent = false;
    for (const AreaRange& r : plan->ranges)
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
    QCOMPARE(serviceSent, row == DumpAdmin);
    // The device's memory now holds what was sent.
    for (const AreaRange& r : plan->ranges)
        for (int e = r.first; e <= r.last; ++e) {
            const auto want = Module1::entryBytes(image, r.area, e);
            const auto got = Module1::entryBytes(rig.sim->image(), r.area, e);
            QVERIFY(std::equal(want.begin(), want.end(), got.begin(), got.end()));
        }
}

void TstTransferRun::dumpStopsAtMissingReply_data() {
    QTest::addColumn<int>("report");
    QTest::newRow("first header") << 1;
    QTest::newRow("a middle data report") << 1 + 4 * 400 + 2;
    QTest::newRow("last header") << 1 + 4 * 801 + 2 * 800 + 5 * 64 + 3 * 90 + 5 + 5 * 2 + 5 * 8 + 5 * 8;
    QTest::newRow("last data report")
        << 1 + 4 * 801 + 2 * 800 + 5 * 64 + 3 * 90 + 5 + 5 * 2 + 5 * 8 + 5 * 8 + 1;
}

void TstTransferRun::dumpStopsAtMissingReply() {
    QFETCH(int, report);
    Rig rig;
    rig.sim->dropReply(report);
    Module1::DataImage image{};
    QCOMPARE(dumpEntries(rig.dev(), *dumpPlan(DumpAll, -1, -1), image, rig.hooks), RunResult::Failed);
    QCOMPARE(rig.count(), std::size_t(report + 3));
    QCOMPARE(rig.payload(report + 1), Release);
    QCOMPARE(rig.payload(report + 2), Reset);
}

void TstTransferRun::firmwareProgress_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("step");
    QTest::newRow("2 lines, no step") << 2 << 0;
    QTest::newRow("100 lines, no step") << 100 << 0;
    QTest::newRow("101 lines") << 101 << 1;
    QTest::newRow("14,000 lines") << 14000 << 139;
}

void TstTransferRun::firmwareProgress() {
    QFETCH(int, lines);
    QFETCH(int, step);
    Rig rig;
    rig.sim->setUpdateMode(true);
    const FirmwareImage image = firmwareOf(lines);
    QCOMPARE(sendFirmware(rig.dev(), image, rig.hooks), RunResult::Done);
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

void TstTransferRun::firmwareStopsWithoutAck_data() {
    QTest::addColumn<int>("report");
    QTest::addColumn<Bytes>("reply"); // empty: no reply at all
    QTest::newRow("no ack for line 0") << 0 << Bytes{};
    QTest::newRow("wrong ack for a line") << 5 << bytes({0xF0, 0x06, 0x00});
    QTest::newRow("no ack for a progress report") << 2 << Bytes{}; // line 0, line 1, progress 1
}

void TstTransferRun::firmwareStopsWithoutAck() {
    QFETCH(int, report);
    QFETCH(Bytes, reply);
    Rig rig;
    rig.sim->setUpdateMode(true);
    if (reply.empty())
        rig.sim->dropReply(report);
    else
        rig.sim->replaceReply(report, reply);
    QCOMPARE(sendFirmware(rig.dev(), firmwareOf(101), rig.hooks), RunResult::Failed);
    QCOMPARE(rig.count(), std::size_t(report + 1)); // nothing after the unanswered report
}

QTEST_GUILESS_MAIN(TstTransferRun)
#include "tst_transferrun.moc"
