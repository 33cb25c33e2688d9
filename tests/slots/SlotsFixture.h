#pragma once
// The SLOTS page on the page rig, with its lists by name.
#include "model/Module1.h"
#include "pages/slots/Ctn_Slt.h"
#include "support/PageRig.h"

namespace slttest {

struct Page : pagerig::Rig<Ctn_Slt> {
    ui::List* devices() const { return list("Lbx_SltDev"); }
    ui::List* pedals() const { return list("Lbx_SltXpdl"); }
    ui::List* sysex() const { return list("Lbx_SltSys"); }

    static Page open() { return Rig::open<Page>(&Main::Ctn_Slt1, &Main::Btn_MainSlt); }
};

} // namespace slttest
