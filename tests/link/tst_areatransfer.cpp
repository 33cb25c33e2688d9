// Area read and write and the preset recall against the simulated device: the
// exact reports, where the bytes land, what a missing reply does, and that no
// second operation can start inside a running one.
#include "FakeHost.h"
#include "Hex.h"
#include "link/DeviceLink.h"
#include "link/Messages.h"
#include "link/OperationGuard.h"
#include "model/Module1.h"
#include "support/SimDevice.h"

#include <QtTest>

using namespace devlink;

namespace {

const QString Hold = "F1 0A F7", Release = "F1 0B F7", Reset = "F1 7F F7", Next = "F2 06 F7";

// Payloads as the device received them; data reports show as "DATA".
QStringList sentPayloads(const sim::SimDevice& device) {
    QStringList out;
    for (std::size_t n = 0; n < device.received().size(); ++n) {
        const auto& r = device.received()[n];
        const bool command =
            (r[1] >= 0xF1 && r[1] <= 0xF4) &&
            (r[2] == 0x0E || r[2] == 0x06 || r[3] == 0xF7 || r[2] == 0x0A || r[2] == 0x0B || r[2] == 0x7F);
        out << (command ? toHex(device.payload(n)) : QStringLiteral("DATA"));
    }
    return out;
}

QStringList times(int n, const QStringList& items) {
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << items;
    return out;
}

QString address(int area, int entry) {
    return toHex(Module1::entryAddress(area, entry));
}
QString readReq(int area, int entry) {
    return "F2 0E " + address(area, entry) + " F7";
}
QString header(int area, int entry) {
    return "F3 0E " + address(area, entry) + " F7";
}

// Where a read of (area, index) lands, one span per entry moved.
std::vector<std::span<const std::uint8_t>> landing(int area, int index) {
    if (area == Module1::AreaPgTtl) return {std::span<const std::uint8_t>(Module1::BufferData)};
    if (area == Module1::AreaGlb) return {std::span<const std::uint8_t>(Module1::BufferData).first(64)};
    if (area >= 5 && area <= 7) {
        std::vector<std::span<const std::uint8_t>> rows;
        for (int e = 0; e < Module1::Areas[area].entries; ++e)
            rows.push_back(Module1::entryBytes(std::as_const(Module1::Image), area, e));
        return rows;
    }
    return {Module1::entryBytes(std::as_const(Module1::Image), area, area == 9 ? 0 : index)};
}

struct Snapshot {
    Module1::DataImage image = Module1::Image;
    std::array<std::uint8_t, 256> buffer = Module1::BufferData;
    bool unchanged() const { return image == Module1::Image && buffer == Module1::BufferData; }
};

using Entries = std::vector<EntryRef>;

// An identify exchange on a handle of its own whose reply is held back `reads`
// reads: the probe tick that missed its reply before the operation starts.
void staleIdentify(sim::SimDevice& device, int reads) {
    device.delayReplyReads(device.reportCount(), reads);
    auto probe = device.open(VendorId, ProductId);
    QVERIFY(!exchange(*probe, identifyRequest()).received());
}

} // namespace

Q_DECLARE_METATYPE(Entries)

class TestAreaTransfer : public QObject {
    Q_OBJECT
    std::shared_ptr<sim::SimDevice> device;

    bool run(FakeHost& host, const QString& op, int area, int index) {
        if (op == "read") return deviceRead(host, area, index);
        if (op == "write") return deviceWrite(host, area, index) == Written::Whole;
        recallPst(host, index);
        return true;
    }

  private slots:
    void init() {
        device = sim::SimDevice::install();
        device->fillPattern(1);
        Module1::Image = Module1::DataImage{};
        for (std::size_t k = 0; k < Module1::BufferData.size(); ++k)
            Module1::BufferData[k] = static_cast<std::uint8_t>(200 + k);
        Module1::Version = {1, 5};
        Module1::ConnectDevice = devlink::NormalMode;
        Module1::ConnectDeviceOld = devlink::NormalMode;
    }
    void cleanup() { sim::SimDevice::uninstall(); }

