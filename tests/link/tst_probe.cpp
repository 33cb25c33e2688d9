// The connection probe against the simulated device: what each kind of device
// (or none) makes of the state, the lamp and the status line, that every tick
// hands its state on for the transfer page's buttons, and when the
// incompatible-firmware warning appears.
#include "FakeHost.h"
#include "Hex.h"
#include "link/DeviceLink.h"
#include "link/Messages.h"
#include "link/OperationGuard.h"
#include "model/Module1.h"
#include "support/SimDevice.h"

#include <QtTest>

using namespace devlink;

// Each slot runs against a freshly installed simulated device, with Module1's connection globals
// reset first, because probeTick's results are read back from those shared globals and from a
// FakeHost.
class TestProbe : public QObject {
    Q_OBJECT
    std::shared_ptr<sim::SimDevice> device;

  private slots:
    // QtTest runs init before every test function and every data row, so no row inherits
    // ConnectDevice, ConnectDeviceOld or OutOfFw from the row before and results don't depend on
    // row order.
    void init() {
        device = sim::SimDevice::install();
        Module1::ConnectDevice = devlink::NotConnected;
        Module1::ConnectDeviceOld = 0;
        Module1::OutOfFw = 0;
    }
    // Removes the installed device after each row so the next init installs a new one.
    void cleanup() { sim::SimDevice::uninstall(); }

    // setup is a command word plus numbers applied to the device; state is expected in both
    // ConnectDevice and ConnectDeviceOld; boxes counts warning boxes; sent counts reports the
    // device received.
    void tick_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("reply"); // replaces the identify reply when not empty
        QTest::addColumn<qint64>("state");
        QTest::addColumn<uint>("lamp");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<int>("sent");

