#pragma once
// The copy dialog's layout table, in creation order: the frame, the target list, the
// preset-part frame with its radio buttons and their labels, then COPY and CANCEL.
// Positions are dialog coordinates, also for controls on a frame.
#include "ui/Form.h"

#include <vector>

namespace CopyLayout {

inline constexpr int DialogWidth = 350;
inline constexpr int DialogHeight = 240;

// The dialog's controls, in creation order; every row of the table binds its member.
struct Controls {
    ui::Rect* Rectangle1 = nullptr;
    ui::List* Lbx_Copy = nullptr;
    ui::RoundRect* Rr_PstOnly = nullptr;
    ui::RadioButton* Rb_All = nullptr;
    ui::RadioButton* Rb_Aud = nullptr;
    ui::RadioButton* Rb_Midi = nullptr;
    ui::RadioButton* Rb_Ttl = nullptr;
    ui::Label* Label1 = nullptr;
    ui::Label* Label2 = nullptr;
    ui::Label* Label3 = nullptr;
    ui::Label* Label4 = nullptr;
    ui::BevelButton* Btn_Copy = nullptr;
    ui::BevelButton* Btn_Cancel = nullptr;
};

std::vector<ui::Row> rows();

} // namespace CopyLayout
