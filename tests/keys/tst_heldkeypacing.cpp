// The held-key pacing alone, on keys stamped as the window system stamps them, where
// the lists can't show it: a repeat that queued behind a move is kept (the newest in
// place of older ones), acted on once the queue has been read or before a later key
// that did not queue, and dropped by the key let go or the focus leaving; a key read
// after its stamp begins its move at the window system's time now, as estimated from
// the last move's end and our clock since. Every sequence also runs where the window
// system's 32-bit clock wraps round during it.
#include "ui/HeldKeyPacing.h"

#include <QKeyEvent>
#include <QStringList>
#include <QTest>

#include <vector>

namespace {

// What the window system sends: a press, a repeat (its auto-repeat release and
// press), a release; or the focus leaving the control.
struct Step {
    enum Kind { Press, Repeat, Release, FocusOut } kind;
    Qt::Key key = Qt::Key_Down;
    int at = 0; // ms after the first press, on the window system's clock
};
using Steps = std::vector<Step>;

// Up and Down move the control; other keys do something else.
bool arrows(const QKeyEvent* e) {
    return e->key() == Qt::Key_Up || e->key() == Qt::Key_Down;
}

QString keyName(int key) {
    return key == Qt::Key_Down ? QStringLiteral("Down")
           : key == Qt::Key_Up ? QStringLiteral("Up")
                               : QStringLiteral("Tab");
}

// A control whose every move takes `busyMs` and processes no events, as a list
// does while its page recalls a preset from a slow unit; it notes the keys it acted
// on by name and stamp (ms after `pressed`).
struct Control {
    quint32 pressed;
    int busyMs;
    QStringList acted;
    ui::HeldKeyPacing pacing{[this](QKeyEvent* e) {
                                 const auto at = qint32(quint32(e->timestamp()) - pressed);
                                 acted << QStringLiteral("%1 %2").arg(keyName(e->key())).arg(at);
                                 QTest::qSleep(busyMs);
                             },
                             &arrows};

    void key(QEvent::Type type, Qt::Key key, bool repeat, int at) {
        QKeyEvent e(type, key, Qt::NoModifier, QString(), repeat);
        e.setTimestamp(quint32(pressed + quint32(at)));
        QVERIFY(e.timestamp() != 0); // a stamp of 0 is none
        if (type == QEvent::KeyPress) {
            pacing.keyPressed(&e);
        } else {
            pacing.keyReleased(&e);
        }
    }
    void run(const Steps& steps) {
        for (const Step& s : steps) {
            switch (s.kind) {
            case Step::Press:
                key(QEvent::KeyPress, s.key, false, s.at);
                break;
            case Step::Repeat:
                key(QEvent::KeyRelease, s.key, true, s.at);
                key(QEvent::KeyPress, s.key, true, s.at);
                break;
            case Step::Release:
                key(QEvent::KeyRelease, s.key, false, s.at);
                break;
            case Step::FocusOut:
                pacing.dropKept();
                break;
            }
        }
    }
};

// Where the first press falls on the window system's clock: far from its wrap, and
// so close before it that the first move ends past it.
void addOnBothSidesOfTheWrap(const char* name, const Steps& steps, const QStringList& atOnce,
                             const QStringList& acted) {
    QTest::newRow(name) << quint32(100000) << steps << atOnce << acted;
    QTest::newRow(qPrintable(QStringLiteral("%1, across the wrap").arg(QLatin1String(name))))
        << quint32(0U - 25U) << steps << atOnce << acted;
}

} // namespace

Q_DECLARE_METATYPE(Steps)

class TestHeldKeyPacing : public QObject {
    Q_OBJECT

