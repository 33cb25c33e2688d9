/*
 * Builds and runs the PRESET page: it lays out the form, wires each control's signals to a
 * handler, and keeps working copies of the shown preset's IA combination words and MIDI message
 * bytes beside its bytes in DataPst. Methods that fill controls hold a ui::Refill on
 * PstDisplaying, and the selection handlers return early while it is set, so the page's own
 * filling is never taken as a user choice. Choosing a preset runs ConvPstData before any fill
 * method, because FillComb and the MIDI editor read the working copies. IA lamp clicks and MIDI
 * edits update the working copy and the record byte together, while tempo, pedal and title edits
 * write DataPst directly. Row drags move presets inside Image and then redisplay the whole page.
 */
#include "pages/preset/Ctn_Pst.h"

#include "model/Defaults.h"
#include "model/Helpers.h"
#include "model/Layout.h"
#include "model/Module1.h"
#include "pages/RecordMenu.h"
#include "pages/preset/PresetRecord.h"
#include "pages/preset/PresetText.h"
#include "ui/Form.h"
#include "ui/MidiEditor.h"
#include "ui/Rows.h"
#include "ui/Text.h"

#include <QTimer>

using namespace Module1;
using ui::qs;

Ctn_Pst::Ctn_Pst(PageHost& host, QWidget* parent) : QWidget(parent), m_host(host) {
    setObjectName(QStringLiteral("Ctn_Pst1"));
    Layout();
    CreateControls();
}

Ctn_Pst::~Ctn_Pst() = default;

void Ctn_Pst::Layout() {
    resize(PresetLayout::PageWidth, PresetLayout::PageHeight);
    ui::setBackgroundColor(this, ui::colour(ui::Black));
    setFocusPolicy(Qt::NoFocus);
}

void Ctn_Pst::CreateControls() {
    ui::Form form(this);
    const auto rows = PresetLayout::rows();
    form.build(std::span<const ui::Row>(rows));
    form.attachHints([this](const QString& text) { m_host.setHelp(text); });
    form.bind(m_c);

    // The note label ends in a line break: keep its text on the label's first line.
    m_c.Lbl_SwIaOnly1->setAlignment(Qt::AlignRight | Qt::AlignTop);

    // wire connects to the controls in m_c, so it has to run after form.bind has filled them.
    wire();
    // The editor edits DataPstMidi through the byte accessor. stored copies one byte back to
    // offset PstRec::midi(k) + j of the shown preset's record, keeping only the low 8 bits, so a
    // working value 0x1C5 is stored as 0xC5.
    m_midi = new ui::MidiEditor(
        MidiText::PresetMessages,
        {m_c.Lbx_PstMidi,
         {m_c.Dcb_PstMidi.begin(), m_c.Dcb_PstMidi.end()},
         {m_c.Lbl_PstMidi.begin(), m_c.Lbl_PstMidi.end()}},
        {.displaying = PstDisplaying,
         .row = RowMidi,
         .byte = [this](int k, int j) -> qint64& { return DataPstMidi[std::size_t(k)][std::size_t(j)]; },
         .stored =
             [this](int k, int j) {
                 DataPst[std::size_t(RowPst)][std::size_t(PstRec::midi(k) + j)] =
                     std::uint8_t(DataPstMidi[std::size_t(k)][std::size_t(j)] & 0xFF);
             }},
        this);
    wireRouting();

    // The lists' open handler: both keep a selected row.
    m_c.Lbx_PstPst->setRequiresSelection(true);
    m_c.Lbx_PstMidi->setRequiresSelection(true);
    // Typed letters find a preset by its number or its title.
    m_c.Lbx_PstPst->setSearchColumns({0, 1});
}

