/*
 * Puts the SONG/SETLIST page on the page rig and finds each of its six lists, its BPM pop-up and
 * its two title fields by object name through the rig's lookups.
 */
#pragma once
// The SONG/SETLIST page on the page rig, with its controls by name.
#include "model/Module1.h"
#include "pages/song/Ctn_Ss.h"
#include "support/PageRig.h"

namespace sstest {

struct Page : pagerig::Rig<Ctn_Ss> {
    ui::List* songs() const { return list("Lbx_SsSng"); }
    ui::List* presetSlots() const { return list("Lbx_SsPstInSng"); }
    ui::List* availablePresets() const { return list("Lbx_SsAvPst"); }
    ui::List* setlists() const { return list("Lbx_SsSet"); }
    ui::List* songSlots() const { return list("Lbx_SsSngInSet"); }
    ui::List* availableSongs() const { return list("Lbx_SsAvSng"); }
    ui::PopupMenu* bpm() const { return popup("Dcb_SngBpm"); }
    ui::TextField* songTitle() const { return field("Txf_SsSngTtl"); }
    ui::TextField* setlistTitle() const { return field("Txf_SsSetTtl"); }

    // open hands Rig::open pointers to Main's Ctn_Ss1 and Btn_MainSs members and returns the ready
    // fixture.
    static Page open() { return Rig::open<Page>(&Main::Ctn_Ss1, &Main::Btn_MainSs); }
};

} // namespace sstest
