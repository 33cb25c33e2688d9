/*
 * Edits three tables of slot entries: devices, pedals (XPDL) and MIDI SysEx byte strings, each
 * shown as a list with one row per entry. Selecting a row fills that table's editors (title field,
 * pop-ups); a pop-up choice, title edit or SysEx cell edit writes bytes into the entry in DataDev,
 * DataXpdl or DataSys and updates the list cell, then tells the host through ChangeDev, ChangeXpdl
 * or ReadTtl. SltDisplaying is raised by ui::Refill guards while the page refills itself, and
 * every editing handler returns early while it is nonzero. Each list's context menu reads or
 * writes its whole table from the device through the host.
 */
#include "pages/slots/Ctn_Slt.h"

#include "link/LinkHost.h"
#include "model/Helpers.h"
#include "model/Layout.h"
#include "model/Module1.h"
#include "pages/PageHost.h"
#include "pages/Registry.h"
#include "pages/slots/SlotText.h"
#include "pages/slots/SlotsLayout.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/Form.h"
#include "ui/List.h"
#include "ui/Look.h"
#include "ui/PopupMenu.h"
#include "ui/Refill.h"
#include "ui/Rows.h"
#include "ui/Text.h"

using namespace Module1;
using ui::fill;
using ui::isRow;
using ui::isRowOf;
using ui::qs;

namespace {

// Shown when a SysEx cell's text does not parse; the cell then shows "--" and the byte stores
// SysRec::Empty.
const QString InvalidNumber = QStringLiteral("Invalid number.");

// Columns of the lists that the sections write (column 0 is the row label).
constexpr int TitleColumn = 1;
// Device pop-up k writes column FirstValueColumn + k, a pedal pop-up writes FirstValueColumn + its
// byte offset, and SysEx byte k sits in column FirstValueColumn + k.
constexpr int FirstValueColumn = 2;

// A writable view of entry n's title bytes, handed to storeTitle when the user edits a title.
template <class Table> std::span<std::uint8_t, TitleBytes> titleOf(Table& table, int n) {
    return slotEntry(table, n).template subspan<DevRec::Title, TitleBytes>();
}

// The title field's text, decoded from the entry's stored title bytes rather than from the cached
// title strings.
template <class Table> std::string shownTitle(const Table& table, int n) {
    return showTitle(slotEntry(table, n).template subspan<DevRec::Title, TitleBytes>());
}

// The device pop-ups' bytes and list columns, by pop-up (Dcb_SltDev1..4).
constexpr std::array<int, 4> DevBytes{DevRec::Port, DevRec::Channel, DevRec::PcOffset, DevRec::MaxScroll};
// A choice on the offset pop-up rebuilds the max-scroll pop-up; the max-scroll pop-up is the one
// whose byte is converted from its row instead of being the row index itself.
constexpr int OffsetPopup = 2;
constexpr int MaxScrollPopup = 3;

// The pedal pop-ups' bytes, by pop-up (Dcb_SltXpdl1..6); each writes list column byte + 2.
constexpr std::array<int, 6> XpdlBytes{XpdlRec::Device,   XpdlRec::Cc,       XpdlRec::MaxValue,
                                       XpdlRec::MinValue, XpdlRec::BegValue, XpdlRec::Rate};

// A table's device area and its two context-menu labels; menuAction tells read from write by
// comparing the chosen text with these.
struct Member {
    int area;
    QString read;
    QString write;
};

// Indexed by int(t): 0 device, 1 XPDL, 2 SysEx, in the order of the array below.
const Member& member(int t) {
    static const std::array<Member, 3> members{{
        {AreaDev, QStringLiteral("Read DEVICE from ZQK-35M"), QStringLiteral("Write DEVICE to ZQK-35M")},
        {AreaXpdl, QStringLiteral("Read XPDL from ZQK-35M"), QStringLiteral("Write XPDL to ZQK-35M")},
        {AreaSys, QStringLiteral("Read MIDI SYSEX from ZQK-35M"),
         QStringLiteral("Write MIDI SYSEX to ZQK-35M")},
    }};
    return members[std::size_t(t)];
}

} // namespace

// Fixed page size, black background and no focus are set before the controls are created.
Ctn_Slt::Ctn_Slt(PageHost& host, QWidget* parent) : QWidget(parent), m_host(host) {
    setObjectName(QStringLiteral("Ctn_Slt1"));
    resize(SlotsLayout::PageWidth, SlotsLayout::PageHeight);
    ui::setBackgroundColor(this, ui::colour(ui::Black));
    setFocusPolicy(Qt::NoFocus);
    CreateControls();
}