void Ctn_Pst::wire() {
    auto* pst = m_c.Lbx_PstPst;
    // Selected row green with black text; while a row is dragged the other rows grey.
    pst->setRowPainter([this](int, bool selected, bool) {
        // The selected row keeps the shared look even during a drag. Only the other rows turn grey
        // while DragPstIng is set.
        if (selected) return ui::List::sharedLook(true);
        if (DragPstIng != 0) return ui::RowColours{ui::colour(ui::DragGrey), ui::colour(ui::White)};
        return ui::List::sharedLook(false);
    });
    pst->setDragReorder(true);
    connect(pst, &ui::List::rowSelected, this, [this] { Lbx_PstPst_Change(); });
    pst->setContextMenuBuilder([this](int) { return Lbx_PstPst_ConstructContextualMenu(); });
    connect(pst, &ui::List::contextItemChosen, this,
            [this](const QString& text) { Lbx_PstPst_ContextualMenuAction(text); });
    connect(pst, &ui::List::dragStarted, this, [this](int row) { Lbx_PstPst_DragRow(row); });
    connect(pst, &ui::List::dragEntered, this, [this] { Lbx_PstPst_DragEnter(); });
    connect(pst, &ui::List::dragLeft, this, [this] { Lbx_PstPst_DragExit(); });
    connect(pst, &ui::List::rowMoved, this, [this](int, int to) { Lbx_PstPst_DragReorderRows(to); });
    // A drop counts only if a rowMoved came before it and set m_dropPending. Any other end,
    // including a cancelled drag, just puts the highlight back on RowPst.
    connect(pst, &ui::List::dragEnded, this, [this](bool dropped) {
        if (dropped && m_dropPending)
            Lbx_PstPst_DropObjectOnRow();
        else
            endDrag();
    });

    // The timer becomes part of the pending copy. Its timeout is where the copy's answer is
    // collected.
    m_copy = PendingCopy(m_c.Tmr_CopyPst);
    connect(m_c.Tmr_CopyPst, &QTimer::timeout, this, &Ctn_Pst::Tmr_CopyPst_Action);

    // The title is stored at each edit the user makes and at nothing else (see
    // ui::TextField), so a title nobody edited keeps its bytes.
    connect(m_c.Txf_PstPstTtl, &QLineEdit::textEdited, this, &Ctn_Pst::Txf_PstPstTtl_KeyUp);

    connect(m_c.Dcb_PstBpm, &ui::PopupMenu::selectionChanged, this, &Ctn_Pst::Dcb_PstBpm_SelectionChanged);
    connect(m_c.Dcb_PstXpdl, &ui::PopupMenu::selectionChanged, this, &Ctn_Pst::Dcb_PstXpdl_SelectionChanged);

    for (int s = 0; s < PstRec::IaSwitches; ++s) {
        auto* lamp = m_c.Ovl_PstSw[std::size_t(s)];
        connect(lamp, &ui::Shape::mouseEntered, this, [this, s] { MouseEnterSw(s); });
        // The press is marked consumed before it is handled. Each lambda captures its own switch
        // index s.
        connect(lamp, &ui::Shape::mousePressed, this, [this, s](ui::PressEvent& e) {
            e.consumed = true;
            MouseDownSw(s);
        });
    }
    connect(m_c.Btn_PstPgDw, &QAbstractButton::clicked, this, &Ctn_Pst::Btn_PstPgDw_Action);
    connect(m_c.Btn_PstPgUp, &QAbstractButton::clicked, this, &Ctn_Pst::Btn_PstPgUp_Action);
    // Only the user's click toggles the layer; code that unticks the box refills itself.
    connect(m_c.Cbx_PstHldSw, &QAbstractButton::clicked, this, &Ctn_Pst::Cbx_PstHldSw_Action);
}

// ---------------------------------------------------------------------------
// Small helpers

int Ctn_Pst::shownLayer() const {
    // HOLD unticked shows layer 0 of the IA words, and ticked shows layer 1.
    return m_c.Cbx_PstHldSw->isChecked() ? 1 : 0;
}