    void sequences_data() {
        QTest::addColumn<QString>("op");
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("sent");

        QTest::newRow("read global preset")
            << "read" << 0 << 800 << QStringList{Hold, "F2 0E 00 03 20 F7", Next, Next, Release};
        QTest::newRow("read song") << "read" << 1 << 799 << QStringList{Hold, readReq(1, 799), Release};
        QTest::newRow("read setlist")
            << "read" << 2 << 63 << QStringList{Hold, readReq(2, 63), Next, Next, Next, Release};
        QTest::newRow("read switch") << "read" << 3 << 89 << QStringList{Hold, readReq(3, 89), Next, Release};
        QTest::newRow("read page titles")
            << "read" << 4 << 0 << QStringList{Hold, readReq(4, 0), Next, Next, Next, Release};
        QStringList devices{Hold};
        for (int e = 0; e < 2; ++e)
            devices << readReq(5, e) << Next << Next << Next;
        QTest::newRow("read device table") << "read" << 5 << 0 << (devices << Release);
        QStringList sysex{Hold};
        for (int e = 0; e < 8; ++e)
            sysex << readReq(7, e) << Next << Next << Next;
        QTest::newRow("read SysEx table, index ignored") << "read" << 7 << 5 << (sysex << Release);
        QTest::newRow("read global block, entry 1")
            << "read" << 8 << 1 << QStringList{Hold, "F2 0E 08 00 01 F7", Release};
        QTest::newRow("read service block") << "read" << 9 << 0 << QStringList{Hold, readReq(9, 0), Release};

        QTest::newRow("write preset")
            << "write" << 0 << 5
            << QStringList{Hold, "F3 0E 00 00 05 F7", "DATA", "DATA", "DATA", Release, Reset};
        QTest::newRow("write switch: no release, no reset")
            << "write" << 3 << 89 << QStringList{Hold, header(3, 89), "DATA", "DATA"};
        QTest::newRow("write page titles")
            << "write" << 4 << 0
            << (QStringList{Hold, header(4, 0)} << times(4, {"DATA"}) << Release << Reset);
        QStringList pedals{Hold};
        for (int e = 0; e < 8; ++e)
            pedals << header(6, e) << times(4, {"DATA"});
        QTest::newRow("write pedal table") << "write" << 6 << 0 << (pedals << Release << Reset);
        QTest::newRow("write global block")
            << "write" << 8 << 0 << QStringList{Hold, header(8, 0), "DATA", Release, Reset};

        QTest::newRow("recall 256") << "recall" << 0 << 256 << QStringList{"F4 0E 00 01 00 F7"};
        QTest::newRow("recall global preset") << "recall" << 0 << 800 << QStringList{"F4 0E 00 03 20 F7"};
    }
    void sequences() {
        QFETCH(QString, op);
        QFETCH(int, area);
        QFETCH(int, index);
        QFETCH(QStringList, sent);
        if (op == "write") {
            // Something to send that differs from what the device holds.
            for (const auto& info : Module1::Areas)
                for (int e = 0; e < info.entries; ++e) {
                    auto b = Module1::entryBytes(Module1::Image, info.code, e);
                    for (std::size_t k = 0; k < b.size(); ++k)
                        b[k] = static_cast<std::uint8_t>(0xF1 + k + e); // data bytes that look like commands
                }
        }
        FakeHost host;
        QVERIFY(run(host, op, area, index));

        QCOMPARE(sentPayloads(*device), sent);
        for (std::size_t n = 0; n < device->received().size(); ++n)
            QCOMPARE(device->replyRead(n), sent[int(n)] != Reset);
        QCOMPARE(device->openHandles(), 0);
        QVERIFY(host.boxes.empty());

        if (op == "read") {
            const auto rows = landing(area, index);
            for (std::size_t e = 0; e < rows.size(); ++e) {
                auto expected =
                    Module1::entryBytes(std::as_const(device->image()), area,
                                        area >= 5 && area <= 7 ? int(e) : (area >= 4 ? 0 : index));
                expected = expected.first(rows[e].size());
                if (area == 9) {
                    QCOMPARE(toHex(rows[e].subspan(18)), toHex(expected.subspan(18)));
                    QCOMPARE(toHex(rows[e].subspan(0, 16)), toHex(expected.subspan(0, 16)));
                } else {
                    QCOMPARE(toHex(rows[e]), toHex(expected));
                }
            }
        } else if (op == "write") {
            // Data reports carry the parts with no command byte: the device stored them unchanged.
            const int first = area >= 5 && area <= 7 ? 0 : index;
            const int last = area >= 5 && area <= 7 ? Module1::Areas[area].entries - 1 : index;
            for (int e = first; e <= last; ++e)
                QCOMPARE(toHex(Module1::entryBytes(std::as_const(device->image()), area, e)),
                         toHex(Module1::entryBytes(std::as_const(Module1::Image), area, e)));
        } else {
            QCOMPARE(device->recalls(), std::vector<int>{index});
        }
    }

