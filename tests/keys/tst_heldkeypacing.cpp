// The held-key pacing alone, on keys stamped as the window system stamps them, where
// the lists can't show it: a repeat that queued behind a move is kept (the newest in
// place of older ones), acted on once the queue has been read or before a later key
// that did not queue, and dropped by the key let go or the focus leaving; a key read
// after its stamp begins its move at the window system's time now, as estimated from
// the last move's end and our clock since. Every sequence also runs where the window
// system's 32-bit clock wraps round during it. A move lasts as long as the process
// takes to come back from it, which a busy machine can make far longer than its
// 100 ms; where that decides which repeats queued, a row expects what the move's end,
// as the pacing took it, calls for, and checks that end against our clock.
#include "ui/HeldKeyPacing.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QStringList>
#include <QTest>

#include <optional>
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

// The keys the control acted on, by name and stamp: as they came, and once the queue
// has been read.
struct Outcome {
    QStringList atOnce;
    QStringList acted;
};
// What the control does instead where the first move ends past `after` ms, so that a
// repeat stamped then queued behind it.
struct Late {
    int after;
    Outcome outcome;
};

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
    Control(quint32 p, int busy) : pressed(p), busyMs(busy) {}
    quint32 pressed;
    int busyMs;
    QStringList acted;
    // What our clock saw of the first move: its key's stamp, how long the move itself
    // took and how long the pacing had the key (ms); and the end the pacing took for
    // it on the window system's clock, in ms after `pressed`.
    struct FirstMove {
        int stamp;
        qint64 took;
        qint64 held;
        qint32 ended;
    };
    std::optional<FirstMove> first;
    qint64 lastTook = -1; // the last move's, on our clock
    ui::HeldKeyPacing pacing{[this](QKeyEvent* e) {
                                 const auto at = qint32(quint32(e->timestamp()) - pressed);
                                 acted << QStringLiteral("%1 %2").arg(keyName(e->key())).arg(at);
                                 QElapsedTimer busy;
                                 busy.start();
                                 QTest::qSleep(busyMs);
                                 lastTook = busy.elapsed();
                             },
                             &arrows};

    void key(QEvent::Type type, Qt::Key key, bool repeat, int at) {
        QKeyEvent e(type, key, Qt::NoModifier, QString(), repeat);
        e.setTimestamp(quint32(pressed + quint32(at)));
        QVERIFY(e.timestamp() != 0); // a stamp of 0 is none
        if (type == QEvent::KeyPress) {
            QElapsedTimer held;
            held.start();
            pacing.keyPressed(&e);
            const std::optional<quint32> end = pacing.lastMoveEnd();
            if (!first && end) first = FirstMove{at, lastTook, held.elapsed(), qint32(*end - pressed)};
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
void addOnBothSidesOfTheWrap(const char* name, const Steps& steps, const Outcome& outcome,
                             const std::optional<Late>& late = std::nullopt) {
    QTest::newRow(name) << quint32(100000) << steps << outcome << late;
    QTest::newRow(qPrintable(QStringLiteral("%1, across the wrap").arg(QLatin1String(name))))
        << quint32(0U - 25U) << steps << outcome << late;
}

} // namespace

Q_DECLARE_METATYPE(Steps)
Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(std::optional<Late>)

class TestHeldKeyPacing : public QObject {
    Q_OBJECT

  private slots:
    void repeatsQueuedBehindAMove_data() {
        QTest::addColumn<quint32>("pressed");
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<std::optional<Late>>("late");
        // Every move takes 100 ms at least: repeats stamped within it queued behind it,
        // however much longer it takes.
        addOnBothSidesOfTheWrap("the newest repeat kept",
                                {{Step::Press, Qt::Key_Down, 0},
                                 {Step::Repeat, Qt::Key_Down, 20},
                                 {Step::Repeat, Qt::Key_Down, 40}},
                                {{"Down 0"}, {"Down 0", "Down 40"}});
        addOnBothSidesOfTheWrap("the key let go drops it",
                                {{Step::Press, Qt::Key_Down, 0},
                                 {Step::Repeat, Qt::Key_Down, 20},
                                 {Step::Release, Qt::Key_Down, 50}},
                                {{"Down 0"}, {"Down 0"}});
        addOnBothSidesOfTheWrap("another key let go keeps it",
                                {{Step::Press, Qt::Key_Down, 0},
                                 {Step::Repeat, Qt::Key_Down, 20},
                                 {Step::Release, Qt::Key_Up, 50}},
                                {{"Down 0"}, {"Down 0", "Down 20"}});
        addOnBothSidesOfTheWrap(
            "the focus leaving drops it",
            {{Step::Press, Qt::Key_Down, 0}, {Step::Repeat, Qt::Key_Down, 20}, {Step::FocusOut}},
            {{"Down 0"}, {"Down 0"}});
        addOnBothSidesOfTheWrap(
            "a later key acts after the kept one",
            {{Step::Press, Qt::Key_Down, 0}, {Step::Repeat, Qt::Key_Down, 20}, {Step::Press, Qt::Key_Up, 30}},
            {{"Down 0", "Down 20", "Up 30"}, {"Down 0", "Down 20", "Up 30"}});
        // Stamped after the first move ended, before the kept repeat's move did. Where
        // the first move ends past it, it queued behind that move instead, and is kept
        // in place of the older repeat.
        addOnBothSidesOfTheWrap("a repeat that queued behind the kept one's move is kept",
                                {{Step::Press, Qt::Key_Down, 0},
                                 {Step::Repeat, Qt::Key_Down, 20},
                                 {Step::Repeat, Qt::Key_Down, 150}},
                                {{"Down 0", "Down 20"}, {"Down 0", "Down 20", "Down 150"}},
                                Late{150, {{"Down 0"}, {"Down 0", "Down 150"}}});
        // Where the first move ends past this repeat, it queued behind it and is kept.
        addOnBothSidesOfTheWrap("a repeat after the move acts at once",
                                {{Step::Press, Qt::Key_Down, 0}, {Step::Repeat, Qt::Key_Down, 1000}},
                                {{"Down 0", "Down 1000"}, {"Down 0", "Down 1000"}},
                                Late{1000, {{"Down 0"}, {"Down 0", "Down 1000"}}});
        addOnBothSidesOfTheWrap("a key that moves nothing is never kept",
                                {{Step::Press, Qt::Key_Down, 0}, {Step::Repeat, Qt::Key_Tab, 20}},
                                {{"Down 0", "Tab 20"}, {"Down 0", "Tab 20"}});
    }
    // The control acts on the keys as the outcome says, or as the late one says where
    // the first move ended past its repeat. That end is the pacing's, on the window
    // system's clock, so it must be what really happened: no sooner than the move's
    // own time after its key's stamp, and no later than the time the pacing had the key.
    void repeatsQueuedBehindAMove() {
        QFETCH(quint32, pressed);
        QFETCH(Steps, steps);
        QFETCH(Outcome, outcome);
        QFETCH(std::optional<Late>, late);
        Control c(pressed, 100);
        c.run(steps);
        QVERIFY(c.first);
        const Control::FirstMove& first = *c.first;
        const QString when = QStringLiteral("the first move (stamped %1) took %2 ms, the pacing had its key "
                                            "%3 ms; it took the move to end at %4")
                                 .arg(first.stamp)
                                 .arg(first.took)
                                 .arg(first.held)
                                 .arg(first.ended);
        QVERIFY2(first.ended >= first.stamp + first.took && first.ended <= first.stamp + first.held,
                 qPrintable(when));
        const Outcome& expected = late && first.ended > late->after ? late->outcome : outcome;
        const auto judged = [&](const QStringList& wanted) {
            return QStringLiteral("acted on %1, not %2; %3").arg(c.acted.join(", "), wanted.join(", "), when);
        };
        QVERIFY2(c.acted == expected.atOnce, qPrintable(judged(expected.atOnce)));
        QCoreApplication::sendPostedEvents(); // the queue has been read
        QVERIFY2(c.acted == expected.acted, qPrintable(judged(expected.acted)));
    }

    void keyReadLateBeginsItsMoveAtTheWindowSystemsNow_data() {
        QTest::addColumn<quint32>("pressed");
        QTest::newRow("far from the wrap") << quint32(100000);
        QTest::newRow("the clock wraps during the first move") << quint32(0U - 50U);
        QTest::newRow("the clock wraps during the late key's move") << quint32(0U - 170U);
    }
    // Up pressed while Down's move (100 ms at least) went on waits in the queue; read
    // as the move ends, its own move begins then, not at its stamp, and ends 100 ms or
    // more later. A repeat stamped before that queued behind it; a process held up
    // only puts those ends later, which changes nothing here.
    void keyReadLateBeginsItsMoveAtTheWindowSystemsNow() {
        QFETCH(quint32, pressed);
        Control c(pressed, 100);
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
