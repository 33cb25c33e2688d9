#pragma once
// The GLOBAL page's layout table, in creation order: every frame before the controls
// on it. Positions are page coordinates, also for controls on a frame.
#include "ui/Form.h"

#include <vector>

namespace GlobalLayout {

inline constexpr int PageWidth = 1160;
inline constexpr int PageHeight = 665;

// The page's controls, in the layout table's order; each row of the table binds its member.
struct Controls {
    ui::Label* Lbl_PstBg6 = nullptr;
    ui::RoundRect* Rr_Pst5 = nullptr;
    ui::Label* Lbl_PstBg4 = nullptr;
    ui::RoundRect* Rr_Pst3 = nullptr;
    ui::Label* Lbl_PstBg5 = nullptr;
    ui::RoundRect* Rr_Pst4 = nullptr;
    ui::List* Lbx_GlbMidi = nullptr;
    ui::Label* Lbl_GlbMidi1 = nullptr;
    ui::PopupMenu* Dcb_GlbMidi1 = nullptr;
    ui::Label* Lbl_GlbMidi2 = nullptr;
    ui::PopupMenu* Dcb_GlbMidi2 = nullptr;
    ui::Label* Lbl_GlbMidi3 = nullptr;
    ui::PopupMenu* Dcb_GlbMidi3 = nullptr;
    ui::Label* Lbl_GlbMidi4 = nullptr;
    ui::PopupMenu* Dcb_GlbMidi4 = nullptr;
    ui::List* Lbx_GlbAud = nullptr;
    ui::Label* Lbl_GlbAud = nullptr;
    ui::PopupMenu* Dcb_GlbAud = nullptr;
    ui::List* Lbx_GlbOth = nullptr;
    ui::Label* Lbl_GlbOth = nullptr;
    ui::PopupMenu* Dcb_GlbOth = nullptr;
};

std::vector<ui::Row> rows();

} // namespace GlobalLayout
