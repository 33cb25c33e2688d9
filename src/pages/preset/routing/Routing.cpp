// The preset page's routing grid: the page's routing methods hand the loop order of
// the selected preset to the model and draw what it gives back.
#include "pages/preset/routing/RoutingGrid.h"

#include "pages/Registry.h"
#include "model/Module1.h"
#include "ui/Controls.h"

namespace {

const QColor Usable(0x00, 0x80, 0xFF);
const QColor Unusable(0x00, 0x00, 0x00);

QString cellName(int line, int column) {
    return QStringLiteral("Cv_Lp%1%2").arg(line).arg(column + 1, 2, 10, QLatin1Char('0'));
}

QString connectorName(int line, int gap) {
    return QStringLiteral("Cv_Sg%1%2").arg(line).arg(gap + 1, 2, 10, QLatin1Char('0'));
}

const std::array<const char*, routing::ButtonCount> ButtonNames{
    "Btn_PstRtLeft", "Btn_PstRtRight", "Btn_PstRtUp", "Btn_PstRtDown", "Btn_PstRtSplit", "Btn_PstRtCarry"};

const QPixmap& cellPixmap(const routing::CellPicture& p) {
    using namespace Module1;
    using routing::Family;
    static const QPixmap none;
    if (p.index < 0 || p.index >= 15) return none;
    switch (p.family) {
    case Family::Plain:
        return SelPic_LpN[p.index];
    case Family::Cursor:
        return SelPic_LpC[p.index];
    case Family::Marked:
        return SelPic_LpSN[p.index];
    case Family::MarkedCursor:
        return SelPic_LpSC[p.index];
    }
    return none;
}

const QPixmap& connectorPixmap(int index) {
    static const QPixmap none;
    if (index < 0 || index >= static_cast<int>(Module1::SelPic_SgN.size())) return none;
    return Module1::SelPic_SgN[index];
}

} // namespace

void Ctn_Pst::setupRouting() {
    if (!m_routing) m_routing = new Routing(this);
    Routing& r = *m_routing;
    if (r.connected) return;

    // The form may not be built yet; then a later call connects.
    for (int l = 0; l < 2; ++l) {
        for (int c = 0; c < routing::GridCols; ++c)
            r.cells[l][c] = findChild<ui::Canvas*>(cellName(l, c));
        for (int g = 0; g < routing::GridGaps; ++g)
            r.connectors[l][g] = findChild<ui::Canvas*>(connectorName(l, g));
    }
    for (int b = 0; b < routing::ButtonCount; ++b)
        r.buttons[b] = findChild<ui::BevelButton*>(ButtonNames[b]);
    r.defaultButton = findChild<ui::BevelButton*>(QStringLiteral("Btn_PstRtDefault"));
    for (const auto& line : r.cells)
        for (auto* cv : line)
            if (!cv) return;
    for (const auto& line : r.connectors)
        for (auto* cv : line)
            if (!cv) return;
    for (auto* b : r.buttons)
        if (!b) return;
    if (!r.defaultButton) return;
    r.connected = true;

    // Each cell hands its own line and column to OrderMouseClick and leaves the press
    // unconsumed; connectors take no input.
    for (int l = 0; l < 2; ++l)
        for (int c = 0; c < routing::GridCols; ++c)
            connect(r.cells[l][c], &ui::Canvas::mousePressed, this,
                    [this, l, c](ui::PressEvent&) { OrderMouseClick(l, c); });
    using Handler = void (Ctn_Pst::*)();
    const std::array<Handler, routing::ButtonCount> handlers{
        &Ctn_Pst::Btn_PstRtLeft_Action, &Ctn_Pst::Btn_PstRtRight_Action, &Ctn_Pst::Btn_PstRtUp_Action,
        &Ctn_Pst::Btn_PstRtDown_Action, &Ctn_Pst::Btn_PstRtSplit_Action, &Ctn_Pst::Btn_PstRtCarry_Action};
    for (int b = 0; b < routing::ButtonCount; ++b)
        connect(r.buttons[b], &QAbstractButton::clicked, this, handlers[b]);
    connect(r.defaultButton, &QAbstractButton::clicked, this, &Ctn_Pst::Btn_PstRtDefault_Action);
}

