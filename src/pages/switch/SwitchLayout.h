#pragma once
// The SWITCH page's layout table, in creation order: the switch area (frames,
// ovals, title fields, number labels, page display), then the editor panels
// (property, audio and MIDI) and the copy timer. Positions are page coordinates,
// also for controls on a frame.
#include "ui/Form.h"
#include "ui/Look.h"

#include <vector>

namespace SwitchLayout {

inline constexpr int PageWidth = 1160;
inline constexpr int PageHeight = 665;

// Colours of the switch area.
inline constexpr quint32 OvalBorder = 0x5A5A5A;
inline constexpr quint32 OvalSelected = ui::SelectedBlue;
inline constexpr quint32 PageButtonBack = ui::Available;
inline constexpr quint32 NumberGrey = 0x5F5F5F;

std::vector<ui::Row> rows();

} // namespace SwitchLayout
