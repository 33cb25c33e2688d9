#include "pages/slots/Ctn_Slt.h"

Ctn_Slt::Ctn_Slt(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Ctn_Slt1"));
}
