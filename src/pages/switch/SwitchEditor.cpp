/*
 * Edits the selected switch of the SWITCH page through three panels over one row of DataSw: a
 * property panel, an audio-action list with two pop-ups, and a MIDI list driven by a shared
 * ui::MidiEditor. load() decodes the edited half (NorHld) of row AddSw into the page's working
 * copy, and the Display and Fill methods show that copy. Every pick handler returns early while
 * SwDisplaying is non-zero, and redraws run under a ui::Refill guard on that flag, so a selection
 * set by a redraw stores nothing. A byte-level pick writes its byte straight into the record
 * through halfByte; a half or type pick recomputes AddSw, reloads and redraws all three panels.
 */
#include "pages/switch/SwitchEditor.h"

#include "model/Helpers.h"
#include "model/MidiText.h"
#include "model/Module1.h"
#include "pages/PageHost.h"
#include "pages/switch/AudioClash.h"
#include "pages/switch/SwitchProps.h"
#include "pages/switch/SwitchRecord.h"
#include "ui/Dialogs.h"
#include "ui/List.h"
#include "ui/Look.h"
#include "ui/MidiEditor.h"
#include "ui/PopupMenu.h"
#include "ui/Refill.h"
#include "ui/Rows.h"
#include "ui/Text.h"

using namespace Module1;
using ui::qs;

namespace {

// Shown in a plain message box when the clash check rejects an assign the user picked.
const QString ClashText = QStringLiteral("Check the Audio action of the other IA switch!");

// White when the control beside the caption is in use, the NullCaption colour when it is not.
void setCaption(ui::Label* label, const QString& text, bool usable) {
    label->setText(text);
    ui::setTextColor(label, ui::colour(usable ? ui::White : ui::NullCaption));
}

// A pop-up's selection that a handler may act on: a row it holds, the page not filling.
bool pickable(const ui::PopupMenu* menu, qint64 displaying) {
    // Every pick handler calls this first, so a row selected by the page's own refill, or a pop-up
    // left with no row, never reaches the record.
    return ui::chosenRow(menu) >= 0 && displaying == 0;
}

// The row that stands for a stored value, or none.
int rowFor(qint64 value, int rows) {
    // When ui::isRow accepts the value for that row count, the value is the row itself: a stored
    // assign of 3 selects row 3. Otherwise the pop-up gets -1, and the audio handlers then read -1
    // from it and keep the stored value.
    return ui::isRow(value, rows) ? int(value) : -1;
}

} // namespace

// m_c is bound before wire() and wireMidi() connect to its controls. wireMidi() creates m_midi,
// which clear(), refreshMidi() and the MIDI methods use without a null check.
SwitchEditor::SwitchEditor(Ctn_Sw& page, PageHost& host) : m_page(page), m_host(host), m_c(page.controls()) {
    wire();
    wireMidi();
}

std::uint8_t& SwitchEditor::halfByte(int n) {
    // A reference into the record row AddSw at the byte SwitchRecord::byteOf picks for half NorHld
    // and offset n, so assigning to it changes the record itself, not the working copy. AddSw and
    // NorHld must already name the shown switch and half.
    return DataSw[std::size_t(m_page.AddSw)][std::size_t(SwitchRecord::byteOf(m_page.NorHld, n))];
}

void SwitchEditor::load() {
    // Only TypeSw and the two working arrays are set; RowAud and RowMidi stay as the caller left
    // them.
    const auto w = SwitchRecord::load(DataSw[std::size_t(m_page.AddSw)], m_page.NorHld);
    m_page.TypeSw = w.type;
    // Bounded by DataSwAud's size; the same i indexes DataSwMidi.
    for (std::size_t i = 0; i < m_page.DataSwAud.size(); ++i) {
        std::copy(w.audio[i].begin(), w.audio[i].end(), m_page.DataSwAud[i].begin());
        std::copy(w.midi[i].begin(), w.midi[i].end(), m_page.DataSwMidi[i].begin());
    }
}

