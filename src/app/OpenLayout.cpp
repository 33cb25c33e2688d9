/*
 * Builds the opening screen as a table of rows: a square, twelve white dots parented to it that
 * form a wheel, and the Velquor_Logo canvas. Each dot row binds into slot number minus one of the
 * Oval array, so Oval1 lands in Oval[0] and Oval12 in Oval[11].
 */
#include "app/OpenLayout.h"

namespace OpenLayout {

using ui::Kind;
using ui::Row;

namespace {

// One Extra shared by all twelve dot rows: a one-pixel white border, the same white as their fill,
// so changing this value restyles every dot at once.
const ui::Extra Dot{.border = ui::White, .borderWidth = 1};

} // namespace

// Each dot's left and top are its centre minus 3, half of its 6-pixel size. Oval1 at (577, 210)
// has its centre at (580, 213), 20 above the hub, and Oval4 at (597, 230) sits 20 to the right.
// Oval2 at (587, 213) has its centre at (590, 216), an offset of (10, -17), which is the 30-degree
// point rounded. The logo's left, 480, is (1160 - 200) / 2, which centres it on x 580 like the
// wheel.
std::vector<Row> rows() {
    // The square only carries the dots: its fill and border are the page's black. The
    // dots lie on a circle of radius 20 around (580, 233), one every 30 degrees,
    // numbered clockwise from the top.
    // clang-format off
    return {
        {.kind = Kind::Rect, .name = "Rectangle1", .left = 548, .top = 200, .width = 64, .height = 64, .back = ui::Black, .extra = {.border = ui::Black, .borderWidth = 1}, .bind = &Controls::Rectangle1},
        {.kind = Kind::Oval, .name = "Oval12", .parent = "Rectangle1", .left = 567, .top = 213, .width = 6, .height = 6, .back = ui::White, .extra = Dot, .bind = {&Controls::Oval, 11}},
        {.kind = Kind::Oval, .name = "Oval11", .parent = "Rectangle1", .left = 560, .top = 220, .width = 6, .height = 6, .back = ui::White, .extra = Dot, .bind = {&Controls::Oval, 10}},
        {.kind = Kind::Oval, .name = "Oval10", .parent = "Rectangle1", .left = 557, .top = 230, .width = 6, .height = 6, .back = ui::White, .extra = Dot, .bind = {&Controls::Oval, 9}},
        {.kind = Kind::Oval, .name = "Oval9", .parent = "Rectangle1", .left = 560, .top = 240, .width = 6, .height = 6, .back = ui::White, .extra = Dot, .bind = {&Controls::Oval, 8}},
        {.kind = Kind::Oval, .name = "Oval8", .parent = "Rectangle1", .left = 567, .top = 247, .width = 6, .height = 6, .back = ui::White, .extra = Dot, .bind = {&Controls::Oval, 7}},
        {.kind = Kind::Oval, .name = "Oval7", .parent = "Rectangle1", .left = 577, .top = 250, .width = 6, .height = 6, .back = ui::White, .extra = Dot, .bind = {&Controls::Oval, 6}},
        {.kind = Kind::Oval, .name = "Oval6", .parent = "Rectangle1", .left = 587, .top = 247, .width = 6, .height = 6, .back = ui::White, .extra = Dot, .bind = {&Controls::Oval, 5}},
        {.kind = Kind::Oval, .name = "Oval5", .parent = "Rectangle1", .left = 594, .top = 240, .width = 6, .height = 6, .back = ui::White, .extra = Dot, .bind = {&Controls::Oval, 4}},
        {.kind = Kind::Oval, .name = "Oval4", .parent = "Rectangle1", .left = 597, .top = 230, .width = 6, .height = 6, .back = ui::White, .extra = Dot, .bind = {&Controls::Oval, 3}},
        {.kind = Kind::Oval, .name = "Oval3", .parent = "Rectangle1", .left = 594, .top = 220, .width = 6, .height = 6, .back = ui::White, .extra = Dot, .bind = {&Controls::Oval, 2}},
        {.kind = Kind::Oval, .name = "Oval2", .parent = "Rectangle1", .left = 587, .top = 213, .width = 6, .height = 6, .back = ui::White, .extra = Dot, .bind = {&Controls::Oval, 1}},
        {.kind = Kind::Oval, .name = "Oval1", .parent = "Rectangle1", .left = 577, .top = 210, .width = 6, .height = 6, .back = ui::White, .extra = Dot, .bind = {&Controls::Oval, 0}},
        {.kind = Kind::Canvas, .name = "Velquor_Logo", .left = 480, .top = 520, .width = 200, .height = 30, .bind = &Controls::Velquor_Logo},
    };
    // clang-format on
}

} // namespace OpenLayout
