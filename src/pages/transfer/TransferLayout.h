#pragma once
// The FILE/TRANSFER page's layout table, in creation order. Positions are page
// coordinates, also for the controls inside the four frames.
#include "ui/Form.h"

#include <span>

namespace TransferLayout {

inline constexpr int PageWidth = 1160;
inline constexpr int PageHeight = 665;

std::span<const ui::Row> rows();

} // namespace TransferLayout
