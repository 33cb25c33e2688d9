// Down held on the preset list, in real time, against a unit that answers every
// recall after a fixed time: the window system's key events are posted when they
// fall due (the press, a repeat every 33 ms after 500 ms, the release after 2 s),
// stamped with the time they fell due, as a window system queues the events it made
// while the program was busy. Prints, for each reply time, the rows the list had
// moved when the key was let go, their rate over the whole hold and over its
// repeating part, the rows it moved after the key was let go, and whether the
// unit's last recall is the row shown.
// Run: ./build/bench/keys/bench_heldkey [reply times in ms ...]   (default 1 20 35 45 60 80)
#include "app/Main.h"
#include "pages/preset/Ctn_Pst.h"
#include "support/PageRig.h"
#include "support/SimDevice.h"
#include "ui/List.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int RepeatDelayMs = 500;
constexpr int RepeatEveryMs = 33;
constexpr int HeldMs = 2000;
// The window system's clock when the key goes down (a stamp of 0 reads as none).
constexpr qint64 StampBase = 100000;

struct Figures {
    int rowsHeld = 0;  // rows moved by the time the key was let go
    int rowsAfter = 0; // rows moved after that
    bool lastRecallShown = false;
};

void post(QWidget* to, QEvent::Type type, bool repeat, qint64 stamp) {
    auto* e = new QKeyEvent(type, Qt::Key_Down, Qt::NoModifier, QString(), repeat);
    e->setTimestamp(quint64(StampBase + stamp));
    QCoreApplication::postEvent(to, e);
}

Figures hold(int replyMs) {
    using Rig = pagerig::Rig<Ctn_Pst>;
    Rig rig = Rig::open<Rig>(&Main::Ctn_Pst1);
    ui::List* list = rig.list(QStringLiteral("Lbx_PstPst"));
    Rig::clickRow(list, 0);
    list->setFocus(Qt::OtherFocusReason);
    rig.unit->setReplyDelay(std::chrono::milliseconds(replyMs));
    const std::size_t recallsBefore = rig.recalls().size();

    // The key events due, in ms after the press; the release last.
    std::vector<int> due{0};
    for (int at = RepeatDelayMs; at < HeldMs; at += RepeatEveryMs)
        due.push_back(at);
    due.push_back(HeldMs);

    Figures f;
    QElapsedTimer clock;
    clock.start();
    std::size_t next = 0;
    QTimer poster;
    poster.setTimerType(Qt::PreciseTimer);
    poster.setInterval(1);
    QObject::connect(&poster, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        while (next < due.size() && due[next] <= now) {
            const int at = due[next];
            if (next == 0) {
                post(list, QEvent::KeyPress, false, at);
            } else if (next + 1 == due.size()) {
                f.rowsHeld = list->selectedRow();
                post(list, QEvent::KeyRelease, false, at);
            } else {
                post(list, QEvent::KeyRelease, true, at);
                post(list, QEvent::KeyPress, true, at);
            }
            ++next;
        }
        if (next == due.size()) poster.stop();
    });
    poster.start();
    while (poster.isActive())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // Long enough for a move still under way, and one more, to end.
    QElapsedTimer after;
    after.start();
    while (after.elapsed() < 4 * replyMs + 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);

    const int shown = list->selectedRow();
    f.rowsAfter = shown - f.rowsHeld;
    const std::vector<int>& sent = rig.recalls();
    f.lastRecallShown =
        sent.size() - recallsBefore == std::size_t(shown) && !sent.empty() && sent.back() == shown;
    rig.close();
    return f;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::vector<int> replies;
    for (int i = 1; i < argc; ++i)
        replies.push_back(std::atoi(argv[i]));
    if (replies.empty()) replies = {1, 20, 35, 45, 60, 80};

    const double heldS = HeldMs / 1000.0;
    const double repeatingS = (HeldMs - RepeatDelayMs) / 1000.0;
    std::printf("Down held %d ms (repeats every %d ms after %d ms) on the preset list\n", HeldMs,
                RepeatEveryMs, RepeatDelayMs);
    std::printf("%8s %10s %12s %16s %10s %12s\n", "reply ms", "rows held", "rows/s held", "rows/s repeating",
                "rows after", "last shown");
    for (int reply : replies) {
        const Figures f = hold(reply);
        std::printf("%8d %10d %12.1f %16.1f %10d %12s\n", reply, f.rowsHeld, f.rowsHeld / heldS,
                    (f.rowsHeld - 1) / repeatingS, f.rowsAfter, f.lastRecallShown ? "yes" : "NO");
        std::fflush(stdout);
    }
    return 0;
}