// The pedal pop-up's rows: the 64 cached pedal titles, then "None".
void Ctn_Pst::fillPedals() {
    // The old rows are removed first so that a refill from ChangeXpdl does not append a second
    // set. A row index is the stored pedal byte, so "None" stores the number of pedal titles.
    m_c.Dcb_PstXpdl->removeAll();
    QStringList rows;
    for (const std::string& title : TtlXpdl)
        rows.append(qs(title));
    rows.append(QStringLiteral("None"));
    m_c.Dcb_PstXpdl->addRows(rows);
}

// Whoever loads the selected preset's order puts the routing cursor on line 0,
// column 1 first.
void Ctn_Pst::reloadRouting() {
    LoopRow = 0;
    LoopClm = 1;
    LoadPresetOrder();
    DisplayLoopOrder();
    CheckMoveBtn();
}

// ---------------------------------------------------------------------------
// Whole-page display

void Ctn_Pst::DisplayInitial(qint64 preset) {
    // The guard holds PstDisplaying until the function returns. This keeps every selectRow and
    // setSelectedRow below from reaching the handlers as a user choice.
    ui::Refill guard(PstDisplaying);
    RowPst = preset;
    RowMidi = 0;
    // Runs before the fills because FillComb and the MIDI editor read DataPstComb and DataPstMidi.
    ConvPstData(preset);

    // Emptying the lists first lets a second call, such as the one after a drop, rebuild them
    // without repeated rows.
    m_c.Lbx_PstPst->removeAll();
    m_c.Dcb_PstBpm->removeAll();
    m_midi->addRows();
    QList<QStringList> presets;
    presets.reserve(PstRec::Count);
    for (int r = 0; r < PstRec::Count; ++r)
        presets.append({PresetText::presetLabel(r)});
    m_c.Lbx_PstPst->addRows(presets);
    m_c.Dcb_PstBpm->addRows(PresetText::bpmRows());
    fillPedals();

    // Unticked before FillComb runs, so the IA area opens on layer 0.
    m_c.Cbx_PstHldSw->setChecked(false);
    FillPstLbx(preset);
    FillBpmXpdl();
    FillMidiLbx();
    FillMidiDcb();
    FillComb();
    reloadRouting();
}

void Ctn_Pst::FillPstLbx(qint64 preset) {
    // preset indexes TtlPst, so it must be a valid row (0..PstRec::Count - 1).
    for (int r = 0; r < PstRec::Count; ++r)
        m_c.Lbx_PstPst->setCell(r, 1, qs(TtlPst[std::size_t(r)]));
    m_c.Lbx_PstPst->selectRow(int(preset));
    m_c.Txf_PstPstTtl->setText(qs(TtlPst[std::size_t(preset)]));
}

void Ctn_Pst::ConvPstData(qint64 preset) {
    const auto& rec = DataPst[std::size_t(preset)];
    // Both layers and every IA page are copied, so toggling HOLD or changing page never has to
    // read the record again.
    for (int layer = 0; layer < 2; ++layer)
        for (int p = 0; p < PstRec::IaPages; ++p)
            DataPstComb[layer][p] = PresetRecord::iaWord(rec, layer, p);
    for (int k = 0; k < PstRec::MidiCount; ++k)
        for (int b = 0; b < PstRec::MidiBytes; ++b)
            DataPstMidi[k][b] = rec[PstRec::midi(k) + b];
}

void Ctn_Pst::FillBpmXpdl() {
    // A stored code no row stands for leaves the pop-up with no row selected; the
    // byte keeps its value until the user picks a row.
    m_c.Dcb_PstBpm->setSelectedRow(PresetText::bpmRowOf(DataPst[RowPst][PstRec::Tempo]));
    m_c.Dcb_PstXpdl->setSelectedRow(PresetText::xpdlRowOf(DataPst[RowPst][PstRec::Xpdl]));
}

// ---------------------------------------------------------------------------
// Preset list

