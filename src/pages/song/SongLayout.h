#pragma once
// The SONG/SETLIST page's layout table, in creation order. Positions are page
// coordinates, also for the controls inside the two frames.
#include "ui/Form.h"

#include <vector>

namespace SongLayout {

inline constexpr int PageWidth = 1160;
inline constexpr int PageHeight = 665;

// What the tempo pop-up holds until the page first displays itself.
inline const QString BpmPlaceholder = QStringLiteral("  Preset");

std::vector<ui::Row> rows();

} // namespace SongLayout
