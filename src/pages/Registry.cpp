/*
 * Defines the control registry's arrays, all null at start, and empties them again. The pointer
 * arrays are plain global arrays. The picture groups are PictureArray objects whose pixmaps are
 * created only on first access, after the application object exists.
 */
#include "pages/Registry.h"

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
std::array<ui::Canvas*, 12> SelCv_LpHi{};
std::array<ui::Canvas*, 12> SelCv_LpLo{};
std::array<ui::Canvas*, 11> SelCv_SgHi{};
std::array<ui::Canvas*, 11> SelCv_SgLo{};
// Empty-initialized: no pixmap exists until an index or assignment first touches the array.
PictureArray<15> SelPic_LpN{};
PictureArray<15> SelPic_LpC{};
PictureArray<15> SelPic_LpSN{};
PictureArray<15> SelPic_LpSC{};
PictureArray<6> SelPic_SgN{};
std::array<ui::Oval*, 12> SelWheel{};

// Assigning {} sets every pointer back to null. clear() frees each picture group, and a later
// access would create a fresh set of null pixmaps.
void clearRegistry() {
    SelBtn_Mn = {};
    SelBtn_Tr = {};
    SelDcb_PstAll = {};
    SelDcb_PstMidi = {};
    SelLbl_PstMidi = {};
    SelLbl_PstSw = {};
    SelOvl_PstSw = {};
    SelBtn_PstOrder = {};
    SelOvl_SwSw = {};
    SelTxf_SwSw = {};
    SelLbl_SwProp = {};
    SelLbl_SwAud = {};
    SelLbl_SwMidi = {};
    SelDcb_SwProp = {};
    SelDcb_SwAud = {};
    SelDcb_SwMidi = {};
    SelLbl_GlbAll = {};
    SelLbl_GlbMidi = {};
    SelDcb_GlbAll = {};
    SelDcb_GlbMidi = {};
    SelDcb_SltDev = {};
    SelDcb_SltXpdl = {};
    SelCv_LpHi = {};
    SelCv_LpLo = {};
    SelCv_SgHi = {};
    SelCv_SgLo = {};
    SelPic_LpN.clear();
    SelPic_LpC.clear();
    SelPic_LpSN.clear();
    SelPic_LpSC.clear();
    SelPic_SgN.clear();
    SelWheel = {};
}

} // namespace Module1
