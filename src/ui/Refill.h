#pragma once
// A page's "displaying" flag held on for the life of a scope. Refills nest (a refill
// of the whole page refills its lists, which refill their pop-ups): only the
// outermost guard switches the flag off again, so an inner refill can never let a
// change handler run while the outer one is still filling controls.
#include <QtGlobal>

#include <optional>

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
    void hold() {
        if (!m_refill) m_refill.emplace(m_flag);
    }
    void release() { m_refill.reset(); }
    bool held() const { return m_refill.has_value(); }

  private:
    qint64& m_flag;
    std::optional<Refill> m_refill;
};

} // namespace ui