// The exact inverse of load() for one byte: an audio action is its assign (bits
// 0..6) and polarity (bit 7), a MIDI byte is itself.
void SwitchEditor::storeAudio(int r) {
    const auto& action = m_page.DataSwAud[std::size_t(r)];
    // action[0] is the assign and action[1] the polarity; audioByte packs both into the one byte
    // at offset Audio + r of the half.
    halfByte(SwHalf::Audio + r) = SwitchRecord::audioByte(int(action[0]), int(action[1]));
}

void SwitchEditor::storeMidi(int k, int j) {
    // Only the low eight bits of the working value reach the record: a working value of 0x17F
    // stores 0x7F.
    halfByte(SwHalf::midi(k) + j) = std::uint8_t(m_page.DataSwMidi[std::size_t(k)][std::size_t(j)] & 0xFF);
}

void SwitchEditor::display() {
    // All three ignore their argument and read AddSw, NorHld and TypeSw from the page.
    DisplayProp(m_page.PressSw);
    DisplayAud(m_page.PressSw);
    DisplayMidi(m_page.PressSw);
}

void SwitchEditor::clear() {
    // Empties a pop-up, dims its caption and disables it, so nothing can be picked until a Display
    // method fills it again.
    auto putOutOfUse = [](ui::PopupMenu* menu, ui::Label* caption) {
        menu->removeAll();
        ui::setTextColor(caption, ui::colour(ui::NullCaption));
        menu->setEnabled(false);
    };
    for (std::size_t j = 0; j < m_c.Dcb_SwProp.size(); ++j)
        putOutOfUse(m_c.Dcb_SwProp[j], m_c.Lbl_SwProp[j]);
    for (std::size_t j = 0; j < m_c.Dcb_SwAud.size(); ++j)
        putOutOfUse(m_c.Dcb_SwAud[j], m_c.Lbl_SwAud[j]);
    for (std::size_t j = 0; j < m_c.Dcb_SwMidi.size(); ++j)
        putOutOfUse(m_c.Dcb_SwMidi[j], m_c.Lbl_SwMidi[j]);
    m_c.Lbx_SwAud->removeAll();
    // Fixed name rows, numbered from 1; FillAudLbx later writes only columns 1 and 2 of these
    // rows.
    for (int k = 0; k < SwHalf::AudioCount; ++k)
        m_c.Lbx_SwAud->addRow({QStringLiteral("  Audio.%1").arg(k + 1)});
    m_midi->addRows();
    // The half selector is filled here alone, because DisplayProp never refills pop-up 0.
    for (const auto& row : SwitchProps::HalfRows)
        m_c.Dcb_SwProp[0]->addRow(qs(row));
    // Captions 0 and 1 are set once; DisplayProp rewrites only captions from index 2 on.
    m_c.Lbl_SwProp[0]->setText(qs(SwitchProps::PressCaption));
    m_c.Lbl_SwProp[1]->setText(qs(SwitchProps::TypeCaption));
}

void SwitchEditor::refreshMidi() {
    // A half without a type keeps its empty list as it is.
    if (m_page.TypeSw == SwNone) return;
    // Back to the first message, so the refilled list and pop-ups agree on the row they show.
    m_page.RowMidi = 0;
    FillMidiLbx();
    FillMidiDcb();
}

void SwitchEditor::wire() {
    auto& prop = m_c.Dcb_SwProp;
    // Dcb_SwProp1 to Dcb_SwProp6 are prop[0] to prop[5]; they are connected in screen order, left
    // column before right, rather than index order.
    connect(prop[0], &ui::PopupMenu::selectionChanged, this, &SwitchEditor::Dcb_SwProp1_SelectionChanged);
    connect(prop[3], &ui::PopupMenu::selectionChanged, this, &SwitchEditor::Dcb_SwProp4_SelectionChanged);
    connect(prop[1], &ui::PopupMenu::selectionChanged, this, &SwitchEditor::Dcb_SwProp2_SelectionChanged);
    connect(prop[4], &ui::PopupMenu::selectionChanged, this, &SwitchEditor::Dcb_SwProp5_SelectionChanged);
    connect(prop[2], &ui::PopupMenu::selectionChanged, this, &SwitchEditor::Dcb_SwProp3_SelectionChanged);
    connect(prop[5], &ui::PopupMenu::selectionChanged, this, &SwitchEditor::Dcb_SwProp6_SelectionChanged);

    // Row names and texts dim while the half has no audio actions (not an IA half).
    m_c.Lbx_SwAud->setRowPainter([this](int, bool selected, bool) {
        if (selected) return ui::List::sharedLook(true);
        // TypeSw is read at paint time, so a type change shows on the next viewport update, which
        // FillAudLbx requests.
        const quint32 text = m_page.TypeSw != SwIa ? ui::NullCaption : ui::White;
        return ui::RowColours{ui::colour(ui::Black), ui::colour(text)};
    });
    // Selecting an audio row only shows its action; the two pop-ups below do the storing.
    connect(m_c.Lbx_SwAud, &ui::List::rowSelected, this, &SwitchEditor::Lbx_SwAud_Change);
    connect(m_c.Dcb_SwAud[0], &ui::PopupMenu::selectionChanged, this,
            &SwitchEditor::Dcb_SwAud1_SelectionChanged);
    connect(m_c.Dcb_SwAud[1], &ui::PopupMenu::selectionChanged, this,
            &SwitchEditor::Dcb_SwAud2_SelectionChanged);
}

