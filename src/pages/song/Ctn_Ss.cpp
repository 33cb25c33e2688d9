#include "pages/song/Ctn_Ss.h"

#include <QTimer>

Ctn_Ss::Ctn_Ss(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Ctn_Ss1"));
    Tmr_CopySng = new QTimer(this);
    Tmr_CopySng->setInterval(50);
    connect(Tmr_CopySng, &QTimer::timeout, this, &Ctn_Ss::Tmr_CopySng_Action);
    Tmr_CopySet = new QTimer(this);
    Tmr_CopySet->setInterval(50);
    connect(Tmr_CopySet, &QTimer::timeout, this, &Ctn_Ss::Tmr_CopySet_Action);
}
