#pragma once
// Control registry: groups of like controls (and the routing-grid pictures) that code
// addresses by index. Filled once by the main window's open event; never changed
// afterwards. An entry whose control a page does not build (yet) stays null; an
// entry whose picture failed to load holds a null pixmap.
#include "ui/Controls.h"
#include "ui/PopupMenu.h"

#include <QPixmap>

#include <array>
#include <cstddef>
#include <memory>

namespace Module1 {

// A fixed-length array of pictures. A QPixmap cannot exist before the application
// object, and the registry is a global, so the pictures are made on first use.
template <std::size_t N> class PictureArray {
  public:
    static constexpr std::size_t size() { return N; }
    QPixmap& operator[](std::size_t i) { return items()[i]; }
    const QPixmap& operator[](std::size_t i) const { return items()[i]; }
    PictureArray& operator=(const std::array<QPixmap, N>& pictures) {
        items() = pictures;
        return *this;
    }
    // Drops the pictures (before the application object goes away).
    void clear() { m_items.reset(); }

  private:
    std::array<QPixmap, N>& items() const {
        if (!m_items) m_items = std::make_unique<std::array<QPixmap, N>>();
        return *m_items;
    }
    mutable std::unique_ptr<std::array<QPixmap, N>> m_items;
};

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
extern PictureArray<15> SelPic_LpN;            // IN, L01..L10, OL, OR, Dash, Bnk
extern PictureArray<15> SelPic_LpC;
extern PictureArray<15> SelPic_LpSN;
extern PictureArray<15> SelPic_LpSC;
extern PictureArray<6> SelPic_SgN;         // nSg01..nSg06
extern std::array<ui::Oval*, 12> SelWheel; // Oval1..Oval12, clockwise from the top

// Empties every array again: the main window calls it as it goes away, so no entry
// outlives the control or picture it names.
void clearRegistry();

} // namespace Module1