void SwitchEditor::wireMidi() {
    m_c.Lbx_SwMidi->setRowPainter([this](int, bool selected, bool) {
        if (selected) return ui::List::sharedLook(true);
        // The MIDI rows dim only on a half of type None, while the audio rows dim on any half that
        // is not IA.
        const quint32 text = m_page.TypeSw == SwNone ? ui::NullCaption : ui::White;
        return ui::RowColours{ui::colour(ui::Black), ui::colour(text)};
    });
    // A half of type None has no messages; only IA and Tap Tempo halves have off values.
    auto mode = [this] {
        if (m_page.TypeSw == SwNone) return ui::MidiEditor::Mode::Off;
        // Mode is handed over as a callable rather than a value, so it reflects TypeSw as it
        // stands when called, not the type at construction.
        if (m_page.TypeSw == SwIa || m_page.TypeSw == SwTapTempo) return ui::MidiEditor::Mode::WithOffValues;
        return ui::MidiEditor::Mode::Messages;
    };
    // The editor gets the list, its pop-ups and captions, the page's SwDisplaying and RowMidi, a
    // callback giving a reference to one working MIDI value and a callback that writes that value
    // into the record through storeMidi.
    m_midi = new ui::MidiEditor(MidiText::SwitchMessages,
                                {m_c.Lbx_SwMidi,
                                 {m_c.Dcb_SwMidi.begin(), m_c.Dcb_SwMidi.end()},
                                 {m_c.Lbl_SwMidi.begin(), m_c.Lbl_SwMidi.end()}},
                                {.displaying = m_page.SwDisplaying,
                                 .row = m_page.RowMidi,
                                 .byte = [this](int k, int j) -> qint64& {
                                     return m_page.DataSwMidi[std::size_t(k)][std::size_t(j)];
                                 },
                                 .stored = [this](int k, int j) { storeMidi(k, j); },
                                 .mode = mode},
                                this);
}

// ---------------------------------------------------------------------------
// Property panel

void SwitchEditor::DisplayProp(qint64) {
    // h is the offset of the edited half inside the record, from SwitchRecord::half(NorHld).
    auto& rec = DataSw[std::size_t(m_page.AddSw)];
    const int h = SwitchRecord::half(m_page.NorHld);
    // Pop-ups 1 and up are emptied before any is refilled, so a type with fewer rows leaves no
    // stale ones.
    for (int k = 1; k < SwitchProps::Popups; ++k)
        m_c.Dcb_SwProp[std::size_t(k)]->removeAll();
    // Hold-LED rule: while the press half lights its LED the hold half's stays off.
    const bool holdLed = m_page.NorHld == 1 && rec[SwRec::Normal + SwHalf::Led] != LedNone;
    // Writes the record, not only the view: showing the hold half of a switch whose press half has
    // an LED clears the hold LED byte when the hold type has an LED.
    if (holdLed && SwitchProps::hasLed(int(m_page.TypeSw))) rec[SwRec::Hold + SwHalf::Led] = LedNone;
    // One entry per pop-up with its rows, selected row, caption and enabled flag, derived from
    // half, type, parameter byte and LED byte.
    const auto panel =
        SwitchProps::panel(m_page.NorHld, int(m_page.TypeSw), rec[std::size_t(h + SwHalf::Param)],
                           rec[std::size_t(h + SwHalf::Led)], holdLed);
    for (int k = 0; k < SwitchProps::Popups; ++k) {
        const auto& entry = panel[std::size_t(k)];
        ui::PopupMenu* menu = m_c.Dcb_SwProp[std::size_t(k)];
        // The half selector keeps its two rows for the page's life.
        if (k > 0) ui::fill(menu, entry.rows);
        // Runs under the caller's displaying flag, so the handlers ignore this selection.
        menu->setSelectedRow(entry.selected);
        // "Press" and "Type" never change; the other captions follow the type.
        if (k > 1) m_c.Lbl_SwProp[std::size_t(k)]->setText(qs(entry.caption));
        menu->setEnabled(entry.enabled);
        ui::setTextColor(m_c.Lbl_SwProp[std::size_t(k)],
                         ui::colour(entry.enabled ? ui::White : ui::NullCaption));
    }
}

