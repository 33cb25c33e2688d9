#include "pages/switch/Ctn_Sw.h"

#include <QTimer>

Ctn_Sw::Ctn_Sw(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Ctn_Sw1"));
    Tmr_CopySw = new QTimer(this);
    Tmr_CopySw->setInterval(50);
    connect(Tmr_CopySw, &QTimer::timeout, this, &Ctn_Sw::Tmr_CopySw_Action);
}
