#include "pages/preset/Ctn_Pst.h"

#include "model/Defaults.h"
#include "model/Helpers.h"
#include "model/Layout.h"
#include "model/Module1.h"
#include "pages/preset/PresetLayout.h"
#include "pages/preset/PresetRecord.h"
#include "pages/preset/PresetText.h"
#include "ui/Form.h"
#include "ui/MidiEditor.h"

#include <QTimer>

using namespace Module1;

namespace {

const QString HelpPresetList =
    QStringLiteral("Click to select a preset. Right-click for copy. Drag and Drop to change the order.");
const QString HelpTitle = QStringLiteral("Enter the title of the selected preset. Up to 16 characters.");
const QString HelpMidi = QStringLiteral("Click to set MIDI of the selected preset.");
const QString HelpLamp = QStringLiteral("Click to turn this IA switch on/off. IA Switch Only.");
const QString HelpPageDown = QStringLiteral("Click to decrease page number.");
const QString HelpPageUp = QStringLiteral("Click to increase page number.");

const QString MenuRead = QStringLiteral("Read from ZQK-35M");
const QString MenuWrite = QStringLiteral("Write to ZQK-35M");
const QString MenuDefault = QStringLiteral("Set to Default");
const QString MenuCopy = QStringLiteral("Copy to");

constexpr quint32 LampBorderOff = 0x222222;
constexpr quint32 LampBorderOn = 0xAAAAAA;
constexpr quint32 LampRed = 0xFF0000;

QString qs(const std::string& s) {
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

void fill(ui::PopupMenu* menu, const QStringList& rows) {
    for (const auto& r : rows)
        menu->addRow(r);
}

// Runs `body` with the page's displaying flag set, then clears it.
template <class F> void displaying(Ctn_Pst* page, F&& body) {
    page->PstDisplaying = 1;
    body();
    page->PstDisplaying = 0;
}

} // namespace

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
    m_form = std::make_unique<ui::Form>(this);
    const auto rows = PresetLayout::rows();
    m_form->build(std::span<const ui::Row>(rows));
#define ZQK_PST_FIND(T, N) m_##N = m_form->get<T>(QStringLiteral(#N));
    ZQK_PST_CONTROLS(ZQK_PST_FIND)
#undef ZQK_PST_FIND

    // The note label ends in a line break: keep its text on the label's first line.
    m_Lbl_SwIaOnly1->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // Only the two check boxes are reached with Tab.
    for (auto* w : std::initializer_list<QWidget*>{m_Lbx_PstPst, m_Lbx_PstMidi, m_Txf_PstPstTtl})
        w->setFocusPolicy(Qt::ClickFocus);
    m_Cbx_PstKeep->setFocusPolicy(Qt::StrongFocus);
    m_Cbx_PstHldSw->setFocusPolicy(Qt::StrongFocus);

    wire();
    m_midi = new ui::MidiEditor(
        MidiText::PresetMessages,
        {m_Lbx_PstMidi,
         {m_Dcb_PstMidi1, m_Dcb_PstMidi2, m_Dcb_PstMidi3, m_Dcb_PstMidi4},
         {m_Lbl_PstMidi1, m_Lbl_PstMidi2, m_Lbl_PstMidi3, m_Lbl_PstMidi4}},
        {.displaying = PstDisplaying,
         .row = RowMidi,
         .byte = [this](int k, int j) -> qint64& { return DataPstMidi[std::size_t(k)][std::size_t(j)]; },
         .stored =
             [this](int k, int j) {
                 DataPst[std::size_t(RowPst)][std::size_t(PstRec::midi(k) + j)] =
                     std::uint8_t(DataPstMidi[std::size_t(k)][std::size_t(j)] & 0xFF);
             }},
        this);

    // The lists' open handler: both keep a selected row.
    m_Lbx_PstPst->setRequiresSelection(true);
    m_Lbx_PstMidi->setRequiresSelection(true);

    setupRouting();
}