void Ctn_Pst::showPresetAgain() {
    // With Keep unticked each new preset opens on switch page 0. With it ticked the page the user
    // was on stays.
    if (m_c.Cbx_PstKeep->isChecked() == false) NrPgOnPst = 0;
    m_c.Cbx_PstHldSw->setChecked(false);
    FillBpmXpdl();
    FillMidiLbx();
    FillMidiDcb();
    FillComb();
    reloadRouting();
}

void Ctn_Pst::Lbx_PstPst_Change() {
    const int s = m_c.Lbx_PstPst->selectedRow();
    // Out-of-range rows and selections made during page fills or drags stop here.
    if (!ui::isRowOf(m_c.Lbx_PstPst, s) || PstDisplaying != 0) return;
    ui::Refill guard(PstDisplaying);
    RowPst = s;
    RowMidi = 0;
    m_c.Cbx_PstHldSw->setChecked(false);
    ConvPstData(RowPst);
    m_c.Txf_PstPstTtl->setText(qs(TtlPst[std::size_t(RowPst)]));
    showPresetAgain();
    // The host is told last, once the page already shows the new preset.
    m_host.RecallPst(RowPst);
}

QStringList Ctn_Pst::Lbx_PstPst_ConstructContextualMenu() {
    return RecordMenu::items(ConnectDevice);
}

bool Ctn_Pst::Lbx_PstPst_ContextualMenuAction(const QString& item) {
    // Every menu item is handled by RecordMenu::act, so this always returns true. Defaults run
    // under the guard because MakeDefault refills selections.
    RecordMenu::act(item, {.read = [this] { readPreset(); },
                           .write = [this] { m_host.DeviceWrite(AreaPst, RowPst); },
                           .setDefault =
                               [this] {
                                   ui::Refill guard(PstDisplaying);
                                   MakeDefault(RowPst);
                               },
                           .copy = [this] { m_copy.ask(m_host, CopyKind::Preset); }});
    return true;
}

void Ctn_Pst::readPreset() {
    // A failed read changed nothing in the image, so the page stays as it is.
    if (!m_host.DeviceRead(AreaPst, RowPst)) return;
    m_host.ReadTtl();
    ui::Refill guard(PstDisplaying);
    RowMidi = 0;
    ConvPstData(RowPst);
    // Only the read preset's title cell changes. The other rows keep their text.
    m_c.Lbx_PstPst->setCell(int(RowPst), 1, qs(TtlPst[std::size_t(RowPst)]));
    m_c.Txf_PstPstTtl->setText(qs(TtlPst[std::size_t(RowPst)]));
    showPresetAgain();
    m_host.ChangePstTtl(RowPst);
}

void Ctn_Pst::Tmr_CopyPst_Action() {
    const auto verdict = m_copy.take();
    if (!verdict) return;
    auto* list = m_c.Lbx_PstPst;
    // With no row selected the copy source is the shown preset.
    const int source = list->selectedRow() >= 0 ? list->selectedRow() : int(RowPst);
    const int part = int(verdict->part);
    const qint64 target = verdict->target;
    // A target up to GlobalPreset copies to that one preset, and anything above copies to all of
    // them. With GlobalPreset 800: target 5 gives 5..5, target 801 gives 0..800.
    const int first = target <= PstRec::GlobalPreset ? int(target) : 0;
    const int last = target <= PstRec::GlobalPreset ? int(target) : PstRec::GlobalPreset;
    for (int t = first; t <= last; ++t) {
        PresetRecord::copyPart(Image, source, t, part);
        if (PresetRecord::copyCarriesTitle(part)) {
            TtlPst[std::size_t(t)] = TtlPst[std::size_t(source)];
            list->setCell(t, 1, qs(TtlPst[std::size_t(t)]));
            // Every target gets its title cell, but the global preset's title change is not
            // reported to the host.
            if (t != PstRec::GlobalPreset) m_host.ChangePstTtl(t);
        }
    }
    m_host.setStatus(QStringLiteral("Copy completed"));
    m_host.ResetConnect();
}

