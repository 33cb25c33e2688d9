#pragma once
// The data viewer window's layout table, in creation order: each frame before the
// controls on it. Positions are window coordinates, also for controls on a frame.
#include "ui/Form.h"

#include <vector>

namespace ViewerLayout {

inline constexpr int WindowWidth = 1200;
inline constexpr int WindowHeight = 400;

std::vector<ui::Row> rows();

} // namespace ViewerLayout
