#include "pages/preset/Ctn_Pst.h"

void Ctn_Pst::LoadPresetOrder() {}
void Ctn_Pst::DisplayLoopOrder() {}
void Ctn_Pst::CheckMoveBtn() {}
void Ctn_Pst::OrderMouseClick(int, int) {}
