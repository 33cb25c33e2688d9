// The simulated device itself, where later suites rely on it beyond what the
// link's own suites exercise: update mode's firmware messages, the reply delay,
// the unit's counting of a write's parts, late replies and vanishing, and its
// record of what each read took, which the fault suites stand on.
#include "Hex.h"
#include "link/Messages.h"
#include "model/DataImage.h"
#include "support/SimDevice.h"

#include <QtTest>

using namespace devlink;

class TestSimDevice : public QObject {
    Q_OBJECT
  private slots:
    // In update mode every line and progress report is acknowledged and recorded.
    void firmwareUpdate() {
        auto device = sim::SimDevice::create();
        device->setUpdateMode(true);
        auto handle = device->open(VendorId, ProductId);
        QVERIFY(handle);
        QCOMPARE(parseIdentify(exchange(*handle, identifyRequest())).form, Identify::Form::Update);
        const auto line = hexBytes("3A 10 00 00 F7");
        QVERIFY(isUpdateAck(exchange(*handle, firmwareLine(line))));
        QVERIFY(isUpdateAck(exchange(*handle, progressReport(1))));
        QCOMPARE(device->firmwareLines(), std::vector<std::vector<std::uint8_t>>{line});
        QCOMPARE(device->progressValues(), std::vector<int>{1});
        handle.reset();
        QCOMPARE(device->openHandles(), 0);
    }

    void replyDelay_data() {
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<int>("waitMs");
        QTest::addColumn<bool>("answered");
        QTest::newRow("within the wait") << 1 << 50 << true;
        QTest::newRow("after the wait") << 20 << 2 << false;
    }
    // A reply later than its read's wait is still on its way, as on the real unit:
    // a read that waits long enough takes it. A process held up past the reply's
    // time before its read ends finds it waiting there, and the read takes it.
    void replyDelay() {
        QFETCH(int, delayMs);
        QFETCH(int, waitMs);
        QFETCH(bool, answered);
        auto device = sim::SimDevice::create();
        device->setReplyDelay(std::chrono::milliseconds(delayMs));
        auto handle = device->open(VendorId, ProductId);
        Report buffer{};
        const auto sent = std::chrono::steady_clock::now();
        handle->write(holdRequest().report);
        const bool taken = handle->read(buffer, waitMs) > 0;
        const auto first = device->firstReadAfter(0);
        QVERIFY(first);
        QCOMPARE(first->reply.has_value(), taken);
        if (taken != answered)
            QVERIFY2(!answered && first->ended - sent >= std::chrono::milliseconds(delayMs),
                     "a reply later than its read's wait was taken before it came");
        if (!taken) QVERIFY(handle->read(buffer, 100) > 0);
        QCOMPARE(toHex(std::span(buffer).first(3)), QString("F0 06 F7"));
        QCOMPARE(handle->read(buffer, 0), 0);
    }

