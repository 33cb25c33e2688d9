#pragma once
// Control registry: groups of like controls (and the routing-grid pictures) that code
// addresses by index. Filled once by the main window's open event; never changed
// afterwards. An entry whose control a page does not build (yet) stays null; an
// entry whose picture failed to load holds a null pixmap.
#include "ui/Controls.h"
#include "ui/PopupMenu.h"

#include <QPixmap>

#include <array>

namespace Module1 {

extern std::array<ui::BevelButton*, 6> SelBtn_Mn;       // index = page of Pnl_Main
extern std::array<ui::BevelButton*, 7> SelBtn_Tr;       // order of the transfer button flags
extern std::array<ui::PopupMenu*, 6> SelDcb_PstAll;     // Bpm, Xpdl, Midi1..4
extern std::array<ui::PopupMenu*, 4> SelDcb_PstMidi;    // Midi1..4
extern std::array<ui::Label*, 4> SelLbl_PstMidi;        // captions of SelDcb_PstMidi
extern std::array<ui::Label*, 9> SelLbl_PstSw;          // switch 0..8 of NrPgOnPst
extern std::array<ui::Oval*, 9> SelOvl_PstSw;           // switch 0..8 of NrPgOnPst
extern std::array<ui::BevelButton*, 6> SelBtn_PstOrder; // LEFT RIGHT UP DOWN SPRIT CARRY-OVER
extern std::array<ui::Oval*, 9> SelOvl_SwSw;            // switch 0..8 of NrPgOnSw
extern std::array<ui::TextField*, 9> SelTxf_SwSw;       // switch 0..8 of NrPgOnSw
extern std::array<ui::Label*, 6> SelLbl_SwProp;
extern std::array<ui::Label*, 2> SelLbl_SwAud;
extern std::array<ui::Label*, 5> SelLbl_SwMidi;
extern std::array<ui::PopupMenu*, 6> SelDcb_SwProp;
extern std::array<ui::PopupMenu*, 2> SelDcb_SwAud;
extern std::array<ui::PopupMenu*, 5> SelDcb_SwMidi;
extern std::array<ui::Label*, 6> SelLbl_GlbAll; // Midi1..4, Aud, Oth
extern std::array<ui::Label*, 4> SelLbl_GlbMidi;
extern std::array<ui::PopupMenu*, 6> SelDcb_GlbAll; // Midi1..4, Aud, Oth
extern std::array<ui::PopupMenu*, 4> SelDcb_GlbMidi;
extern std::array<ui::PopupMenu*, 4> SelDcb_SltDev;
extern std::array<ui::PopupMenu*, 6> SelDcb_SltXpdl;
extern std::array<ui::Canvas*, 12> SelCv_LpHi; // line 0 cells, column 0..11
extern std::array<ui::Canvas*, 12> SelCv_LpLo; // line 1 cells
extern std::array<ui::Canvas*, 11> SelCv_SgHi; // line 0 connectors, gap 0..10
extern std::array<ui::Canvas*, 11> SelCv_SgLo; // line 1 connectors
extern std::array<QPixmap, 15> SelPic_LpN;     // IN, L01..L10, OL, OR, Dash, Bnk
extern std::array<QPixmap, 15> SelPic_LpC;
extern std::array<QPixmap, 15> SelPic_LpSN;
extern std::array<QPixmap, 15> SelPic_LpSC;
extern std::array<QPixmap, 6> SelPic_SgN;  // nSg01..nSg06
extern std::array<ui::Oval*, 12> SelWheel; // Oval1..Oval12, clockwise from the top

} // namespace Module1
