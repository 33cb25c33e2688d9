/*
 * Runs the single data viewer window; a file-scope pointer tracks the open one, which instance
 * creates, current returns and destroyIfOpen deletes. Construction builds the controls from
 * ViewerLayout, seeds the pop-ups and only then connects the handlers. Choosing an area refills
 * the other pop-ups and resets SdArea and SdAddress, which Show and Edit use to find bytes in
 * Module1::Image through viewer::recordByte. Edit writes one byte and relists the record; Apply
 * hands over to the host's DisplayApply.
 */
#include "viewer/WindowSecret.h"

#include "model/Module1.h"
#include "pages/PageHost.h"
#include "ui/Form.h"
#include "ui/List.h"
#include "ui/Look.h"
#include "ui/PopupMenu.h"
#include "ui/Text.h"
#include "viewer/ViewerLayout.h"
#include "viewer/ViewerRecord.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

using ui::qs;

namespace {

// Cleared by both closeEvent and the destructor, so instance makes a new viewer after either.
WindowSecret* theViewer = nullptr;

// Paints a read-only list's cells in the list's own row colours with the text centred
// in its column; the viewer's columns show one byte each.
class CentredCells : public QStyledItemDelegate {
  public:
    explicit CentredCells(ui::List* list) : QStyledItemDelegate(list), m_list(list) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const ui::RowColours c = m_list->coloursOf(index.row());
        p->save();
        p->fillRect(option.rect, c.back);
        p->setPen(c.text);
        p->setFont(option.font);
        p->drawText(option.rect, Qt::AlignCenter | Qt::TextSingleLine,
                    index.data(Qt::DisplayRole).toString());
        p->restore();
    }

  private:
    ui::List* m_list;
};

// Row n reads as n in three digits, so a pop-up's selected row is the offset or value itself, as
// the Edit handler uses it.
void fillNumbers(ui::PopupMenu* menu, int count) {
    for (int n = 0; n < count; ++n)
        menu->addRow(qs(viewer::threeDigits(n)));
}

} // namespace

WindowSecret& WindowSecret::instance(PageHost& host) {
    if (!theViewer) {
        theViewer = new WindowSecret(host);
        theViewer->Event_Open();
        theViewer->show();
    }
    return *theViewer;
}

WindowSecret* WindowSecret::current() {
    return theViewer;
}

// Deleting null does nothing; the destructor clears theViewer.
void WindowSecret::destroyIfOpen() {
    delete theViewer;
}

