#include "pages/preset/PresetText.h"

#include <algorithm>

namespace PresetText {

QString digits(int value, int width) {
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

QString presetLabel(int row) {
    if (row == 800) return QStringLiteral(" P.GLB");
    return QStringLiteral(" P.") + digits(row + 1, 3);
}

QString midiLabel(int row) {
    return QStringLiteral("MIDI.") + digits(row + 1, 2);
}

QStringList bpmRows() {
    QStringList rows{QStringLiteral("Global")};
    for (int t = 40; t <= 209; ++t)
        rows << digits(t, 3);
    rows << QStringLiteral("Same") << QStringLiteral("None");
    return rows;
}

int bpmRowOf(int code) {
    const int row = code - BpmFirstCode;
    return row >= 0 && row < BpmRows ? row : -1;
}

int xpdlRowOf(int byte) {
    return byte >= 0 && byte < XpdlRows ? byte : -1;
}

QString nameOf(const QStringList& table, int n) {
    return n >= 0 && n < table.size() ? table[n] : Unknown;
}

QStringList programRows(bool countsFromOne, const QStringList& extras) {
    QStringList rows;
    rows.reserve(128 + extras.size());
    for (int i = 0; i < 128; ++i)
        rows << digits(countsFromOne ? i + 1 : i, 3);
    rows << extras;
    return rows;
}

QStringList numberRows() {
    QStringList rows;
    rows.reserve(128);
    for (int i = 0; i < 128; ++i)
        rows << digits(i, 3);
    return rows;
}

QStringList timeRows() {
    QStringList rows;
    rows.reserve(100);
    for (int i = 0; i < 100; ++i)
        rows << digits(i, 2) + QStringLiteral("ms");
    return rows;
}

namespace {
QString wrap(const char* word, const QString& value) {
    return QLatin1String(word) + QStringLiteral(" (") + value + QLatin1Char(')');
}

QString deviceCell(int b1, const Lookups& names) {
    return wrap("Device", b1 >= 0 && b1 < 16 ? names.deviceName(b1) : Unknown);
}
} // namespace

MidiCells midiCells(int type, int b1, int b2, int b3, const Lookups& names) {
    MidiCells c;
    c.type = wrap("Msg", nameOf(TypeNames, type));
    switch (type) {
    case 1: {
        c.device = deviceCell(b1, names);
        if (b2 <= 127) {
            // A device number past the table has no offset: its program shows as stored.
            const bool shifted = b1 >= 0 && b1 < 16 && names.countsFromOne(b1);
            c.number = wrap("PC#", digits(shifted ? b2 + 1 : b2, 3));
        } else {
            c.number = wrap("PC#", ProgramExtras[std::min(b2, 131) - 128]);
        }
        break;
    }
    case 2:
        c.device = deviceCell(b1, names);
        c.number = wrap("CC#", digits(b2, 3));
        c.value = wrap("Value", digits(b3, 3));
        break;
    case 3:
    case 4:
        c.device = deviceCell(b1, names);
        c.number = wrap("Note#", digits(b2, 3));
        c.value = wrap("Velocity", digits(b3, 3));
        break;
    case 5:
        c.device = wrap("Port", nameOf(PortNames, b1));
        c.number = wrap("Msg", nameOf(RealTimeNames, b2));
        break;
    case 6:
        if (b2 == 0)
            c.number = wrap("Msg", QStringLiteral("None"));
        else
            c.number = wrap("Msg", b2 <= 64 ? names.sysexTitle(b2 - 1) : Unknown);
        break;
    case 7:
        c.number = QStringLiteral("Time (") + digits(b2, 2) + QStringLiteral("ms)");
        break;
    default:
        break;
    }
    return c;
}

} // namespace PresetText
