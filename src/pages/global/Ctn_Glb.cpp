#include "pages/global/Ctn_Glb.h"

Ctn_Glb::Ctn_Glb(PageHost& host, QWidget* parent) : QWidget(parent), m_host(host) {
    setObjectName(QStringLiteral("Ctn_Glb1"));
}

void Ctn_Glb::resetRows() {
    RowAud = 0;
    RowMidi = 0;
    RowOth = 0;
}

void Ctn_Glb::ChangeDev(qint64) {
    GlbDisplaying = 1;
    RowMidi = 0;
    FillMidiLbx();
    FillMidiDcb(0);
    GlbDisplaying = 0;
}
