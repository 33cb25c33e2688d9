#pragma once
// The SWITCH page's layout table, in creation order: the switch area (frames,
// ovals, title fields, number labels, page display), then the editor panels
// (property, audio and MIDI) and the copy timer. Positions are page coordinates,
// also for controls on a frame.
#include "ui/Form.h"
#include "ui/Look.h"

#include <QTimer>

#include <array>
#include <vector>

namespace SwitchLayout {

inline constexpr int PageWidth = 1160;
inline constexpr int PageHeight = 665;

// Colours of the switch area.
inline constexpr quint32 OvalBorder = 0x5A5A5A;
inline constexpr quint32 OvalSelected = ui::SelectedBlue;
inline constexpr quint32 PageButtonBack = ui::Available;
inline constexpr quint32 NumberGrey = 0x5F5F5F;

// The page's controls, in creation order; each row of the table binds its member
// (the switch number labels are reached by nothing and stay unbound).
struct Controls {
    ui::RoundRect* Rr_SwSw1 = nullptr;
    std::array<ui::Oval*, 9> Ovl_SwSw{}; // Ovl_SwSw01 .. Ovl_SwSw09
    ui::RoundRect* Rr_SwLcd = nullptr;
    ui::TextField* TxF_SwPgTtl = nullptr;
    ui::BevelButton* Btn_SwPgDw = nullptr;
    ui::BevelButton* Btn_SwPgUp = nullptr;
    ui::Label* Lbl_SwPgTtl = nullptr;
    std::array<ui::RoundRect*, 9> Rr_Sw{};    // Rr_Sw01 .. Rr_Sw09
    std::array<ui::TextField*, 9> Txf_SwSw{}; // Txf_SwSw01 .. Txf_SwSw09
    ui::RoundRect* Rr_SwSw2 = nullptr;
    ui::Label* Lbl_SwBg1 = nullptr;
    ui::RoundRect* Rr_SwMain = nullptr;
    std::array<ui::PopupMenu*, 6> Dcb_SwProp{}; // Dcb_SwProp1 .. Dcb_SwProp6
    std::array<ui::Label*, 6> Lbl_SwProp{};     // Lbl_SwProp1 .. Lbl_SwProp6
    ui::RoundRect* Rr_SwAud = nullptr;
    ui::List* Lbx_SwAud = nullptr;
    std::array<ui::PopupMenu*, 2> Dcb_SwAud{}; // Dcb_SwAud1, Dcb_SwAud2
    std::array<ui::Label*, 2> Lbl_SwAud{};     // Lbl_SwAud1, Lbl_SwAud2
    ui::Label* Lbl_SwBg2 = nullptr;
    ui::Label* Lbl_SwBg3 = nullptr;
    ui::RoundRect* Rr_SwMidi = nullptr;
    ui::List* Lbx_SwMidi = nullptr;
    std::array<ui::PopupMenu*, 5> Dcb_SwMidi{}; // Dcb_SwMidi1 .. Dcb_SwMidi5
    std::array<ui::Label*, 5> Lbl_SwMidi{};     // Lbl_SwMidi1 .. Lbl_SwMidi5
    ui::Label* Lbl_SwBg4 = nullptr;
    ui::Label* Lbl_SwIaOnly = nullptr;
    QTimer* Tmr_CopySw = nullptr;
};

std::vector<ui::Row> rows();

} // namespace SwitchLayout
