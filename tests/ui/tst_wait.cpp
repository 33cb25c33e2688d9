#include "Suites.h"

#include "ui/Wait.h"

#include <QTest>
#include <QTimer>

class TestWait : public QObject {
    Q_OBJECT
  private slots:
    // The wait clears the flag, runs the timer once and returns when its action has
    // set the flag; without an action it still returns once the timer has fired or
    // been stopped, instead of hanging.
    void settles_data();
    void settles();
};

void TestWait::settles_data() {
    QTest::addColumn<bool>("excludeInput");
    QTest::addColumn<QString>("timer"); // "action", "noAction", "stopped", "none"
    QTest::addColumn<qint64>("flag");
    for (bool exclude : {false, true}) {
        const char* tag = exclude ? "excluding input" : "all events";
        QTest::addRow("%s: the action sets the flag", tag) << exclude << "action" << qint64(1);
        QTest::addRow("%s: timer without action", tag) << exclude << "noAction" << qint64(0);
        QTest::addRow("%s: timer stopped by another handler", tag) << exclude << "stopped" << qint64(0);
        QTest::addRow("%s: no timer", tag) << exclude << "none" << qint64(0);
    }
}

void TestWait::settles() {
    QFETCH(bool, excludeInput);
    QFETCH(QString, timer);
    QFETCH(qint64, flag);

    QTimer wait; // as the transfer page's Tmr_Wait: off, repeating, until a wait runs it
    wait.setInterval(500);
    qint64 timeOut = 7; // left over from an earlier wait
    int actions = 0;
    if (timer == "action") {
        connect(&wait, &QTimer::timeout, &wait, [&] {
            ++actions;
            timeOut = 1;
        });
    }
    QTimer stopper;
    if (timer == "stopped") {
        stopper.setSingleShot(true);
        connect(&stopper, &QTimer::timeout, &wait, [&] { wait.stop(); });
        stopper.start(1);
    }

    QTimer* t = timer == "none" ? nullptr : &wait;
    if (excludeInput) {
        ui::waitForExcludingInput(t, 20, timeOut);
    } else {
        ui::waitFor(t, 20, timeOut);
    }
    QCOMPARE(timeOut, flag);
    QCOMPARE(actions, timer == "action" ? 1 : 0);
    if (t) {
        QVERIFY(wait.isSingleShot());
        QVERIFY(!wait.isActive());
        QCOMPARE(wait.interval(), 20);
    }
}

int runWaitTests(int argc, char** argv) {
    TestWait t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_wait.moc"