void Ctn_Pst::repaintPresetList() {
    m_c.Lbx_PstPst->viewport()->update();
}

// While a row is dragged the page holds its displaying flag, so the places the drag
// passes never count as a choice of preset.
bool Ctn_Pst::Lbx_PstPst_DragRow(int row) {
    DragPstIng = 1;
    // The held refill keeps PstDisplaying set for the whole drag, across as many row moves as
    // happen.
    m_dragRefill.hold();
    DragPstRow = row;
    // Cleared so a drag that ends without a row move is not treated as a drop.
    m_dropPending = false;
    repaintPresetList();
    // Returns false to the caller. No caller in these files reads the value.
    return false;
}

bool Ctn_Pst::Lbx_PstPst_DragEnter() {
    // Back over the list the drag is still on: its placing must not count as a choice.
    DragPstIng = 1;
    m_dragRefill.hold();
    repaintPresetList();
    return false;
}

void Ctn_Pst::Lbx_PstPst_DragExit() {
    DragPstIng = 0;
    // Releasing the hold lets the list's own selection changes count again once the drag is
    // outside it.
    m_dragRefill.release();
    repaintPresetList();
}

bool Ctn_Pst::Lbx_PstPst_DragReorderRows(int position) {
    // Only records the place. The preset moves in Image at the drop, not at every row the drag
    // passes over.
    DropPstRow = position;
    m_dropPending = true;
    // Placing the row selects it; that selection is the page's own, not the user's.
    ui::Refill guard(PstDisplaying);
    m_c.Lbx_PstPst->selectRow(position);
    return false;
}

void Ctn_Pst::endDrag() {
    DragPstIng = 0;
    // However the drag ended, the highlighted row is the preset the page shows.
    if (m_c.Lbx_PstPst->selectedRow() != RowPst) {
        // Reselects under the guard so restoring the highlight does not recall the preset.
        ui::Refill guard(PstDisplaying);
        m_c.Lbx_PstPst->selectRow(int(RowPst));
    }
    m_dragRefill.release();
    m_dropPending = false;
    repaintPresetList();
}

void Ctn_Pst::Lbx_PstPst_DropObjectOnRow() {
    m_dropPending = false;
    // A drop onto the row it came from, or outside 0..Count - 1, leaves Image untouched.
    if (DragPstRow == DropPstRow || !ui::isRow(DropPstRow, PstRec::Count)) {
        // Nothing moves.
        endDrag();
        return;
    }
    PresetRecord::movePreset(Image, int(DragPstRow), int(DropPstRow));
    // Every title is decoded again from its record bytes, because the move shifted the records
    // between the two rows.
    for (int r = 0; r < PstRec::Count; ++r)
        TtlPst[std::size_t(r)] = showTitle(std::span<const std::uint8_t, TitleBytes>(
            DataPst[std::size_t(r)].data() + PstRec::Title, TitleBytes));
    // Shows the moved preset at its new row. This also sets RowPst to DropPstRow, so endDrag finds
    // the highlight already matching.
    DisplayInitial(DropPstRow);
    // Every user preset's row may have changed, so each title is reported. The global preset is
    // left out.
    for (int p = 0; p < PstRec::UserPresets; ++p)
        m_host.ChangePstTtl(p);
    endDrag();
}

// ---------------------------------------------------------------------------
// Title, tempo and pedal

void Ctn_Pst::Txf_PstPstTtl_KeyUp() {
    const auto preset = std::size_t(RowPst);
    auto field = std::span<std::uint8_t, TitleBytes>(DataPst[preset].data() + PstRec::Title, TitleBytes);
    // The typed text is encoded into the fixed TitleBytes field. The list cell and TtlPst then
    // show the decoded bytes, so they hold what was stored rather than what was typed.
    storeTitle(field, m_c.Txf_PstPstTtl->text().toStdU32String());
    const std::string title = showTitle(field);
    m_c.Lbx_PstPst->setCell(int(RowPst), 1, qs(title));
    TtlPst[preset] = title;
    m_host.ChangePstTtl(RowPst);
}

