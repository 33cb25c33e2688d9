// The shipped transport on a machine with no device attached.
#include "FakeHost.h"
#include "link/DeviceLink.h"
#include "link/HidTransport.h"
#include "model/Module1.h"

#include <QtTest>

using namespace devlink;

class TestHidapi : public QObject {
    Q_OBJECT
  private slots:
    void findsNoDeviceAndShowsNotConnected() {
        // Clearing the transport must make transport() fall back to the hidapi transport, which
        // the comparison on the next line checks.
        setTransport(nullptr);
        auto t = transport();
        QCOMPARE(t, hidapiTransport());
        // Only a machine with no matching device can show the not-connected path, so any product
        // string skips the test.
        if (!t->productStrings(VendorId, ProductId).empty()) QSKIP("a device is attached to this machine");
        QVERIFY(t->open(VendorId, ProductId) == nullptr);

        // Starting from NormalMode, one probe with no device must move the state to NotConnected,
        // give the host exactly one status and set the lamp to black.
        Module1::ConnectDevice = devlink::NormalMode;
        Module1::ConnectDeviceOld = devlink::NormalMode;
        FakeHost host;
        probeTick(host);
        QCOMPARE(Module1::ConnectDevice, devlink::NotConnected);
        QCOMPARE(host.statuses, QStringList{"Not Connected"});
        QCOMPARE(host.lamp, std::optional<std::uint32_t>(LampBlack));
    }
};

int runHidapiTests(int argc, char** argv) {
    TestHidapi t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_hidapi.moc"
