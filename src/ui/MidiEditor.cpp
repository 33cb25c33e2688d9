/*
 * Keeps a message list and one pop-up per byte in step with the page's working copy, which it
 * reads and writes only through the binding's `byte` and `stored` functions. The list selects the
 * message `m_b.row`, and the pop-ups edit that message's bytes. Byte 0 is the type: it decides
 * which data bytes are offered and what they list, and byte 1 is passed as the device for item
 * lists. User picks write a byte, tell `stored`, then refresh the row and the pop-ups under a
 * Refill guard, so the selections that refresh makes are not taken as new picks.
 */
#include "ui/MidiEditor.h"

#include "ui/List.h"
#include "ui/Look.h"
#include "ui/PopupMenu.h"
#include "ui/Refill.h"
#include "ui/Rows.h"
#include "ui/Text.h"

namespace ui {

using MidiText::Items;

MidiEditor::MidiEditor(const MidiText::MessageLayout& layout, Controls controls, Binding binding,
                       QObject* parent)
    : QObject(parent), m_layout(layout), m_c(std::move(controls)), m_b(std::move(binding)),
      m_sources(MidiText::imageSources()) {
    // Each byte needs a pop-up and a caption, and both binding functions must be set; the loop
    // stops at the first null control.
    const auto bytes = std::size_t(m_layout.bytes);
    bool complete =
        m_c.list && m_c.popups.size() == bytes && m_c.captions.size() == bytes && m_b.byte && m_b.stored;
    for (std::size_t j = 0; complete && j < bytes; ++j)
        complete = m_c.popups[j] && m_c.captions[j];
    if (!complete) qFatal("MidiEditor: the controls or the binding do not match the message layout");

    connect(m_c.list, &List::rowSelected, this, [this] { rowPicked(); });
    // Each lambda captures its own byte index, so pop-up 2 reports `valuePicked(2)`.
    for (int j = 0; j < m_layout.bytes; ++j)
        connect(m_c.popups[std::size_t(j)], &PopupMenu::selectionChanged, this,
                [this, j] { valuePicked(j); });
}

MidiEditor::Mode MidiEditor::mode() const {
    // An empty mode function means every message applies.
    return m_b.mode ? m_b.mode() : Mode::Messages;
}

std::vector<std::int64_t> MidiEditor::message(int k) const {
    // Every byte starts at 0, so a row outside the layout yields all zeros, for example {0,0,0,0}
    // for four bytes.
    std::vector<std::int64_t> m(std::size_t(m_layout.bytes), 0);
    if (!isRow(k, m_layout.messages)) return m;
    for (int j = 0; j < m_layout.bytes; ++j)
        m[std::size_t(j)] = m_b.byte(k, j);
    return m;
}

// ---------------------------------------------------------------------------
// Pop-up set-up

void MidiEditor::setCaption(int j, std::string_view text, bool applies) {
    Label* caption = m_c.captions[std::size_t(j)];
    caption->setText(qs(text));
    setTextColor(caption, colour(applies ? White : NullCaption));
}

// A stored byte no row stands for leaves the pop-up with nothing selected; the byte
// keeps its value until the user picks a row.
void MidiEditor::select(int j, qint64 value) {
    PopupMenu* menu = m_c.popups[std::size_t(j)];
    // A value beyond the menu's rows, such as 130 in a 128-row menu, clears the selection; the
    // clear sends no signal.
    menu->setSelectedRow(isRowOf(menu, value) ? int(value) : -1);
}

void MidiEditor::setUp(int j, const MidiText::Field& field, int device) {
    fill(m_c.popups[std::size_t(j)], MidiText::itemRows(field.items, device, m_sources));
    m_c.popups[std::size_t(j)]->setEnabled(true);
    setCaption(j, field.caption, true);
    select(j, m_b.byte(int(m_b.row), j));
}

void MidiEditor::setOff(int j) {
    m_c.popups[std::size_t(j)]->setEnabled(false);
    setCaption(j, MidiText::OffCaption, false);
}

// ---------------------------------------------------------------------------
// Refills

void MidiEditor::addRows() {
    m_c.list->removeAll();
    for (auto* menu : m_c.popups)
        menu->removeAll();
    // Column 0 holds the label, so `refreshRow` writes byte j into column j + 1.
    for (int k = 0; k < m_layout.messages; ++k)
        m_c.list->addRow({qs(MidiText::rowLabel(m_layout, k))});
    // Only the type pop-up gets rows here; `fillPopups` fills the data pop-ups for the selected
    // message.
    fill(m_c.popups[0], MidiText::typeRows());
}

void MidiEditor::refreshRow(int k) {
    if (!isRow(k, m_layout.messages)) return;
    const auto cells = MidiText::rowCells(m_layout, message(k), offValues(), m_sources);
    for (int j = 0; j < m_layout.bytes; ++j)
        m_c.list->setCell(k, j + 1, qs(cells[std::size_t(j)]));
}

void MidiEditor::fillList() {
    // In Off mode the cells are blanked and neither a selection nor a current row is left;
    // `m_listOn` false makes `rowPicked` ignore the list.
    if (mode() == Mode::Off) {
        for (int k = 0; k < m_layout.messages; ++k)
            for (int j = 0; j < m_layout.bytes; ++j)
                m_c.list->setCell(k, j + 1, QString());
        m_listOn = false;
        m_c.list->setEnabled(false);
        m_c.list->clearSelection();
        m_c.list->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        return;
    }
    for (int k = 0; k < m_layout.messages; ++k)
        refreshRow(k);
    m_listOn = true;
    m_c.list->setEnabled(true);
    // The highlighted row is always the message the pop-ups edit.
    m_c.list->selectRow(int(m_b.row));
}

void MidiEditor::fillPopups() {
    // The data pop-ups are always emptied before refilling, because their rows depend on the type
    // and device.
    for (int j = 1; j < m_layout.bytes; ++j)
        m_c.popups[std::size_t(j)]->removeAll();
    if (mode() == Mode::Off) {
        m_c.popups[0]->removeAll();
        for (int j = 0; j < m_layout.bytes; ++j)
            setOff(j);
        return;
    }
    const auto m = message(int(m_b.row));
    const int type = int(m[0]);
    // The type rows are rebuilt only when their count is wrong, for example after the Off branch
    // emptied them.
    if (m_c.popups[0]->rowCount() != Module1::MsgTypeCount) {
        m_c.popups[0]->removeAll();
        fill(m_c.popups[0], MidiText::typeRows());
    }
    m_c.popups[0]->setEnabled(true);
    setCaption(0, MidiText::TypeCaption, true);
    select(0, type);
    const auto& fields = MidiText::fieldsOf(m_layout, type);
    for (int j = 1; j < m_layout.bytes; ++j) {
        // `fields` covers data bytes only, so byte j uses `fields[j - 1]`.
        if (MidiText::offers(m_layout, type, j, offValues()))
            setUp(j, fields[std::size_t(j - 1)], int(m[1]));
        else
            setOff(j);
    }
}

void MidiEditor::refreshPrograms() {
    const auto m = message(int(m_b.row));
    // Only program-change messages carry program lists, so other types are left as they are.
    if (m[0] != Module1::MsgPc) return;
    const auto& fields = MidiText::fieldsOf(m_layout, Module1::MsgPc);
    for (int j = 1; j < m_layout.bytes; ++j) {
        const auto& field = fields[std::size_t(j - 1)];
        if (field.items != Items::Programs) continue;
        if (!MidiText::offers(m_layout, Module1::MsgPc, j, offValues())) {
            // Left with its rows: only its look says it does not apply.
            setOff(j);
            continue;
        }
        PopupMenu* menu = m_c.popups[std::size_t(j)];
        menu->removeAll();
        fill(m_c.popups[std::size_t(j)],
             MidiText::itemRows(Items::Programs, int(m[1]), m_sources, m_layout.rebuiltProgramExtras));
        menu->setEnabled(true);
        setCaption(j, field.caption, true);
        select(j, m[std::size_t(j)]);
    }
}

// ---------------------------------------------------------------------------
// Events

void MidiEditor::rowPicked() {
    const int i = m_c.list->selectedRow();
    // The event is ignored while the list is off, when it names no row, or during any refill.
    if (!m_listOn || !isRowOf(m_c.list, i) || m_b.displaying != 0) return;
    // With the flag held, the selection changes that `fillPopups` makes return at once from
    // `valuePicked`.
    Refill guard(m_b.displaying);
    m_b.row = i;
    fillPopups();
}

void MidiEditor::valuePicked(int j) {
    PopupMenu* menu = m_c.popups[std::size_t(j)];
    const int r = menu->selectedRow();
    if (!isRowOf(menu, r) || m_b.displaying != 0) return;
    const int k = int(m_b.row);
    if (!isRow(k, m_layout.messages)) return;
    // The type byte is written first, then every data byte is zeroed, then `stored` is called for
    // all of them in byte order.
    if (j == 0) {
        // A new type starts with every data byte at 0.
        m_b.byte(k, 0) = r;
        for (int b = 1; b < m_layout.bytes; ++b)
            m_b.byte(k, b) = 0;
        for (int b = 0; b < m_layout.bytes; ++b)
            m_b.stored(k, b);
    } else {
        m_b.byte(k, j) = r;
        m_b.stored(k, j);
    }
    // The refills below select rows in the pop-ups; the held flag keeps those selections from
    // coming back here as picks.
    Refill guard(m_b.displaying);
    refreshRow(k);
    // A type pick rebuilds every pop-up. A byte-1 pick changes the device, so only the program
    // lists are rebuilt.
    if (j == 0)
        fillPopups();
    else if (j == 1)
        refreshPrograms();
}

} // namespace ui
