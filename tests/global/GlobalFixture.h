#pragma once
// The GLOBAL page on the page rig.
#include "model/Module1.h"
#include "pages/global/Ctn_Glb.h"
#include "support/PageRig.h"

#include <array>
#include <cstdint>

namespace glbtest {

using GlobalBlock = std::array<std::uint8_t, 64>;

struct Page : pagerig::Rig<Ctn_Glb> {
    static Page open() { return Rig::open<Page>(&Main::Ctn_Glb1, &Main::Btn_MainGlb); }
};

} // namespace glbtest
