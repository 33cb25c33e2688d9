// The preset page's routing grid: the page's routing methods hand the loop order of
// the selected preset to the model and draw what it gives back.
#include "model/Module1.h"
#include "pages/Registry.h"
#include "pages/preset/Ctn_Pst.h"
#include "ui/Controls.h"
#include "ui/Look.h"
#include "ui/Rows.h"

namespace {

// Picks one of four pixmap sets by the picture's family and takes the entry at its index; an index
// outside the plain set's size gets the shared empty pixmap, as does a family value the switch
// does not list.
const QPixmap& cellPixmap(const routing::CellPicture& p) {
    using namespace Module1;
    using routing::Family;
    // A function-local static, so a reference to an empty pixmap can be returned and stays valid
    // after the call.
    static const QPixmap none;
    if (p.index < 0 || p.index >= int(SelPic_LpN.size())) return none;
    switch (p.family) {
    case Family::Plain:
        return SelPic_LpN[std::size_t(p.index)];
    case Family::Cursor:
        return SelPic_LpC[std::size_t(p.index)];
    case Family::Marked:
        return SelPic_LpSN[std::size_t(p.index)];
    case Family::MarkedCursor:
        return SelPic_LpSC[std::size_t(p.index)];
    }
    return none;
}

// Same as cellPixmap for the gaps between cells: an index outside SelPic_SgN gets the empty
// pixmap.
const QPixmap& connectorPixmap(int index) {
    static const QPixmap none;
    if (index < 0 || index >= int(Module1::SelPic_SgN.size())) return none;
    return Module1::SelPic_SgN[std::size_t(index)];
}

} // namespace

// Each of the 2 × GridCols cells is connected with its own line and column captured in the lambda,
// so a click on any cell reaches the model with that cell's position; the seven buttons then go to
// their own handlers.
void Ctn_Pst::wireRouting() {
    // Each cell hands its own line and column to OrderMouseClick and leaves the press
    // unconsumed; connectors take no input.
    for (int l = 0; l < 2; ++l)
        for (int c = 0; c < routing::GridCols; ++c)
            connect(m_c.Cv_Lp[std::size_t(l)][std::size_t(c)], &ui::Canvas::mousePressed, this,
                    [this, l, c](ui::PressEvent&) { OrderMouseClick(l, c); });
    // The six route buttons each call pressRoute with their own Button value; Default has its own
    // handler because it rewrites the whole order rather than editing it.
    connect(m_c.Btn_PstRtLeft, &QAbstractButton::clicked, this, &Ctn_Pst::Btn_PstRtLeft_Action);
    connect(m_c.Btn_PstRtRight, &QAbstractButton::clicked, this, &Ctn_Pst::Btn_PstRtRight_Action);
    connect(m_c.Btn_PstRtUp, &QAbstractButton::clicked, this, &Ctn_Pst::Btn_PstRtUp_Action);
    connect(m_c.Btn_PstRtDown, &QAbstractButton::clicked, this, &Ctn_Pst::Btn_PstRtDown_Action);
    connect(m_c.Btn_PstRtSplit, &QAbstractButton::clicked, this, &Ctn_Pst::Btn_PstRtSplit_Action);
    connect(m_c.Btn_PstRtCarry, &QAbstractButton::clicked, this, &Ctn_Pst::Btn_PstRtCarry_Action);
    connect(m_c.Btn_PstRtDefault, &QAbstractButton::clicked, this, &Ctn_Pst::Btn_PstRtDefault_Action);
}

// The page's copies of the model's scalars and flags.
void Ctn_Pst::publishOrder() {
    LoopRow = m_order.LoopRow;
    LoopClm = m_order.LoopClm;
    OrderEnd = m_order.OrderEnd;
    SearchRow = m_order.SearchRow;
    SearchClm = m_order.SearchClm;
    // Flags are copied in Button order, the order paintRouteButtons also uses.
    for (int b = 0; b < routing::ButtonCount; ++b)
        EnBtnOrder[std::size_t(b)] = m_order.EnBtnOrder[std::size_t(b)];
}

// True only when RowPst is a row of DataPst; every handler that hands a record to the model tests
// this first, so the record index is in range.
bool Ctn_Pst::orderRecordShown() const {
    return ui::isRow(RowPst, qint64(Module1::DataPst.size()));
}