void SwitchEditor::Dcb_SwProp1_SelectionChanged() {
    ui::PopupMenu* menu = m_c.Dcb_SwProp[0];
    if (!pickable(menu, m_page.SwDisplaying)) return;
    // Switching halves resets both row cursors, recomputes AddSw, reloads, then redraws all three
    // panels under the guard.
    m_page.NorHld = menu->selectedRow();
    m_page.RowMidi = 0;
    m_page.RowAud = 0;
    // The record row from page number NrPgOnSw and switch PressSw.
    m_page.AddSw = SwitchRecord::row(int(m_page.NrPgOnSw), int(m_page.PressSw));
    load();
    ui::Refill guard(m_page.SwDisplaying);
    DisplayProp(m_page.PressSw);
    DisplayAud(m_page.PressSw);
    DisplayMidi(m_page.PressSw);
}

void SwitchEditor::Dcb_SwProp2_SelectionChanged() {
    ui::PopupMenu* menu = m_c.Dcb_SwProp[1];
    if (!pickable(menu, m_page.SwDisplaying)) return;
    m_page.RowAud = 0;
    m_page.RowMidi = 0;
    m_page.AddSw = SwitchRecord::row(int(m_page.NrPgOnSw), int(m_page.PressSw));
    // The record is rewritten for the new type before load(), so the working copy is read back as
    // changeType left it.
    SwitchRecord::changeType(DataSw[std::size_t(m_page.AddSw)], m_page.NorHld, menu->selectedRow());
    load();
    ui::Refill guard(m_page.SwDisplaying);
    DisplayProp(m_page.PressSw);
    DisplayAud(m_page.PressSw);
    DisplayMidi(m_page.PressSw);
    // The host is given the row after its type changed.
    m_host.ChangeSwTtl(m_page.AddSw);
}

void SwitchEditor::Dcb_SwProp3_SelectionChanged() {
    ui::PopupMenu* menu = m_c.Dcb_SwProp[2];
    if (!pickable(menu, m_page.SwDisplaying)) return;
    // The LED pop-up's row is stored as the LED byte itself; nothing is redrawn.
    halfByte(SwHalf::Led) = std::uint8_t(menu->selectedRow());
}

void SwitchEditor::Dcb_SwProp4_SelectionChanged() {
    ui::PopupMenu* menu = m_c.Dcb_SwProp[3];
    if (!pickable(menu, m_page.SwDisplaying)) return;
    auto& param = halfByte(SwHalf::Param);
    // Preset and GotoPage halves take the whole parameter byte from the row; other types merge the
    // row into the existing byte through withSwAction.
    if (m_page.TypeSw == SwPreset || m_page.TypeSw == SwGotoPage)
        param = std::uint8_t(menu->selectedRow());
    else
        param = SwitchRecord::withSwAction(param, menu->selectedRow());
    m_host.ChangeSwTtl(SwitchRecord::row(int(m_page.NrPgOnSw), int(m_page.PressSw)));
}