  private slots:
    void repeatsQueuedBehindAMove_data() {
        QTest::addColumn<quint32>("pressed");
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QStringList>("atOnce"); // the keys acted on as they came
        QTest::addColumn<QStringList>("acted");  // and once the queue has been read
        // Every move takes 100 ms: repeats stamped within it queued behind it.
        addOnBothSidesOfTheWrap("the newest repeat kept",
                                {{Step::Press, Qt::Key_Down, 0},
                                 {Step::Repeat, Qt::Key_Down, 20},
                                 {Step::Repeat, Qt::Key_Down, 40}},
                                {"Down 0"}, {"Down 0", "Down 40"});
        addOnBothSidesOfTheWrap("the key let go drops it",
                                {{Step::Press, Qt::Key_Down, 0},
                                 {Step::Repeat, Qt::Key_Down, 20},
                                 {Step::Release, Qt::Key_Down, 50}},
                                {"Down 0"}, {"Down 0"});
        addOnBothSidesOfTheWrap("another key let go keeps it",
                                {{Step::Press, Qt::Key_Down, 0},
                                 {Step::Repeat, Qt::Key_Down, 20},
                                 {Step::Release, Qt::Key_Up, 50}},
                                {"Down 0"}, {"Down 0", "Down 20"});
        addOnBothSidesOfTheWrap(
            "the focus leaving drops it",
            {{Step::Press, Qt::Key_Down, 0}, {Step::Repeat, Qt::Key_Down, 20}, {Step::FocusOut}}, {"Down 0"},
            {"Down 0"});
        addOnBothSidesOfTheWrap(
            "a later key acts after the kept one",
            {{Step::Press, Qt::Key_Down, 0}, {Step::Repeat, Qt::Key_Down, 20}, {Step::Press, Qt::Key_Up, 30}},
            {"Down 0", "Down 20", "Up 30"}, {"Down 0", "Down 20", "Up 30"});
        // Stamped after the first move ended, before the kept repeat's move did.
        addOnBothSidesOfTheWrap("a repeat that queued behind the kept one's move is kept",
                                {{Step::Press, Qt::Key_Down, 0},
                                 {Step::Repeat, Qt::Key_Down, 20},
                                 {Step::Repeat, Qt::Key_Down, 150}},
                                {"Down 0", "Down 20"}, {"Down 0", "Down 20", "Down 150"});
        addOnBothSidesOfTheWrap("a repeat after the move acts at once",
                                {{Step::Press, Qt::Key_Down, 0}, {Step::Repeat, Qt::Key_Down, 1000}},
                                {"Down 0", "Down 1000"}, {"Down 0", "Down 1000"});
        addOnBothSidesOfTheWrap("a key that moves nothing is never kept",
                                {{Step::Press, Qt::Key_Down, 0}, {Step::Repeat, Qt::Key_Tab, 20}},
                                {"Down 0", "Tab 20"}, {"Down 0", "Tab 20"});
    }
    void repeatsQueuedBehindAMove() {
        QFETCH(quint32, pressed);
        QFETCH(Steps, steps);
        QFETCH(QStringList, atOnce);
        QFETCH(QStringList, acted);
        Control c{pressed, 100, {}};
        c.run(steps);
        QCOMPARE(c.acted, atOnce);
        QCoreApplication::sendPostedEvents(); // the queue has been read
        QCOMPARE(c.acted, acted);
    }

    void keyReadLateBeginsItsMoveAtTheWindowSystemsNow_data() {
        QTest::addColumn<quint32>("pressed");
        QTest::newRow("far from the wrap") << quint32(100000);
        QTest::newRow("the clock wraps during the first move") << quint32(0U - 50U);
        QTest::newRow("the clock wraps during the late key's move") << quint32(0U - 170U);
    }
    // Up pressed while Down's move (100 ms) went on waits in the queue; read as the
    // move ends, its own move begins then, not at its stamp, and ends 100 ms later.
    // A repeat stamped before that queued behind it.
    void keyReadLateBeginsItsMoveAtTheWindowSystemsNow() {
        QFETCH(quint32, pressed);
        Control c{pressed, 100, {}};
        QVERIFY(!c.pacing.windowSystemNow()); // no move yet, nothing to estimate from
        c.run({{Step::Press, Qt::Key_Down, 0}, {Step::Press, Qt::Key_Up, 10}});
        const std::optional<quint32> now = c.pacing.windowSystemNow();
        QVERIFY(now);
        const auto sincePressed = qint32(*now - pressed);
        QVERIFY2(sincePressed >= 200, qPrintable(QString::number(sincePressed)));
        c.run({{Step::Repeat, Qt::Key_Up, 150}});
        QCOMPARE(c.acted, QStringList({"Down 0", "Up 10"}));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(c.acted, QStringList({"Down 0", "Up 10", "Up 150"}));
    }
};

QTEST_MAIN(TestHeldKeyPacing)
#include "tst_heldkeypacing.moc"