void Ctn_Pst::Dcb_PstBpm_SelectionChanged() {
    const int i = m_c.Dcb_PstBpm->selectedRow();
    if (!ui::isRowOf(m_c.Dcb_PstBpm, i) || PstDisplaying != 0) return;
    // The tempo byte is the row index plus BpmListOffset, so row 0 stores BpmListOffset itself.
    DataPst[RowPst][PstRec::Tempo] = std::uint8_t(i + BpmListOffset);
}

void Ctn_Pst::Dcb_PstXpdl_SelectionChanged() {
    const int i = m_c.Dcb_PstXpdl->selectedRow();
    if (!ui::isRowOf(m_c.Dcb_PstXpdl, i) || PstDisplaying != 0) return;
    // The pedal byte is the row index itself. Rows 0..63 are the pedal titles and "None" is the
    // row after them.
    DataPst[RowPst][PstRec::Xpdl] = std::uint8_t(i);
}

// ---------------------------------------------------------------------------
// IA combination

void Ctn_Pst::FillComb() {
    const auto page = std::size_t(NrPgOnPst);
    // The switch page is shown counting from 1: page 0 reads "PAGE 1".
    m_c.Lbl_PstPg->setText(QStringLiteral("PAGE %1").arg(NrPgOnPst + 1));
    m_c.Lbl_PstPgTtl->setText(qs(TtlPg[page]));
    for (int s = 0; s < PstRec::IaSwitches; ++s)
        m_c.Lbl_PstSw[std::size_t(s)]->setText(qs(TtlSw[page][std::size_t(s)]));
    const int layer = shownLayer();
    for (int s = 0; s < PstRec::IaSwitches; ++s)
        PressCanSw[s] = PresetRecord::iaCapable(DataSw[SwRec::row(int(NrPgOnPst), s)], layer) ? 1 : 0;
    for (int s = 0; s < PstRec::IaSwitches; ++s) {
        auto* lamp = m_c.Ovl_PstSw[std::size_t(s)];
        if (PressCanSw[s] != 0) {
            lamp->setBorderColor(ui::colour(ui::LampBorderOn));
            // A clickable lamp is lit when bit s of the page's word is set. Lamps that cannot be
            // clicked always show black.
            lamp->setFillColor(ui::colour(BitTest(DataPstComb[layer][page], s) ? ui::LampLit : ui::Black));
        } else {
            lamp->setBorderColor(ui::colour(ui::LampBorderOff));
            lamp->setFillColor(ui::colour(ui::Black));
        }
    }
}