WindowSecret::WindowSecret(PageHost& host) : m_host(host) {
    setObjectName(QStringLiteral("WindowSecret"));
    setWindowTitle(QStringLiteral("Data Show"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(ViewerLayout::WindowWidth, ViewerLayout::WindowHeight);
    // A closed viewer is dropped; the next DATA makes a new one in its initial state.
    setAttribute(Qt::WA_DeleteOnClose);
    ui::setBackgroundColor(this, ui::colour(ui::Black));
    CreateControls();
}

WindowSecret::~WindowSecret() {
    // With delete-on-close the deletion comes after the close event has already cleared the
    // pointer, and a new viewer may be registered by then, so only the registered one clears it.
    if (theViewer == this) theViewer = nullptr;
}

void WindowSecret::CreateControls() {
    // build makes the widgets before bind fills m_c with them, and everything below works through
    // m_c.
    m_form = std::make_unique<ui::Form>(this);
    const auto rows = ViewerLayout::rows();
    m_form->build(std::span<const ui::Row>(rows));
    m_form->bind(m_c);

    // Each pop-up is made with one row "Null", selected, before any handler listens.
    for (ui::PopupMenu* menu : {m_c.Dcb_SdArea, m_c.Dcb_SdAddress, m_c.Dcb_SdData1, m_c.Dcb_SdData2}) {
        menu->addRow(ui::qs(viewer::NoAddress));
        menu->setSelectedRow(0);
    }

    ui::List* list = m_c.Lbx_ShowData;
    list->setFrameShape(QFrame::NoFrame);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setRowPainter(ui::List::sharedPainter(ui::colour(ui::SelectedBlue)));
    // The longest record (a setlist) has 16 rows: all of them fit the list's height.
    const int rowHeight = list->height() / (viewer::recordBytes(Module1::AreaSet) / viewer::BytesPerRow);
    list->verticalHeader()->setMinimumSectionSize(rowHeight);
    list->verticalHeader()->setDefaultSectionSize(rowHeight);
    Lbx_ShowData_Open();

    // Connected last, so the seeding and setup above run no handler.
    wire();
}

void WindowSecret::wire() {
    connect(m_c.Dcb_SdArea, &ui::PopupMenu::selectionChanged, this,
            &WindowSecret::Dcb_SdArea_SelectionChanged);
    connect(m_c.Dcb_SdAddress, &ui::PopupMenu::selectionChanged, this,
            &WindowSecret::Dcb_SdAddress_SelectionChanged);
    connect(m_c.Dcb_SdData1, &ui::PopupMenu::selectionChanged, this,
            &WindowSecret::Dcb_SdData_SelectionChanged);
    connect(m_c.Dcb_SdData2, &ui::PopupMenu::selectionChanged, this,
            &WindowSecret::Dcb_SdData_SelectionChanged);
    connect(m_c.Btn_SdShow, &QAbstractButton::clicked, this, &WindowSecret::Btn_SdShow_Action);
    connect(m_c.Btn_SdEdit, &QAbstractButton::clicked, this, &WindowSecret::Btn_SdEdit_Action);
    connect(m_c.Btn_SdApply, &QAbstractButton::clicked, this, &WindowSecret::Btn_SdApply_Action);
}

void WindowSecret::closeEvent(QCloseEvent* event) {
    // The window is deleted once its close has been handled; from now on DATA makes
    // a new one.
    if (theViewer == this) theViewer = nullptr;
    // Accepting lets the close go on, after which the delete-on-close attribute removes the
    // window.
    event->accept();
}

// ---- opening and the record choice ----

void WindowSecret::Event_Open() {
    SdArea = 0;
    SdAddress = 0;
    ui::PopupMenu* area = m_c.Dcb_SdArea;
    // Drops the seeded "Null" row, so the area names take the rows that match their area codes.
    area->removeAll();
    for (std::string_view name : viewer::AreaNames)
        area->addRow(ui::qs(name));
    // The area choice for area 0 fills the address, offset and value pop-ups.
    area->setSelectedRow(0);
    m_c.Dcb_SdAddress->setSelectedRow(0);
}

void WindowSecret::Lbx_ShowData_Open() {
    ui::List* list = m_c.Lbx_ShowData;
    list->setItemDelegate(new CentredCells(list));
}

void WindowSecret::Dcb_SdArea_SelectionChanged() {
    // The selected row is the area code; when nothing is selected it is -1, which recordBytes and
    // addressRows treat as a global-sized block with Null rows.
    SdArea = m_c.Dcb_SdArea->selectedRow();
    const int area = int(SdArea);
    ui::PopupMenu* address = m_c.Dcb_SdAddress;
    address->removeAll();
    m_c.Dcb_SdData1->removeAll();
    m_c.Dcb_SdData2->removeAll();
    fillNumbers(m_c.Dcb_SdData2, viewer::ValueRows);
    const int rows = viewer::addressRows(area);
    for (int a = 0; a < rows; ++a)
        address->addRow(qs(viewer::addressText(area, a)));
    // One offset row per byte of the record, so Edit can only be offered offsets that the record
    // has.
    fillNumbers(m_c.Dcb_SdData1, viewer::recordBytes(area));
    address->setSelectedRow(0);
    // Set directly as well, so it is 0 whether or not setSelectedRow reports a change.
    SdAddress = 0;
    // Disabled for areas without records: all their Null rows reach the same block, since byteOf
    // ignores the address there.
    address->setEnabled(viewer::hasAddresses(area));
}

void WindowSecret::Dcb_SdAddress_SelectionChanged() {
    // Gives -1 when no row is selected; recordByte rejects that for areas with records, which
    // leaves Show's list empty.
    SdAddress = m_c.Dcb_SdAddress->selectedRow();
}

void WindowSecret::Dcb_SdData_SelectionChanged() {
    // Choosing an offset or a value changes nothing until Edit or Apply reads it.
}

// ---- show, edit, apply ----

void WindowSecret::listRecord() {
    ui::List* list = m_c.Lbx_ShowData;
    list->removeAll();
    const int area = int(SdArea);
    const int address = int(SdAddress);
    const int bytes = viewer::recordBytes(area);
    QStringList cells;
    for (int b = 0; b < bytes; ++b) {
        const std::uint8_t* byte = viewer::recordByte(Module1::Image, area, address, b);
        // A choice that names no byte ends the listing, so an invalid address stops it at offset 0
        // with an empty list.
        if (!byte) break;
        cells << qs(viewer::cellText(b, *byte));
        if (cells.size() == viewer::BytesPerRow) {
            list->addRow(cells);
            cells.clear();
        }
    }
}

bool WindowSecret::haveEditChoice() const {
    return m_c.Dcb_SdData1->selectedRow() >= 0 && m_c.Dcb_SdData2->selectedRow() >= 0;
}

void WindowSecret::Btn_SdShow_Action() {
    listRecord();
}

void WindowSecret::Btn_SdEdit_Action() {
    if (!haveEditChoice()) return;
    const int offset = m_c.Dcb_SdData1->selectedRow();
    const int value = m_c.Dcb_SdData2->selectedRow();
    m_c.Lbx_ShowData->removeAll();
    // A choice that names no byte leaves the image as it was; the value always fits a byte, since
    // the value pop-up has only rows 0 to 255.
    if (std::uint8_t* byte = viewer::recordByte(Module1::Image, int(SdArea), int(SdAddress), offset))
        *byte = static_cast<std::uint8_t>(value);
    listRecord();
}

void WindowSecret::Btn_SdApply_Action() {
    if (!haveEditChoice()) return;
    // Both choices are required here too, though Apply stores nothing itself.
    m_host.DisplayApply();
}