    // Where a complete read lands, what the status line says, and what it leaves alone.
    void readResult_data() {
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("announced");
        QTest::newRow("preset") << 0 << 17 << true;
        QTest::newRow("page titles, silent") << 4 << 0 << false;
        QTest::newRow("global block for a merge, silent") << 8 << 1 << false;
        QTest::newRow("global block") << 8 << 0 << true;
        QTest::newRow("service block") << 9 << 0 << true;
    }
    void readResult() {
        QFETCH(int, area);
        QFETCH(int, index);
        QFETCH(bool, announced);
        device->image().DataSec[16] = 9;
        device->image().DataSec[17] = 9;
        const Snapshot before;
        FakeHost host;
        QVERIFY(deviceRead(host, area, index));

        QCOMPARE(host.statuses, announced ? QStringList{"Reading completed."} : QStringList{});
        QCOMPARE(host.settleWaits, std::vector<int>{300});
        QCOMPARE(host.probeStops, 1);
        QCOMPARE(host.probeStarts, 1);
        QVERIFY(host.probeRunning);
        QCOMPARE(Module1::ConnectDeviceOld, 0);
        // The blocks that land in BufferData never touch the image.
        if (area == 4 || area == 8) QVERIFY(before.image == Module1::Image);
        if (area == 8)
            QVERIFY(std::equal(before.buffer.begin() + 64, before.buffer.end(),
                               Module1::BufferData.begin() + 64));
        if (area == 9) {
            QCOMPARE(Module1::DataSec[16], 1);
            QCOMPARE(Module1::DataSec[17], 5);
        }
    }

