#include "pages/transfer/Ctn_Trn.h"

#include <QTimer>

Ctn_Trn::Ctn_Trn(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Ctn_Trn1"));
    Tmr_Wait = new QTimer(this);
    Tmr_Wait->setSingleShot(true);
    connect(Tmr_Wait, &QTimer::timeout, this, &Ctn_Trn::Tmr_Wait_Action);
}

void Ctn_Trn::Tmr_Wait_Action() {
    TimeOut = 1;
}

void Ctn_Trn::ControlBtn() {}

void Ctn_Trn::DisplayInitial() {}
