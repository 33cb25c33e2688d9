#pragma once
// The loop order of one preset as the routing grid edits it: element codes on two
// lines, the rules that keep the order in its normal form, the cursor, the route
// buttons' flags and the picture index of every grid cell and connector.
// Plain C++ so the rules are tested and measured without a window.
//
// Stored orders come from data files, the device and the raw data viewer, so any
// byte can arrive. Whatever they hold, no routine reads or writes outside its
// arrays, the cursor stays on the 12 visible columns, every picture index stays
// inside its picture set, and neither an action nor a write-back drops an element.
#include "model/Layout.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace routing {

// Element codes, as the preset record stores them (model/Layout.h).
inline constexpr std::int64_t CodeIn = Module1::ElemIn;
inline constexpr std::int64_t CodeLoop1 = Module1::ElemLoop1;
inline constexpr std::int64_t CodeLoop10 = Module1::ElemLoop10;
inline constexpr std::int64_t CodeOL = Module1::ElemOutL;
inline constexpr std::int64_t CodeOR = Module1::ElemOutR;
inline constexpr std::int64_t CarryMark = Module1::ElemCarry; // added to a loop's code
inline constexpr std::int64_t CodeWire = Module1::ElemWire;
inline constexpr std::int64_t CodeEmpty = Module1::ElemEmpty;
// The code of loop n (1..10).
constexpr std::int64_t loopCode(int n) {
    return CodeLoop1 + n - 1;
}

inline constexpr int OrderCols = 22; // working columns: room for an edit before it is arranged
inline constexpr int StoredCols = Module1::PstRec::OrderLineCells; // columns the preset record holds
inline constexpr int GridCols = Module1::PstRec::OrderGridCells;   // columns the grid shows
inline constexpr int GridGaps = GridCols - 1;
inline constexpr int IndexCols = 19; // picture indexes are kept for columns 0..18

// The loop-order bytes of a preset record.
inline constexpr int RecordBytes = Module1::PstRec::Bytes;
inline constexpr int OrderAreaFirst = Module1::PstRec::OrderArea;
inline constexpr int OrderAreaLast = Module1::PstRec::OrderAreaEnd;
inline constexpr int Line0Byte = Module1::PstRec::OrderLine0;
inline constexpr int Line1Byte = Module1::PstRec::OrderLine1;

// Global block bytes that switch an element off when 0.
inline constexpr int GlobalBytes = Module1::GlbRec::Bytes;
inline constexpr int EnableOutR = Module1::GlbRec::OutR;
inline constexpr int EnableLoop6 = Module1::GlbRec::Loop6;
inline constexpr int EnableLoop8 = Module1::GlbRec::Loop8;
inline constexpr int EnableLoop10 = Module1::GlbRec::Loop10;

// Route buttons in the order of their flags.
enum Button : int { BtnLeft, BtnRight, BtnUp, BtnDown, BtnSplit, BtnCarry, ButtonCount };

// Cell picture sets: plain, at the cursor, carry-over marked, marked at the cursor.
enum class Family { Plain, Cursor, Marked, MarkedCursor };
struct CellPicture {
    Family family;
    int index; // 0 IN, 1..10 loops, 11 OL, 12 OR, 13 wire, 14 blank
    bool operator==(const CellPicture&) const = default;
};

inline constexpr int PicWire = 13;
inline constexpr int PicBlank = 14;
inline constexpr int SgRun = 0;      // the line runs on
inline constexpr int SgBranchHi = 1; // line 0 where line 1 begins
inline constexpr int SgBranchLo = 2; // line 1 where it begins
inline constexpr int SgNone = 5;     // nothing crosses the gap

using Record = std::span<std::uint8_t, RecordBytes>;
using Global = std::span<const std::uint8_t, GlobalBytes>;

class LoopOrder {
  public:
    using Line = std::array<std::int64_t, OrderCols>;
    using Order = std::array<Line, 2>;
    using IndexLine = std::array<std::int64_t, IndexCols>;

    Order PresetOrderBf1{}; // as read from the record
    Order PresetOrderBf2{}; // the order being edited, hidden elements removed
    Order PresetOrderBf3{}; // saved copy while the write-back re-inserts hidden elements
    std::array<IndexLine, 2> ArrayLoop{};
    std::array<IndexLine, 2> ArrayLine{};
    std::int64_t OrderEnd = 0;
    std::int64_t SearchRow = 0;
    std::int64_t SearchClm = 0;
    std::int64_t LoopRow = 0;
    std::int64_t LoopClm = 0;
    std::array<std::int64_t, ButtonCount> EnBtnOrder{};

    void OrderSearch(std::int64_t code);
    std::int64_t SearchSplit();
    void PushLeft(std::int64_t column);
    void PushRight(std::int64_t column);
    void OrderArrange();

    // Loads the record's order, removes what the global block hides and writes the
    // order back. Does not move the cursor.
    void LoadPresetOrder(Record record, Global global);
    // Writes the order, hidden elements re-inserted and arranged, into the record;
    // the order being edited is left as it was. A write-back that could not hold
    // every element in the stored columns leaves the record untouched.
    void OrderRecover(Record record, Global global);

    void DisplayLoopOrder(); // ArrayLoop, ArrayLine and OrderEnd
    void CheckMoveBtn();     // EnBtnOrder and OrderEnd
    // True when the clicked cell shows a loop and the cursor went there; the
    // buttons are re-tested then. Any other cell changes nothing.
    bool OrderMouseClick(int line, int column);

    // A route button: true when it acted (order edited and arranged, indexes and
    // flags recomputed, record written); false and nothing changed otherwise.
    bool press(Button button, Record record, Global global);
    // Factory order into the record, then the reload.
    void Default(Record record, Global global);
    // Cursor on the first loop after IN, load, indexes, flags.
    void reload(Record record, Global global);

    // What the grid shows, from the indexes of the last DisplayLoopOrder.
    CellPicture cellPicture(int line, int column) const;
    int connectorPicture(int line, int gap) const;

    static void writeFactoryOrder(Record record);

    bool operator==(const LoopOrder&) const = default;

  private:
    bool edit(Button button);
    bool keepsEverything(const LoopOrder& before) const;
    // The order a write-back would store, or nothing when an element would be lost.
    std::optional<Order> recovered(const std::array<std::uint8_t, 4>& enables) const;
    void rememberEnables(Global global);

    // The four enable bytes last read, for testing an action's write-back in advance.
    std::array<std::uint8_t, 4> m_enables{1, 1, 1, 1};
};

// The element at code (loop 1..10, IN 0, OL 11, OR 12) with or without the carry-over mark.
constexpr bool isElement(std::int64_t code) {
    return (code >= CodeIn && code <= CodeOR) || (code >= CodeIn + CarryMark && code <= CodeOR + CarryMark);
}

} // namespace routing
