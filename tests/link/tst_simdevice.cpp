// The simulated device itself, where later suites rely on it beyond what the
// link's own suites exercise: update mode's firmware messages and the reply delay.
#include "Hex.h"
#include "link/Messages.h"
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
    void replyDelay() {
        QFETCH(int, delayMs);
        QFETCH(int, waitMs);
        QFETCH(bool, answered);
        auto device = sim::SimDevice::create();
        device->setReplyDelay(std::chrono::milliseconds(delayMs));
        auto handle = device->open(VendorId, ProductId);
        auto m = holdRequest();
        m.waitMs = waitMs;
        QCOMPARE(exchange(*handle, m).received(), answered);
        // A late reply is lost, not left for the next read.
        Report buffer{};
        QCOMPARE(handle->read(buffer, 1), 0);
    }
};

int runSimDeviceTests(int argc, char** argv) {
    TestSimDevice t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_simdevice.moc"
