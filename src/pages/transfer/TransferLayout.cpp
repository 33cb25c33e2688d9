/*
 * Describes every control of the transfer page as one constant table and hands it out through
 * rows(). A few shared font and extra specs give each kind of control the same look. Each row
 * gives its kind and name, the frame it sits in, its page position and size, its starting text,
 * colours and visibility, and the Controls member it binds to. The rows are in creation order,
 * with every frame row ahead of the rows that name it as parent. The administrator title and frame
 * start hidden, and so do the serial, data-version and hardware controls and the DATA button
 * inside it.
 */
#include "pages/transfer/TransferLayout.h"

namespace TransferLayout {

namespace {

using ui::Align;
using ui::Family;
using ui::Kind;
using ui::Row;

// The look of each kind of control on the page.
const ui::FontSpec TitleFont{Family::System, 15, true};
// Description labels use 14 points, one below the titles and not bold. They are 300 wide and
// centred, at left 80 in the left frames and 675 in the right, on the same tops as the buttons
// beside them.
const ui::FontSpec DescFont{Family::System, 14};
// Only the three dump headings (Dump Area, From, To) use 13 points. They sit at top 124, which is
// 21 above the three dump menus at 145. Each heading's left is within a few points of its menu's
// left: 627 against 630, 762 against 761, 898 against 897.
const ui::FontSpec DumpFont{Family::System, 13};
// Used by the right-aligned captions of the administrator frame (Password, Serial Number, Data
// Version, Hardware). Each caption is placed left of the field or menu it names.
const ui::FontSpec FieldFont{Family::System, 14};
// Every button is bold 13 point and 80 by 25. Within a frame the buttons are 45 apart (tops 55,
// 100, 145). NEW, OPEN, LOGIN and DATA start with the ui::Available back and white text. LOAD,
// SAVE, DUMP, the firmware OPEN and UPDATE start black with ui::Unavailable text.
const ui::FontSpec ButtonFont{Family::System, 13, true};
// Shared by all eight popup menus, the three dump range menus and the five administrator menus.
// They are 22 high and carry no text of their own in the table.
const ui::FontSpec MenuFont{Family::MenuFixed, 14};
// The four frames share a half-point white border with corner 16 over a black back. Each title
// label sits 25 above its frame's top (10 against 35, 250 against 275), and the left and right
// frames start at 10 and 600.
const ui::Extra FrameLook{.border = ui::White, .borderWidth = 0.5, .corner = 16};
// Only Tf_TransPassword takes this, so what is typed there is entered as a password. Its white
// back and black text reverse the labels' colours.
const ui::Extra PasswordField{.password = true};
// Tmr_Wait is created with a period of 500 and in the Off mode, so it does not run until set
// otherwise. Its row gives no parent, position or size, since a timer has nothing to place.
const ui::Extra WaitTimer{.period = 500, .timer = ui::TimerMode::Off};

// The page's controls in creation order; positions are page coordinates, also inside
// frames. Buttons start blue (available) or grey; ControlBtn repaints them from the flags.
// clang-format off
const Row Rows[] = {
    {.kind = Kind::Label, .name = "Llb_TransBg1", .left = 40, .top = 10, .width = 100, .height = 20, .text = "DATA IN", .fore = ui::White, .font = TitleFont, .bind = &Controls::Llb_TransBg1},
    {.kind = Kind::RoundRect, .name = "Rr_Trans1", .left = 10, .top = 35, .width = 550, .height = 156, .back = ui::Black, .extra = FrameLook, .bind = &Controls::Rr_Trans1},
    {.kind = Kind::Label, .name = "Llb_TransBg2", .left = 630, .top = 10, .width = 100, .height = 20, .text = "DATA OUT", .fore = ui::White, .font = TitleFont, .bind = &Controls::Llb_TransBg2},
    {.kind = Kind::RoundRect, .name = "Rr_Trans2", .left = 600, .top = 35, .width = 550, .height = 155, .back = ui::Black, .extra = FrameLook, .bind = &Controls::Rr_Trans2},
    {.kind = Kind::Label, .name = "Llb_TransBg3", .left = 40, .top = 250, .width = 200, .height = 20, .text = "FIRMWARE UPDATE", .fore = ui::White, .font = TitleFont, .bind = &Controls::Llb_TransBg3},
    {.kind = Kind::RoundRect, .name = "Rr_Trans3", .left = 10, .top = 275, .width = 550, .height = 130, .back = ui::Black, .extra = FrameLook, .bind = &Controls::Rr_Trans3},
    {.kind = Kind::Label, .name = "Llb_TransBg5", .left = 630, .top = 250, .width = 134, .height = 20, .text = "ADMINISTRATOR", .fore = ui::White, .font = TitleFont, .visible = false, .bind = &Controls::Llb_TransBg5},
    {.kind = Kind::RoundRect, .name = "Rr_Trans5", .left = 600, .top = 275, .width = 550, .height = 150, .back = ui::Black, .visible = false, .extra = FrameLook, .bind = &Controls::Rr_Trans5},
    {.kind = Kind::Timer, .name = "Tmr_Wait", .extra = WaitTimer, .bind = &Controls::Tmr_Wait},

    {.kind = Kind::Label, .name = "Llb_TransMd4", .parent = "Rr_Trans1", .left = 80, .top = 55, .width = 300, .height = 20, .text = "Start a new edit with default setting.", .fore = ui::White, .font = DescFont, .align = Align::Centre, .bind = &Controls::Llb_TransMd4},
    {.kind = Kind::BevelButton, .name = "Btn_TransNew", .parent = "Rr_Trans1", .left = 440, .top = 55, .width = 80, .height = 25, .text = "NEW", .back = ui::Available, .fore = ui::White, .font = ButtonFont, .bind = &Controls::Btn_TransNew},
    {.kind = Kind::Label, .name = "Llb_TransMd5", .parent = "Rr_Trans1", .left = 80, .top = 100, .width = 300, .height = 20, .text = "Open an existing file.", .fore = ui::White, .font = DescFont, .align = Align::Centre, .bind = &Controls::Llb_TransMd5},
    {.kind = Kind::BevelButton, .name = "Btn_TransOpen", .parent = "Rr_Trans1", .left = 440, .top = 100, .width = 80, .height = 25, .text = "OPEN", .back = ui::Available, .fore = ui::White, .font = ButtonFont, .bind = &Controls::Btn_TransOpen},
    {.kind = Kind::Label, .name = "Llb_TransMd6", .parent = "Rr_Trans1", .left = 80, .top = 145, .width = 300, .height = 22, .text = "Load all data from ZQK-35M.", .fore = ui::White, .font = DescFont, .align = Align::Centre, .bind = &Controls::Llb_TransMd6},
    {.kind = Kind::BevelButton, .name = "Btn_TransLoad", .parent = "Rr_Trans1", .left = 440, .top = 145, .width = 80, .height = 25, .text = "LOAD", .back = ui::Black, .fore = ui::Unavailable, .font = ButtonFont, .bind = &Controls::Btn_TransLoad},

    {.kind = Kind::Label, .name = "Llb_TransMd7", .parent = "Rr_Trans2", .left = 675, .top = 55, .width = 300, .height = 20, .text = "Save the current edit to a file.", .fore = ui::White, .font = DescFont, .align = Align::Centre, .bind = &Controls::Llb_TransMd7},
    {.kind = Kind::BevelButton, .name = "Btn_TransSave", .parent = "Rr_Trans2", .left = 1040, .top = 55, .width = 80, .height = 25, .text = "SAVE", .back = ui::Black, .fore = ui::Unavailable, .font = ButtonFont, .bind = &Controls::Btn_TransSave},
    {.kind = Kind::Label, .name = "Llb_TransMd8", .parent = "Rr_Trans2", .left = 675, .top = 102, .width = 300, .height = 20, .text = "Dump data to ZQK-35M.", .fore = ui::White, .font = DescFont, .align = Align::Centre, .bind = &Controls::Llb_TransMd8},
    {.kind = Kind::Label, .name = "Llb_TransSm1", .parent = "Rr_Trans2", .left = 627, .top = 124, .width = 100, .height = 20, .text = "Dump Area", .fore = ui::White, .font = DumpFont, .align = Align::Centre, .bind = &Controls::Llb_TransSm1},
    {.kind = Kind::Label, .name = "Llb_TransSm2", .parent = "Rr_Trans2", .left = 762, .top = 124, .width = 100, .height = 20, .text = "From", .fore = ui::White, .font = DumpFont, .align = Align::Centre, .bind = &Controls::Llb_TransSm2},
    {.kind = Kind::Label, .name = "Llb_TransSm3", .parent = "Rr_Trans2", .left = 898, .top = 124, .width = 100, .height = 20, .text = "To", .fore = ui::White, .font = DumpFont, .align = Align::Centre, .bind = &Controls::Llb_TransSm3},
    {.kind = Kind::PopupMenu, .name = "Dcb_Dump1", .parent = "Rr_Trans2", .left = 630, .top = 145, .width = 110, .height = 22, .font = MenuFont, .bind = &Controls::Dcb_Dump1},
    {.kind = Kind::PopupMenu, .name = "Dcb_Dump2", .parent = "Rr_Trans2", .left = 761, .top = 145, .width = 115, .height = 22, .font = MenuFont, .bind = &Controls::Dcb_Dump2},
    {.kind = Kind::PopupMenu, .name = "Dcb_Dump3", .parent = "Rr_Trans2", .left = 897, .top = 145, .width = 115, .height = 22, .font = MenuFont, .bind = &Controls::Dcb_Dump3},
    {.kind = Kind::BevelButton, .name = "Btn_TransDump", .parent = "Rr_Trans2", .left = 1040, .top = 145, .width = 80, .height = 25, .text = "DUMP", .back = ui::Black, .fore = ui::Unavailable, .font = ButtonFont, .bind = &Controls::Btn_TransDump},

    {.kind = Kind::Label, .name = "Llb_TransMd2", .parent = "Rr_Trans3", .left = 80, .top = 305, .width = 300, .height = 20, .text = "Open the new firmware file.", .fore = ui::White, .font = DescFont, .align = Align::Centre, .bind = &Controls::Llb_TransMd2},
    {.kind = Kind::BevelButton, .name = "Btn_TransOpenF", .parent = "Rr_Trans3", .left = 440, .top = 305, .width = 80, .height = 25, .text = "OPEN", .back = ui::Black, .fore = ui::Unavailable, .font = ButtonFont, .bind = &Controls::Btn_TransOpenF},
    {.kind = Kind::Label, .name = "Llb_TransMd3", .parent = "Rr_Trans3", .left = 80, .top = 350, .width = 300, .height = 20, .text = "Start updating.", .fore = ui::White, .font = DescFont, .align = Align::Centre, .bind = &Controls::Llb_TransMd3},
    {.kind = Kind::BevelButton, .name = "Btn_TransUpdate", .parent = "Rr_Trans3", .left = 440, .top = 350, .width = 80, .height = 25, .text = "UPDATE", .back = ui::Black, .fore = ui::Unavailable, .font = ButtonFont, .bind = &Controls::Btn_TransUpdate},

    {.kind = Kind::Label, .name = "Llb_TransPass", .parent = "Rr_Trans5", .left = 621, .top = 300, .width = 114, .height = 20, .text = "Password", .fore = ui::White, .font = FieldFont, .align = Align::Right, .bind = &Controls::Llb_TransPass},
    {.kind = Kind::TextField, .name = "Tf_TransPassword", .parent = "Rr_Trans5", .left = 757, .top = 298, .width = 195, .height = 24, .back = ui::White, .fore = ui::Black, .align = Align::Centre, .extra = PasswordField, .bind = &Controls::Tf_TransPassword},
    {.kind = Kind::BevelButton, .name = "Btn_TransLogin", .parent = "Rr_Trans5", .left = 1039, .top = 295, .width = 80, .height = 25, .text = "LOGIN", .back = ui::Available, .fore = ui::White, .font = ButtonFont, .bind = &Controls::Btn_TransLogin},
    {.kind = Kind::Label, .name = "Llb_TransSerial", .parent = "Rr_Trans5", .left = 617, .top = 343, .width = 96, .height = 20, .text = "Serial Number", .fore = ui::White, .font = FieldFont, .visible = false, .align = Align::Right, .bind = &Controls::Llb_TransSerial},
    {.kind = Kind::PopupMenu, .name = "Dcb_TransSerial1", .parent = "Rr_Trans5", .left = 720, .top = 340, .width = 58, .height = 22, .font = MenuFont, .visible = false, .bind = &Controls::Dcb_TransSerial1},
    {.kind = Kind::PopupMenu, .name = "Dcb_TransSerial2", .parent = "Rr_Trans5", .left = 790, .top = 340, .width = 58, .height = 22, .font = MenuFont, .visible = false, .bind = &Controls::Dcb_TransSerial2},
    {.kind = Kind::PopupMenu, .name = "Dcb_TransSerial3", .parent = "Rr_Trans5", .left = 860, .top = 340, .width = 58, .height = 22, .font = MenuFont, .visible = false, .bind = &Controls::Dcb_TransSerial3},
    {.kind = Kind::PopupMenu, .name = "Dcb_TransSerial4", .parent = "Rr_Trans5", .left = 930, .top = 340, .width = 58, .height = 22, .font = MenuFont, .visible = false, .bind = &Controls::Dcb_TransSerial4},
    {.kind = Kind::Label, .name = "Llb_TransData", .parent = "Rr_Trans5", .left = 624, .top = 383, .width = 88, .height = 20, .text = "Data Version", .fore = ui::White, .font = FieldFont, .visible = false, .align = Align::Right, .bind = &Controls::Llb_TransData},
    {.kind = Kind::PopupMenu, .name = "Dcb_TransData", .parent = "Rr_Trans5", .left = 720, .top = 380, .width = 89, .height = 22, .font = MenuFont, .visible = false, .bind = &Controls::Dcb_TransData},
    {.kind = Kind::Label, .name = "Llb_TransHardware", .parent = "Rr_Trans5", .left = 812, .top = 383, .width = 78, .height = 20, .text = "Hardware", .fore = ui::White, .font = FieldFont, .visible = false, .align = Align::Right, .bind = &Controls::Llb_TransHardware},
    {.kind = Kind::PopupMenu, .name = "Dcb_TransHardware", .parent = "Rr_Trans5", .left = 899, .top = 380, .width = 89, .height = 22, .font = MenuFont, .visible = false, .bind = &Controls::Dcb_TransHardware},
    {.kind = Kind::BevelButton, .name = "Btn_TransData", .parent = "Rr_Trans5", .left = 1039, .top = 370, .width = 80, .height = 25, .text = "DATA", .back = ui::Available, .fore = ui::White, .font = ButtonFont, .visible = false, .bind = &Controls::Btn_TransData},
};
// clang-format on

} // namespace

// Rows has static storage duration, so the span stays valid for the whole program and a caller may
// keep it. Its order is the table's creation order.
std::span<const ui::Row> rows() {
    return Rows;
}

} // namespace TransferLayout
