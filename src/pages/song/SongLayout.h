#pragma once
// The SONG/SETLIST page's layout table, in creation order. Positions are page
// coordinates, also for the controls inside the two frames.
#include "ui/Form.h"

#include <QTimer>

#include <vector>

namespace SongLayout {

inline constexpr int PageWidth = 1160;
inline constexpr int PageHeight = 665;

// What the tempo pop-up holds until the page first displays itself.
inline const QString BpmPlaceholder = QStringLiteral("  Preset");

// The page's controls, in creation order; each row of the table binds its member.
struct Controls {
    ui::Label* Llb_SsBg1 = nullptr;
    ui::Label* Llb_SsBg2 = nullptr;
    ui::RoundRect* Rr_Comm1 = nullptr;
    ui::Label* Llb_SsMd1 = nullptr;
    ui::Label* Llb_SsMd2 = nullptr;
    ui::Label* Llb_SsMd3 = nullptr;
    ui::Label* Llb_SsSm1 = nullptr;
    ui::Label* Llb_SsSm2 = nullptr;
    ui::List* Lbx_SsSng = nullptr;
    ui::List* Lbx_SsPstInSng = nullptr;
    ui::List* Lbx_SsAvPst = nullptr;
    ui::PopupMenu* Dcb_SngBpm = nullptr;
    ui::Label* Label1 = nullptr;
    ui::TextField* Txf_SsSngTtl = nullptr;
    ui::RoundRect* Rr_Comm2 = nullptr;
    ui::Label* Llb_SsMd4 = nullptr;
    ui::Label* Llb_SsMd5 = nullptr;
    ui::Label* Llb_SsMd6 = nullptr;
    ui::Label* Llb_SsSm3 = nullptr;
    ui::List* Lbx_SsSet = nullptr;
    ui::List* Lbx_SsSngInSet = nullptr;
    ui::List* Lbx_SsAvSng = nullptr;
    ui::Label* Label2 = nullptr;
    ui::TextField* Txf_SsSetTtl = nullptr;
    QTimer* Tmr_CopySng = nullptr;
    QTimer* Tmr_CopySet = nullptr;
};

std::vector<ui::Row> rows();

} // namespace SongLayout
