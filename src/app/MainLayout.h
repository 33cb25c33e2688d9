#pragma once
// The main window's layout table, in creation order: the page panel with the seven
// page containers, the top bar (status line, percent label, unit picture, connection
// lamp, page-button frame with its six buttons), the opening timer, the help line,
// the probe timer, the progress display and the hidden spot left of the unit picture.
// Positions are window coordinates, also for controls on a frame or the panel.
#include "ui/Form.h"
#include "ui/Look.h"

#include <QTimer>

#include <vector>

class Ctn_Trn;
class Ctn_Pst;
class Ctn_Ss;
class Ctn_Sw;
class Ctn_Glb;
class Ctn_Slt;
class Ctn_Open;

namespace MainLayout {

inline constexpr int WindowWidth = 1200;
inline constexpr int WindowHeight = 745;

// The page buttons: every button, and the one of the page shown.
inline constexpr quint32 PageButtonBack = 0x002040;
inline constexpr quint32 PageButtonCurrent = 0x0080FF;

// The window's controls, in creation order; every row of the table binds its member.
// The page containers are made by the window (a Container row's factory).
struct Controls {
    ui::PagePanel* Pnl_Main = nullptr;
    Ctn_Trn* Ctn_Trn1 = nullptr;
    Ctn_Pst* Ctn_Pst1 = nullptr;
    Ctn_Sw* Ctn_Sw1 = nullptr;
    Ctn_Glb* Ctn_Glb1 = nullptr;
    Ctn_Ss* Ctn_Ss1 = nullptr;
    Ctn_Slt* Ctn_Slt1 = nullptr;
    Ctn_Open* Ctn_Open1 = nullptr;
    ui::Label* Lbl_Status = nullptr;
    ui::Label* Lbl_percent = nullptr;
    ui::Canvas* Unit_Logo = nullptr;
    ui::RoundRect* Rr_Connect = nullptr;
    ui::RoundRect* Rr_Btn = nullptr;
    ui::BevelButton* Btn_MainPst = nullptr;
    ui::BevelButton* Btn_MainSs = nullptr;
    ui::BevelButton* Btn_MainSw = nullptr;
    ui::BevelButton* Btn_MainGlb = nullptr;
    ui::BevelButton* Btn_MainTrn = nullptr;
    ui::BevelButton* Btn_MainSlt = nullptr;
    QTimer* Tmr_Open = nullptr;
    ui::Label* Lbl_Help = nullptr;
    QTimer* Tmr_Connect = nullptr;
    ui::RoundRect* Rr_Progress = nullptr;
    ui::ProgressBar* ProgressBar1 = nullptr;
    ui::Canvas* Cvs_sec = nullptr;
};

std::vector<ui::Row> rows();

} // namespace MainLayout