    // A missing, short or noisy answer at each step of a read: either the step's
    // reply is not examined (hold, release) or nothing is committed.
    void readFault_data() {
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("at"); // report number within the read
        QTest::addColumn<bool>("ok");
        QTest::newRow("hold unanswered") << 0 << 5 << "drop" << 0 << true;
        QTest::newRow("part 0 unanswered") << 0 << 5 << "drop" << 1 << false;
        QTest::newRow("part 1 unanswered") << 0 << 5 << "drop" << 2 << false;
        QTest::newRow("part 2 unanswered") << 0 << 5 << "drop" << 3 << false;
        QTest::newRow("release unanswered") << 0 << 5 << "drop" << 4 << true;
        QTest::newRow("part 1 short by one byte") << 0 << 5 << "short" << 2 << false;
        QTest::newRow("part 1 empty") << 0 << 5 << "empty" << 2 << false;
        QTest::newRow("device gone after part 0") << 0 << 5 << "gone" << 2 << false;
        QTest::newRow("page titles, last part") << 4 << 0 << "drop" << 4 << false;
        QTest::newRow("global block for a merge") << 8 << 1 << "drop" << 1 << false;
        QTest::newRow("SysEx table, last part") << 7 << 0 << "drop" << 32 << false;
        QTest::newRow("device table, second entry") << 5 << 0 << "drop" << 5 << false;
    }
    void readFault() {
        QFETCH(int, area);
        QFETCH(int, index);
        QFETCH(QString, fault);
        QFETCH(int, at);
        QFETCH(bool, ok);
        if (fault == "drop")
            device->dropReply(at);
        else if (fault == "short")
            device->shortenReply(at, 63);
        else if (fault == "empty")
            device->replaceReply(at, {});
        else
            device->disconnectAfter(at);
        const Snapshot before;
        FakeHost host;

        QCOMPARE(deviceRead(host, area, index), ok);
        QCOMPARE(device->openHandles(), 0);
        QVERIFY(host.probeRunning);
        QCOMPARE(Module1::ConnectDeviceOld, 0);
        if (ok) {
            QVERIFY(host.boxes.empty());
            QVERIFY(!before.unchanged());
            return;
        }
        QVERIFY(before.unchanged());
        QCOMPARE(host.statuses, QStringList{"Reading failed."});
        QCOMPARE(host.boxes.size(), std::size_t{1});
        QCOMPARE(host.boxes[0], std::make_pair(48, ReadFailedBoxText));
        // Nothing more is asked for once a part is missing; the device is released.
        if (fault != "gone") {
            QCOMPARE(int(device->received().size()), at + 2);
            QCOMPARE(toHex(device->payload(std::size_t(at + 1))), Release);
        }
    }

    // A reply that comes after its own read has given up is taken for a later
    // request, and every reply after it shifts by one. Every kind of read drops
    // such a stream whole and says so; the next read is in step again.
    void readOutOfStep_data() {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<bool>("forWrite");
        QTest::addColumn<int>("release"); // >= 0: that release's reply is held back; else a stale identify
        QTest::addColumn<int>("reads");   // reads it is held back by
        // The identify's read and its drain, then the read's opening drain: it lands at the hold.
        QTest::newRow("preset, stale identify at the hold") << Entries{{0, 5}} << false << -1 << 3;
        QTest::newRow("preset, stale identify at part 2") << Entries{{0, 5}} << false << -1 << 3 + 2;
        QTest::newRow("SysEx table, stale identify at the seventh row")
            << Entries{{7, 0}} << false << -1 << 3 + 1 + 24;
        QTest::newRow("global block for a write") << Entries{{8, 1}} << true << -1 << 3;
        QTest::newRow("page titles for a write") << Entries{{4, 0}} << true << -1 << 4;
        // The switch record's release reply, after that read's drain and listen, the
        // page titles' opening drain and hold: at their first part.
        QTest::newRow("switch read, release reply in the page titles")
            << Entries{{3, 5}, {4, 0}} << false << 3 << 5;
    }
    void readOutOfStep() {
        QFETCH(Entries, entries);
        QFETCH(bool, forWrite);
        QFETCH(int, release);
        QFETCH(int, reads);
        if (release >= 0)
            device->delayReplyReads(release, reads);
        else
            staleIdentify(*device, reads);
        device->clearReceived();
        const Snapshot before;
        const ReadFor purpose = forWrite ? ReadFor::Writing : ReadFor::Editing;
        FakeHost host;
        QVERIFY(!deviceRead(host, entries, purpose));
        QVERIFY(before.unchanged());
        QCOMPARE(host.statuses, QStringList{forWrite ? WritingFailedText : ReadingFailedText});
        QCOMPARE(host.boxes, (std::vector<std::pair<int, QString>>{
                                 {48, forWrite ? NothingWrittenOutOfStepBoxText : ReadOutOfStepBoxText}}));
        QVERIFY(host.probeRunning);
        QCOMPARE(device->openHandles(), 0);
        // Every request went out and the last exchange was released.
        QCOMPARE(sentPayloads(*device).count(Release), int(entries.size()));

        FakeHost next;
        QVERIFY(deviceRead(next, entries, purpose));
        QVERIFY(next.boxes.empty());
        QVERIFY(!before.unchanged());
    }

