#pragma once
// The opening screen: a black page with a wheel of twelve dots and the maker logo.
// It has no behaviour of its own; the main window animates the dots and sets the logo.
#include "app/OpenLayout.h"
#include "ui/Controls.h"

#include <QWidget>

class Ctn_Open : public QWidget {
    Q_OBJECT
  public:
    explicit Ctn_Open(QWidget* parent = nullptr);
    ~Ctn_Open() override;

    using Controls = OpenLayout::Controls;
    const Controls& controls() const { return m_c; }

    // Dot n (1..12) of the wheel: 1 at twelve o'clock, rising clockwise.
    ui::Oval* Oval(int n) const { return (n >= 1 && n <= 12) ? m_c.Oval[std::size_t(n - 1)] : nullptr; }
    ui::Oval* Oval1() const { return Oval(1); }
    ui::Oval* Oval12() const { return Oval(12); }
    ui::Canvas* Velquor_Logo() const { return m_c.Velquor_Logo; }

  private:
    Controls m_c;
};