void SwitchEditor::Dcb_SwProp5_SelectionChanged() {
    ui::PopupMenu* menu = m_c.Dcb_SwProp[4];
    if (!pickable(menu, m_page.SwDisplaying)) return;
    auto& param = halfByte(SwHalf::Param);
    // Each parameter pop-up merges its pick into the current byte through its own SwitchRecord
    // helper rather than replacing the byte.
    param = SwitchRecord::withPstChange(param, menu->selectedRow());
    m_host.ChangeSwTtl(SwitchRecord::row(int(m_page.NrPgOnSw), int(m_page.PressSw)));
}

void SwitchEditor::Dcb_SwProp6_SelectionChanged() {
    ui::PopupMenu* menu = m_c.Dcb_SwProp[5];
    if (!pickable(menu, m_page.SwDisplaying)) return;
    auto& param = halfByte(SwHalf::Param);
    param = SwitchRecord::withGroup(param, menu->selectedRow());
}

// ---------------------------------------------------------------------------
// Audio actions

namespace {
// Only an IA half has audio actions; the record decides, not m_page.TypeSw.
bool iaHalf(const std::array<std::uint8_t, SwRec::Bytes>& rec, qint64 norHld) {
    // norHld 0 tests the press type byte, 1 the hold byte; any other norHld gives false.
    if (rec[SwRec::Normal + SwHalf::Type] == SwIa && norHld == 0) return true;
    return rec[SwRec::Hold + SwHalf::Type] == SwIa && norHld == 1;
}
} // namespace

void SwitchEditor::DisplayAud(qint64) {
    // FillAudDcb clamps RowAud before using it.
    FillAudLbx();
    FillAudDcb(m_page.RowAud);
}

