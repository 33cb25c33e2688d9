#pragma once
// The opening screen's layout table, in creation order: the square that carries the
// wheel, the twelve dots from Oval12 down to Oval1, then the logo. Positions are
// screen coordinates, also for the dots on the square.
#include "ui/Form.h"

#include <array>
#include <vector>

namespace OpenLayout {

inline constexpr int ScreenWidth = 1160;
inline constexpr int ScreenHeight = 665;

// The screen's controls; every row of the table binds its member.
struct Controls {
    ui::Rect* Rectangle1 = nullptr;
    std::array<ui::Oval*, 12> Oval{}; // Oval1 .. Oval12
    ui::Canvas* Velquor_Logo = nullptr;
};

std::vector<ui::Row> rows();

} // namespace OpenLayout
