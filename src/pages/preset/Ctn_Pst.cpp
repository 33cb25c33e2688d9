#include "pages/preset/Ctn_Pst.h"

#include <QTimer>

Ctn_Pst::Ctn_Pst(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Ctn_Pst1"));
    Tmr_CopyPst = new QTimer(this);
    Tmr_CopyPst->setInterval(50);
    connect(Tmr_CopyPst, &QTimer::timeout, this, &Ctn_Pst::Tmr_CopyPst_Action);
}

void Ctn_Pst::Tmr_CopyPst_Action() {}
void Ctn_Pst::DisplayInitial(int) {}
void Ctn_Pst::FillComb() {}
void Ctn_Pst::FillMidiLbx() {}
void Ctn_Pst::FillMidiDcb() {}
void Ctn_Pst::MakeDefault(int) {}
