#include "pages/switch/Ctn_Sw.h"

#include <QTimer>

Ctn_Sw::Ctn_Sw(PageHost& host, QWidget* parent) : QWidget(parent), m_host(host) {
    setObjectName(QStringLiteral("Ctn_Sw1"));
    Tmr_CopySw = new QTimer(this);
    Tmr_CopySw->setInterval(50);
    connect(Tmr_CopySw, &QTimer::timeout, this, &Ctn_Sw::Tmr_CopySw_Action);
}

void Ctn_Sw::resetRows() {
    NrPgOnSw = 0;
    RowMidi = 0;
    RowAud = 0;
}

void Ctn_Sw::showFirstSwitchPage() {
    NrPgOnSw = 0;
}

void Ctn_Sw::stopCopyTimer() {
    Tmr_CopySw->stop();
}

void Ctn_Sw::ChangeDev(qint64) {
    SwDisplaying = 1;
    if (TypeSw != 0) {
        RowMidi = 0;
        FillMidiLbx();
        FillMidiDcb();
    }
    SwDisplaying = 0;
}
