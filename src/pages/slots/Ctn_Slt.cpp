#include "pages/slots/Ctn_Slt.h"

Ctn_Slt::Ctn_Slt(PageHost& host, QWidget* parent) : QWidget(parent), m_host(host) {
    setObjectName(QStringLiteral("Ctn_Slt1"));
}

void Ctn_Slt::resetRows() {
    RowDev = 0;
    RowXpdl = 0;
    RowSys = 0;
}
