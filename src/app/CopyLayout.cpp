/*
 * Builds the copy dialog's layout table: a black frame filling the whole 350 x 240 dialog, the
 * target list, a rounded frame with four radio buttons and their captions, and the COPY and CANCEL
 * buttons. Each row names its parent by a string that matches the name of a row listed above it.
 * Each row also binds one Controls member through a pointer-to-member, so a form that builds and
 * binds this table fills every pointer in Controls.
 */
#include "app/CopyLayout.h"

namespace CopyLayout {

using ui::Align;
using ui::Family;
using ui::Kind;
using ui::Row;

namespace {

// Caption font for the four radio labels, shared so that the labels match.
const ui::FontSpec CaptionFont{Family::System, 13, false};
// Face font for COPY and CANCEL; it differs from the caption font only in its third field.
const ui::FontSpec ButtonFont{Family::System, 13, true};
// Shared by the four labels: they are drawn transparent over the rounded frame.
const ui::Extra Caption{.transparent = true};

} // namespace

// Returns a fresh table on each call. Coordinates are dialog coordinates even for controls on a
// frame. For example, the radio column at x 258 lies inside Rr_PstOnly, which spans 237 to 337.
// The radios step 22 pixels down (24, 46, 68, 90), and each label sits one pixel above its button.
std::vector<Row> rows() {
    // clang-format off
    return {
        {.kind = Kind::Rect, .name = "Rectangle1", .left = 0, .top = 0, .width = 350, .height = 240, .back = ui::Black, .extra = {.border = ui::White, .borderWidth = 1}, .bind = &Controls::Rectangle1},
        {.kind = Kind::List, .name = "Lbx_Copy", .parent = "Rectangle1", .left = 25, .top = 26, .width = 200, .height = 189, .back = ui::Black, .fore = ui::White, .font = {Family::Consolas, 14}, .bind = &Controls::Lbx_Copy},
        {.kind = Kind::RoundRect, .name = "Rr_PstOnly", .parent = "Rectangle1", .left = 237, .top = 20, .width = 100, .height = 99, .back = ui::Black, .extra = {.border = ui::Black, .borderWidth = 1, .corner = 16}, .bind = &Controls::Rr_PstOnly},
        {.kind = Kind::RadioButton, .name = "Rb_All", .parent = "Rr_PstOnly", .left = 258, .top = 24, .width = 20, .height = 20, .bind = &Controls::Rb_All},
        {.kind = Kind::RadioButton, .name = "Rb_Aud", .parent = "Rr_PstOnly", .left = 258, .top = 46, .width = 20, .height = 20, .bind = &Controls::Rb_Aud},
        {.kind = Kind::RadioButton, .name = "Rb_Midi", .parent = "Rr_PstOnly", .left = 258, .top = 68, .width = 20, .height = 20, .bind = &Controls::Rb_Midi},
        {.kind = Kind::RadioButton, .name = "Rb_Ttl", .parent = "Rr_PstOnly", .left = 258, .top = 90, .width = 20, .height = 20, .bind = &Controls::Rb_Ttl},
        {.kind = Kind::Label, .name = "Label1", .parent = "Rr_PstOnly", .left = 284, .top = 23, .width = 40, .height = 20, .text = "All", .fore = ui::White, .font = CaptionFont, .extra = Caption, .bind = &Controls::Label1},
        {.kind = Kind::Label, .name = "Label2", .parent = "Rr_PstOnly", .left = 284, .top = 45, .width = 40, .height = 20, .text = "Audio", .fore = ui::White, .font = CaptionFont, .extra = Caption, .bind = &Controls::Label2},
        {.kind = Kind::Label, .name = "Label3", .parent = "Rr_PstOnly", .left = 284, .top = 67, .width = 40, .height = 20, .text = "MIDI", .fore = ui::White, .font = CaptionFont, .extra = Caption, .bind = &Controls::Label3},
        {.kind = Kind::Label, .name = "Label4", .parent = "Rr_PstOnly", .left = 284, .top = 89, .width = 40, .height = 20, .text = "Title", .fore = ui::White, .font = CaptionFont, .extra = Caption, .bind = &Controls::Label4},
        {.kind = Kind::BevelButton, .name = "Btn_Copy", .parent = "Rectangle1", .left = 254, .top = 130, .width = 75, .height = 25, .text = "COPY", .back = ui::Available, .fore = ui::White, .font = ButtonFont, .align = Align::Centre, .bind = &Controls::Btn_Copy},
        {.kind = Kind::BevelButton, .name = "Btn_Cancel", .parent = "Rectangle1", .left = 254, .top = 181, .width = 75, .height = 25, .text = "CANCEL", .back = ui::Available, .fore = ui::White, .font = ButtonFont, .align = Align::Centre, .bind = &Controls::Btn_Cancel},
    };
    // clang-format on
}

} // namespace CopyLayout