Ctn_Slt::~Ctn_Slt() = default;

// The form is built from the layout rows and bound into m_c before any control is touched, since
// every later step uses m_c.
void Ctn_Slt::CreateControls() {
    m_form = std::make_unique<ui::Form>(this);
    const auto rows = SlotsLayout::rows();
    m_form->build(std::span<const ui::Row>(rows));
    m_form->bind(m_c);

    for (ui::List* list : {m_c.Lbx_SltDev, m_c.Lbx_SltXpdl, m_c.Lbx_SltSys}) {
        list->setRowPainter(ui::List::sharedPainter(ui::colour(ui::SelectedBlue)));
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    wire();

    // The lists' open handlers.
    m_c.Lbx_SltDev->setRequiresSelection(true);
    m_c.Lbx_SltXpdl->setRequiresSelection(true);
    // Sets the SysEx list to require a selection and makes its value columns editable.
    Lbx_SltSys_Open();
    // Typed letters find an entry by its number or its title.
    for (ui::List* list : {m_c.Lbx_SltDev, m_c.Lbx_SltXpdl, m_c.Lbx_SltSys})
        list->setSearchColumns({0, 1});
}

void Ctn_Slt::wire() {
    // A title is stored at each edit the user makes and at nothing else (see
    // ui::TextField), so a title nobody edited keeps its bytes.
    connect(m_c.Txf_SltDevTtl, &QLineEdit::textEdited, this, &Ctn_Slt::Txf_SltDevTtl_KeyUp);
    connect(m_c.Txf_SltXpdlTtl, &QLineEdit::textEdited, this, &Ctn_Slt::Txf_SltXpdlTtl_KeyUp);
    connect(m_c.Txf_SltSysTtl, &QLineEdit::textEdited, this, &Ctn_Slt::Txf_SltSysTtl_KeyUp);

    // Each pop-up's handler only forwards its index to devChoice or xpdlChoice.
    connect(m_c.Dcb_SltDev1, &ui::PopupMenu::selectionChanged, this, &Ctn_Slt::Dcb_SltDev1_SelectionChanged);
    connect(m_c.Dcb_SltDev2, &ui::PopupMenu::selectionChanged, this, &Ctn_Slt::Dcb_SltDev2_SelectionChanged);
    connect(m_c.Dcb_SltDev3, &ui::PopupMenu::selectionChanged, this, &Ctn_Slt::Dcb_SltDev3_SelectionChanged);
    connect(m_c.Dcb_SltDev4, &ui::PopupMenu::selectionChanged, this, &Ctn_Slt::Dcb_SltDev4_SelectionChanged);
    connect(m_c.Dcb_SltXpdl1, &ui::PopupMenu::selectionChanged, this,
            &Ctn_Slt::Dcb_SltXpdl1_SelectionChanged);
    connect(m_c.Dcb_SltXpdl2, &ui::PopupMenu::selectionChanged, this,
            &Ctn_Slt::Dcb_SltXpdl2_SelectionChanged);
    connect(m_c.Dcb_SltXpdl3, &ui::PopupMenu::selectionChanged, this,
            &Ctn_Slt::Dcb_SltXpdl3_SelectionChanged);
    connect(m_c.Dcb_SltXpdl4, &ui::PopupMenu::selectionChanged, this,
            &Ctn_Slt::Dcb_SltXpdl4_SelectionChanged);
    connect(m_c.Dcb_SltXpdl5, &ui::PopupMenu::selectionChanged, this,
            &Ctn_Slt::Dcb_SltXpdl5_SelectionChanged);
    connect(m_c.Dcb_SltXpdl6, &ui::PopupMenu::selectionChanged, this,
            &Ctn_Slt::Dcb_SltXpdl6_SelectionChanged);

    connect(m_c.Lbx_SltDev, &ui::List::rowSelected, this, &Ctn_Slt::Lbx_SltDev_Change);
    // The menu is built anew at each opening, so it follows the current connection mode; the
    // chosen text goes to menuAction.
    m_c.Lbx_SltDev->setContextMenuBuilder([this](int) { return Lbx_SltDev_ConstructContextualMenu(); });
    connect(m_c.Lbx_SltDev, &ui::List::contextItemChosen, this,
            [this](const QString& item) { Lbx_SltDev_ContextualMenuAction(item); });

    connect(m_c.Lbx_SltXpdl, &ui::List::rowSelected, this, &Ctn_Slt::Lbx_SltXpdl_Change);
    m_c.Lbx_SltXpdl->setContextMenuBuilder([this](int) { return Lbx_SltXpdl_ConstructContextualMenu(); });
    connect(m_c.Lbx_SltXpdl, &ui::List::contextItemChosen, this,
            [this](const QString& item) { Lbx_SltXpdl_ContextualMenuAction(item); });

    connect(m_c.Lbx_SltSys, &ui::List::rowSelected, this, &Ctn_Slt::Lbx_SltSys_Change);
    // A press on a value column starts editing and is consumed; the label and title columns return
    // false and fall through to normal selection.
    m_c.Lbx_SltSys->setPressHook([this](int row, int column) { return Lbx_SltSys_CellClick(row, column); });
    connect(m_c.Lbx_SltSys, &ui::List::cellEdited, this, &Ctn_Slt::Lbx_SltSys_CellAction);
    m_c.Lbx_SltSys->setContextMenuBuilder([this](int) { return Lbx_SltSys_ConstructContextualMenu(); });
    connect(m_c.Lbx_SltSys, &ui::List::contextItemChosen, this,
            [this](const QString& item) { Lbx_SltSys_ContextualMenuAction(item); });
}

// ---------------------------------------------------------------------------
// Whole page

void Ctn_Slt::resetRows() {
    // Back to entry 0 in each table.
    RowDev = 0;
    RowXpdl = 0;
    RowSys = 0;
}

void Ctn_Slt::DisplayInitial() {
    // Emptying the pop-ups first means no stale rows remain to select while the lists are rebuilt.
    for (ui::PopupMenu* menu : SelDcb_SltDev)
        menu->removeAll();
    for (ui::PopupMenu* menu : SelDcb_SltXpdl)
        menu->removeAll();

    m_c.Lbx_SltDev->removeAll();
    for (int n = 0; n < DevRec::Count; ++n)
        m_c.Lbx_SltDev->addRow({qs(SlotText::rowLabel(SlotText::DevLabel, n))});
    m_c.Lbx_SltXpdl->removeAll();
    for (int n = 0; n < XpdlRec::Count; ++n)
        m_c.Lbx_SltXpdl->addRow({qs(SlotText::rowLabel(SlotText::XpdlLabel, n))});
    m_c.Lbx_SltSys->removeAll();
    for (int n = 0; n < SysRec::Count; ++n)
        m_c.Lbx_SltSys->addRow({qs(SlotText::rowLabel(SlotText::SysLabel, n))});

    // The flag stays clear: each list's selection of row 0 runs its handler, and the
    // editor fills that follow run the pop-up handlers, which write entry 0's own
    // values back (a byte no row stands for selects nothing and is left alone).
    FillDevLbx();
    FillDevDcb(0);
    FillXpdlLbx();
    FillXpdlDcb(0);
    FillSysLbx();
    FillSysTxf(0);
}

// ---------------------------------------------------------------------------
// DEVICE

void Ctn_Slt::FillDevLbx() {
    // Writes each entry's title and four value columns. The max-scroll text depends on the entry's
    // offset, and DevOffSet keeps that offset per entry for later use.
    for (int n = 0; n < DevRec::Count; ++n) {
        const auto e = slotEntry(DataDev, n);
        ui::List* list = m_c.Lbx_SltDev;
        list->setCell(n, TitleColumn, qs(TtlDev[std::size_t(n)]));
        list->setCell(n, 2, qs(SlotText::portText(e[DevRec::Port])));
        list->setCell(n, 3, qs(SlotText::channelText(e[DevRec::Channel])));
        list->setCell(n, 4, qs(SlotText::offsetText(e[DevRec::PcOffset])));
        DevOffSet[std::size_t(n)] = e[DevRec::PcOffset];
        list->setCell(n, 5, qs(SlotText::maxScrollText(e[DevRec::MaxScroll], e[DevRec::PcOffset])));
    }
    // Selecting row 0 runs Lbx_SltDev_Change, which fills the editors for entry 0 unless a refill
    // is already in progress.
    m_c.Lbx_SltDev->selectRow(0);
}

void Ctn_Slt::FillDevDcb(qint64 n) {
    // A row outside the table is ignored, leaving the editors as they were.
    if (!isRow(n, DevRec::Count)) return;
    const auto e = slotEntry(DataDev, int(n));
    m_c.Txf_SltDevTtl->setText(qs(shownTitle(DataDev, int(n))));
    for (ui::PopupMenu* menu : SelDcb_SltDev)
        menu->removeAll();
    fill(SelDcb_SltDev[0], SlotText::portRows());
    fill(SelDcb_SltDev[1], SlotText::channelRows());
    fill(SelDcb_SltDev[2], SlotText::offsetRows());
    // The max-scroll rows depend on the entry's offset, so this pop-up is refilled per entry.
    fill(SelDcb_SltDev[3], SlotText::maxScrollRows(e[DevRec::PcOffset]));
    // A byte no row stands for (from a file, the unit or the viewer) selects nothing.
    SelDcb_SltDev[0]->setSelectedRow(e[DevRec::Port]);
    SelDcb_SltDev[1]->setSelectedRow(e[DevRec::Channel]);
    SelDcb_SltDev[2]->setSelectedRow(e[DevRec::PcOffset]);
    // Here the row comes from the stored byte through maxScrollRowOf; the other three select the
    // row equal to the byte.
    SelDcb_SltDev[3]->setSelectedRow(SlotText::maxScrollRowOf(e[DevRec::MaxScroll]));
}

void Ctn_Slt::devChoice(int k) {
    ui::PopupMenu* menu = SelDcb_SltDev[std::size_t(k)];
    const int i = menu->selectedRow();
    // Ignored when the pop-up has no valid selection, during a refill, or when no device row is
    // current, so selections made by FillDevDcb inside a guard write nothing.
    if (!isRowOf(menu, i) || SltDisplaying != 0 || !isRow(RowDev, DevRec::Count)) return;
    const int n = int(RowDev);
    auto e = slotEntry(DataDev, n);
    m_c.Lbx_SltDev->setCell(n, FirstValueColumn + k, menu->selectedText());
    e[std::size_t(DevBytes[std::size_t(k)])] =
        k == MaxScrollPopup ? SlotText::maxScrollOfRow(i) : std::uint8_t(i);
    // Only the offset choice goes on to the steps below.
    if (k != OffsetPopup) return;

    // The new offset is cached and the max-scroll rows rebuilt, because max-scroll labels are
    // relative to the offset.
    DevOffSet[std::size_t(n)] = i;
    ui::PopupMenu* max = SelDcb_SltDev[MaxScrollPopup];
    max->removeAll();
    fill(max, SlotText::maxScrollRows(std::uint8_t(i)));
    // Runs the max pop-up's handler: the list shows the relabelled number, the byte
    // keeps its value.
    max->setSelectedRow(SlotText::maxScrollRowOf(e[DevRec::MaxScroll]));
    m_host.ChangeDev(RowDev);
}

void Ctn_Slt::Dcb_SltDev1_SelectionChanged() {
    devChoice(0);
}
void Ctn_Slt::Dcb_SltDev2_SelectionChanged() {
    devChoice(1);
}
void Ctn_Slt::Dcb_SltDev3_SelectionChanged() {
    devChoice(2);
}
void Ctn_Slt::Dcb_SltDev4_SelectionChanged() {
    devChoice(3);
}

// The pedal section shows device names too: column 2 of the pedals that use the
// device, and the device's row of the pedal device pop-up. The row is renamed in
// place, so the pedal shown keeps its device.
void Ctn_Slt::showDeviceName(int device) {
    // device must be a valid index into TtlDev; each pedal whose Device byte equals it gets the
    // name in column 2.
    const QString name = qs(TtlDev[std::size_t(device)]);
    for (int m = 0; m < XpdlRec::Count; ++m) {
        if (slotEntry(DataXpdl, m)[XpdlRec::Device] == device) m_c.Lbx_SltXpdl->setCell(m, 2, name);
    }
    ui::PopupMenu* devices = SelDcb_SltXpdl[0];
    // The pop-up is renamed only when it has that row, as it is empty until FillXpdlDcb has run.
    if (device < devices->rowCount()) devices->setItemText(device, name);
}

void Ctn_Slt::Txf_SltDevTtl_KeyUp() {
    if (!isRow(RowDev, DevRec::Count)) return;
    const int n = int(RowDev);
    // storeTitle writes the field's text into the entry's title bytes and returns the string kept,
    // which becomes the cached title and the list cell.
    const std::string name = storeTitle(titleOf(DataDev, n), m_c.Txf_SltDevTtl->text().toStdU32String());
    TtlDev[std::size_t(n)] = name;
    m_c.Lbx_SltDev->setCell(n, TitleColumn, qs(name));
    // The pedal section shows device names, so it is updated in place for this device.
    showDeviceName(n);
    m_host.ReadTtl();
    m_host.ChangeDev(RowDev);
}

void Ctn_Slt::Lbx_SltDev_Change() {
    const int r = m_c.Lbx_SltDev->selectedRow();
    // Returns during a refill, so a selectRow made by FillDevLbx inside a guard does not refill
    // the editors.
    if (!isRowOf(m_c.Lbx_SltDev, r) || SltDisplaying != 0) return;
    RowDev = r;
    // While the guard lives SltDisplaying is nonzero, so the selections that FillDevDcb makes do
    // not reach devChoice and write nothing back.
    ui::Refill guard(SltDisplaying);
    FillDevDcb(r);
}

// ---------------------------------------------------------------------------
// XPDL

void Ctn_Slt::FillXpdlLbx() {
    ui::List* list = m_c.Lbx_SltXpdl;
    for (int n = 0; n < XpdlRec::Count; ++n) {
        const auto e = slotEntry(DataXpdl, n);
        const std::uint8_t device = e[XpdlRec::Device];
        list->setCell(n, TitleColumn, qs(TtlXpdl[std::size_t(n)]));
        // A device byte at or beyond DevRec::Count is shown as unknown instead of indexing TtlDev.
        list->setCell(n, 2, device < DevRec::Count ? qs(TtlDev[device]) : qs(SlotText::Unknown));
        list->setCell(n, 3, qs(SlotText::ccText(e[XpdlRec::Cc])));
        list->setCell(n, 4, qs(SlotText::numberText(e[XpdlRec::MaxValue])));
        list->setCell(n, 5, qs(SlotText::numberText(e[XpdlRec::MinValue])));
        list->setCell(n, 6, qs(SlotText::ccText(e[XpdlRec::BegValue])));
        list->setCell(n, 7, qs(SlotText::rateText(e[XpdlRec::Rate])));
    }
    list->selectRow(0);
}

void Ctn_Slt::FillXpdlDcb(qint64 n) {
    if (!isRow(n, XpdlRec::Count)) return;
    const auto e = slotEntry(DataXpdl, int(n));
    m_c.Txf_SltXpdlTtl->setText(qs(shownTitle(DataXpdl, int(n))));
    for (ui::PopupMenu* menu : SelDcb_SltXpdl)
        menu->removeAll();
    for (int d = 0; d < DevRec::Count; ++d)
        SelDcb_SltXpdl[0]->addRow(qs(DevTtlRtn(d)));
    fill(SelDcb_SltXpdl[1], SlotText::ccRows());
    fill(SelDcb_SltXpdl[2], SlotText::numberRows());
    fill(SelDcb_SltXpdl[3], SlotText::numberRows());
    fill(SelDcb_SltXpdl[4], SlotText::ccRows());
    fill(SelDcb_SltXpdl[5], SlotText::rateRows());
    // Row index = stored byte; a byte no row stands for selects nothing.
    for (std::size_t k = 0; k < XpdlBytes.size(); ++k)
        SelDcb_SltXpdl[k]->setSelectedRow(e[std::size_t(XpdlBytes[k])]);
}

void Ctn_Slt::xpdlChoice(int k) {
    ui::PopupMenu* menu = SelDcb_SltXpdl[std::size_t(k)];
    const int i = menu->selectedRow();
    if (!isRowOf(menu, i) || SltDisplaying != 0 || !isRow(RowXpdl, XpdlRec::Count)) return;
    const int n = int(RowXpdl);
    const int byte = XpdlBytes[std::size_t(k)];
    // The list column is FirstValueColumn plus the byte offset, so XpdlRec's byte offsets must
    // match columns 2 to 7 that FillXpdlLbx writes.
    m_c.Lbx_SltXpdl->setCell(n, FirstValueColumn + byte, menu->selectedText());
    slotEntry(DataXpdl, n)[std::size_t(byte)] = std::uint8_t(i);
}

void Ctn_Slt::Dcb_SltXpdl1_SelectionChanged() {
    xpdlChoice(0);
}
void Ctn_Slt::Dcb_SltXpdl2_SelectionChanged() {
    xpdlChoice(1);
}
void Ctn_Slt::Dcb_SltXpdl3_SelectionChanged() {
    xpdlChoice(2);
}
void Ctn_Slt::Dcb_SltXpdl4_SelectionChanged() {
    xpdlChoice(3);
}
void Ctn_Slt::Dcb_SltXpdl5_SelectionChanged() {
    xpdlChoice(4);
}
void Ctn_Slt::Dcb_SltXpdl6_SelectionChanged() {
    xpdlChoice(5);
}

void Ctn_Slt::Txf_SltXpdlTtl_KeyUp() {
    if (!isRow(RowXpdl, XpdlRec::Count)) return;
    const int n = int(RowXpdl);
    // As for devices, the stored string becomes both the cached title and the list cell.
    const std::string name = storeTitle(titleOf(DataXpdl, n), m_c.Txf_SltXpdlTtl->text().toStdU32String());
    TtlXpdl[std::size_t(n)] = name;
    m_c.Lbx_SltXpdl->setCell(n, TitleColumn, qs(name));
    m_host.ReadTtl();
    m_host.ChangeXpdl(RowXpdl);
}

void Ctn_Slt::Lbx_SltXpdl_Change() {
    const int r = m_c.Lbx_SltXpdl->selectedRow();
    if (!isRowOf(m_c.Lbx_SltXpdl, r) || SltDisplaying != 0) return;
    RowXpdl = r;
    // Same guard as Lbx_SltDev_Change: the pop-up selections FillXpdlDcb makes do not write back.
    ui::Refill guard(SltDisplaying);
    FillXpdlDcb(r);
}

// ---------------------------------------------------------------------------
// MIDI SYSEX

void Ctn_Slt::Lbx_SltSys_Open() {
    // One editable column per SysEx data byte, starting at FirstValueColumn.
    m_c.Lbx_SltSys->setRequiresSelection(true);
    for (int k = 0; k < SysRec::DataBytes; ++k)
        m_c.Lbx_SltSys->setColumnEditable(FirstValueColumn + k, true);
}

void Ctn_Slt::FillSysLbx() {
    ui::List* list = m_c.Lbx_SltSys;
    for (int n = 0; n < SysRec::Count; ++n) {
        const auto e = slotEntry(DataSys, n);
        for (int k = 0; k < SysRec::DataBytes; ++k)
            list->setCell(n, FirstValueColumn + k,
                          qs(SlotText::sysExByteText(e[std::size_t(SysRec::Data + k)])));
        list->setCell(n, TitleColumn, qs(TtlSys[std::size_t(n)]));
    }
    list->selectRow(0);
}

void Ctn_Slt::FillSysTxf(qint64 n) {
    // A row outside the table is ignored.
    if (!isRow(n, SysRec::Count)) return;
    m_c.Txf_SltSysTtl->setText(qs(shownTitle(DataSys, int(n))));
}

void Ctn_Slt::Lbx_SltSys_Change() {
    const int r = m_c.Lbx_SltSys->selectedRow();
    if (!isRowOf(m_c.Lbx_SltSys, r) || SltDisplaying != 0) return;
    RowSys = r;
    // No guard here: the SysEx section has only a title field, whose handler runs on user edits
    // alone.
    FillSysTxf(r);
}

bool Ctn_Slt::Lbx_SltSys_CellClick(int row, int column) {
    // Presses on the label or title column are not taken, so the list handles them itself.
    if (column < FirstValueColumn) return false;
    ui::List* list = m_c.Lbx_SltSys;
    // The clicked byte's row becomes the selected one, so the title field shows the
    // entry that its next key goes to, and Tab moves on from this very cell.
    list->setCurrentCell(row, column, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    list->editCell(row, column);
    // The title field is refilled only when the row actually changes.
    if (RowSys != row) {
        RowSys = row;
        FillSysTxf(row);
    }
    // ClmSys is the byte's position within the entry's data, not the list column.
    ClmSys = column - FirstValueColumn;
    return true;
}

void Ctn_Slt::Lbx_SltSys_CellAction(int row, int column) {
    ui::List* list = m_c.Lbx_SltSys;
    const int selected = list->selectedRow();
    // Ignored during a refill and when the list has no valid selection.
    if (!isRowOf(list, selected) || SltDisplaying != 0) return;
    const int k = column - FirstValueColumn;
    // An edit outside the entries or the data bytes is dropped before any byte is written.
    if (!isRow(row, SysRec::Count) || !isRow(k, SysRec::DataBytes)) return;
    // The byte of the cell whose editing ended, however the editor got there (a
    // click, or Tab from the cell before it).
    std::optional<std::uint8_t> value = SlotText::parseSysExByte(list->cell(row, column).toStdString());
    if (!value) {
        ui::msgBox(InvalidNumber, ui::MsgWarning);
        list->setCell(row, column, QStringLiteral("--"));
        // Unparseable text stores SysRec::Empty, matching the "--" the cell now shows.
        value = SysRec::Empty;
    }
    slotEntry(DataSys, row)[std::size_t(SysRec::Data + k)] = *value;
}

void Ctn_Slt::Txf_SltSysTtl_KeyUp() {
    if (!isRow(RowSys, SysRec::Count)) return;
    const int n = int(RowSys);
    const std::string title = storeTitle(titleOf(DataSys, n), m_c.Txf_SltSysTtl->text().toStdU32String());
    TtlSys[std::size_t(n)] = title;
    m_c.Lbx_SltSys->setCell(n, TitleColumn, qs(title));
    m_host.ReadTtl();
    // The host is told of the change through ChangeDev with the current device row.
    m_host.ChangeDev(RowDev);
}

// ---------------------------------------------------------------------------
// Device read and write, one family for the three lists

QStringList Ctn_Slt::menuItems(Table t) const {
    // Outside normal mode the list is empty, so no read or write can be chosen.
    if (ConnectDevice != devlink::NormalMode) return {};
    const Member& m = member(int(t));
    return {m.read, m.write};
}

// Text matching neither label does nothing; the item is reported handled in every case.
bool Ctn_Slt::menuAction(Table t, const QString& item) {
    const Member& m = member(int(t));
    if (item == m.read)
        readTable(t);
    else if (item == m.write)
        writeTable(t);
    return true;
}

void Ctn_Slt::readTable(Table t) {
    // A read that missed a reply changed nothing in the image; the page stays as it is.
    if (!m_host.DeviceRead(member(int(t)).area, 0)) return;
    // After a successful read the titles are re-read, then the section is refilled under a guard
    // so the pop-up selections write nothing back.
    m_host.ReadTtl();
    ui::Refill guard(SltDisplaying);
    switch (t) {
    case Table::Dev:
        RowDev = 0;
        FillDevLbx();
        FillDevDcb(0);
        // Every device may have been renamed by the read, so each name is refreshed in the pedal
        // section.
        for (int d = 0; d < DevRec::Count; ++d)
            showDeviceName(d);
        m_host.ChangeDev(RowDev);
        break;
    case Table::Xpdl:
        RowXpdl = 0;
        FillXpdlLbx();
        FillXpdlDcb(0);
        m_host.ChangeXpdl(RowXpdl);
        break;
    case Table::Sys:
        RowSys = 0;
        FillSysLbx();
        FillSysTxf(0);
        m_host.ChangeDev(RowDev);
        break;
    }
}

void Ctn_Slt::writeTable(Table t) {
    // The page's handlers ignore what arrives while the table goes out.
    ui::Refill guard(SltDisplaying);
    // Nothing on the page changes; only the table's area is sent.
    m_host.DeviceWrite(member(int(t)).area, 0);
}

// The six wrappers below bind each list's menu to its table.
QStringList Ctn_Slt::Lbx_SltDev_ConstructContextualMenu() const {
    return menuItems(Table::Dev);
}
bool Ctn_Slt::Lbx_SltDev_ContextualMenuAction(const QString& item) {
    return menuAction(Table::Dev, item);
}
QStringList Ctn_Slt::Lbx_SltXpdl_ConstructContextualMenu() const {
    return menuItems(Table::Xpdl);
}
bool Ctn_Slt::Lbx_SltXpdl_ContextualMenuAction(const QString& item) {
    return menuAction(Table::Xpdl, item);
}
QStringList Ctn_Slt::Lbx_SltSys_ConstructContextualMenu() const {
    return menuItems(Table::Sys);
}
bool Ctn_Slt::Lbx_SltSys_ContextualMenuAction(const QString& item) {
    return menuAction(Table::Sys, item);
}
