#include "pages/global/GlobalLayout.h"

namespace GlobalLayout {

using ui::Family;
using ui::Kind;
using ui::NoColour;
using ui::Row;

namespace {

const ui::FontSpec TitleFont{Family::System, 15, true};
const ui::FontSpec CaptionFont{Family::System, 13};
const ui::FontSpec ValueFont{Family::Consolas, 14};

Row title(const char* name, int left, int top, const char* text) {
    return {.kind = Kind::Label, .name = name, .left = left, .top = top, .width = 180, .height = 20,
            .text = text, .fore = ui::White, .font = TitleFont};
}

Row frame(const char* name, int left, int top, int width, int height) {
    return {.kind = Kind::RoundRect, .name = name, .left = left, .top = top, .width = width, .height = height,
            .back = ui::Black, .extra = {.border = ui::White, .borderWidth = 1, .corner = 16}};
}

Row list(const char* name, const char* parent, int left, int top, int width, int height, int columns,
         const char* widths) {
    return {.kind = Kind::List, .name = name, .parent = parent, .left = left, .top = top, .width = width,
            .height = height, .font = ValueFont, .extra = {.columns = columns, .columnWidths = widths}};
}

Row caption(const char* name, const char* parent, int left, int top, int width) {
    return {.kind = Kind::Label, .name = name, .parent = parent, .left = left, .top = top, .width = width,
            .height = 20, .text = "Null", .fore = ui::White, .font = CaptionFont};
}

Row popup(const char* name, const char* parent, int left, int top, int width, int height) {
    return {.kind = Kind::PopupMenu, .name = name, .parent = parent, .left = left, .top = top, .width = width,
            .height = height, .font = ValueFont};
}

} // namespace

std::vector<Row> rows() {
    return {
        // Frames and their titles.
        title("Lbl_PstBg6", 40, 10, "MIDI"),
        frame("Rr_Pst5", 10, 35, 1140, 165),
        title("Lbl_PstBg4", 40, 240, "AUDIO"),
        frame("Rr_Pst3", 10, 265, 550, 267),
        title("Lbl_PstBg5", 630, 240, "OTHERS"),
        frame("Rr_Pst4", 600, 265, 550, 267),
        // MIDI: the list and four pop-ups, each under its caption.
        list("Lbx_GlbMidi", "Rr_Pst5", 35, 55, 1090, 73, 5, "220,220,250,200,200"),
        caption("Lbl_GlbMidi1", "Rr_Pst5", 260, 135, 130),
        popup("Dcb_GlbMidi1", "Rr_Pst5", 257, 156, 180, 18),
        caption("Lbl_GlbMidi2", "Rr_Pst5", 480, 135, 130),
        popup("Dcb_GlbMidi2", "Rr_Pst5", 477, 156, 210, 18),
        caption("Lbl_GlbMidi3", "Rr_Pst5", 730, 135, 130),
        popup("Dcb_GlbMidi3", "Rr_Pst5", 727, 156, 160, 18),
        caption("Lbl_GlbMidi4", "Rr_Pst5", 930, 135, 130),
        popup("Dcb_GlbMidi4", "Rr_Pst5", 927, 156, 160, 18),
        // AUDIO.
        list("Lbx_GlbAud", "Rr_Pst3", 35, 285, 500, 172, 2, "250,250"),
        caption("Lbl_GlbAud", "Rr_Pst3", 290, 464, 120),
        popup("Dcb_GlbAud", "Rr_Pst3", 287, 485, 200, 22),
        // OTHERS.
        list("Lbx_GlbOth", "Rr_Pst4", 625, 285, 500, 155, 2, "250,250"),
        caption("Lbl_GlbOth", "Rr_Pst4", 880, 447, 120),
        popup("Dcb_GlbOth", "Rr_Pst4", 877, 468, 200, 22),
    };
}

} // namespace GlobalLayout
