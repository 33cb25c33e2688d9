/*
 * Supplies the slots page's layout table: each row gives a control's kind, name, parent frame,
 * page position and size, text, colours, font and extras, plus a bind pointer to the Controls
 * member that receives the created widget. Three black rounded frames hold the device, pedal and
 * SysEx sections at tops 35, 265 and 495, each 165 pixels high. Each frame holds a list, a title
 * field with its caption and, for devices and pedals, a row of pop-ups with labels above them. The
 * section headings and the hexadecimal hint have no parent and sit outside the frames. Every frame
 * row comes before the rows that name it as parent.
 */
#include "pages/slots/SlotsLayout.h"

#include "model/Layout.h"

namespace SlotsLayout {

using ui::Align;
using ui::Family;
using ui::Kind;

namespace {

// Shared by all three frames: a one-pixel white border with a corner of 16. Editing it restyles
// every section at once.
const ui::Extra Frame{.border = ui::White, .borderWidth = 1, .corner = 16};
// The monospaced face used by the three lists and the three title fields, so digit columns and
// padded numbers line up row under row.
const ui::FontSpec Fixed{Family::Consolas, 14};
// Font of every pop-up on the page, device and pedal alike.
const ui::FontSpec MenuFont{Family::MenuFixed, 14};
// Caps the characters each title field accepts at the length of the title field in the records,
// the same span length the titles are stored into.
constexpr int TitleBytes = Module1::TitleBytes;

} // namespace

// Builds a fresh table on each call, in creation order. List column widths add up to the list
// width of 1100: devices 132+240+4×182, pedals 132+240+220+4×100+108. The SysEx list declares 18
// columns but widths only for the label and title. Device pop-ups sit 2 pixels inside the column
// they edit: columns start at 30+132+240 = 402, then 584, 766 and 948, and the pop-ups at 404,
// 586, 768 and 950. Each label sits 3 pixels right of its control and 21 pixels above it, at 135
// over 156.
std::vector<ui::Row> rows() {
    // clang-format off
    return {
        {.kind = Kind::RoundRect, .name = "Rr_Slt1", .left = 10, .top = 35, .width = 1140, .height = 165, .back = ui::Black, .extra = Frame, .bind = &Controls::Rr_Slt1},
        {.kind = Kind::Label, .name = "Lbl_SltDev0", .parent = "Rr_Slt1", .left = 167, .top = 135, .width = 80, .height = 20, .text = "Device Title", .fore = ui::White, .font = {Family::System, 14}, .bind = &Controls::Lbl_SltDev0},
        {.kind = Kind::TextField, .name = "Txf_SltDevTtl", .parent = "Rr_Slt1", .left = 164, .top = 156, .width = 170, .height = 22, .back = ui::White, .fore = ui::Black, .font = Fixed, .align = Align::Centre, .extra = {.maxLength = TitleBytes, .tab = ui::TabStop::No}, .bind = &Controls::Txf_SltDevTtl},
        {.kind = Kind::Label, .name = "Lbl_SltDev4", .parent = "Rr_Slt1", .left = 953, .top = 135, .width = 120, .height = 20, .text = "Max. Scroll PC#", .fore = ui::White, .font = {Family::System, 13}, .bind = &Controls::Lbl_SltDev4},
        {.kind = Kind::Label, .name = "Lbl_SltDev3", .parent = "Rr_Slt1", .left = 771, .top = 135, .width = 120, .height = 20, .text = "PC# Offset", .fore = ui::White, .font = {Family::System, 13}, .bind = &Controls::Lbl_SltDev3},
        {.kind = Kind::Label, .name = "Lbl_SltDev2", .parent = "Rr_Slt1", .left = 589, .top = 135, .width = 120, .height = 20, .text = "Channel", .fore = ui::White, .font = {Family::System, 13}, .bind = &Controls::Lbl_SltDev2},
        {.kind = Kind::Label, .name = "Lbl_SltDev1", .parent = "Rr_Slt1", .left = 407, .top = 135, .width = 120, .height = 20, .text = "Port", .fore = ui::White, .font = {Family::System, 13}, .bind = &Controls::Lbl_SltDev1},
        {.kind = Kind::PopupMenu, .name = "Dcb_SltDev4", .parent = "Rr_Slt1", .left = 950, .top = 156, .width = 110, .height = 18, .font = MenuFont, .bind = &Controls::Dcb_SltDev4},
        {.kind = Kind::PopupMenu, .name = "Dcb_SltDev3", .parent = "Rr_Slt1", .left = 768, .top = 156, .width = 110, .height = 18, .font = MenuFont, .bind = &Controls::Dcb_SltDev3},
        {.kind = Kind::PopupMenu, .name = "Dcb_SltDev2", .parent = "Rr_Slt1", .left = 586, .top = 156, .width = 110, .height = 18, .font = MenuFont, .bind = &Controls::Dcb_SltDev2},
        {.kind = Kind::PopupMenu, .name = "Dcb_SltDev1", .parent = "Rr_Slt1", .left = 404, .top = 156, .width = 110, .height = 18, .font = MenuFont, .bind = &Controls::Dcb_SltDev1},
        {.kind = Kind::List, .name = "Lbx_SltDev", .parent = "Rr_Slt1", .left = 30, .top = 55, .width = 1100, .height = 73, .font = Fixed, .extra = {.columns = 6, .columnWidths = "132,240,182,182,182,182"}, .bind = &Controls::Lbx_SltDev},
        {.kind = Kind::Label, .name = "Lbl_SltBg1", .left = 40, .top = 10, .width = 180, .height = 20, .text = "DEVICE", .fore = ui::White, .font = {Family::System, 15, true}, .bind = &Controls::Lbl_SltBg1},
        {.kind = Kind::RoundRect, .name = "Rr_Slt4", .left = 10, .top = 495, .width = 1140, .height = 165, .back = ui::Black, .extra = Frame, .bind = &Controls::Rr_Slt4},
        {.kind = Kind::List, .name = "Lbx_SltSys", .parent = "Rr_Slt4", .left = 30, .top = 515, .width = 1100, .height = 73, .font = Fixed, .extra = {.columns = 18, .columnWidths = "132,240"}, .bind = &Controls::Lbx_SltSys},
        {.kind = Kind::TextField, .name = "Txf_SltSysTtl", .parent = "Rr_Slt4", .left = 164, .top = 616, .width = 170, .height = 22, .back = ui::White, .fore = ui::Black, .font = Fixed, .align = Align::Centre, .extra = {.maxLength = TitleBytes, .tab = ui::TabStop::No}, .bind = &Controls::Txf_SltSysTtl},
        {.kind = Kind::Label, .name = "Lbl_SltSys0", .parent = "Rr_Slt4", .left = 167, .top = 595, .width = 80, .height = 20, .text = "SysEx Title", .fore = ui::White, .font = {Family::System, 14}, .bind = &Controls::Lbl_SltSys0},
        {.kind = Kind::Label, .name = "Lbl_SltBg3", .left = 40, .top = 470, .width = 180, .height = 20, .text = "MIDI SYSEX", .fore = ui::White, .font = {Family::System, 15, true}, .bind = &Controls::Lbl_SltBg3},
        {.kind = Kind::Label, .name = "Lbl_SltBg2", .left = 40, .top = 240, .width = 180, .height = 20, .text = "XPDL", .fore = ui::White, .font = {Family::System, 15, true}, .bind = &Controls::Lbl_SltBg2},
        {.kind = Kind::RoundRect, .name = "Rr_Slt2", .left = 10, .top = 265, .width = 1140, .height = 165, .back = ui::Black, .extra = Frame, .bind = &Controls::Rr_Slt2},
        {.kind = Kind::List, .name = "Lbx_SltXpdl", .parent = "Rr_Slt2", .left = 30, .top = 285, .width = 1100, .height = 73, .font = Fixed, .extra = {.columns = 8, .columnWidths = "132,240,220,100,100,100,100,108"}, .bind = &Controls::Lbx_SltXpdl},
        {.kind = Kind::PopupMenu, .name = "Dcb_SltXpdl1", .parent = "Rr_Slt2", .left = 404, .top = 386, .width = 170, .height = 18, .font = MenuFont, .bind = &Controls::Dcb_SltXpdl1},
        {.kind = Kind::PopupMenu, .name = "Dcb_SltXpdl2", .parent = "Rr_Slt2", .left = 624, .top = 386, .width = 90, .height = 18, .font = MenuFont, .bind = &Controls::Dcb_SltXpdl2},
        {.kind = Kind::PopupMenu, .name = "Dcb_SltXpdl3", .parent = "Rr_Slt2", .left = 724, .top = 386, .width = 90, .height = 18, .font = MenuFont, .bind = &Controls::Dcb_SltXpdl3},
        {.kind = Kind::PopupMenu, .name = "Dcb_SltXpdl4", .parent = "Rr_Slt2", .left = 824, .top = 386, .width = 90, .height = 18, .font = MenuFont, .bind = &Controls::Dcb_SltXpdl4},
        {.kind = Kind::Label, .name = "Lbl_SltXpdl1", .parent = "Rr_Slt2", .left = 407, .top = 365, .width = 120, .height = 20, .text = "Device", .fore = ui::White, .font = {Family::System, 13}, .bind = &Controls::Lbl_SltXpdl1},
        {.kind = Kind::Label, .name = "Lbl_SltXpdl2", .parent = "Rr_Slt2", .left = 627, .top = 365, .width = 90, .height = 20, .text = "CC#", .fore = ui::White, .font = {Family::System, 13}, .bind = &Controls::Lbl_SltXpdl2},
        {.kind = Kind::Label, .name = "Lbl_SltXpdl3", .parent = "Rr_Slt2", .left = 727, .top = 365, .width = 90, .height = 20, .text = "Max.Value", .fore = ui::White, .font = {Family::System, 13}, .bind = &Controls::Lbl_SltXpdl3},
        {.kind = Kind::Label, .name = "Lbl_SltXpdl4", .parent = "Rr_Slt2", .left = 827, .top = 365, .width = 90, .height = 20, .text = "Min.Value", .fore = ui::White, .font = {Family::System, 13}, .bind = &Controls::Lbl_SltXpdl4},
        {.kind = Kind::TextField, .name = "Txf_SltXpdlTtl", .parent = "Rr_Slt2", .left = 164, .top = 386, .width = 170, .height = 22, .back = ui::White, .fore = ui::Black, .font = Fixed, .align = Align::Centre, .extra = {.maxLength = TitleBytes, .tab = ui::TabStop::No}, .bind = &Controls::Txf_SltXpdlTtl},
        {.kind = Kind::Label, .name = "Lbl_SltXpdl0", .parent = "Rr_Slt2", .left = 167, .top = 365, .width = 80, .height = 20, .text = "XPDL Title", .fore = ui::White, .font = {Family::System, 14}, .bind = &Controls::Lbl_SltXpdl0},
        {.kind = Kind::PopupMenu, .name = "Dcb_SltXpdl5", .parent = "Rr_Slt2", .left = 924, .top = 386, .width = 90, .height = 18, .font = MenuFont, .bind = &Controls::Dcb_SltXpdl5},
        {.kind = Kind::Label, .name = "Lbl_SltXpdl5", .parent = "Rr_Slt2", .left = 927, .top = 365, .width = 90, .height = 20, .text = "Beg.Value", .fore = ui::White, .font = {Family::System, 13}, .bind = &Controls::Lbl_SltXpdl5},
        {.kind = Kind::PopupMenu, .name = "Dcb_SltXpdl6", .parent = "Rr_Slt2", .left = 1024, .top = 386, .width = 100, .height = 18, .font = MenuFont, .bind = &Controls::Dcb_SltXpdl6},
        {.kind = Kind::Label, .name = "Lbl_SltXpdl6", .parent = "Rr_Slt2", .left = 1027, .top = 365, .width = 90, .height = 20, .text = "Rate", .fore = ui::White, .font = {Family::System, 13}, .bind = &Controls::Lbl_SltXpdl6},
        {.kind = Kind::Label, .name = "Lbl_SltBg4", .left = 725, .top = 472, .width = 405, .height = 20, .text = "Enter digits in hexadecimal from 00 to 7F, excluding F0 and F7", .fore = ui::White, .font = {Family::System, 14}, .align = Align::Right, .bind = &Controls::Lbl_SltBg4},
    };
    // clang-format on
}

} // namespace SlotsLayout