void SwitchEditor::FillAudLbx() {
    ui::List* list = m_c.Lbx_SwAud;
    const bool ia = iaHalf(DataSw[std::size_t(m_page.AddSw)], m_page.NorHld);
    for (int r = 0; r < SwHalf::AudioCount; ++r) {
        const auto& action = m_page.DataSwAud[std::size_t(r)];
        // Blank on a non-IA half; the name column stays.
        list->setCell(r, 1, ia ? qs(SwitchProps::assignText(action[0])) : QString());
        list->setCell(r, 2, ia ? qs(SwitchProps::polarityText(action[1])) : QString());
    }
    list->setEnabled(ia);
    if (ia) {
        list->selectRow(0);
    } else {
        // With no IA actions the list loses its current index as well as its selection; NoUpdate
        // moves the index without selecting anything.
        list->clearSelection();
        list->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    list->viewport()->update();
}

void SwitchEditor::FillAudDcb(qint64 row) {
    ui::PopupMenu* assign = m_c.Dcb_SwAud[0];
    ui::PopupMenu* polarity = m_c.Dcb_SwAud[1];
    // Both pop-ups are emptied first; only an IA half gets their rows back.
    assign->removeAll();
    polarity->removeAll();
    const bool ia = iaHalf(DataSw[std::size_t(m_page.AddSw)], m_page.NorHld);
    if (ia) {
        for (const auto& name : AudAssignNames)
            assign->addRow(qs(std::string(name)));
        for (const auto& name : AudPolarityNames)
            polarity->addRow(qs(std::string(name)));
    }
    setCaption(m_c.Lbl_SwAud[0], ia ? QStringLiteral("Assign") : QStringLiteral("Null"), ia);
    setCaption(m_c.Lbl_SwAud[1], ia ? QStringLiteral("Polarity") : QStringLiteral("Null"), ia);
    assign->setEnabled(ia);
    polarity->setEnabled(ia);
    if (!ia) return;
    // row is clamped into 0..AudioCount-1, so a stale row of -1 shows action 0.
    const auto& action = m_page.DataSwAud[std::size_t(std::clamp<qint64>(row, 0, SwHalf::AudioCount - 1))];
    assign->setSelectedRow(rowFor(action[0], assign->rowCount()));
    polarity->setSelectedRow(rowFor(action[1], polarity->rowCount()));
}

void SwitchEditor::Lbx_SwAud_Change() {
    ui::List* list = m_c.Lbx_SwAud;
    const int r = list->selectedRow();
    // Ignored while the list is disabled (non-IA half), for a row outside the list, or during a
    // refill.
    if (!list->isEnabled() || !ui::isRowOf(list, r) || m_page.SwDisplaying != 0) return;
    m_page.RowAud = r;
    // The pop-ups show the row's action; showing it is no choice: nothing is stored
    // and the clash rule runs only on an assign the user picks.
    ui::Refill guard(m_page.SwDisplaying);
    const auto& action = m_page.DataSwAud[std::size_t(m_page.RowAud)];
    m_c.Dcb_SwAud[0]->setSelectedRow(rowFor(action[0], m_c.Dcb_SwAud[0]->rowCount()));
    m_c.Dcb_SwAud[1]->setSelectedRow(rowFor(action[1], m_c.Dcb_SwAud[1]->rowCount()));
}

void SwitchEditor::Dcb_SwAud1_SelectionChanged() {
    ui::PopupMenu* menu = m_c.Dcb_SwAud[0];
    // Rows at or past AudAssignCount are not assigns and are ignored.
    if (!pickable(menu, m_page.SwDisplaying) || menu->selectedRow() >= AudAssignCount) return;
    const int h = SwitchRecord::half(m_page.NorHld);
    auto& rec = DataSw[std::size_t(m_page.AddSw)];
    // The clash check runs only when every IaLinkMask bit of the half's parameter byte is clear.
    const bool link = (rec[std::size_t(h + SwHalf::Param)] & IaLinkMask) == 0;
    int assign = menu->selectedRow();
    // CheckAud returns 1 for an assign that may be used. Any other result resets the pop-up to
    // AudNone under the guard, so this handler is not re-entered, shows ClashText and stores
    // AudNone.
    if (assign != AudNone && link && CheckAud(assign) != 1) {
        {
            ui::Refill guard(m_page.SwDisplaying);
            menu->setSelectedRow(AudNone);
        }
        ui::msgBox(ClashText, ui::MsgPlain);
        assign = AudNone;
    }
    auto& action = m_page.DataSwAud[std::size_t(m_page.RowAud)];
    const int shownPolarity = m_c.Dcb_SwAud[1]->selectedRow();
    // The polarity pop-up's row wins; with no row there, the working polarity is kept.
    const qint64 polarity = shownPolarity >= 0 ? shownPolarity : action[1];
    action[0] = assign;
    action[1] = polarity;
    // After a clash this is the AudNone row's text, matching what is stored.
    m_c.Lbx_SwAud->setCell(int(m_page.RowAud), 1, menu->rowText(assign));
    storeAudio(int(m_page.RowAud));
}

void SwitchEditor::Dcb_SwAud2_SelectionChanged() {
    ui::PopupMenu* menu = m_c.Dcb_SwAud[1];
    // Polarity has two rows, 0 and 1; anything else is ignored.
    if (!pickable(menu, m_page.SwDisplaying) || menu->selectedRow() > 1) return;
    auto& action = m_page.DataSwAud[std::size_t(m_page.RowAud)];
    // An assign no row stands for (from a file or the device) keeps its bits.
    const int shownAssign = m_c.Dcb_SwAud[0]->selectedRow();
    const qint64 assign = shownAssign >= 0 ? shownAssign : action[0];
    action[0] = assign;
    action[1] = menu->selectedRow();
    m_c.Lbx_SwAud->setCell(int(m_page.RowAud), 2, menu->selectedText());
    storeAudio(int(m_page.RowAud));
}

qint64 SwitchEditor::CheckAud(qint64 assign) const {
    // The whole DataSw table goes in, so the check can look at records other than AddSw.
    return AudioClash::CheckAud(DataSw, m_page.AddSw, m_page.NorHld, assign);
}

// ---------------------------------------------------------------------------
// MIDI messages

void SwitchEditor::DisplayMidi(qint64) {
    FillMidiLbx();
    FillMidiDcb();
}

void SwitchEditor::FillMidiLbx() {
    m_midi->fillList();
    // The repaint lets the row painter's dimming follow the current TypeSw.
    m_c.Lbx_SwMidi->viewport()->update();
}

void SwitchEditor::FillMidiDcb() {
    m_midi->fillPopups();
}

void SwitchEditor::PartMidiLbx(qint64 row) {
    m_midi->refreshRow(int(row));
}

void SwitchEditor::PartMidiDcb() {
    m_midi->refreshPrograms();
}
