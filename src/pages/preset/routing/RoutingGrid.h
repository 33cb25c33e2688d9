#pragma once
// What the preset page keeps for its routing grid: the loop order being edited and
// the grid's cells, connectors and route buttons, found by name on the page.
#include "pages/preset/Ctn_Pst.h"
#include "pages/preset/routing/LoopOrder.h"

#include <QObject>

#include <array>

namespace ui {
class BevelButton;
class Canvas;
} // namespace ui

struct Ctn_Pst::Routing : QObject {
    explicit Routing(Ctn_Pst* page) : QObject(page) {}

    routing::LoopOrder order;
    std::array<std::array<ui::Canvas*, routing::GridCols>, 2> cells{};
    std::array<std::array<ui::Canvas*, routing::GridGaps>, 2> connectors{};
    std::array<ui::BevelButton*, routing::ButtonCount> buttons{}; // in flag order
    ui::BevelButton* defaultButton = nullptr;
    bool connected = false;
};
