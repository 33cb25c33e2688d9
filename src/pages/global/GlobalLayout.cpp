/*
 * Builds the GLOBAL page's layout table, one Row per control, giving its kind, name, position,
 * size, text, colours, font and extras, and the Controls member it binds. The three titled frames
 * come first, then each frame's list followed by its captions and pop-ups, which name their frame
 * as parent. Ctn_Glb::CreateControls hands the table to ui::Form::build and then binds its
 * Controls to the form. The shared font and extra specs keep the three groups styled alike.
 */
#include "pages/global/GlobalLayout.h"

namespace GlobalLayout {

using ui::Family;
using ui::Kind;
using ui::Row;

namespace {

// Only the three frame titles use this font; captions take CaptionFont, the lists ValueFont and
// the pop-ups MenuFont.
const ui::FontSpec TitleFont{Family::System, 15, true};
const ui::FontSpec CaptionFont{Family::System, 13};
const ui::FontSpec ValueFont{Family::Consolas, 14};
const ui::FontSpec MenuFont{Family::MenuFixed, 14};
// Set on the three titles and on all six pop-ups.
const ui::Extra Transparent{.transparent = true};
// The border of the three frames: one white pixel, corner 16.
const ui::Extra FrameLine{.border = ui::White, .borderWidth = 1, .corner = 16};
const ui::Extra MidiColumns{.columns = 5, .columnWidths = QStringLiteral("220,220,250,200,200")};
// Row name, then its value in column 1; 250 + 250 is the 500-pixel width of the AUDIO and OTHERS
// lists.
const ui::Extra ValueColumns{.columns = 2, .columnWidths = QStringLiteral("250,250")};

} // namespace

// The list heights fit their rows at Ctn_Glb's 17-pixel row height: 4 MIDI rows need 68 of 73, 10
// AUDIO rows 170 of 172, 9 OTHERS rows 153 of 155. Each caption's "Null" text is replaced when the
// page fills its pop-ups.
std::vector<Row> rows() {
    // clang-format off
    return {
        // Frames and their titles.
        {.kind = Kind::Label,     .name = "Lbl_PstBg6",   .left = 40,  .top = 10,  .width = 180,  .height = 20,  .text = "MIDI",   .fore = ui::White, .font = TitleFont, .extra = Transparent, .bind = &Controls::Lbl_PstBg6},
        {.kind = Kind::RoundRect, .name = "Rr_Pst5",      .left = 10,  .top = 35,  .width = 1140, .height = 165, .back = ui::Black, .extra = FrameLine, .bind = &Controls::Rr_Pst5},
        {.kind = Kind::Label,     .name = "Lbl_PstBg4",   .left = 40,  .top = 240, .width = 180,  .height = 20,  .text = "AUDIO",  .fore = ui::White, .font = TitleFont, .extra = Transparent, .bind = &Controls::Lbl_PstBg4},
        {.kind = Kind::RoundRect, .name = "Rr_Pst3",      .left = 10,  .top = 265, .width = 550,  .height = 267, .back = ui::Black, .extra = FrameLine, .bind = &Controls::Rr_Pst3},
        {.kind = Kind::Label,     .name = "Lbl_PstBg5",   .left = 630, .top = 240, .width = 180,  .height = 20,  .text = "OTHERS", .fore = ui::White, .font = TitleFont, .extra = Transparent, .bind = &Controls::Lbl_PstBg5},
        {.kind = Kind::RoundRect, .name = "Rr_Pst4",      .left = 600, .top = 265, .width = 550,  .height = 267, .back = ui::Black, .extra = FrameLine, .bind = &Controls::Rr_Pst4},
        // MIDI: the list, then each pop-up under its caption.
        {.kind = Kind::List,      .name = "Lbx_GlbMidi",  .parent = "Rr_Pst5", .left = 35,  .top = 55,  .width = 1090, .height = 73, .font = ValueFont, .extra = MidiColumns, .bind = &Controls::Lbx_GlbMidi},
        {.kind = Kind::Label,     .name = "Lbl_GlbMidi1", .parent = "Rr_Pst5", .left = 260, .top = 135, .width = 130,  .height = 20, .text = "Null", .fore = ui::White, .font = CaptionFont, .bind = &Controls::Lbl_GlbMidi1},
        {.kind = Kind::PopupMenu, .name = "Dcb_GlbMidi1", .parent = "Rr_Pst5", .left = 257, .top = 156, .width = 180,  .height = 18, .font = MenuFont, .extra = Transparent, .bind = &Controls::Dcb_GlbMidi1},
        {.kind = Kind::Label,     .name = "Lbl_GlbMidi2", .parent = "Rr_Pst5", .left = 480, .top = 135, .width = 130,  .height = 20, .text = "Null", .fore = ui::White, .font = CaptionFont, .bind = &Controls::Lbl_GlbMidi2},
        {.kind = Kind::PopupMenu, .name = "Dcb_GlbMidi2", .parent = "Rr_Pst5", .left = 477, .top = 156, .width = 210,  .height = 18, .font = MenuFont, .extra = Transparent, .bind = &Controls::Dcb_GlbMidi2},
        {.kind = Kind::Label,     .name = "Lbl_GlbMidi3", .parent = "Rr_Pst5", .left = 730, .top = 135, .width = 130,  .height = 20, .text = "Null", .fore = ui::White, .font = CaptionFont, .bind = &Controls::Lbl_GlbMidi3},
        {.kind = Kind::PopupMenu, .name = "Dcb_GlbMidi3", .parent = "Rr_Pst5", .left = 727, .top = 156, .width = 160,  .height = 18, .font = MenuFont, .extra = Transparent, .bind = &Controls::Dcb_GlbMidi3},
        {.kind = Kind::Label,     .name = "Lbl_GlbMidi4", .parent = "Rr_Pst5", .left = 930, .top = 135, .width = 130,  .height = 20, .text = "Null", .fore = ui::White, .font = CaptionFont, .bind = &Controls::Lbl_GlbMidi4},
        {.kind = Kind::PopupMenu, .name = "Dcb_GlbMidi4", .parent = "Rr_Pst5", .left = 927, .top = 156, .width = 160,  .height = 18, .font = MenuFont, .extra = Transparent, .bind = &Controls::Dcb_GlbMidi4},
        // AUDIO.
        {.kind = Kind::List,      .name = "Lbx_GlbAud",   .parent = "Rr_Pst3", .left = 35,  .top = 285, .width = 500,  .height = 172, .font = ValueFont, .extra = ValueColumns, .bind = &Controls::Lbx_GlbAud},
        {.kind = Kind::Label,     .name = "Lbl_GlbAud",   .parent = "Rr_Pst3", .left = 290, .top = 464, .width = 120,  .height = 20,  .text = "Null", .fore = ui::White, .font = CaptionFont, .bind = &Controls::Lbl_GlbAud},
        {.kind = Kind::PopupMenu, .name = "Dcb_GlbAud",   .parent = "Rr_Pst3", .left = 287, .top = 485, .width = 200,  .height = 22,  .font = MenuFont, .extra = Transparent, .bind = &Controls::Dcb_GlbAud},
        // OTHERS.
        {.kind = Kind::List,      .name = "Lbx_GlbOth",   .parent = "Rr_Pst4", .left = 625, .top = 285, .width = 500,  .height = 155, .font = ValueFont, .extra = ValueColumns, .bind = &Controls::Lbx_GlbOth},
        {.kind = Kind::Label,     .name = "Lbl_GlbOth",   .parent = "Rr_Pst4", .left = 880, .top = 447, .width = 120,  .height = 20,  .text = "Null", .fore = ui::White, .font = CaptionFont, .bind = &Controls::Lbl_GlbOth},
        {.kind = Kind::PopupMenu, .name = "Dcb_GlbOth",   .parent = "Rr_Pst4", .left = 877, .top = 468, .width = 200,  .height = 22,  .font = MenuFont, .extra = Transparent, .bind = &Controls::Dcb_GlbOth},
    };
    // clang-format on
}

} // namespace GlobalLayout
