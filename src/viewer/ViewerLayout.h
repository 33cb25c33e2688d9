#pragma once
// The data viewer window's layout table, in creation order: each frame before the
// controls on it. Positions are window coordinates, also for controls on a frame.
#include "ui/Form.h"

#include <vector>

namespace ViewerLayout {

inline constexpr int WindowWidth = 1200;
inline constexpr int WindowHeight = 400;

// The window's controls, in creation order; every row of the table binds its member.
struct Controls {
    ui::RoundRect* RoundRectangle2 = nullptr;
    ui::Label* Lbl_Sd2 = nullptr;
    ui::PopupMenu* Dcb_SdArea = nullptr;
    ui::Label* Lbl_Sd3 = nullptr;
    ui::PopupMenu* Dcb_SdAddress = nullptr;
    ui::PushButton* Btn_SdShow = nullptr;
    ui::RoundRect* RoundRectangle3 = nullptr;
    ui::List* Lbx_ShowData = nullptr;
    ui::RoundRect* RoundRectangle4 = nullptr;
    ui::Label* Lbl_Sd4 = nullptr;
    ui::PopupMenu* Dcb_SdData1 = nullptr;
    ui::Label* Lbl_Sd5 = nullptr;
    ui::PopupMenu* Dcb_SdData2 = nullptr;
    ui::PushButton* Btn_SdEdit = nullptr;
    ui::PushButton* Btn_SdApply = nullptr;
};

std::vector<ui::Row> rows();

} // namespace ViewerLayout
