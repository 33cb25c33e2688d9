#pragma once
// Loop orders written the way a user reads the grid: "IN L01 L02 OL" for a line,
// "w" a wire, "." an empty cell, "*L03" a loop with the carry-over mark, "#29"
// any raw code. Missing columns are empty.
#include "pages/preset/routing/LoopOrder.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace ordertext {

inline std::int64_t code(const QString& token) {
    if (token == "IN") return 0;
    if (token == "OL") return 11;
    if (token == "OR") return 12;
    if (token == "w") return 30;
    if (token == ".") return 31;
    if (token.startsWith('*')) return code(token.mid(1)) + 16;
    if (token.startsWith('#')) return token.mid(1).toInt();
    if (token.startsWith('L')) return token.mid(1).toInt();
    qFatal("bad order token %s", qPrintable(token));
    return -1;
}

inline QString name(std::int64_t code) {
    switch (code) {
    case 0:
        return "IN";
    case 11:
        return "OL";
    case 12:
        return "OR";
    case 30:
        return "w";
    case 31:
        return ".";
    default:
        break;
    }
    if (code >= 1 && code <= 10) return QString("L%1").arg(code, 2, 10, QChar('0'));
    if (code >= 17 && code <= 26) return "*" + name(code - 16);
    return QString("#%1").arg(code);
}

// One line of the given width; columns beyond the text are empty.
template <std::size_t N> std::array<std::int64_t, N> line(const QString& text) {
    std::array<std::int64_t, N> out;
    out.fill(31);
    const QStringList tokens = text.split(' ', Qt::SkipEmptyParts);
    if (tokens.size() > static_cast<qsizetype>(N)) qFatal("order line too long: %s", qPrintable(text));
    for (qsizetype i = 0; i < tokens.size(); ++i)
        out[i] = code(tokens[i]);
    return out;
}

// A line as text, trailing empty cells left out.
template <std::size_t N> QString text(const std::array<std::int64_t, N>& codes, int columns = N) {
    int last = columns - 1;
    while (last >= 0 && codes[last] == 31)
        --last;
    QStringList tokens;
    for (int i = 0; i <= last; ++i)
        tokens << name(codes[i]);
    return tokens.join(' ');
}

using Record = std::array<std::uint8_t, routing::RecordBytes>;
using Global = std::array<std::uint8_t, routing::GlobalBytes>;

// A record whose two stored order lines are given; every other order byte is empty.
inline Record record(const QString& line0, const QString& line1) {
    Record r{};
    for (int b = routing::OrderAreaFirst; b <= routing::OrderAreaLast; ++b)
        r[b] = 31;
    const auto l0 = line<16>(line0);
    const auto l1 = line<16>(line1);
    for (int c = 0; c < 16; ++c) {
        r[routing::Line0Byte + c] = static_cast<std::uint8_t>(l0[c]);
        r[routing::Line1Byte + c] = static_cast<std::uint8_t>(l1[c]);
    }
    return r;
}

inline std::array<std::int64_t, 16> storedLine(const Record& r, int l) {
    std::array<std::int64_t, 16> out{};
    for (int c = 0; c < 16; ++c)
        out[c] = r[routing::Line0Byte + 16 * l + c];
    return out;
}

// Global block with the four enables given as "1111" (Out.R, Loop.6, Loop.8, Loop.10).
inline Global global(const QString& enables = "1111") {
    Global g{};
    g[routing::EnableOutR] = enables[0] == '1';
    g[routing::EnableLoop6] = enables[1] == '1';
    g[routing::EnableLoop8] = enables[2] == '1';
    g[routing::EnableLoop10] = enables[3] == '1';
    return g;
}

} // namespace ordertext

namespace ordertext {

// The picture a cell or connector shows, by its file name.
inline QString pictureName(const routing::CellPicture& p) {
    static const char* const prefix[] = {"n", "c", "sn", "sc"};
    static const char* const element[] = {"IN",  "L01", "L02", "L03", "L04", "L05",  "L06", "L07",
                                          "L08", "L09", "L10", "OL",  "OR",  "Dash", "Bnk"};
    if (p.index < 0 || p.index > 14) return "?";
    return QString(prefix[static_cast<int>(p.family)]) + element[p.index];
}

inline QString connectorName(int index) {
    if (index < 0 || index > 5) return "?";
    return QString("nSg0%1").arg(index + 1);
}

// Routing actions by name: a button, DEFAULT, or "@line,column" for a click on a cell.
inline bool act(routing::LoopOrder& m, Record& rec, const Global& glb, const QString& token) {
    static const QStringList buttons{"LEFT", "RIGHT", "UP", "DOWN", "SPRIT", "CARRY"};
    if (token == "DEFAULT") {
        m.Default(rec, glb);
        return true;
    }
    if (token.startsWith('@')) {
        const QStringList rc = token.mid(1).split(',');
        return m.OrderMouseClick(rc[0].toInt(), rc[1].toInt());
    }
    const auto b = buttons.indexOf(token);
    if (b < 0) qFatal("bad action %s", qPrintable(token));
    return m.press(static_cast<routing::Button>(b), rec, glb);
}

inline QString flags(const routing::LoopOrder& m) {
    QString s;
    for (auto f : m.EnBtnOrder)
        s += f ? '1' : '0';
    return s;
}

} // namespace ordertext