    // A release reply that comes even after its read's listen is waiting when the
    // next exchange of the same operation opens: the read it ended was out of step.
    // The operation fails as such a read does, and the exchange found it sends
    // nothing: neither the page titles' read nor the write that follows a merge read.
    void strayAtNextOpening_data() {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<int>("writeArea"); // >= 0: the write that follows a read for writing
        QTest::addColumn<int>("release");   // the first release, whose reply is held back
        // Its read and the drain after it, then the listen: it lands just after.
        QTest::newRow("switch read, at the page titles' opening") << Entries{{3, 5}, {4, 0}} << -1 << 3;
        QTest::newRow("global write, at the write's opening") << Entries{{8, 1}} << 8 << 2;
        QTest::newRow("switch write, at the switch record's opening") << Entries{{4, 0}} << 3 << 5;
    }
    void strayAtNextOpening() {
        QFETCH(Entries, entries);
        QFETCH(int, writeArea);
        QFETCH(int, release);
        device->delayReplyReads(release, 3);
        const Snapshot before;
        const auto unitBefore = device->image();
        const bool forWrite = writeArea >= 0;
        FakeHost host;
        QCOMPARE(deviceRead(host, entries, forWrite ? ReadFor::Writing : ReadFor::Editing), forWrite);
        if (forWrite)
            QCOMPARE(deviceWrite(host, writeArea, 5, WriteAfter::ReadForWriting), Written::OutOfStep);
        QCOMPARE(int(device->received().size()), release + 1);
        QCOMPARE(host.statuses, QStringList{forWrite ? WritingFailedText : ReadingFailedText});
        QCOMPARE(host.boxes, (std::vector<std::pair<int, QString>>{
                                 {48, forWrite ? NothingWrittenOutOfStepBoxText : ReadOutOfStepBoxText}}));
        QVERIFY(device->image() == unitBefore);
        if (!forWrite) QVERIFY(before.unchanged());
        QVERIFY(host.probeRunning);
        QCOMPARE(device->openHandles(), 0);

        // The next operation starts afresh: a write alone is not judged by an earlier read.
        FakeHost next;
        QVERIFY(forWrite ? deviceWrite(next, writeArea, 5) == Written::Whole
                         : deviceRead(next, entries, ReadFor::Editing));
        QVERIFY(next.boxes.empty());
    }

    // Writes send every report whatever the replies, so a reply too many neither
    // changes what the device stores nor hides a failure: the write is whole and
    // says so, and the next operation starts clean.
    void writeShifted_data() {
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("reads");
        QTest::newRow("preset, stale identify at the hold") << 0 << 3;
        QTest::newRow("preset, stale identify at part 1") << 0 << 3 + 2;
        QTest::newRow("pedal table, stale identify at the fifth row") << 6 << 3 + 1 + 4 * 5;
    }
    void writeShifted() {
        QFETCH(int, area);
        QFETCH(int, reads);
        for (const auto& info : Module1::Areas)
            for (int e = 0; e < info.entries; ++e)
                std::ranges::fill(Module1::entryBytes(Module1::Image, info.code, e), std::uint8_t(0x33));
        staleIdentify(*device, reads);
        FakeHost host;
        QCOMPARE(deviceWrite(host, area, 5), Written::Whole);
        QCOMPARE(host.statuses, QStringList{WritingCompletedText});
        const int first = area == 6 ? 0 : 5, last = area == 6 ? 7 : 5;
        for (int e = first; e <= last; ++e)
            QCOMPARE(toHex(Module1::entryBytes(std::as_const(device->image()), area, e)),
                     toHex(Module1::entryBytes(std::as_const(Module1::Image), area, e)));
        FakeHost next;
        QVERIFY(deviceRead(next, 1, 3));
        QVERIFY(next.boxes.empty());
    }