Ctn_Pst::Routing& Ctn_Pst::routing() {
    setupRouting();
    Routing& r = *m_routing;
    // Others set the cursor on the page (the routing reload); the model follows it.
    r.order.LoopRow = LoopRow;
    r.order.LoopClm = LoopClm;
    return r;
}

namespace {

// The page's copies of the model's scalars and flags.
void publish(Ctn_Pst& page, const routing::LoopOrder& o) {
    page.LoopRow = o.LoopRow;
    page.LoopClm = o.LoopClm;
    page.OrderEnd = o.OrderEnd;
    page.SearchRow = o.SearchRow;
    page.SearchClm = o.SearchClm;
    for (int b = 0; b < routing::ButtonCount; ++b)
        page.EnBtnOrder[b] = o.EnBtnOrder[b];
}

bool selectedRecord(const Ctn_Pst& page) {
    return page.RowPst >= 0 && page.RowPst < static_cast<qint64>(Module1::DataPst.size());
}

void drawGrid(Ctn_Pst::Routing& r) {
    for (int l = 0; l < 2; ++l) {
        for (int c = 0; c < routing::GridCols; ++c)
            if (r.cells[l][c]) r.cells[l][c]->setPicture(cellPixmap(r.order.cellPicture(l, c)));
        for (int g = 0; g < routing::GridGaps; ++g)
            if (r.connectors[l][g])
                r.connectors[l][g]->setPicture(connectorPixmap(r.order.connectorPicture(l, g)));
    }
}

void paintButtons(Ctn_Pst::Routing& r) {
    for (int b = 0; b < routing::ButtonCount; ++b)
        if (r.buttons[b]) r.buttons[b]->setBackColor(r.order.EnBtnOrder[b] ? Usable : Unusable);
}

} // namespace

void Ctn_Pst::LoadPresetOrder() {
    Routing& r = routing();
    if (selectedRecord(*this)) r.order.LoadPresetOrder(Module1::DataPst[RowPst], Module1::DataGlb);
    publish(*this, r.order);
}

void Ctn_Pst::DisplayLoopOrder() {
    Routing& r = routing();
    r.order.DisplayLoopOrder();
    drawGrid(r);
    publish(*this, r.order);
}

void Ctn_Pst::CheckMoveBtn() {
    Routing& r = routing();
    r.order.CheckMoveBtn();
    paintButtons(r);
    publish(*this, r.order);
}

void Ctn_Pst::OrderMouseClick(int line, int column) {
    Routing& r = routing();
    if (!r.order.OrderMouseClick(line, column)) return;
    drawGrid(r);
    paintButtons(r);
    publish(*this, r.order);
}

namespace {

void pressRoute(Ctn_Pst& page, routing::Button button) {
    Ctn_Pst::Routing& r = page.routing();
    if (!selectedRecord(page)) return;
    if (!r.order.press(button, Module1::DataPst[page.RowPst], Module1::DataGlb)) return;
    drawGrid(r);
    paintButtons(r);
    publish(page, r.order);
}

} // namespace

void Ctn_Pst::Btn_PstRtLeft_Action() {
    pressRoute(*this, routing::BtnLeft);
}
void Ctn_Pst::Btn_PstRtRight_Action() {
    pressRoute(*this, routing::BtnRight);
}
void Ctn_Pst::Btn_PstRtUp_Action() {
    pressRoute(*this, routing::BtnUp);
}
void Ctn_Pst::Btn_PstRtDown_Action() {
    pressRoute(*this, routing::BtnDown);
}
void Ctn_Pst::Btn_PstRtSplit_Action() {
    pressRoute(*this, routing::BtnSplit);
}
void Ctn_Pst::Btn_PstRtCarry_Action() {
    pressRoute(*this, routing::BtnCarry);
}

void Ctn_Pst::Btn_PstRtDefault_Action() {
    Routing& r = routing();
    if (!selectedRecord(*this)) return;
    r.order.Default(Module1::DataPst[RowPst], Module1::DataGlb);
    drawGrid(r);
    paintButtons(r);
    publish(*this, r.order);
}
