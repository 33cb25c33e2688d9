/*
 * Turns stored preset bytes into the PRESET page's row texts, and maps stored codes to pop-up
 * rows, giving -1 when no row exists for a code.
 */
#include "pages/preset/PresetText.h"

#include "ui/Rows.h"

namespace PresetText {

using namespace Module1;

QString digits(int value, int width) {
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

QString presetLabel(int row) {
    // Tested first, so the global preset's row gets " P.GLB" instead of a number.
    if (row == PstRec::GlobalPreset) return QStringLiteral(" P.GLB");
    return QStringLiteral(" P.") + digits(row + 1, 3);
}

QStringList bpmRows() {
    QStringList rows{QStringLiteral("Global")};
    for (int t = BpmFirst; t <= BpmLast; ++t)
        rows << digits(t, 3);
    rows << QStringLiteral("Same") << QStringLiteral("None");
    return rows;
}

int bpmRowOf(int code) {
    const int row = code - BpmFirstCode;
    return ui::isRow(row, BpmRows) ? row : -1;
}

int xpdlRowOf(int byte) {
    return ui::isRow(byte, XpdlRows) ? byte : -1;
}

} // namespace PresetText