    void writeFault_data() {
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("at");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<bool>("gone"); // the device vanishes once report `at` is in
        // Once the header is out every data report follows, answered or not: the
        // device counts them as the entry's parts.
        const QStringList full{Hold, header(0, 5), "DATA", "DATA", "DATA", Release, Reset};
        QTest::newRow("hold unanswered") << 0 << 0 << true << full << false;
        QTest::newRow("header unanswered") << 0 << 1 << false << full << false;
        QTest::newRow("part 0 unanswered") << 0 << 2 << false << full << false;
        QTest::newRow("part 2 unanswered") << 0 << 4 << false << full << false;
        QTest::newRow("release unanswered") << 0 << 5 << true << full << false;
        QTest::newRow("switch part 1 unanswered: released anyway")
            << 3 << 3 << false << QStringList{Hold, header(3, 5), "DATA", "DATA", Release, Reset} << false;
        // Only a transport error stops an entry part-way.
        QTest::newRow("device gone after part 0")
            << 0 << 3 << false << QStringList{Hold, header(0, 5), "DATA"} << true;
    }
    void writeFault() {
        QFETCH(int, area);
        QFETCH(int, at);
        QFETCH(bool, ok);
        QFETCH(QStringList, sent);
        QFETCH(bool, gone);
        if (gone)
            device->disconnectAfter(at);
        else
            device->dropReply(at);
        const auto deviceBefore = device->image();
        FakeHost host;
        QCOMPARE(deviceWrite(host, area, 5) == Written::Whole, ok);
        QCOMPARE(sentPayloads(*device), sent);
        QCOMPARE(host.statuses, QStringList{ok ? "Writing completed." : "Writing failed."});
        QCOMPARE(host.boxes.size(), std::size_t{ok ? 0u : 1u});
        if (!ok) QCOMPARE(host.boxes[0], std::make_pair(48, WriteFailedBoxText));
        QVERIFY(host.probeRunning);
        QCOMPARE(device->openHandles(), 0);
        QVERIFY(Module1::Image == Module1::DataImage{}); // a write never changes the image
        Q_UNUSED(deviceBefore);
    }

    // Unplugged since the last probe tick: nothing is sent, nothing changes, the
    // user is told, and the probe runs again.
    void noDevice_data() {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("status");
        QTest::newRow("read") << "read"
                              << "Reading failed.";
        QTest::newRow("write") << "write"
                               << "Writing failed.";
    }
    void noDevice() {
        QFETCH(QString, op);
        QFETCH(QString, status);
        device->setPlugged(false);
        const Snapshot before;
        FakeHost host;
        QVERIFY(!run(host, op, 0, 3));
        QVERIFY(device->received().empty());
        QVERIFY(before.unchanged());
        QCOMPARE(host.statuses, QStringList{status});
        QCOMPARE(host.boxes.size(), std::size_t{1});
        QCOMPARE(host.probeStops, 1);
        QVERIFY(host.probeRunning);
    }

    void badArguments_data() {
        QTest::addColumn<QString>("op");
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("index");
        QTest::newRow("preset 801") << "read" << 0 << 801;
        QTest::newRow("switch 90") << "write" << 3 << 90;
        QTest::newRow("negative song") << "read" << 1 << -1;
        QTest::newRow("area 10") << "read" << 10 << 0;
        QTest::newRow("area -1") << "write" << -1 << 0;
        QTest::newRow("recall 801") << "recall" << 0 << 801;
        QTest::newRow("recall -1") << "recall" << 0 << -1;
    }
    void badArguments() {
        QFETCH(QString, op);
        QFETCH(int, area);
        QFETCH(int, index);
        FakeHost host;
        const bool result = run(host, op, area, index);
        if (op != "recall") QVERIFY(!result);
        QVERIFY(device->received().empty());
        QCOMPARE(device->opens(), 0);
        QVERIFY(host.statuses.isEmpty());
        QCOMPARE(host.probeStops, 0);
    }

