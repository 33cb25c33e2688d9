#pragma once
// The pace a held key moves a control at. A key held down repeats some 30 times a
// second. While the control is busy with a move (a page recalling a preset from a
// slow unit, which processes no events), the repeats queue up; acted on one by
// one, they would go on moving the control, and recalling, for as long again after
// the key is let go. Dropped all, they would leave the control idle until the next
// repeat comes, and a unit a little slower than the key would be asked at half its
// pace. So of the repeats that queued behind a move only the newest is kept, and
// acted on once the queue has been read (or before the next key that did not
// queue); the key let go meanwhile drops it, so the control stops there.
//
// Whether a repeat queued is read on the window system's clock, which is not ours:
// its events carry stamps of it, 32 bits of milliseconds that wrap round every
// 49 days. A move ends, on that clock, at the time it began plus what it took on
// ours; it began at its key's stamp, or at the window system's time now when the
// key had waited in the queue, stamped before then.
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace ui {

class HeldKeyPacing : public QObject {
  public:
    // What a key does to the control: a move, when `paced` says the key moves it.
    using Act = std::function<void(QKeyEvent* e)>;
    using Paced = bool (*)(const QKeyEvent* e);
    HeldKeyPacing(Act act, Paced paced);

    // A key pressed on the control: acted on now, or kept when it is a repeat that
    // queued behind the last move (a repeat kept before it, which it replaces, is
    // acted on first when this key did not queue).
    void keyPressed(QKeyEvent* e);
    // A key let go: a repeat of it kept from a move's queue goes, so the control
    // stops where it stands.
    void keyReleased(const QKeyEvent* e);
    // The keys go elsewhere now: a kept repeat goes.
    void dropKept() { m_kept.reset(); }

    // The window system's time now, as estimated from the last move's end plus our
    // clock since; none before the first move, or once our clock has run on past
    // half the window system's round, where stamps no longer compare with it.
    std::optional<quint32> windowSystemNow() const;
    // The window system's time at which the last move had been handled, none before
    // the first: a repeat stamped earlier queued behind it.
    std::optional<quint32> lastMoveEnd() const { return m_lastMoveEnd; }
    // Whether the window system's time `a` comes before `b`: compared as serial
    // numbers, which holds while they lie within 24 days of each other.
    static bool stampedBefore(quint32 a, quint32 b) { return qint32(a - b) < 0; }

  protected:
    bool event(QEvent* e) override;

  private:
    bool queuedBehindLastMove(const QKeyEvent* e) const;
    void keep(const QKeyEvent* e);
    void actOnKept();
    // Acts on the key, noting when the window system's clock had reached the move's end.
    void move(QKeyEvent* e);

    Act m_act;
    Paced m_paced;
    // The window system's time at which the last move had been handled; a repeat
    // stamped earlier queued up behind it.
    std::optional<quint32> m_lastMoveEnd;
    QElapsedTimer m_sinceLastMoveEnd; // our clock since
    // The newest repeat that queued behind the last move, not yet acted on, and
    // whether the event that acts on it once the queue has been read is posted.
    std::unique_ptr<QKeyEvent> m_kept;
    bool m_keptDue = false;
};

} // namespace ui