    void slowKindOrder_data() {
        QTest::addColumn<bool>("outOfOrder");
        QTest::newRow("in order") << false;
        QTest::newRow("out of order") << true;
    }
    // One kind of reply can be slow while the rest are quick. In order, the unit
    // answers as it was asked: an area reply asked for behind a slow hold comes after
    // the hold's, however quick it is on its own. Out of order, each reply comes at
    // its own time after its request: the area reply first, the hold's when its time
    // has come. A read that would find nothing yet finds the hold's reply where the
    // process was held up past its time; the reads after it find the rest one sooner.
    void slowKindOrder() {
        QFETCH(bool, outOfOrder);
        auto device = sim::SimDevice::create();
        device->fillPattern(1);
        device->setReplyDelay(std::chrono::milliseconds(1));
        device->setReplyDelay(sim::SimDevice::ReplyKind::Hold, std::chrono::milliseconds(60));
        device->setOutOfOrder(outOfOrder);
        auto handle = device->open(VendorId, ProductId);
        const auto song = Module1::entryBytes(device->image(), Module1::AreaSng, 0);
        const auto isSong = [&song](const Report& r) {
            return std::equal(song.begin(), song.end(), r.begin());
        };
        const auto holdDue = std::chrono::milliseconds(60);
        Report buffer{};
        const auto sent = std::chrono::steady_clock::now();
        handle->write(holdRequest().report);
        handle->write(readRequest(Module1::AreaSng, 0).report);
        if (outOfOrder) {
            QVERIFY(handle->read(buffer, 30) > 0);
            QVERIFY(isSong(buffer));
            QCOMPARE(device->firstReadAfter(1)->reply, std::optional<int>(1));
            // The hold's is still on its way.
            if (handle->read(buffer, 0) == 0)
                QVERIFY(handle->read(buffer, 100) > 0);
            else
                QVERIFY(std::chrono::steady_clock::now() - sent >= holdDue);
            QCOMPARE(toHex(std::span(buffer).first(3)), QString("F0 06 F7"));
        } else {
            // Nothing within 30 ms: the song's reply waits behind the hold's.
            const bool taken = handle->read(buffer, 30) > 0;
            const auto first = device->firstReadAfter(1);
            QVERIFY(first);
            QCOMPARE(first->reply, taken ? std::optional<int>(0) : std::nullopt);
            if (taken)
                QVERIFY(first->ended - sent >= holdDue);
            else
                QVERIFY(handle->read(buffer, 100) > 0);
            QCOMPARE(toHex(std::span(buffer).first(3)), QString("F0 06 F7"));
            QVERIFY(handle->read(buffer, 0) > 0);
            QVERIFY(isSong(buffer));
        }
        QCOMPARE(handle->read(buffer, 0), 0);
        // Once the slow one is out of the way the others are quick again.
        auto release = releaseRequest();
        release.waitMs = 30;
        QVERIFY(exchange(*handle, release).received());
    }

    // Once it has taken a write header the unit stores the next N reports as the
    // entry's parts whatever they hold, across handles. An editor that stopped
    // after a lost header reply and sent release and reset, followed by the next
    // probe tick's identify, leaves those requests in the user's setlist.
    void countsTheWritesParts() {
        auto device = sim::SimDevice::create();
        device->fillPattern(1);
        device->dropReply(1);
        {
            auto handle = device->open(VendorId, ProductId);
            exchange(*handle, holdRequest());
            QVERIFY(!exchange(*handle, writeHeader(Module1::AreaSet, 0)).received());
            exchange(*handle, releaseRequest());
            exchange(*handle, resetRequest());
        }
        auto probe = device->open(VendorId, ProductId);
        QCOMPARE(parseIdentify(exchange(*probe, identifyRequest())).form, Identify::Form::None);
        const auto setlist = Module1::entryBytes(device->image(), Module1::AreaSet, 0);
        for (const auto& [part, request] : {std::pair{0, "F1 0B F7"}, {1, "F1 7F F7"}, {2, "F1 00 F7"}})
            QCOMPARE(toHex(setlist.subspan(std::size_t(part) * Module1::PartBytes, 3)), QString(request));
    }

    // A reply delayed past its wait is what the next read returns, on any handle.
    void lateReplyAnswersTheNextRead() {
        auto device = sim::SimDevice::create();
        device->delayReply(0);
        auto handle = device->open(VendorId, ProductId);
        Report buffer{};
        handle->write(frame(hexBytes("F1 0A F7")));
        QCOMPARE(handle->read(buffer, 100), 0);
        handle.reset();
        auto next = device->open(VendorId, ProductId);
        next->write(frame(hexBytes("F1 00 F7")));
        QVERIFY(next->read(buffer, 100) > 0);
        QCOMPARE(toHex(std::span(buffer).first(3)), QString("F0 06 F7"));
        QVERIFY(next->read(buffer, 100) > 0);
        QCOMPARE(parseIdentify(Reply{buffer, 64}).form, Identify::Form::Normal);
    }

    // A reply held back by reads outlives its operation and lands inside the next
    // one, after that one's opening drain: its first request's read takes it.
    void replyHeldByReadsLandsInTheNextOperation() {
        auto device = sim::SimDevice::create();
        device->delayReplyReads(0, 3);
        Report buffer{};
        {
            auto probe = device->open(VendorId, ProductId);
            QVERIFY(!exchange(*probe, identifyRequest()).received()); // its read and the drain after it
        }
        auto next = device->open(VendorId, ProductId);
        drainInput(*next); // the third read: nothing there yet
        QCOMPARE(device->readsBefore(0), 0);
        const Reply taken = exchange(*next, holdRequest());
        QCOMPARE(device->readsBefore(1), 3);
        QCOMPARE(parseIdentify(taken).form, Identify::Form::Normal);
        QVERIFY(next->read(buffer, 100) > 0);
        QCOMPARE(toHex(std::span(buffer).first(3)), QString("F0 06 F7")); // the hold's own reply, one behind
    }

