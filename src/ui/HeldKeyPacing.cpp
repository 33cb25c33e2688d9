#include "ui/HeldKeyPacing.h"

#include <QCoreApplication>
#include <QPointer>

#include <limits>

namespace ui {

namespace {

// The event that acts on the kept repeat once the queue has been read.
QEvent::Type keptDue() {
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

} // namespace

HeldKeyPacing::HeldKeyPacing(Act act, Paced paced) : m_act(std::move(act)), m_paced(paced) {}

void HeldKeyPacing::keyPressed(QKeyEvent* e) {
    QPointer<HeldKeyPacing> self(this);
    if (!queuedBehindLastMove(e)) {
        actOnKept(); // it came before this key
        if (!self) return;
    }
    // Asked again: the kept repeat's move may have ended after this key was stamped.
    if (queuedBehindLastMove(e)) {
        keep(e);
        return;
    }
    move(e);
}

void HeldKeyPacing::keyReleased(const QKeyEvent* e) {
    if (!e->isAutoRepeat() && m_kept && m_kept->key() == e->key()) m_kept.reset();
}

std::optional<quint32> HeldKeyPacing::windowSystemNow() const {
    if (!m_lastMoveEnd) return std::nullopt;
    const qint64 since = m_sinceLastMoveEnd.elapsed();
    if (since > std::numeric_limits<qint32>::max()) return std::nullopt;
    return *m_lastMoveEnd + quint32(since);
}

bool HeldKeyPacing::queuedBehindLastMove(const QKeyEvent* e) const {
    // A repeat the window system made before the last move had been handled.
    return e->isAutoRepeat() && e->timestamp() != 0 && m_lastMoveEnd && m_paced(e) &&
           stampedBefore(quint32(e->timestamp()), *m_lastMoveEnd);
}

void HeldKeyPacing::keep(const QKeyEvent* e) {
    m_kept.reset(e->clone());
    if (!m_keptDue) {
        // Posted behind the events the window system has queued, so it runs when
        // they have been read, with the newest repeat kept.
        m_keptDue = true;
        QCoreApplication::postEvent(this, new QEvent(keptDue()));
    }
}

void HeldKeyPacing::actOnKept() {
    if (!m_kept) return;
    const std::unique_ptr<QKeyEvent> repeat = std::move(m_kept);
    move(repeat.get());
}

void HeldKeyPacing::move(QKeyEvent* e) {
    if (e->timestamp() == 0 || !m_paced(e)) {
        m_act(e);
        return;
    }
    // The move begins as the key is read: at its stamp, or at the window system's time
    // now when the key waited in the queue, stamped before then.
    auto began = quint32(e->timestamp());
    if (const std::optional<quint32> now = windowSystemNow(); now && stampedBefore(began, *now)) began = *now;
    QElapsedTimer took;
    took.start();
    QPointer<HeldKeyPacing> self(this);
    m_act(e);
    if (!self) return;
    m_lastMoveEnd = began + quint32(took.elapsed());
    m_sinceLastMoveEnd.start();
}

bool HeldKeyPacing::event(QEvent* e) {
    if (e->type() != keptDue()) return QObject::event(e);
    m_keptDue = false;
    actOnKept();
    return true;
}

} // namespace ui
