#include "pages/global/Ctn_Glb.h"

Ctn_Glb::Ctn_Glb(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Ctn_Glb1"));
}