    // A reply held back by time is missed by a read that gives up before it and
    // found by one that waits long enough, on another handle. A process held up
    // past the reply's time finds it waiting for the first read.
    void replyHeldByTime() {
        const auto late = std::chrono::milliseconds(200);
        auto device = sim::SimDevice::create();
        device->delayReplyFor(0, late);
        Report buffer{};
        const auto sent = std::chrono::steady_clock::now();
        bool taken = false;
        {
            auto probe = device->open(VendorId, ProductId);
            probe->write(identifyRequest().report);
            taken = probe->read(buffer, 1) > 0;
        }
        const auto first = device->firstReadAfter(0);
        QVERIFY(first);
        QCOMPARE(first->reply, taken ? std::optional<int>(0) : std::nullopt);
        if (taken) QVERIFY(first->ended - sent >= late);
        auto next = device->open(VendorId, ProductId);
        if (!taken) QVERIFY(next->read(buffer, 1000) > 0);
        QCOMPARE(parseIdentify(Reply{buffer, 64}).form, Identify::Form::Normal);
        QCOMPARE(next->read(buffer, 0), 0);
    }

    // What the first read after a report took names the report whose reply it was,
    // however late it came and whatever its bytes, counted as received() counts
    // them: one received before clearReceived is negative. A read that finds
    // nothing took none, and a report no read followed has no record.
    void recordsWhatTheFirstReadTook() {
        auto device = sim::SimDevice::create();
        device->delayReplyReads(0, 1); // the identify's reply lands after the first read
        device->garbleReply(2);        // the read request's
        auto handle = device->open(VendorId, ProductId);
        Report buffer{};
        handle->write(identifyRequest().report);
        const auto before = std::chrono::steady_clock::now();
        QCOMPARE(handle->read(buffer, 0), 0);
        const auto after = std::chrono::steady_clock::now();
        const auto gaveUp = device->firstReadAfter(0);
        QVERIFY(gaveUp && !gaveUp->reply);
        QVERIFY(gaveUp->ended >= before && gaveUp->ended <= after);

        device->clearReceived();
        handle->write(holdRequest().report);                    // 0
        QVERIFY(handle->read(buffer, 0) > 0);                   // the identify's
        handle->write(readRequest(Module1::AreaSng, 0).report); // 1
        QVERIFY(handle->read(buffer, 0) > 0);                   // the hold's
        handle->write(holdRequest().report);                    // 2
        handle->write(releaseRequest().report);                 // 3
        QVERIFY(handle->read(buffer, 0) > 0);                   // the read request's, garbled
        QVERIFY(handle->read(buffer, 0) > 0);                   // the second hold's
        QCOMPARE(device->firstReadAfter(0)->reply, std::optional<int>(-1));
        QCOMPARE(device->firstReadAfter(1)->reply, std::optional<int>(0));
        QVERIFY(!device->firstReadAfter(2));
        QCOMPARE(device->firstReadAfter(3)->reply, std::optional<int>(1));
    }

    // A unit that vanishes mid-exchange refuses every later report: a write error.
    void vanishingRefusesWrites() {
        auto device = sim::SimDevice::create();
        device->disconnectAfter(2);
        auto handle = device->open(VendorId, ProductId);
        QVERIFY(exchange(*handle, holdRequest()).sent);
        const Reply header = exchange(*handle, writeHeader(Module1::AreaSng, 0));
        QVERIFY(header.sent && !header.received());
        QVERIFY(!exchange(*handle, dataReport(std::vector<std::uint8_t>(64, 1))).sent);
        QCOMPARE(device->reportCount(), 2);
    }
};

int runSimDeviceTests(int argc, char** argv) {
    TestSimDevice t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_simdevice.moc"
