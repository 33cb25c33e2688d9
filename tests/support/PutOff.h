#pragma once
// What the editor's event loop delivers between a display and the user's next step:
// posted events (queued calls among them, which is what a zero-time single shot
// is), timers that are due, and deletions put off. Most rows run no event loop, so
// a write that a display put off would land after the row compared and passed, and
// in the editor before the user saved. A row that claims a display wrote nothing
// delivers this before it compares, and before it takes its copy too, so what an
// earlier display left is not laid at this one's door.
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>

namespace putoff {

// Each round delivers what the rounds before it posted, so a display that posts
// again whenever it is delivered never settles; this many rounds is far more than
// any display that does settle takes.
constexpr int Rounds = 100;
inline constexpr char StillPosting[] = "what the display put off still posted more after 100 rounds";

// Delivers until a round delivers nothing (the dispatcher says whether it did, the
// GLib one and Qt's own alike); false when the rounds ran out first. Deletions go
// first in each round, so what a destructor posts is delivered in the same round.
[[nodiscard]] inline bool deliver() {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    for (int round = 0; round < Rounds; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!dispatcher->processEvents(QEventLoop::AllEvents)) return true;
    }
    return false;
}

} // namespace putoff