// Draws from the indexes of the model's last DisplayLoopOrder; it computes nothing, so it must
// follow an action or DisplayLoopOrder to show a new order.
void Ctn_Pst::drawGrid() {
    for (int l = 0; l < 2; ++l) {
        for (int c = 0; c < routing::GridCols; ++c)
            m_c.Cv_Lp[std::size_t(l)][std::size_t(c)]->setPicture(cellPixmap(m_order.cellPicture(l, c)));
        for (int g = 0; g < routing::GridGaps; ++g)
            m_c.Cv_Sg[std::size_t(l)][std::size_t(g)]->setPicture(
                connectorPixmap(m_order.connectorPicture(l, g)));
    }
}

// A nonzero flag paints its button in the available colour, zero paints it black.
void Ctn_Pst::paintRouteButtons() {
    // In the order of the flags.
    const std::array<ui::BevelButton*, routing::ButtonCount> buttons{m_c.Btn_PstRtLeft,  m_c.Btn_PstRtRight,
                                                                     m_c.Btn_PstRtUp,    m_c.Btn_PstRtDown,
                                                                     m_c.Btn_PstRtSplit, m_c.Btn_PstRtCarry};
    for (int b = 0; b < routing::ButtonCount; ++b)
        buttons[std::size_t(b)]->setBackColor(
            ui::colour(m_order.EnBtnOrder[std::size_t(b)] ? ui::Available : ui::Black));
}

// Others set the cursor on the page (the routing reload); the model follows it.
void Ctn_Pst::syncCursor() {
    m_order.LoopRow = LoopRow;
    m_order.LoopClm = LoopClm;
}

void Ctn_Pst::LoadPresetOrder() {
    // Every model call is preceded by syncCursor, because other code may have moved the cursor on
    // the page since the last call.
    syncCursor();
    // With no valid preset row the model keeps its previous order, but the page's copies are still
    // refreshed below.
    if (orderRecordShown()) m_order.LoadPresetOrder(Module1::DataPst[std::size_t(RowPst)], Module1::DataGlb);
    publishOrder();
}

void Ctn_Pst::DisplayLoopOrder() {
    syncCursor();
    m_order.DisplayLoopOrder();
    drawGrid();
    publishOrder();
}

void Ctn_Pst::CheckMoveBtn() {
    syncCursor();
    m_order.CheckMoveBtn();
    paintRouteButtons();
    publishOrder();
}

void Ctn_Pst::OrderMouseClick(int line, int column) {
    syncCursor();
    // A click on a cell that is not a loop leaves the model unchanged, so nothing is redrawn or
    // republished.
    if (!m_order.OrderMouseClick(line, column)) return;
    drawGrid();
    paintRouteButtons();
    publishOrder();
}

void Ctn_Pst::pressRoute(routing::Button button) {
    syncCursor();
    // The row test comes before the press, so a button does nothing when no preset record is
    // shown.
    if (!orderRecordShown()) return;
    // False means the button did not act and the model changed nothing, so the grid and buttons
    // stay as drawn.
    if (!m_order.press(button, Module1::DataPst[std::size_t(RowPst)], Module1::DataGlb)) return;
    drawGrid();
    paintRouteButtons();
    publishOrder();
}

void Ctn_Pst::Btn_PstRtLeft_Action() {
    pressRoute(routing::BtnLeft);
}
void Ctn_Pst::Btn_PstRtRight_Action() {
    pressRoute(routing::BtnRight);
}
void Ctn_Pst::Btn_PstRtUp_Action() {
    pressRoute(routing::BtnUp);
}
void Ctn_Pst::Btn_PstRtDown_Action() {
    pressRoute(routing::BtnDown);
}
void Ctn_Pst::Btn_PstRtSplit_Action() {
    pressRoute(routing::BtnSplit);
}
void Ctn_Pst::Btn_PstRtCarry_Action() {
    pressRoute(routing::BtnCarry);
}

void Ctn_Pst::Btn_PstRtDefault_Action() {
    syncCursor();
    if (!orderRecordShown()) return;
    // Default rewrites the record with the factory order and reloads, so unlike a press it always
    // redraws everything.
    m_order.Default(Module1::DataPst[std::size_t(RowPst)], Module1::DataGlb);
    drawGrid();
    paintRouteButtons();
    publishOrder();
}