void Ctn_Pst::MouseEnterSw(qint64 s) {
    m_c.Ovl_PstSw[std::size_t(s)]->setCursor(PressCanSw[s] == 1 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void Ctn_Pst::MouseDownSw(qint64 s) {
    const int layer = shownLayer();
    const auto page = std::size_t(NrPgOnPst);
    // Presses on lamps that cannot be clicked change nothing.
    if (PressCanSw[s] != 1) return;
    const auto place = PresetRecord::iaPlace(layer, int(page), int(s));
    auto& byte = DataPst[RowPst][place.byte];
    auto& word = DataPstComb[layer][page];
    auto* lamp = m_c.Ovl_PstSw[std::size_t(s)];
    // Bit s of the working word and bit place.bit of record byte place.byte are toggled together
    // so both copies stay in step. The lamp is recoloured here, without a full FillComb.
    if (BitTest(word, s)) {
        word = BitClear(word, s);
        byte = std::uint8_t(BitClear(byte, place.bit));
        lamp->setFillColor(ui::colour(ui::Black));
    } else {
        word = BitSet(word, s);
        byte = std::uint8_t(BitSet(byte, place.bit));
        lamp->setFillColor(ui::colour(ui::LampLit));
    }
}

void Ctn_Pst::Btn_PstPgDw_Action() {
    // Stops at page 0. The upper bound, IaPages - 1, is checked in Btn_PstPgUp_Action.
    if (NrPgOnPst <= 0) return;
    ui::Refill guard(PstDisplaying);
    --NrPgOnPst;
    // Changing page drops back to layer 0 before the new page is drawn.
    m_c.Cbx_PstHldSw->setChecked(false);
    FillComb();
}

void Ctn_Pst::Btn_PstPgUp_Action() {
    if (NrPgOnPst >= PstRec::IaPages - 1) return;
    ui::Refill guard(PstDisplaying);
    ++NrPgOnPst;
    m_c.Cbx_PstHldSw->setChecked(false);
    FillComb();
}

void Ctn_Pst::Cbx_PstHldSw_Action() {
    // The click has already toggled the box, so FillComb reads the new layer from it.
    FillComb();
}

// ---------------------------------------------------------------------------
// MIDI messages: the shared editor does the work; these are the page's names for it.

void Ctn_Pst::FillMidiLbx() {
    m_midi->fillList();
}

void Ctn_Pst::PartMidiLbx(qint64 row) {
    m_midi->refreshRow(int(row));
}

void Ctn_Pst::FillMidiDcb() {
    m_midi->fillPopups();
}

void Ctn_Pst::Part2MidiDcb() {
    m_midi->refreshPrograms();
}

// ---------------------------------------------------------------------------
// Defaults

void Ctn_Pst::MakeDefault(qint64 preset) {
    // Called under the guard held by the menu's setDefault. Only the record of the given preset is
    // reset and then converted again.
    PstDefault(int(preset));
    m_host.ReadTtl();
    ConvPstData(RowPst);
    m_c.Cbx_PstHldSw->setChecked(false);
    FillPstLbx(RowPst);
    FillBpmXpdl();
    // The selected message row stays; the list and the pop-ups show it.
    FillMidiLbx();
    FillMidiDcb();
    FillComb();
    reloadRouting();
    m_host.ChangePstTtl(RowPst);
    m_host.setStatus(QStringLiteral("Default completed."));
    ConnectDeviceOld = 0;
    m_host.startProbe();
}

// ---------------------------------------------------------------------------
// What the shell asks of the page

void Ctn_Pst::resetRows() {
    // Only resets the indices. The next DisplayInitial shows them.
    NrPgOnPst = 0;
    RowPst = 0;
    RowMidi = 0;
}

void Ctn_Pst::showFirstSwitchPage() {
    NrPgOnPst = 0;
}

void Ctn_Pst::stopCopyTimer() {
    m_copy.drop();
}

void Ctn_Pst::ChangeDev(qint64) {
    ui::Refill guard(PstDisplaying);
    RowMidi = 0;
    FillMidiLbx();
    FillMidiDcb();
}

void Ctn_Pst::ChangeSwTtl(qint64 r) {
    // r / SwRec::Switches is the switch page of switch row r. For example, row 2 * Switches + 1 is
    // on page 2, so titles on other pages are ignored.
    if (r < 0 || r / SwRec::Switches != NrPgOnPst) return;
    m_c.Cbx_PstHldSw->setChecked(false);
    FillComb();
}

// The switch write takes the unit's page titles; the IA area shows the layer the
// user chose, so the box stays as it is.
void Ctn_Pst::ChangePgTtl() {
    FillComb();
}

void Ctn_Pst::ChangePstOdr() {
    reloadRouting();
}

void Ctn_Pst::ChangeXpdl(qint64) {
    // The guard stops setSelectedRow from storing the pedal byte again as if the user had chosen
    // it.
    ui::Refill guard(PstDisplaying);
    fillPedals();
    // A pedal byte above 64 (never stored by the editor) selects no row.
    if (ui::isRow(RowPst, qint64(DataPst.size())))
        m_c.Dcb_PstXpdl->setSelectedRow(PresetText::xpdlRowOf(DataPst[std::size_t(RowPst)][PstRec::Xpdl]));
}
