/*
 * Builds the main window's control table as plain data: each row gives a control's kind, name,
 * parent by name, rectangle in window coordinates, colours, font and kind-specific extras, plus
 * the Controls member that receives the made control. The seven page containers all sit on
 * Pnl_Main with one and the same rectangle and differ only by their page index, so which one shows
 * is decided by the panel alone. Every row that names a parent comes after that parent's row:
 * Pnl_Main before the containers, Rr_Btn before the buttons, Rr_Progress before ProgressBar1.
 */
#include "app/MainLayout.h"

#include "app/Ctn_Open.h"
#include "pages/global/Ctn_Glb.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/slots/Ctn_Slt.h"
#include "pages/song/Ctn_Ss.h"
#include "pages/switch/Ctn_Sw.h"
#include "pages/transfer/Ctn_Trn.h"

namespace MainLayout {

using ui::Align;
using ui::Family;
using ui::Kind;
using ui::Row;
using ui::TimerMode;

namespace {

// Shared by Lbl_Status and Lbl_percent, which sit side by side in the top bar (692..942 and
// 943..989), so the two read as one line of text.
const ui::FontSpec StatusFont{Family::System, 13, false};
// Used by all six page buttons, whose widths are set per button in the table (70 for SLOTS up to
// 140 for SONG/SETLIST) rather than taken from their text.
const ui::FontSpec PageButtonFont{Family::System, 15, true};

} // namespace

// Page indices do not follow table order: transfer 0, preset 1, song 2, switch 3, global 4, slots
// 5, opening 6. The page buttons touch end to end: PRESET 30..120, SONG/SETLIST 120..260, SWITCH
// 260..360, GLOBAL 360..445, SLOTS 445..515 and FILE/TRANSFER 515..650, all inside Rr_Btn's
// 27..657. Only FILE/TRANSFER starts in PageButtonCurrent, which matches page 0. Vertically the
// panel spans 60..725 and Lbl_Help 725..745, so the help line ends at WindowHeight. ProgressBar1
// sits 3 pixels inside Rr_Progress on every side: 673..987 within 670..990, and 42..47 within
// 39..50.
std::vector<Row> rows() {
    // Every page is 1160 wide at (20, 60); `page` is its place on the panel.
    // clang-format off
    return {
        {.kind = Kind::PagePanel, .name = "Pnl_Main", .left = 0, .top = 60, .width = 1200, .height = 665, .extra = {.pages = 7}, .bind = &Controls::Pnl_Main},
        {.kind = Kind::Container, .name = "Ctn_Trn1", .parent = "Pnl_Main", .left = 20, .top = 60, .width = 1160, .height = 665, .back = ui::Black, .extra = {.page = 0}, .bind = &Controls::Ctn_Trn1},
        {.kind = Kind::Container, .name = "Ctn_Pst1", .parent = "Pnl_Main", .left = 20, .top = 60, .width = 1160, .height = 665, .back = ui::Black, .extra = {.page = 1}, .bind = &Controls::Ctn_Pst1},
        {.kind = Kind::Container, .name = "Ctn_Sw1", .parent = "Pnl_Main", .left = 20, .top = 60, .width = 1160, .height = 665, .back = ui::Black, .extra = {.page = 3}, .bind = &Controls::Ctn_Sw1},
        {.kind = Kind::Container, .name = "Ctn_Glb1", .parent = "Pnl_Main", .left = 20, .top = 60, .width = 1160, .height = 665, .back = ui::Black, .extra = {.page = 4}, .bind = &Controls::Ctn_Glb1},
        {.kind = Kind::Container, .name = "Ctn_Ss1", .parent = "Pnl_Main", .left = 20, .top = 60, .width = 1160, .height = 665, .back = ui::Black, .extra = {.page = 2}, .bind = &Controls::Ctn_Ss1},
        {.kind = Kind::Container, .name = "Ctn_Slt1", .parent = "Pnl_Main", .left = 20, .top = 60, .width = 1160, .height = 665, .back = ui::Black, .extra = {.page = 5}, .bind = &Controls::Ctn_Slt1},
        {.kind = Kind::Container, .name = "Ctn_Open1", .parent = "Pnl_Main", .left = 20, .top = 60, .width = 1160, .height = 665, .back = ui::Black, .extra = {.page = 6}, .bind = &Controls::Ctn_Open1},
        {.kind = Kind::Label, .name = "Lbl_Status", .left = 692, .top = 16, .width = 250, .height = 20, .text = "Not Connected...", .fore = ui::White, .font = StatusFont, .bind = &Controls::Lbl_Status},
        {.kind = Kind::Label, .name = "Lbl_percent", .left = 943, .top = 16, .width = 46, .height = 20, .text = "0 %", .fore = ui::White, .font = StatusFont, .align = Align::Right, .bind = &Controls::Lbl_percent},
        {.kind = Kind::Canvas, .name = "Unit_Logo", .left = 1015, .top = 20, .width = 155, .height = 30, .bind = &Controls::Unit_Logo},
        {.kind = Kind::RoundRect, .name = "Rr_Connect", .left = 672, .top = 21, .width = 12, .height = 12, .back = ui::Black, .extra = {.border = ui::White, .borderWidth = 0.5, .corner = 5}, .bind = &Controls::Rr_Connect},
        {.kind = Kind::RoundRect, .name = "Rr_Btn", .left = 27, .top = 15, .width = 630, .height = 41, .back = ui::Black, .extra = {.border = ui::White, .borderWidth = 0, .corner = 5}, .bind = &Controls::Rr_Btn},
        {.kind = Kind::BevelButton, .name = "Btn_MainPst", .parent = "Rr_Btn", .left = 30, .top = 20, .width = 90, .height = 30, .text = "PRESET", .back = PageButtonBack, .fore = ui::White, .font = PageButtonFont, .align = Align::Centre, .bind = &Controls::Btn_MainPst},
        {.kind = Kind::BevelButton, .name = "Btn_MainSs", .parent = "Rr_Btn", .left = 120, .top = 20, .width = 140, .height = 30, .text = "SONG/SETLIST", .back = PageButtonBack, .fore = ui::White, .font = PageButtonFont, .align = Align::Centre, .bind = &Controls::Btn_MainSs},
        {.kind = Kind::BevelButton, .name = "Btn_MainSw", .parent = "Rr_Btn", .left = 260, .top = 20, .width = 100, .height = 30, .text = "SWITCH", .back = PageButtonBack, .fore = ui::White, .font = PageButtonFont, .align = Align::Centre, .bind = &Controls::Btn_MainSw},
        {.kind = Kind::BevelButton, .name = "Btn_MainGlb", .parent = "Rr_Btn", .left = 360, .top = 20, .width = 85, .height = 30, .text = "GLOBAL", .back = PageButtonBack, .fore = ui::White, .font = PageButtonFont, .align = Align::Centre, .bind = &Controls::Btn_MainGlb},
        {.kind = Kind::BevelButton, .name = "Btn_MainTrn", .parent = "Rr_Btn", .left = 515, .top = 20, .width = 135, .height = 30, .text = "FILE/TRANSFER", .back = PageButtonCurrent, .fore = ui::White, .font = PageButtonFont, .align = Align::Centre, .bind = &Controls::Btn_MainTrn},
        {.kind = Kind::BevelButton, .name = "Btn_MainSlt", .parent = "Rr_Btn", .left = 445, .top = 20, .width = 70, .height = 30, .text = "SLOTS", .back = PageButtonBack, .fore = ui::White, .font = PageButtonFont, .align = Align::Centre, .bind = &Controls::Btn_MainSlt},
        {.kind = Kind::Timer, .name = "Tmr_Open", .extra = {.period = 100, .timer = TimerMode::Repeating}, .bind = &Controls::Tmr_Open},
        {.kind = Kind::Label, .name = "Lbl_Help", .left = 30, .top = 725, .width = 1140, .height = 20, .fore = ui::White, .bind = &Controls::Lbl_Help},
        {.kind = Kind::Timer, .name = "Tmr_Connect", .extra = {.period = 2000, .timer = TimerMode::Repeating}, .bind = &Controls::Tmr_Connect},
        {.kind = Kind::RoundRect, .name = "Rr_Progress", .left = 670, .top = 39, .width = 320, .height = 11, .back = ui::Black, .extra = {.border = ui::White, .borderWidth = 0.5, .corner = 16}, .bind = &Controls::Rr_Progress},
        {.kind = Kind::ProgressBar, .name = "ProgressBar1", .parent = "Rr_Progress", .left = 673, .top = 42, .width = 314, .height = 5, .extra = {.value = 50, .maximum = 100}, .bind = &Controls::ProgressBar1},
        {.kind = Kind::Canvas, .name = "Cvs_sec", .left = 999, .top = 20, .width = 16, .height = 30, .bind = &Controls::Cvs_sec},
    };
    // clang-format on
}

} // namespace MainLayout
