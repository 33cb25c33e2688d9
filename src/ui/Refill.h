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

} // namespace ui
