#pragma once
// A page's "displaying" flag held on for the life of a scope. Refills nest (a refill
// of the whole page refills its lists, which refill their pop-ups): only the
// outermost guard switches the flag off again, so an inner refill can never let a
// change handler run while the outer one is still filling controls.
#include <QtGlobal>

namespace ui {

class Refill {
  public:
    explicit Refill(qint64& flag) : m_flag(flag), m_was(flag) { m_flag = 1; }
    ~Refill() { m_flag = m_was; }
    Refill(const Refill&) = delete;
    Refill& operator=(const Refill&) = delete;

  private:
    qint64& m_flag;
    qint64 m_was;
};

// A refill that spans events rather than a scope: a row drag holds the page's flag
// from its start to its end, so the places it passes are never a choice of row.
// Holding again while held changes nothing; release() is the end however the drag
// ends, and a refill that is not held releases nothing.
class HeldRefill {
  public:
    explicit HeldRefill(qint64& flag) : m_flag(flag) {}
    ~HeldRefill() { release(); }
    HeldRefill(const HeldRefill&) = delete;
    HeldRefill& operator=(const HeldRefill&) = delete;
    void hold() {
        if (m_held) return;
        m_was = m_flag;
        m_flag = 1;
        m_held = true;
    }
    void release() {
        if (!m_held) return;
        m_flag = m_was;
        m_held = false;
    }

  private:
    qint64& m_flag;
    qint64 m_was = 0;
    bool m_held = false;
};

} // namespace ui