void Ctn_Pst::wire() {
    auto* pst = m_Lbx_PstPst;
    // Selected row green with black text; while a row is dragged the other rows grey.
    pst->setRowPainter([this](int, bool selected, bool) {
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
    connect(pst, &ui::List::dragEnded, this, [this](bool dropped) {
        if (dropped && m_dropPending)
            Lbx_PstPst_DropObjectOnRow();
        else
            endDrag();
    });
    connect(pst, &ui::List::mouseEntered, this, &Ctn_Pst::Lbx_PstPst_MouseEnter);
    connect(pst, &ui::List::mouseExited, this, &Ctn_Pst::MouseExitHelp);

    connect(m_Tmr_CopyPst, &QTimer::timeout, this, &Ctn_Pst::Tmr_CopyPst_Action);

    // A title is stored at every key release, and also at every change the user makes
    // without one (paste, drop, a key held while the focus moves on), so no edit is lost.
    connect(m_Txf_PstPstTtl, &ui::TextField::keyReleased, this, &Ctn_Pst::Txf_PstPstTtl_KeyUp);
    connect(m_Txf_PstPstTtl, &QLineEdit::textEdited, this, &Ctn_Pst::Txf_PstPstTtl_KeyUp);
    connect(m_Txf_PstPstTtl, &ui::TextField::mouseEntered, this, &Ctn_Pst::Txf_PstPstTtl_MouseEnter);
    connect(m_Txf_PstPstTtl, &ui::TextField::mouseExited, this, &Ctn_Pst::MouseExitHelp);

    connect(m_Dcb_PstBpm, &ui::PopupMenu::selectionChanged, this, &Ctn_Pst::Dcb_PstBpm_SelectionChanged);
    connect(m_Dcb_PstXpdl, &ui::PopupMenu::selectionChanged, this, &Ctn_Pst::Dcb_PstXpdl_SelectionChanged);

    connect(m_Lbx_PstMidi, &ui::List::mouseEntered, this, &Ctn_Pst::Lbx_PstMidi_MouseEnter);
    connect(m_Lbx_PstMidi, &ui::List::mouseExited, this, &Ctn_Pst::MouseExitHelp);

    for (int s = 0; s < 9; ++s) {
        auto* lamp = switchOval(s);
        connect(lamp, &ui::Shape::mouseEntered, this, [this, s] {
            MouseEnterSw(s);
            setHelp(HelpLamp);
        });
        connect(lamp, &ui::Shape::mousePressed, this, [this, s](ui::PressEvent& e) {
            e.consumed = true;
            MouseDownSw(s);
        });
        connect(lamp, &ui::Shape::mouseExited, this, &Ctn_Pst::MouseExitHelp);
    }
    connect(m_Btn_PstPgDw, &QAbstractButton::clicked, this, &Ctn_Pst::Btn_PstPgDw_Action);
    connect(m_Btn_PstPgUp, &QAbstractButton::clicked, this, &Ctn_Pst::Btn_PstPgUp_Action);
    connect(m_Btn_PstPgDw, &ui::BevelButton::mouseEntered, this, [this] { setHelp(HelpPageDown); });
    connect(m_Btn_PstPgUp, &ui::BevelButton::mouseEntered, this, [this] { setHelp(HelpPageUp); });
    connect(m_Btn_PstPgDw, &ui::BevelButton::mouseExited, this, &Ctn_Pst::MouseExitHelp);
    connect(m_Btn_PstPgUp, &ui::BevelButton::mouseExited, this, &Ctn_Pst::MouseExitHelp);
    // Only the user's click toggles the layer; code that unticks the box refills itself.
    connect(m_Cbx_PstHldSw, &QAbstractButton::clicked, this, &Ctn_Pst::Cbx_PstHldSw_Action);
}

// ---------------------------------------------------------------------------
// Small helpers

ui::Oval* Ctn_Pst::switchOval(int s) const {
    const std::array<ui::Oval*, 9> ovals{m_Ovl_PstSw01, m_Ovl_PstSw02, m_Ovl_PstSw03,
                                         m_Ovl_PstSw04, m_Ovl_PstSw05, m_Ovl_PstSw06,
                                         m_Ovl_PstSw07, m_Ovl_PstSw08, m_Ovl_PstSw09};
    return ovals[std::size_t(s)];
}

ui::Label* Ctn_Pst::switchLabel(int s) const {
    const std::array<ui::Label*, 9> labels{m_Lbl_PstSw01, m_Lbl_PstSw02, m_Lbl_PstSw03,
                                           m_Lbl_PstSw04, m_Lbl_PstSw05, m_Lbl_PstSw06,
                                           m_Lbl_PstSw07, m_Lbl_PstSw08, m_Lbl_PstSw09};
    return labels[std::size_t(s)];
}

int Ctn_Pst::shownLayer() const {
    return m_Cbx_PstHldSw->isChecked() ? 1 : 0;
}

void Ctn_Pst::setHelp(const QString& text) {
    m_host.setHelp(text);
}

void Ctn_Pst::MouseExitHelp() {
    setHelp(QString());
}

// ---------------------------------------------------------------------------
// Whole-page display

void Ctn_Pst::DisplayInitial(qint64 preset) {
    PstDisplaying = 1;
    RowPst = preset;
    RowMidi = 0;
    ConvPstData(preset);

    m_Lbx_PstPst->removeAll();
    for (auto* menu : {m_Dcb_PstBpm, m_Dcb_PstXpdl})
        menu->removeAll();
    m_midi->addRows();
    for (int r = 0; r < PstRec::Count; ++r)
        m_Lbx_PstPst->addRow({PresetText::presetLabel(r)});
    fill(m_Dcb_PstBpm, PresetText::bpmRows());
    for (int m = 0; m < XpdlRec::Count; ++m)
        m_Dcb_PstXpdl->addRow(qs(TtlXpdl[std::size_t(m)]));
    m_Dcb_PstXpdl->addRow(QStringLiteral("None"));

    m_Cbx_PstHldSw->setChecked(false);
    FillPstLbx(preset);
    FillBpmXpdl();
    FillMidiLbx();
    FillMidiDcb();
    FillComb();
    LoopRow = 0;
    LoopClm = 1;
    LoadPresetOrder();
    DisplayLoopOrder();
    CheckMoveBtn();
    PstDisplaying = 0;
}

void Ctn_Pst::FillPstLbx(qint64 preset) {
    for (int r = 0; r < PstRec::Count; ++r)
        m_Lbx_PstPst->setCell(r, 1, qs(TtlPst[std::size_t(r)]));
    m_Lbx_PstPst->selectRow(int(preset));
    m_Txf_PstPstTtl->setText(qs(TtlPst[std::size_t(preset)]));
}

void Ctn_Pst::ConvPstData(qint64 preset) {
    const auto& rec = DataPst[std::size_t(preset)];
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
    m_Dcb_PstBpm->setSelectedRow(PresetText::bpmRowOf(DataPst[RowPst][PstRec::Tempo]));
    m_Dcb_PstXpdl->setSelectedRow(PresetText::xpdlRowOf(DataPst[RowPst][PstRec::Xpdl]));
}

// ---------------------------------------------------------------------------
// Preset list

void Ctn_Pst::showPresetAgain() {
    if (m_Cbx_PstKeep->isChecked() == false) NrPgOnPst = 0;
    m_Cbx_PstHldSw->setChecked(false);
    FillBpmXpdl();
    FillMidiLbx();
    FillMidiDcb();
    FillComb();
    LoopRow = 0;
    LoopClm = 1;
    LoadPresetOrder();
    DisplayLoopOrder();
    CheckMoveBtn();
}

void Ctn_Pst::Lbx_PstPst_Change() {
    const int s = m_Lbx_PstPst->selectedRow();
    if (s < 0 || s > m_Lbx_PstPst->lastRow() || PstDisplaying != 0) return;
    PstDisplaying = 1;
    RowPst = s;
    RowMidi = 0;
    m_Cbx_PstHldSw->setChecked(false);
    ConvPstData(RowPst);
    m_Txf_PstPstTtl->setText(qs(TtlPst[std::size_t(RowPst)]));
    showPresetAgain();
    m_host.RecallPst(RowPst);
    PstDisplaying = 0;
}

QStringList Ctn_Pst::Lbx_PstPst_ConstructContextualMenu() {
    QStringList items;
    if (ConnectDevice == 2) items << MenuRead << MenuWrite;
    items << MenuDefault << MenuCopy;
    return items;
}

bool Ctn_Pst::Lbx_PstPst_ContextualMenuAction(const QString& item) {
    auto& main = m_host;
    if (item == MenuCopy) {
        main.showCopyDialog(0);
        m_Tmr_CopyPst->setInterval(50);
        m_Tmr_CopyPst->setSingleShot(false);
        m_Tmr_CopyPst->start();
    } else if (item == MenuDefault) {
        PstDisplaying = 1;
        MakeDefault(RowPst);
        PstDisplaying = 0;
    } else if (item == MenuRead) {
        // A failed read changed nothing in the image, so the page stays as it is.
        if (!main.DeviceRead(AreaPst, RowPst)) return true;
        main.ReadTtl();
        PstDisplaying = 1;
        RowMidi = 0;
        ConvPstData(RowPst);
        m_Lbx_PstPst->setCell(int(RowPst), 1, qs(TtlPst[std::size_t(RowPst)]));
        m_Txf_PstPstTtl->setText(qs(TtlPst[std::size_t(RowPst)]));
        showPresetAgain();
        main.ChangePstTtl(RowPst);
        PstDisplaying = 0;
    } else if (item == MenuWrite) {
        main.DeviceWrite(AreaPst, RowPst);
    }
    return true;
}

void Ctn_Pst::Tmr_CopyPst_Action() {
    // A verdict of a dialog another page opened is not this page's to take.
    if (CopyWhat != 0 || CopyDone == 1) {
        if (CopyWhat == 0) CopyDone = 0;
        m_Tmr_CopyPst->stop();
        return;
    }
    if (CopyDone != 2) return;
    CopyDone = 0;
    m_Tmr_CopyPst->stop();
    auto& main = m_host;
    const int source = m_Lbx_PstPst->selectedRow() >= 0 ? m_Lbx_PstPst->selectedRow() : int(RowPst);
    const int part = int(CopyArea);
    const int first = CopyAdd <= PstRec::GlobalPreset ? int(CopyAdd) : 0;
    const int last = CopyAdd <= PstRec::GlobalPreset ? int(CopyAdd) : PstRec::GlobalPreset;
    if (first < 0) return;
    for (int t = first; t <= last; ++t) {
        PresetRecord::copyPart(Image, source, t, part);
        if (PresetRecord::copyCarriesTitle(part)) {
            TtlPst[std::size_t(t)] = TtlPst[std::size_t(source)];
            m_Lbx_PstPst->setCell(t, 1, qs(TtlPst[std::size_t(t)]));
            if (t != PstRec::GlobalPreset) main.ChangePstTtl(t);
        }
    }
    main.setStatus(QStringLiteral("Copy completed"));
    main.ResetConnect();
}

void Ctn_Pst::repaintPresetList() {
    m_Lbx_PstPst->viewport()->update();
}

bool Ctn_Pst::Lbx_PstPst_DragRow(int row) {
    DragPstIng = 1;
    PstDisplaying = 1;
    DragPstRow = row;
    m_dropPending = false;
    repaintPresetList();
    return false;
}

bool Ctn_Pst::Lbx_PstPst_DragEnter() {
    // Back over the list the drag is still on: its placing must not count as a choice.
    DragPstIng = 1;
    PstDisplaying = 1;
    repaintPresetList();
    return false;
}

void Ctn_Pst::Lbx_PstPst_DragExit() {
    DragPstIng = 0;
    PstDisplaying = 0;
    repaintPresetList();
}

bool Ctn_Pst::Lbx_PstPst_DragReorderRows(int position) {
    DropPstRow = position;
    m_dropPending = true;
    // Placing the row selects it; that selection is the page's own, not the user's.
    const qint64 was = PstDisplaying;
    PstDisplaying = 1;
    m_Lbx_PstPst->selectRow(position);
    PstDisplaying = was;
    return false;
}

void Ctn_Pst::endDrag() {
    DragPstIng = 0;
    // However the drag ended, the highlighted row is the preset the page shows.
    if (m_Lbx_PstPst->selectedRow() != RowPst) {
        PstDisplaying = 1;
        m_Lbx_PstPst->selectRow(int(RowPst));
    }
    PstDisplaying = 0;
    m_dropPending = false;
    repaintPresetList();
}

void Ctn_Pst::Lbx_PstPst_DropObjectOnRow() {
    m_dropPending = false;
    if (DragPstRow == DropPstRow || DropPstRow < 0 || DropPstRow > PstRec::GlobalPreset) {
        // Nothing moves.
        endDrag();
        return;
    }
    PresetRecord::movePreset(Image, int(DragPstRow), int(DropPstRow));
    for (int r = 0; r < PstRec::Count; ++r)
        TtlPst[std::size_t(r)] = showTitle(std::span<const std::uint8_t, TitleBytes>(
            DataPst[std::size_t(r)].data() + PstRec::Title, TitleBytes));
    DisplayInitial(DropPstRow);
    auto& main = m_host;
    for (int p = 0; p < PstRec::UserPresets; ++p)
        main.ChangePstTtl(p);
    endDrag();
}

void Ctn_Pst::Lbx_PstPst_MouseEnter() {
    setHelp(HelpPresetList);
}

// ---------------------------------------------------------------------------
// Title, tempo and pedal

void Ctn_Pst::Txf_PstPstTtl_KeyUp() {
    const auto preset = std::size_t(RowPst);
    auto field = std::span<std::uint8_t, TitleBytes>(DataPst[preset].data() + PstRec::Title, TitleBytes);
    storeTitle(field, m_Txf_PstPstTtl->text().toStdU32String());
    const std::string title = showTitle(field);
    m_Lbx_PstPst->setCell(int(RowPst), 1, qs(title));
    TtlPst[preset] = title;
    m_host.ChangePstTtl(RowPst);
}

void Ctn_Pst::Txf_PstPstTtl_MouseEnter() {
    setHelp(HelpTitle);
}

void Ctn_Pst::Dcb_PstBpm_SelectionChanged() {
    const int i = m_Dcb_PstBpm->selectedRow();
    if (i < 0 || i > m_Dcb_PstBpm->rowCount() - 1 || PstDisplaying != 0) return;
    DataPst[RowPst][PstRec::Tempo] = std::uint8_t(i + BpmListOffset);
}

void Ctn_Pst::Dcb_PstXpdl_SelectionChanged() {
    const int i = m_Dcb_PstXpdl->selectedRow();
    if (i < 0 || i > m_Dcb_PstXpdl->rowCount() - 1 || PstDisplaying != 0) return;
    DataPst[RowPst][PstRec::Xpdl] = std::uint8_t(i);
}

// ---------------------------------------------------------------------------
// IA combination

void Ctn_Pst::FillComb() {
    const auto page = std::size_t(NrPgOnPst);
    m_Lbl_PstPg->setText(QStringLiteral("PAGE %1").arg(NrPgOnPst + 1));
    m_Lbl_PstPgTtl->setText(qs(TtlPg[page]));
    for (int s = 0; s < 9; ++s)
        switchLabel(s)->setText(qs(TtlSw[page][std::size_t(s)]));
    const int layer = shownLayer();
    for (int s = 0; s < 9; ++s)
        PressCanSw[s] = PresetRecord::iaCapable(DataSw[SwRec::row(int(NrPgOnPst), s)], layer) ? 1 : 0;
    for (int s = 0; s < 9; ++s) {
        auto* lamp = switchOval(s);
        if (PressCanSw[s] != 0) {
            lamp->setBorderColor(ui::colour(LampBorderOn));
            lamp->setFillColor(ui::colour(BitTest(DataPstComb[layer][page], s) ? LampRed : ui::Black));
        } else {
            lamp->setBorderColor(ui::colour(LampBorderOff));
            lamp->setFillColor(ui::colour(ui::Black));
        }
    }
}

void Ctn_Pst::MouseEnterSw(qint64 s) {
    switchOval(int(s))->setCursor(PressCanSw[s] == 1 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void Ctn_Pst::MouseDownSw(qint64 s) {
    const int layer = shownLayer();
    const auto page = std::size_t(NrPgOnPst);
    if (PressCanSw[s] != 1) return;
    const auto place = PresetRecord::iaPlace(layer, int(page), int(s));
    auto& byte = DataPst[RowPst][place.byte];
    auto& word = DataPstComb[layer][page];
    if (BitTest(word, s)) {
        word = BitClear(word, s);
        byte = std::uint8_t(BitClear(byte, place.bit));
        switchOval(int(s))->setFillColor(ui::colour(ui::Black));
    } else {
        word = BitSet(word, s);
        byte = std::uint8_t(BitSet(byte, place.bit));
        switchOval(int(s))->setFillColor(ui::colour(LampRed));
    }
}

void Ctn_Pst::Btn_PstPgDw_Action() {
    if (NrPgOnPst <= 0) return;
    displaying(this, [this] {
        --NrPgOnPst;
        m_Cbx_PstHldSw->setChecked(false);
        FillComb();
    });
}

void Ctn_Pst::Btn_PstPgUp_Action() {
    if (NrPgOnPst >= PstRec::IaPages - 1) return;
    displaying(this, [this] {
        ++NrPgOnPst;
        m_Cbx_PstHldSw->setChecked(false);
        FillComb();
    });
}

void Ctn_Pst::Cbx_PstHldSw_Action() {
    FillComb();
}

// ---------------------------------------------------------------------------
// MIDI message list

void Ctn_Pst::PartMidiLbx(qint64 row) {
    m_midi->refreshRow(int(row));
}

void Ctn_Pst::FillMidiLbx() {
    m_midi->fillList();
}

void Ctn_Pst::Lbx_PstMidi_MouseEnter() {
    setHelp(HelpMidi);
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
    auto& main = m_host;
    PstDefault(int(preset));
    main.ReadTtl();
    ConvPstData(RowPst);
    m_Cbx_PstHldSw->setChecked(false);
    FillPstLbx(RowPst);
    FillBpmXpdl();
    // The selected message row stays; the list and the pop-ups show it.
    FillMidiLbx();
    FillMidiDcb();
    FillComb();
    LoopRow = 0;
    LoopClm = 1;
    LoadPresetOrder();
    DisplayLoopOrder();
    CheckMoveBtn();
    main.ChangePstTtl(RowPst);
    main.setStatus(QStringLiteral("Default completed."));
    ConnectDeviceOld = 0;
    main.startProbe();
}

// ---------------------------------------------------------------------------
// What the shell asks of the page

void Ctn_Pst::resetRows() {
    NrPgOnPst = 0;
    RowPst = 0;
    RowMidi = 0;
}

void Ctn_Pst::showFirstSwitchPage() {
    NrPgOnPst = 0;
}

void Ctn_Pst::stopCopyTimer() {
    m_Tmr_CopyPst->stop();
}

void Ctn_Pst::ChangeDev(qint64) {
    displaying(this, [this] {
        RowMidi = 0;
        FillMidiLbx();
        FillMidiDcb();
    });
}

void Ctn_Pst::ChangeSwTtl(qint64 r) {
    if (r < 0 || r / 10 != NrPgOnPst) return;
    m_Cbx_PstHldSw->setChecked(false);
    FillComb();
}

void Ctn_Pst::ChangePstOdr() {
    LoopRow = 0;
    LoopClm = 1;
    LoadPresetOrder();
    DisplayLoopOrder();
    CheckMoveBtn();
}

void Ctn_Pst::ChangeXpdl(qint64) {
    displaying(this, [this] {
        ui::PopupMenu* menu = m_Dcb_PstXpdl;
        menu->removeAll();
        for (const std::string& title : TtlXpdl)
            menu->addRow(qs(title));
        menu->addRow(QStringLiteral("None"));
        // A pedal byte above 64 (never stored by the editor) selects no row.
        if (RowPst >= 0 && RowPst < qint64(DataPst.size()))
            menu->setSelectedRow(PresetText::xpdlRowOf(DataPst[std::size_t(RowPst)][PstRec::Xpdl]));
    });
}
