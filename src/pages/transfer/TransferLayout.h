#pragma once
// The FILE/TRANSFER page's layout table, in creation order. Positions are page
// coordinates, also for the controls inside the four frames.
#include "ui/Form.h"

#include <QTimer>

#include <array>
#include <span>

namespace TransferLayout {

inline constexpr int PageWidth = 1160;
inline constexpr int PageHeight = 665;

// The page's controls in creation order; each row of the table binds its member.
struct Controls {
    ui::Label* Llb_TransBg1 = nullptr;
    ui::RoundRect* Rr_Trans1 = nullptr;
    ui::Label* Llb_TransBg2 = nullptr;
    ui::RoundRect* Rr_Trans2 = nullptr;
    ui::Label* Llb_TransBg3 = nullptr;
    ui::RoundRect* Rr_Trans3 = nullptr;
    ui::Label* Llb_TransBg5 = nullptr;
    ui::RoundRect* Rr_Trans5 = nullptr;
    QTimer* Tmr_Wait = nullptr; // single-shot settle wait; its action sets TimeOut
    ui::Label* Llb_TransMd4 = nullptr;
    ui::BevelButton* Btn_TransNew = nullptr;
    ui::Label* Llb_TransMd5 = nullptr;
    ui::BevelButton* Btn_TransOpen = nullptr;
    ui::Label* Llb_TransMd6 = nullptr;
    ui::BevelButton* Btn_TransLoad = nullptr;
    ui::Label* Llb_TransMd7 = nullptr;
    ui::BevelButton* Btn_TransSave = nullptr;
    ui::Label* Llb_TransMd8 = nullptr;
    ui::Label* Llb_TransSm1 = nullptr;
    ui::Label* Llb_TransSm2 = nullptr;
    ui::Label* Llb_TransSm3 = nullptr;
    ui::PopupMenu* Dcb_Dump1 = nullptr;
    ui::PopupMenu* Dcb_Dump2 = nullptr;
    ui::PopupMenu* Dcb_Dump3 = nullptr;
    ui::BevelButton* Btn_TransDump = nullptr;
    ui::Label* Llb_TransMd2 = nullptr;
    ui::BevelButton* Btn_TransOpenF = nullptr;
    ui::Label* Llb_TransMd3 = nullptr;
    ui::BevelButton* Btn_TransUpdate = nullptr;
    ui::Label* Llb_TransPass = nullptr;
    ui::TextField* Tf_TransPassword = nullptr;
    ui::BevelButton* Btn_TransLogin = nullptr;
    ui::Label* Llb_TransSerial = nullptr;
    ui::PopupMenu* Dcb_TransSerial1 = nullptr;
    ui::PopupMenu* Dcb_TransSerial2 = nullptr;
    ui::PopupMenu* Dcb_TransSerial3 = nullptr;
    ui::PopupMenu* Dcb_TransSerial4 = nullptr;
    ui::Label* Llb_TransData = nullptr;
    ui::PopupMenu* Dcb_TransData = nullptr;
    ui::Label* Llb_TransHardware = nullptr;
    ui::PopupMenu* Dcb_TransHardware = nullptr;
    ui::BevelButton* Btn_TransData = nullptr;

    // The seven transfer buttons in the order of their flags (and of SelBtn_Tr).
    std::array<ui::BevelButton*, 7> transferButtons() const;
};

std::span<const ui::Row> rows();

} // namespace TransferLayout
