#include "pages/song/Ctn_Ss.h"

#include <QTimer>

Ctn_Ss::Ctn_Ss(PageHost& host, QWidget* parent) : QWidget(parent), m_host(host) {
    setObjectName(QStringLiteral("Ctn_Ss1"));
    Tmr_CopySng = new QTimer(this);
    Tmr_CopySng->setInterval(50);
    connect(Tmr_CopySng, &QTimer::timeout, this, &Ctn_Ss::Tmr_CopySng_Action);
    Tmr_CopySet = new QTimer(this);
    Tmr_CopySet->setInterval(50);
    connect(Tmr_CopySet, &QTimer::timeout, this, &Ctn_Ss::Tmr_CopySet_Action);
}

void Ctn_Ss::resetRows() {
    RowSng = 0;
    RowSet = 0;
    RowPstInSng = 0;
    RowSngInSet = 0;
    RowAvPst = 0;
    RowAvSng = 0;
}

void Ctn_Ss::stopCopyTimers() {
    Tmr_CopySng->stop();
    Tmr_CopySet->stop();
}
