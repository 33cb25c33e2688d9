#pragma once
// The SLOTS page's layout table, in creation order: each frame before the controls
// on it. Positions are page coordinates, also for controls on a frame.
#include "ui/Form.h"

#include <vector>

namespace SlotsLayout {

inline constexpr int PageWidth = 1160;
inline constexpr int PageHeight = 665;

// The page's controls, in creation order; each row of the table binds its member.
struct Controls {
    ui::RoundRect* Rr_Slt1 = nullptr;
    ui::Label* Lbl_SltDev0 = nullptr;
    ui::TextField* Txf_SltDevTtl = nullptr;
    ui::Label* Lbl_SltDev4 = nullptr;
    ui::Label* Lbl_SltDev3 = nullptr;
    ui::Label* Lbl_SltDev2 = nullptr;
    ui::Label* Lbl_SltDev1 = nullptr;
    ui::PopupMenu* Dcb_SltDev4 = nullptr;
    ui::PopupMenu* Dcb_SltDev3 = nullptr;
    ui::PopupMenu* Dcb_SltDev2 = nullptr;
    ui::PopupMenu* Dcb_SltDev1 = nullptr;
    ui::List* Lbx_SltDev = nullptr;
    ui::Label* Lbl_SltBg1 = nullptr;
    ui::RoundRect* Rr_Slt4 = nullptr;
    ui::List* Lbx_SltSys = nullptr;
    ui::TextField* Txf_SltSysTtl = nullptr;
    ui::Label* Lbl_SltSys0 = nullptr;
    ui::Label* Lbl_SltBg3 = nullptr;
    ui::Label* Lbl_SltBg2 = nullptr;
    ui::RoundRect* Rr_Slt2 = nullptr;
    ui::List* Lbx_SltXpdl = nullptr;
    ui::PopupMenu* Dcb_SltXpdl1 = nullptr;
    ui::PopupMenu* Dcb_SltXpdl2 = nullptr;
    ui::PopupMenu* Dcb_SltXpdl3 = nullptr;
    ui::PopupMenu* Dcb_SltXpdl4 = nullptr;
    ui::Label* Lbl_SltXpdl1 = nullptr;
    ui::Label* Lbl_SltXpdl2 = nullptr;
    ui::Label* Lbl_SltXpdl3 = nullptr;
    ui::Label* Lbl_SltXpdl4 = nullptr;
    ui::TextField* Txf_SltXpdlTtl = nullptr;
    ui::Label* Lbl_SltXpdl0 = nullptr;
    ui::PopupMenu* Dcb_SltXpdl5 = nullptr;
    ui::Label* Lbl_SltXpdl5 = nullptr;
    ui::PopupMenu* Dcb_SltXpdl6 = nullptr;
    ui::Label* Lbl_SltXpdl6 = nullptr;
    ui::Label* Lbl_SltBg4 = nullptr;
};

std::vector<ui::Row> rows();

} // namespace SlotsLayout
