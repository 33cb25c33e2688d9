#pragma once
// The PRESET page's layout table, in creation order: every frame before the
// controls on it. Positions are page coordinates, also for controls on a frame.
// And the page's controls, one struct that the table's rows bind.
#include "model/Layout.h"
#include "ui/Form.h"

#include <array>
#include <vector>

namespace PresetLayout {

inline constexpr int PageWidth = 1160;
inline constexpr int PageHeight = 665;
inline constexpr int CopyTimerMs = 50; // Tmr_CopyPst's period

std::vector<ui::Row> rows();

inline constexpr int Switches = Module1::PstRec::IaSwitches;
inline constexpr int GridCells = Module1::PstRec::OrderGridCells;
inline constexpr int GridGaps = GridCells - 1;
inline constexpr int MidiBytes = Module1::PstRec::MidiBytes;

// Every control of the page, in creation order; the arrays hold numbered controls in
// number order. Each row of the table binds its member.
struct Controls {
    ui::RoundRect* Rr_PstSw1 = nullptr;
    std::array<ui::Oval*, Switches> Ovl_PstSw{}; // Ovl_PstSw01 .. Ovl_PstSw09
    ui::RoundRect* Rr_Pst7 = nullptr;
    ui::Label* Lbl_PstPgTtl = nullptr;
    ui::Label* Lbl_PstPg = nullptr;
    ui::BevelButton* Btn_PstPgDw = nullptr;
    ui::BevelButton* Btn_PstPgUp = nullptr;
    std::array<ui::Label*, Switches> Lbl_PstSw{}; // Lbl_PstSw01 .. Lbl_PstSw09
    ui::RoundRect* Rr_PstSw2 = nullptr;
    ui::RoundRect* Rr_Rout = nullptr;
    // [line][cell]: Cv_Lp001 .. Cv_Lp012, Cv_Lp101 .. Cv_Lp112
    std::array<std::array<ui::Canvas*, GridCells>, 2> Cv_Lp{};
    // [line][gap]: Cv_Sg001 .. Cv_Sg011, Cv_Sg101 .. Cv_Sg111
    std::array<std::array<ui::Canvas*, GridGaps>, 2> Cv_Sg{};
    ui::BevelButton* Btn_PstRtLeft = nullptr;
    ui::BevelButton* Btn_PstRtUp = nullptr;
    ui::BevelButton* Btn_PstRtDown = nullptr;
    ui::BevelButton* Btn_PstRtRight = nullptr;
    ui::BevelButton* Btn_PstRtSplit = nullptr;
    ui::BevelButton* Btn_PstRtCarry = nullptr;
    ui::BevelButton* Btn_PstRtDefault = nullptr;
    ui::RoundRect* Rr_BpmVol = nullptr;
    ui::Label* Lbl_PstPstTtl = nullptr;
    ui::TextField* Txf_PstPstTtl = nullptr;
    ui::Label* Lbl_PstXpdl1 = nullptr;
    ui::PopupMenu* Dcb_PstXpdl = nullptr;
    ui::Label* Lbl_PstBpm = nullptr;
    ui::PopupMenu* Dcb_PstBpm = nullptr;
    ui::RoundRect* Rr_PstMidi = nullptr;
    ui::List* Lbx_PstMidi = nullptr;
    std::array<ui::Label*, MidiBytes> Lbl_PstMidi{};     // Lbl_PstMidi1 .. Lbl_PstMidi4
    std::array<ui::PopupMenu*, MidiBytes> Dcb_PstMidi{}; // Dcb_PstMidi1 .. Dcb_PstMidi4
    ui::Label* Lbl_PstBg1 = nullptr;
    ui::Label* Lbl_PstBg2 = nullptr;
    ui::Label* Lbl_PstBg3 = nullptr;
    ui::Label* Lbl_PstBg4 = nullptr;
    ui::Label* Lbl_PstBg6 = nullptr;
    ui::List* Lbx_PstPst = nullptr;
    ui::CheckBox* Cbx_PstKeep = nullptr;
    ui::Label* Lbl_SwIaOnly = nullptr;
    ui::Label* Lbl_SwIaOnly1 = nullptr;
    QTimer* Tmr_CopyPst = nullptr;
    ui::CheckBox* Cbx_PstHldSw = nullptr;
    ui::Label* Lbl_SwIaOnly2 = nullptr;
};

} // namespace PresetLayout
