#pragma once
// The opening screen: a black page with a wheel of twelve dots and the maker logo.
// It has no behaviour of its own; the main window animates the dots and sets the logo.
#include "ui/Controls.h"

#include <QWidget>

#include <array>
#include <memory>

namespace ui {
class Form;
}

class Ctn_Open : public QWidget {
    Q_OBJECT
  public:
    explicit Ctn_Open(QWidget* parent = nullptr);
    ~Ctn_Open() override;

    ui::Rect* Rectangle1() const;
    // Dot n (1..12) of the wheel: 1 at twelve o'clock, rising clockwise.
    ui::Oval* Oval(int n) const;
    ui::Oval* Oval1() const { return Oval(1); }
    ui::Oval* Oval12() const { return Oval(12); }
    ui::Canvas* Velquor_Logo() const;

  private:
    std::unique_ptr<ui::Form> m_form;
    // Controls, filled once as the form builds them.
    std::array<ui::Oval*, 12> m_ovals{};
    ui::Rect* m_rectangle = nullptr;
    ui::Canvas* m_logo = nullptr;
};