    // A second operation asked for inside a running one's wait is refused and
    // sends nothing; the first runs to its end undisturbed.
    void reentrancy_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        for (const QString first : {"read", "write"})
            for (const QString second : {"read", "write", "recall", "probe"})
                QTest::newRow(qPrintable(first + " then " + second)) << first << second;
    }
    void reentrancy() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        FakeHost host;
        FakeHost inner;
        int refused = 0;
        host.duringWait = [&] {
            if (second == "probe")
                probeTick(inner);
            else if (second == "recall")
                recallPst(inner, 7);
            else if (!run(inner, second, 1, 9))
                ++refused;
        };
        QVERIFY(run(host, first, 0, 5));
        const QStringList alone =
            first == "read" ? QStringList{Hold, readReq(0, 5), Next, Next, Release}
                            : QStringList{Hold, header(0, 5), "DATA", "DATA", "DATA", Release, Reset};
        QCOMPARE(sentPayloads(*device), alone);
        QVERIFY(device->recalls().empty());
        QVERIFY(inner.statuses.isEmpty());
        QVERIFY(!inner.lamp);
        QCOMPARE(inner.probeStops, 0);
        QVERIFY(!inner.hidError);
        if (second == "read" || second == "write")
            QCOMPARE(refused, 1 + (first == "read" ? 3 : 1)); // settle wait + each event pass
        QCOMPARE(Module1::ConnectDevice, devlink::NormalMode);

        // The guard is free again once the first operation has ended.
        QVERIFY(!OperationGuard::busy());
        device->clearReceived();
        QVERIFY(run(host, second == "probe" ? "read" : second, 0, 5));
        QVERIFY(!device->received().empty());
    }

    void operationGuard() {
        QVERIFY(!OperationGuard::busy());
        {
            OperationGuard a;
            QVERIFY(a);
            QVERIFY(OperationGuard::busy());
            OperationGuard b;
            QVERIFY(!b);
            {
                OperationGuard c;
                QVERIFY(!c);
            }
            QVERIFY(OperationGuard::busy()); // a refused guard gives back nothing
        }
        QVERIFY(!OperationGuard::busy());
        OperationGuard d;
        QVERIFY(d);
    }

    void recall_data() {
        QTest::addColumn<qint64>("state");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<int>("sent");
        QTest::addColumn<bool>("hidError");
        QTest::newRow("normal mode, answered") << qint64(devlink::NormalMode) << true << 1 << false;
        QTest::newRow("normal mode, unanswered") << qint64(devlink::NormalMode) << false << 1 << true;
        QTest::newRow("update mode") << qint64(devlink::UpdateMode) << false << 0 << false;
        QTest::newRow("not connected") << qint64(devlink::NotConnected) << false << 0 << false;
    }
    void recall() {
        QFETCH(qint64, state);
        QFETCH(bool, answered);
        QFETCH(int, sent);
        QFETCH(bool, hidError);
        Module1::ConnectDevice = state;
        if (!answered) device->dropReply(0);
        FakeHost host;
        recallPst(host, 42);
        QCOMPARE(int(device->received().size()), sent);
        QCOMPARE(host.hidError.has_value(), hidError);
        if (hidError) QCOMPARE(*host.hidError, 1);
        // No status, no probe change, no wait, no events.
        QVERIFY(host.statuses.isEmpty());
        QCOMPARE(host.probeStops + host.probeStarts, 0);
        QVERIFY(host.settleWaits.empty());
        QCOMPARE(host.eventPasses, 0);
        QCOMPARE(device->openHandles(), 0);
    }

    // HidError is only ever raised by the recall: an answered recall later does not clear it.
    void hidErrorStaysRaised() {
        device->dropReply(0);
        FakeHost host;
        recallPst(host, 1);
        recallPst(host, 2);
        QCOMPARE(host.hidError, std::optional<std::int64_t>(1));
        QCOMPARE(device->recalls(), (std::vector<int>{1, 2}));
    }
};

int runAreaTransferTests(int argc, char** argv) {
    TestAreaTransfer t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_areatransfer.moc"
