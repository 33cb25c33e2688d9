#pragma once
// The one rule for whether a row may be acted on. A selection can name no row (-1),
// and a stored number can stand outside the table it indexes (a file or the device
// may hold anything); a handler that acts on either without this test writes past
// its table. Lists and pop-ups answer for the rows they hold now.
#include <cstdint>

namespace ui {

// Whether `row` is one of `count` rows, 0 to count - 1.
constexpr bool isRow(std::int64_t row, std::int64_t count) {
    return row >= 0 && row < count;
}

// Whether `row` is a row `control` (a list or a pop-up) holds.
template <class Control> bool isRowOf(const Control* control, std::int64_t row) {
    return isRow(row, control->rowCount());
}

// The selected row of a list or pop-up, or -1 when it holds no row to act on.
template <class Control> int chosenRow(const Control* control) {
    const int r = control->selectedRow();
    return isRowOf(control, r) ? r : -1;
}

} // namespace ui
