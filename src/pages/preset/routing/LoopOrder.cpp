#include "pages/preset/routing/LoopOrder.h"

#include "model/Defaults.h"

#include <algorithm>

namespace routing {

namespace {

constexpr std::int64_t LastCol = OrderCols - 1;

// How often each element (IN, the loops, OL, OR; marked or not) occurs.
using ElementCount = std::array<int, CodeOR + 1>;

// Counts elements per code with the carry mark stripped, looking only at the first `columns`
// columns of both lines. Comparing two such counts reveals an element that was dropped, duplicated
// or pushed past a column limit.
ElementCount countElements(const LoopOrder::Order& order, int columns) {
    ElementCount n{};
    for (const auto& line : order)
        for (int c = 0; c < columns; ++c)
            if (isElement(line[c])) ++n[line[c] >= CarryMark ? line[c] - CarryMark : line[c]];
    return n;
}

bool cursorOnGrid(std::int64_t row, std::int64_t column) {
    return (row == 0 || row == 1) && column >= 0 && column < GridCols;
}

// The pairs of a hidden loop and the loop it is put back after.
struct HiddenLoop {
    int enableIndex; // into the four enable bytes (Out.R first)
    std::int64_t partner;
    std::int64_t code;
};
// Loops 6, 8 and 10 are hidden when enable bytes 1, 2 and 3 are zero; recovered puts each back in
// the column right after loop 5, 7 or 9.
constexpr std::array<HiddenLoop, 3> HiddenLoops{
    {{1, loopCode(5), loopCode(6)}, {2, loopCode(7), loopCode(8)}, {3, loopCode(9), loopCode(10)}}};

} // namespace

void LoopOrder::OrderSearch(std::int64_t code) {
    for (int l = 0; l < 2; ++l)
        for (int c = 0; c < OrderCols; ++c)
            if (PresetOrderBf2[l][c] == code || PresetOrderBf2[l][c] == code + CarryMark) {
                SearchRow = l;
                SearchClm = c;
                return;
            }
    SearchRow = 0;
    SearchClm = 0;
}

std::int64_t LoopOrder::SearchSplit() {
    OrderSearch(CodeOL);
    const std::int64_t e = SearchClm;
    for (std::int64_t i = 0; i <= e; ++i)
        if (PresetOrderBf2[1][i] < CodeEmpty) return i - 1;
    return e;
}

// Deletes `column` from both lines together, shifting later cells left and emptying the last
// column.
void LoopOrder::PushLeft(std::int64_t column) {
    if (column < 0 || column > LastCol) return;
    for (auto& line : PresetOrderBf2) {
        for (std::int64_t j = column; j < LastCol; ++j)
            line[j] = line[j + 1];
        line[LastCol] = CodeEmpty;
    }
}

// Opens an empty column at `column` on both lines. Whatever sat in the last column is dropped, and
// the element counts in recovered and keepsEverything detect that loss.
void LoopOrder::PushRight(std::int64_t column) {
    if (column < 0 || column > LastCol) return;
    for (auto& line : PresetOrderBf2) {
        for (std::int64_t j = LastCol - 1; j >= column; --j)
            line[j + 1] = line[j];
        line[column] = CodeEmpty;
    }
}

// Four passes, each restarted after any change, because a swap or deletion shifts the columns that
// the loop bounds came from. In the common part, wires drift right and wire columns are then
// deleted. In the parallel part, each line's wires drift right towards OL, and then columns with a
// wire on both lines are deleted.
void LoopOrder::OrderArrange() {
    auto& o = PresetOrderBf2;

    // Common part: wires of line 0 move right, towards the split.
    std::int64_t s = SearchSplit();
    if (s >= 2) {
        for (bool changed = true; changed;) {
            changed = false;
            for (std::int64_t i = 1; i <= s - 1; ++i)
                if (o[0][i] == CodeWire && o[0][i + 1] != CodeWire && o[0][i + 1] != CodeOL) {
                    std::swap(o[0][i], o[0][i + 1]);
                    changed = true;
                    break;
                }
        }
    }

    // Common part: wire columns go (line 1 is empty there).
    for (bool changed = true; changed;) {
        changed = false;
        s = SearchSplit();
        for (std::int64_t i = 1; i <= s; ++i)
            if (o[0][i] == CodeWire) {
                PushLeft(i);
                changed = true;
                break;
            }
    }

    // Parallel part: each line's wires after its elements.
    s = SearchSplit();
    const std::int64_t e = SearchClm;
    if (s + 2 < e) {
        for (auto& line : o)
            for (bool changed = true; changed;) {
                changed = false;
                for (std::int64_t i = s + 1; i <= e - 2; ++i)
                    if (line[i] == CodeWire && line[i + 1] != CodeWire) {
                        std::swap(line[i], line[i + 1]);
                        changed = true;
                        break;
                    }
            }
    }

    // Parallel part: columns with a wire on both lines go.
    for (bool changed = true; changed;) {
        changed = false;
        s = SearchSplit();
        const std::int64_t end = SearchClm;
        for (std::int64_t i = s + 1; i <= end - 1; ++i)
            if (o[0][i] == CodeWire && o[1][i] == CodeWire) {
                PushLeft(i);
                changed = true;
                break;
            }
    }
}

void LoopOrder::rememberEnables(Global global) {
    m_enables = {global[EnableOutR], global[EnableLoop6], global[EnableLoop8], global[EnableLoop10]};
}

// Reads StoredCols cells per line from the record and fills the columns from StoredCols up to
// OrderCols with CodeEmpty, which leaves PushRight spare columns on the right.
void LoopOrder::LoadPresetOrder(Record record, Global global) {
    rememberEnables(global);
    for (int l = 0; l < 2; ++l) {
        for (int c = 0; c < StoredCols; ++c)
            PresetOrderBf1[l][c] = record[std::size_t(Module1::PstRec::orderCell(l, c))];
        for (int c = StoredCols; c < OrderCols; ++c)
            PresetOrderBf1[l][c] = CodeEmpty;
    }
    PresetOrderBf2 = PresetOrderBf1;

    // A search that finds nothing points at IN's cell, which must stay.
    const auto holds = [this](std::int64_t code) {
        const std::int64_t v = PresetOrderBf2[SearchRow][SearchClm];
        return v == code || v == code + CarryMark;
    };
    // With Out.R off, OR's cell is emptied. Each disabled hidden loop becomes a wire, which
    // OrderArrange then moves or deletes, so the displayed order closes the gap.
    if (m_enables[0] == 0) {
        OrderSearch(CodeOR);
        if (holds(CodeOR)) PresetOrderBf2[SearchRow][SearchClm] = CodeEmpty;
    }
    for (const auto& h : HiddenLoops) {
        if (m_enables[h.enableIndex] != 0) continue;
        OrderSearch(h.code);
        if (holds(h.code)) PresetOrderBf2[SearchRow][SearchClm] = CodeWire;
        OrderArrange();
    }
    OrderRecover(record, global);
}

std::optional<LoopOrder::Order> LoopOrder::recovered(const std::array<std::uint8_t, 4>& enables) const {
    LoopOrder w = *this;
    auto& o = w.PresetOrderBf2;
    ElementCount expected = countElements(o, OrderCols);

    if (enables[0] == 0) {
        w.OrderSearch(CodeOL);
        o[1][w.SearchClm] = CodeOR;
        ++expected[CodeOR];
    }
    for (const auto& h : HiddenLoops) {
        if (enables[h.enableIndex] != 0) continue;
        ++expected[h.code];
        w.OrderSearch(h.partner);
        const std::int64_t r = w.SearchRow;
        const std::int64_t c = w.SearchClm;
        if (c + 1 > LastCol) continue; // no room: the count below refuses the write-back
        w.PushRight(c + 1);
        if (r == 0) {
            o[0][c + 1] = h.code;
            o[1][c + 1] = o[1][c] < CodeEmpty ? CodeWire : CodeEmpty;
        } else {
            o[0][c + 1] = CodeWire;
            o[1][c + 1] = h.code;
        }
    }
    w.OrderArrange();

    // Every element must land in the columns the record holds.
    if (countElements(o, StoredCols) != expected || countElements(o, OrderCols) != expected)
        return std::nullopt;
    return o;
}

// PresetOrderBf3 holds the display order across the call and is put back at the end, so
// PresetOrderBf2 keeps the hidden loops removed. When recovered fails, the record is left
// unchanged; otherwise each stored cell receives the low byte of its code.
void LoopOrder::OrderRecover(Record record, Global global) {
    rememberEnables(global);
    PresetOrderBf3 = PresetOrderBf2;
    const auto order = recovered(m_enables);
    if (order) {
        for (int l = 0; l < 2; ++l)
            for (int c = 0; c < StoredCols; ++c)
                record[std::size_t(Module1::PstRec::orderCell(l, c))] =
                    static_cast<std::uint8_t>((*order)[l][c] & 0xFF);
    }
    PresetOrderBf2 = PresetOrderBf3;
}

namespace {

// Unmarked elements map to themselves, marked IN and marked loops through OL lose their mark, a
// wire maps to PicWire, and anything else maps to PicBlank.
std::int64_t pictureIndex(std::int64_t v) {
    if (v >= CodeIn && v <= CodeOR) return v;
    if (v == CodeIn + CarryMark) return CodeIn; // IN with a mark never comes from an edit
    if (v >= CodeLoop1 + CarryMark && v <= CodeOL + CarryMark) return v - CarryMark;
    if (v == CodeWire) return PicWire;
    return PicBlank;
}

bool isMarked(std::int64_t v) {
    return v >= CodeIn + CarryMark && v <= CodeOL + CarryMark;
}

} // namespace

void LoopOrder::DisplayLoopOrder() {
    for (int l = 0; l < 2; ++l) {
        ArrayLoop[l].fill(PicBlank);
        ArrayLine[l].fill(SgNone);
    }
    OrderSearch(CodeOL);
    OrderEnd = SearchClm;

    // Indexes exist for columns 0..18 only; an order reaching further is cut there.
    const std::int64_t last = std::min<std::int64_t>(OrderEnd, IndexCols - 1);
    for (std::int64_t j = 0; j <= last; ++j)
        for (int l = 0; l < 2; ++l)
            ArrayLoop[l][j] = pictureIndex(PresetOrderBf2[l][j]);
    for (std::int64_t g = 0; g <= last - 1; ++g) {
        if (ArrayLoop[1][g] == PicBlank && ArrayLoop[1][g + 1] <= PicWire) {
            ArrayLine[0][g] = SgBranchHi;
            ArrayLine[1][g] = SgBranchLo;
        } else {
            ArrayLine[0][g] = SgRun;
            if (ArrayLoop[1][g] <= PicWire) ArrayLine[1][g] = SgRun;
        }
    }
}

CellPicture LoopOrder::cellPicture(int line, int column) const {
    if (!cursorOnGrid(line, column)) return {Family::Plain, PicBlank};
    const bool marked = isMarked(PresetOrderBf2[line][column]);
    const bool cursor = line == LoopRow && column == LoopClm;
    const Family f =
        cursor ? (marked ? Family::MarkedCursor : Family::Cursor) : (marked ? Family::Marked : Family::Plain);
    return {f, static_cast<int>(ArrayLoop[line][column])};
}

int LoopOrder::connectorPicture(int line, int gap) const {
    if ((line != 0 && line != 1) || gap < 0 || gap >= GridGaps) return SgNone;
    return static_cast<int>(ArrayLine[line][gap]);
}

// Sets EnBtnOrder for the cursor cell in two stages. First come quick rules on neighbouring cells;
// then each button still on is tried on a copy, and it stays on only if that edit succeeds and
// keeps every element recoverable.
void LoopOrder::CheckMoveBtn() {
    OrderSearch(CodeOL);
    OrderEnd = SearchClm;
    const std::int64_t c = LoopClm;
    const std::int64_t r = LoopRow;
    if (!cursorOnGrid(r, c)) {
        EnBtnOrder.fill(0);
        return;
    }
    const auto& o = PresetOrderBf2;
    const std::int64_t cur = o[r][c];
    const auto left = [&](std::int64_t l) { return c == 0 ? CodeEmpty : o[l][c - 1]; };
    const auto right = [&](std::int64_t l) { return c + 1 > OrderEnd ? CodeEmpty : o[l][c + 1]; };

    // The first two marked cells, line 0 first, between IN and OL.
    int marks = 0;
    std::array<std::int64_t, 2> marked{};
    for (int l = 0; l < 2; ++l)
        for (std::int64_t j = 1; j <= OrderEnd - 1; ++j)
            if (o[l][j] >= CodeIn + CarryMark && o[l][j] <= CodeOR + CarryMark) {
                if (marks < 2) marked[marks] = o[l][j];
                ++marks;
            }

    EnBtnOrder.fill(1);
    if (c < 2 || c == OrderEnd || left(r) >= CodeWire) EnBtnOrder[BtnLeft] = 0;
    if (c == 0 || c >= OrderEnd - 1 || right(r) >= CodeWire) EnBtnOrder[BtnRight] = 0;
    if (c == 0 || c >= OrderEnd || r == 0) EnBtnOrder[BtnUp] = 0;
    if (c == 0 || c >= OrderEnd || r == 1 || o[1][c] >= CodeEmpty) EnBtnOrder[BtnDown] = 0;
    if (r == 1 || c == 0 || c == OrderEnd || left(1) < CodeEmpty) EnBtnOrder[BtnSplit] = 0;
    // With two or more marks, only a cell whose code equals one of the first two marked codes can
    // toggle its mark. Carry can therefore remove a mark but not add a third.
    if (cur == CodeIn || cur == CodeOL || cur == CodeOR ||
        (marks >= 2 && cur != marked[0] && cur != marked[1]))
        EnBtnOrder[BtnCarry] = 0;

    // An order that is not in normal form can ask for an action that would leave the
    // grid or drop an element; such a button is black like any that cannot act.
    for (int b = 0; b < ButtonCount; ++b) {
        if (EnBtnOrder[b] == 0) continue;
        LoopOrder trial = *this;
        if (!trial.edit(static_cast<Button>(b)) || !trial.keepsEverything(*this)) EnBtnOrder[b] = 0;
    }
}

bool LoopOrder::keepsEverything(const LoopOrder& before) const {
    return cursorOnGrid(LoopRow, LoopClm) &&
           countElements(PresetOrderBf2, OrderCols) == countElements(before.PresetOrderBf2, OrderCols) &&
           recovered(m_enables).has_value();
}

bool LoopOrder::edit(Button button) {
    OrderSearch(CodeOL);
    OrderEnd = SearchClm;
    const std::int64_t c = LoopClm;
    const std::int64_t r = LoopRow;
    if (!cursorOnGrid(r, c)) return false;
    auto& o = PresetOrderBf2;
    const std::int64_t v = o[r][c];

    switch (button) {
    case BtnLeft:
        if (!(c >= 2 && c != OrderEnd && o[r][c - 1] < CodeWire)) return false;
        if (r == 0 && o[1][c - 1] > CodeWire && o[1][c] <= CodeWire) {
            // The first loop of the parallel part joins the end of the common part.
            PushRight(c);
            o[0][c] = v;
            o[0][c + 1] = CodeWire;
        } else {
            std::swap(o[r][c - 1], o[r][c]);
            LoopClm = c - 1;
        }
        break;
    case BtnRight:
        if (!(c >= 1 && c < OrderEnd - 1 && o[r][c + 1] < CodeWire)) return false;
        if (r == 0 && o[1][c] > CodeWire && o[1][c + 1] <= CodeWire) {
            // The loop in the split column becomes the first of the parallel part.
            o[1][c] = CodeWire;
        } else {
            std::swap(o[r][c], o[r][c + 1]);
            LoopClm = c + 1;
        }
        break;
    case BtnUp:
        if (!(r == 1 && c > 0 && c < OrderEnd)) return false;
        // Up and Down insert a column at c. v takes the new column on its target line, while wires
        // fill the other line there and v's old cell, now at c + 1. OrderArrange then tidies the
        // wires, and the cursor follows v through OrderSearch.
        PushRight(c);
        o[0][c] = v;
        o[1][c] = CodeWire;
        o[1][c + 1] = CodeWire;
        break;
    case BtnDown:
        if (!(r == 0 && c > 0 && c < OrderEnd && o[1][c] <= CodeWire)) return false;
        PushRight(c);
        o[1][c] = v;
        o[0][c] = CodeWire;
        o[0][c + 1] = CodeWire;
        break;
    case BtnSplit: {
        if (!(r == 0 && c != 0 && c != OrderEnd && o[1][c - 1] >= CodeEmpty)) return false;
        const std::int64_t e = OrderEnd;
        if (o[1][c] >= CodeEmpty) {
            for (std::int64_t k = c; k <= e - 1 && o[1][k] >= CodeEmpty; ++k)
                o[1][k] = CodeWire;
        } else {
            // Joining appends line 1's path before OL, one column per cell.
            if (e + (e - 1 - c) > LastCol) return false;
            for (std::int64_t i = c; i <= e - 1; ++i) {
                PushRight(e + i - c);
                o[0][e + i - c] = o[1][i];
                o[1][i] = CodeEmpty;
            }
        }
        break;
    }
    case BtnCarry:
        if (v == CodeIn || v == CodeOL || v == CodeOR) return false;
        if (v > CodeIn && v < CarryMark)
            o[r][c] = v + CarryMark;
        else if (v >= CodeIn + CarryMark && v <= CodeOL + CarryMark)
            o[r][c] = v - CarryMark;
        return true; // a mark moves no column: nothing to arrange
    default:
        return false;
    }

    OrderArrange();
    if (button == BtnUp || button == BtnDown) {
        OrderSearch(v);
        LoopClm = SearchClm;
        LoopRow = SearchRow;
    }
    return true;
}

// Ignores disabled buttons, then repeats the edit on a copy that uses the current enable bytes,
// committing it only if every element survives. A refused press therefore leaves both this object
// and the record unchanged.
bool LoopOrder::press(Button button, Record record, Global global) {
    if (button < 0 || button >= ButtonCount || EnBtnOrder[button] == 0) return false;
    LoopOrder next = *this;
    next.rememberEnables(global);
    if (!next.edit(button) || !next.keepsEverything(*this)) return false;
    *this = next;
    DisplayLoopOrder();
    CheckMoveBtn();
    OrderRecover(record, global);
    return true;
}

bool LoopOrder::OrderMouseClick(int line, int column) {
    if (!cursorOnGrid(line, column)) return false;
    const std::int64_t p = ArrayLoop[line][column];
    // Only picture indexes from CodeLoop1 to CodeLoop10 take the cursor. The test reads ArrayLoop,
    // so it follows the most recent DisplayLoopOrder.
    if (p < CodeLoop1 || p > CodeLoop10) return false;
    LoopRow = line;
    LoopClm = column;
    CheckMoveBtn();
    return true;
}

void LoopOrder::writeFactoryOrder(Record record) {
    Module1::defaultLoopOrder(record);
}

void LoopOrder::reload(Record record, Global global) {
    LoopRow = 0;
    LoopClm = 1;
    LoadPresetOrder(record, global);
    DisplayLoopOrder();
    CheckMoveBtn();
}

void LoopOrder::Default(Record record, Global global) {
    writeFactoryOrder(record);
    reload(record, global);
}

} // namespace routing
