/*
 * Describes the data viewer window as a table of rows that a form builds and binds: three black
 * rounded frames, each followed by the controls drawn on it. The first frame holds the area and
 * address pop-ups and the Show button. The second holds the byte list, and the third the offset
 * and value pop-ups with the Edit and Apply buttons. Each child row names its frame in parent and
 * binds one member of ViewerLayout::Controls, so renaming a control means changing the name here
 * and the member in the header together.
 */
#include "viewer/ViewerLayout.h"

namespace ViewerLayout {

using ui::Align;
using ui::Family;
using ui::Kind;
using ui::Row;

namespace {

// Caption font of the white, right-aligned labels in front of each pop-up.
const ui::FontSpec CaptionFont{Family::System, 13};
// Shared by the four pop-ups.
const ui::FontSpec ChoiceFont{Family::MenuFixed, 14};
// Small enough for the 16 rows of a setlist to fit the list's height.
const ui::FontSpec ListFont{Family::System, 12};
// The viewer is worked from the keyboard too: its pop-ups and list are tab stops, in
// the order of the rows (area, address, Show, the list, offset, value, Edit, Apply).
const ui::Extra KeyOrder{.tab = ui::TabStop::Yes};
// Border and corner shared by all three frames, drawn over their black backing.
const ui::Extra Frame{.border = ui::White, .borderWidth = 0.5, .corner = 16};

} // namespace

// Built fresh on each call. The frames leave a margin of 50 on either side of the 1200-wide
// window: the record frame spans 50..620, the edit frame 650..1150 and the list frame 50..1150.
// The list sits 10 inside its frame on every side, spanning 60..1140 by 120..360 in a frame of
// 50..1150 by 110..370.
std::vector<Row> rows() {
    // clang-format off
    return {
        // The record choice.
        {.kind = Kind::RoundRect, .name = "RoundRectangle2", .left = 50, .top = 33, .width = 570, .height = 50, .back = ui::Black, .extra = Frame, .bind = &Controls::RoundRectangle2},
        {.kind = Kind::Label, .name = "Lbl_Sd2", .parent = "RoundRectangle2", .left = 64, .top = 47, .width = 40, .height = 20, .text = "Area 1", .fore = ui::White, .font = CaptionFont, .align = Align::Right, .bind = &Controls::Lbl_Sd2},
        {.kind = Kind::PopupMenu, .name = "Dcb_SdArea", .parent = "RoundRectangle2", .left = 114, .top = 46, .width = 140, .height = 22, .font = ChoiceFont, .extra = KeyOrder, .bind = &Controls::Dcb_SdArea},
        {.kind = Kind::Label, .name = "Lbl_Sd3", .parent = "RoundRectangle2", .left = 280, .top = 47, .width = 40, .height = 20, .text = "Area 2", .fore = ui::White, .font = CaptionFont, .align = Align::Right, .bind = &Controls::Lbl_Sd3},
        {.kind = Kind::PopupMenu, .name = "Dcb_SdAddress", .parent = "RoundRectangle2", .left = 330, .top = 46, .width = 150, .height = 22, .font = ChoiceFont, .extra = KeyOrder, .bind = &Controls::Dcb_SdAddress},
        {.kind = Kind::PushButton, .name = "Btn_SdShow", .parent = "RoundRectangle2", .left = 510, .top = 48, .width = 80, .height = 22, .text = "Show", .bind = &Controls::Btn_SdShow},
        // The byte list.
        {.kind = Kind::RoundRect, .name = "RoundRectangle3", .left = 50, .top = 110, .width = 1100, .height = 260, .back = ui::Black, .extra = Frame, .bind = &Controls::RoundRectangle3},
        {.kind = Kind::List, .name = "Lbx_ShowData", .parent = "RoundRectangle3", .left = 60, .top = 120, .width = 1080, .height = 240, .font = ListFont, .extra = {.columns = 16, .tab = ui::TabStop::Yes}, .bind = &Controls::Lbx_ShowData},
        // The edit.
        {.kind = Kind::RoundRect, .name = "RoundRectangle4", .left = 650, .top = 33, .width = 500, .height = 50, .back = ui::Black, .extra = Frame, .bind = &Controls::RoundRectangle4},
        {.kind = Kind::Label, .name = "Lbl_Sd4", .parent = "RoundRectangle4", .left = 664, .top = 47, .width = 33, .height = 20, .text = "Add", .fore = ui::White, .font = CaptionFont, .align = Align::Right, .bind = &Controls::Lbl_Sd4},
        {.kind = Kind::PopupMenu, .name = "Dcb_SdData1", .parent = "RoundRectangle4", .left = 707, .top = 46, .width = 80, .height = 22, .font = ChoiceFont, .extra = KeyOrder, .bind = &Controls::Dcb_SdData1},
        {.kind = Kind::Label, .name = "Lbl_Sd5", .parent = "RoundRectangle4", .left = 800, .top = 47, .width = 33, .height = 20, .text = "Data", .fore = ui::White, .font = CaptionFont, .align = Align::Right, .bind = &Controls::Lbl_Sd5},
        {.kind = Kind::PopupMenu, .name = "Dcb_SdData2", .parent = "RoundRectangle4", .left = 843, .top = 46, .width = 80, .height = 22, .font = ChoiceFont, .extra = KeyOrder, .bind = &Controls::Dcb_SdData2},
        {.kind = Kind::PushButton, .name = "Btn_SdEdit", .parent = "RoundRectangle4", .left = 953, .top = 48, .width = 80, .height = 22, .text = "Edit", .bind = &Controls::Btn_SdEdit},
        {.kind = Kind::PushButton, .name = "Btn_SdApply", .parent = "RoundRectangle4", .left = 1052, .top = 48, .width = 80, .height = 22, .text = "Apply", .bind = &Controls::Btn_SdApply},
    };
    // clang-format on
}

} // namespace ViewerLayout