        const QString notConnected = "Not Connected";
        // The default simulated unit, serial P010203 with firmware 1, 5, shows its version as
        // 1.05, so the minor number is printed as two digits.
        QTest::newRow("normal 1.05") << ""
                                     << "" << qint64(NormalMode) << uint(LampBlue)
                                     << "Connected  SN:P010203  FW: 1.05" << 0 << 1;
        // 1.09 is the highest version accepted in this table; 1.10 and 2.0 below are refused.
        QTest::newRow("normal 1.09") << "fw 1 9"
                                     << "" << qint64(NormalMode) << uint(LampBlue)
                                     << "Connected  SN:P010203  FW: 1.09" << 0 << 1;
        // The identify is still sent, but the state stays NotConnected and exactly one
        // incompatible-firmware box appears.
        QTest::newRow("firmware 1.10")
            << "fw 1 10"
            << "" << qint64(NotConnected) << uint(LampBlack) << notConnected << 1 << 1;
        QTest::newRow("firmware 2.0")
            << "fw 2 0"
            << "" << qint64(NotConnected) << uint(LampBlack) << notConnected << 1 << 1;
        // The update-mode text has three spaces after Connected where the normal text has two; the
        // comparison is exact.
        QTest::newRow("update form") << "update"
                                     << "" << qint64(UpdateMode) << uint(LampRed)
                                     << "Connected   SN:P010203  Update Mode" << 0 << 1;
        // Bytes after the F7 terminator do not stop the reply from being accepted as the update
        // form.
        QTest::newRow("update form, noise after F7")
            << ""
            << "F0 0E 00 50 01 02 03 F7 AA BB CC DD EE" << qint64(UpdateMode) << uint(LampRed)
            << "Connected   SN:P010203  Update Mode" << 0 << 1;
        // The same length of bytes without an F7 is refused, and with no warning box.
        QTest::newRow("normal form without F7")
            << ""
            << "F0 0E 01 50 01 02 03 01 05 00 00 00 00" << qint64(NotConnected) << uint(LampBlack)
            << notConnected << 0 << 1;
        // Truncated, garbled and missing replies each leave the state NotConnected with no box,
        // after one identify was sent.
        QTest::newRow("short normal reply")
            << "short 12"
            << "" << qint64(NotConnected) << uint(LampBlack) << notConnected << 0 << 1;
        QTest::newRow("garbage reply")
            << "garble"
            << "" << qint64(NotConnected) << uint(LampBlack) << notConnected << 0 << 1;
        QTest::newRow("no reply") << "drop"
                                  << "" << qint64(NotConnected) << uint(LampBlack) << notConnected << 0 << 1;
        // When the product string differs, no unit is present, or opening fails, no identify is
        // written at all.
        QTest::newRow("other product string")
            << "product"
            << "" << qint64(NotConnected) << uint(LampBlack) << notConnected << 0 << 0;
        QTest::newRow("no device") << "unplug"
                                   << "" << qint64(NotConnected) << uint(LampBlack) << notConnected << 0 << 0;
        QTest::newRow("found but cannot be opened")
            << "openfails"
            << "" << qint64(NotConnected) << uint(LampBlack) << notConnected << 0 << 0;
        // The expected text is the letter followed by 100, 002 and 255 run together, where the
        // default serial's fields show as 01, 02, 03.
        QTest::newRow("three-digit serial field")
            << "serial"
            << "" << qint64(NormalMode) << uint(LampBlue) << "Connected  SN:A10002255  FW: 1.05" << 0 << 1;
    }
    void tick() {
        QFETCH(QString, setup);
        QFETCH(QString, reply);
        QFETCH(qint64, state);
        QFETCH(uint, lamp);
        QFETCH(QString, status);
        QFETCH(int, boxes);
        QFETCH(int, sent);

        // An empty setup splits into one empty word, which matches no branch, so words[0] always
        // exists and the device stays at its defaults.
        const auto words = setup.split(' ');
        if (words[0] == "fw")
            device->setFirmware(words[1].toInt(), words[2].toInt());
        else if (words[0] == "update")
            device->setUpdateMode(true);
        else if (words[0] == "short")
            device->shortenReply(0, words[1].toInt());
        else if (words[0] == "garble")
            device->garbleReply(0);
        else if (words[0] == "drop")
            device->dropReply(0);
        else if (words[0] == "product")
            device->setProductString("ZQK-35M Keypad");
        else if (words[0] == "unplug")
            device->setPlugged(false);
        else if (words[0] == "openfails")
            device->setOpenFails(true);
        else if (words[0] == "serial")
            device->setSerial('A', 100, 2, 255);
        // Applied after setup so a raw reply overrides what setup configured; index 0 is the first
        // report, the identify.
        if (!reply.isEmpty()) device->replaceReply(0, hexBytes(reply));

        // A fresh host per row records only this tick's lamp, status, connection and box calls.
        FakeHost host;
        probeTick(host);

        QCOMPARE(Module1::ConnectDevice, state);
        // After a tick the old state equals the new one, which is what statusRedraw relies on to
        // skip rewriting.
        QCOMPARE(Module1::ConnectDeviceOld, state);
        QCOMPARE(host.lamp, std::optional<std::uint32_t>(lamp));
        QCOMPARE(host.statuses, QStringList{status});
        // The state is handed on exactly once per tick, whichever way the tick ended.
        QCOMPARE(host.connections, std::vector<std::int64_t>{state}); // once per tick
        QCOMPARE(int(host.boxes.size()), boxes);
        // Only the first box is checked: its number and the shared incompatible-firmware text.
        if (boxes) QCOMPARE(host.boxes[0], std::make_pair(48, IncompatibleFirmwareText));
        QCOMPARE(int(device->received().size()), sent);
        // The one report sent, when any is, is the identify request F1 00 F7.
        if (sent) QCOMPARE(toHex(device->payload(0)), QString("F1 00 F7"));
        // Every handle the probe opened is closed by the end of the tick, failing rows included.
        QCOMPARE(device->openHandles(), 0);
    }

    // A connected text is written when the state changes or after another
    // message was left on the status line (ConnectDeviceOld 0 or 3), and only then;
    // "Not Connected" on every tick.
    void statusRedraw_data() {
        // update and plugged set the device; old is ConnectDeviceOld before the tick; writes is
        // the expected count of status writes.
        QTest::addColumn<bool>("update");
        QTest::addColumn<bool>("plugged");
        QTest::addColumn<int>("old");
        QTest::addColumn<int>("writes");
        // An unchanged connected state writes nothing, while an old value of 0, 3 or the other
        // mode forces one write.
        QTest::newRow("normal, unchanged") << false << true << int(NormalMode) << 0;
        QTest::newRow("normal after a message") << false << true << 0 << 1;
        QTest::newRow("normal after a copy") << false << true << 3 << 1;
        QTest::newRow("normal after update mode") << false << true << int(UpdateMode) << 1;
        QTest::newRow("update, unchanged") << true << true << int(UpdateMode) << 0;
        QTest::newRow("update after a message") << true << true << 0 << 1;
        // NotConnected is written even though the old value already matches.
        QTest::newRow("not connected, unchanged") << false << false << int(NotConnected) << 1;
    }
    void statusRedraw() {
        QFETCH(bool, update);
        QFETCH(bool, plugged);
        QFETCH(int, old);
        QFETCH(int, writes);
        device->setUpdateMode(update);
        device->setPlugged(plugged);
        Module1::ConnectDeviceOld = old;
        FakeHost host;
        probeTick(host);
        QCOMPARE(int(host.statuses.size()), writes);
        // The lamp is painted even on ticks that leave the status line alone.
        QVERIFY(host.lamp.has_value()); // the lamp is filled on every tick
    }

    // The warning appears once per incompatible period: unplugging does not end
    // the period; an accepted identify reply (normal or update form) does.
    void incompatibleWarning_data() {
        // One host is shared across all ticks of a row, so boxesAfter is a running total, not per
        // tick.
        QTest::addColumn<QStringList>("ticks");
        QTest::addColumn<QList<int>>("boxesAfter");
        QTest::newRow("left attached") << QStringList{"bad", "bad", "bad"} << QList<int>{1, 1, 1};
        QTest::newRow("unplugged and plugged in again")
            << QStringList{"bad", "gone", "gone", "bad"} << QList<int>{1, 1, 1, 1};
        QTest::newRow("after a compatible device")
            << QStringList{"bad", "good", "bad"} << QList<int>{1, 1, 2};
        QTest::newRow("after update mode") << QStringList{"bad", "update", "bad"} << QList<int>{1, 1, 2};
        QTest::newRow("another incompatible version")
            << QStringList{"bad", "bad2", "bad"} << QList<int>{1, 1, 1};
        QTest::newRow("silent device in between")
            << QStringList{"bad", "silent", "bad"} << QList<int>{1, 1, 1};
    }
    void incompatibleWarning() {
        QFETCH(QStringList, ticks);
        QFETCH(QList<int>, boxesAfter);
        FakeHost host;
        for (int i = 0; i < ticks.size(); ++i) {
            const QString& t = ticks[i];
            device->setPlugged(t != "gone");
            device->setUpdateMode(t == "update");
            // "bad" sets 1.10 and "bad2" 3.5, both refused; every other word sets 1.05 as in the
            // default unit.
            device->setFirmware(t == "bad" ? 1 : t == "bad2" ? 3 : 1, t == "bad" ? 10 : 5);
            // The drop is indexed by the count of reports received so far, aiming at the identify
            // this tick is about to send.
            if (t == "silent") device->dropReply(device->reportCount());
            probeTick(host);
            QCOMPARE(int(host.boxes.size()), boxesAfter[i]);
            // Only "good" and "update" connect; "gone", "silent", "bad" and "bad2" all leave
            // NotConnected.
            QCOMPARE(Module1::ConnectDevice, t == "good"     ? NormalMode
                                             : t == "update" ? UpdateMode
                                                             : NotConnected);
        }
    }

    // The probe leaves the device alone while another operation runs.
    void skippedWhileAnotherOperationRuns() {
        // Preset to NormalMode so a skipped tick can be told apart from one that reset it to
        // NotConnected.
        Module1::ConnectDevice = devlink::NormalMode;
        FakeHost host;
        {
            OperationGuard other;
            // Confirms this guard got the operation, so probeTick finds it already taken while the
            // guard is in scope.
            QVERIFY(other);
            probeTick(host);
        }
        QVERIFY(device->received().empty());
        QCOMPARE(Module1::ConnectDevice, devlink::NormalMode);
        QVERIFY(host.statuses.isEmpty());
        // A skipped tick paints nothing: no lamp and no status.
        QVERIFY(!host.lamp);
    }

    // Replies that came too late for an earlier exchange never answer the
    // identify: a late one left waiting, and one that comes after the identify's
    // own wait has ended.
    void staleRepliesNeverAnswerTheIdentify_data() {
        // true: an earlier exchange's late reply is left waiting before the probe; false: the
        // identify's own reply arrives after its wait.
        QTest::addColumn<bool>("leftFromBefore");
        QTest::newRow("left waiting by an earlier exchange") << true;
        QTest::newRow("the identify's own reply late") << false;
    }
    void staleRepliesNeverAnswerTheIdentify() {
        QFETCH(bool, leftFromBefore);
        if (leftFromBefore) {
            // Report 0 here is the earlier request, sent without the link; in the else branch
            // report 0 is the probe's own identify.
            device->delayReply(0);
            // Written and waited for without the link, so nothing drains it.
            auto earlier = device->open(VendorId, ProductId);
            earlier->write(frame(hexBytes("F1 0A F7")));
            Report buffer{};
            // The 200 ms wait ends empty, leaving that reply still pending for the probe to meet.
            QCOMPARE(earlier->read(buffer, 200), 0);
        } else {
            device->delayReply(0);
        }
        FakeHost host;
        probeTick(host);
        // The first tick connects only when the late reply was the earlier exchange's; a late
        // reply to the identify itself leaves it NotConnected.
        QCOMPARE(Module1::ConnectDevice, leftFromBefore ? NormalMode : NotConnected);
        // The next tick meets the unit's own answer, not the late one.
        probeTick(host);
        // Whichever way the first tick went, the second connects.
        QCOMPARE(Module1::ConnectDevice, devlink::NormalMode);
    }
};

// Runs every slot of one instance; qExec returns nonzero when any test fails.
int runProbeTests(int argc, char** argv) {
    TestProbe t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_probe.moc"
