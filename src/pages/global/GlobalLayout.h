#pragma once
// The GLOBAL page's layout table, in creation order: every frame before the controls
// on it. Positions are page coordinates, also for controls on a frame.
#include "ui/Form.h"

#include <vector>

namespace GlobalLayout {

inline constexpr int PageWidth = 1160;
inline constexpr int PageHeight = 665;

std::vector<ui::Row> rows();

} // namespace GlobalLayout
