/*
 * Defines the registry's arrays. Each one starts value-initialised, so every control pointer is
 * null and every pixmap is a null QPixmap until the open event fills them.
 */
#include "app/Registry.h"

namespace Module1 {

std::array<ui::BevelButton*, 6> SelBtn_Mn{};
std::array<ui::BevelButton*, 7> SelBtn_Tr{};
std::array<ui::PopupMenu*, 6> SelDcb_PstAll{};
std::array<ui::PopupMenu*, 4> SelDcb_PstMidi{};
std::array<ui::Label*, 4> SelLbl_PstMidi{};
std::array<ui::Label*, 9> SelLbl_PstSw{};
std::array<ui::Oval*, 9> SelOvl_PstSw{};
std::array<ui::BevelButton*, 6> SelBtn_PstOrder{};
std::array<ui::Oval*, 9> SelOvl_SwSw{};
std::array<ui::TextField*, 9> SelTxf_SwSw{};
std::array<ui::Label*, 6> SelLbl_SwProp{};
std::array<ui::Label*, 2> SelLbl_SwAud{};
std::array<ui::Label*, 5> SelLbl_SwMidi{};
std::array<ui::PopupMenu*, 6> SelDcb_SwProp{};
std::array<ui::PopupMenu*, 2> SelDcb_SwAud{};
std::array<ui::PopupMenu*, 5> SelDcb_SwMidi{};
std::array<ui::Label*, 6> SelLbl_GlbAll{};
std::array<ui::Label*, 4> SelLbl_GlbMidi{};
std::array<ui::PopupMenu*, 6> SelDcb_GlbAll{};
std::array<ui::PopupMenu*, 4> SelDcb_GlbMidi{};
std::array<ui::PopupMenu*, 4> SelDcb_SltDev{};
std::array<ui::PopupMenu*, 6> SelDcb_SltXpdl{};
// Twelve cells per line but only eleven connectors: there is one connector per gap between
// neighbouring columns, 12 - 1 = 11.
std::array<ui::Canvas*, 12> SelCv_LpHi{};
std::array<ui::Canvas*, 12> SelCv_LpLo{};
std::array<ui::Canvas*, 11> SelCv_SgHi{};
std::array<ui::Canvas*, 11> SelCv_SgLo{};
// Fifteen entries, the size of each of the c, n, sc and sn picture groups in Pictures.
std::array<QPixmap, 15> SelPic_LpN{};
std::array<QPixmap, 15> SelPic_LpC{};
std::array<QPixmap, 15> SelPic_LpSN{};
std::array<QPixmap, 15> SelPic_LpSC{};
std::array<QPixmap, 6> SelPic_SgN{};
std::array<ui::Oval*, 12> SelWheel{};

} // namespace Module1
