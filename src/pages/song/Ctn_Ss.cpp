#include "pages/song/Ctn_Ss.h"

#include "model/Defaults.h"
#include "model/Helpers.h"
#include "model/Layout.h"
#include "model/Module1.h"
#include "model/SongText.h"
#include "pages/PageHost.h"
#include "pages/RecordMenu.h"
#include "pages/song/SongLayout.h"
#include "pages/song/SongRecord.h"
#include "ui/Form.h"
#include "ui/List.h"
#include "ui/Look.h"
#include "ui/PopupMenu.h"
#include "ui/Refill.h"
#include "ui/Rows.h"
#include "ui/Text.h"

#include <QTimer>

#include <algorithm>
#include <initializer_list>
#include <utility>

using namespace Module1;
using ui::isRow;
using ui::isRowOf;
using ui::qs;
namespace Text = Module1::SongText;

namespace {

const QString DefaultDone = QStringLiteral("Default completed.");
const QString CopyDoneText = QStringLiteral("Copy completed");

// Cached titles; a stored number outside the table names nothing and shows no title.
QString presetTitle(qint64 p) {
    return isRow(p, qint64(TtlPst.size())) ? qs(TtlPst[std::size_t(p)]) : QString();
}
QString songTitle(qint64 s) {
    return isRow(s, qint64(TtlSng.size())) ? qs(TtlSng[std::size_t(s)]) : QString();
}
QString setlistTitle(qint64 r) {
    return isRow(r, qint64(TtlSet.size())) ? qs(TtlSet[std::size_t(r)]) : QString();
}

template <std::size_t N>
std::span<std::uint8_t, TitleBytes> titleField(std::array<std::uint8_t, N>& rec, int at) {
    return std::span<std::uint8_t, TitleBytes>(rec.data() + at, TitleBytes);
}
template <std::size_t N>
std::span<const std::uint8_t, TitleBytes> titleField(const std::array<std::uint8_t, N>& rec, int at) {
    return std::span<const std::uint8_t, TitleBytes>(rec.data() + at, TitleBytes);
}

// Titles read from the records themselves (what a slot shows right after it is set).
QString presetTitleOf(qint64 p) {
    return isRow(p, PstRec::Count) ? qs(showTitle(titleField(DataPst[std::size_t(p)], PstRec::Title)))
                                   : QString();
}
QString songTitleOf(qint64 s) {
    return isRow(s, SngRec::Count) ? qs(showTitle(titleField(DataSng[std::size_t(s)], SngRec::Title)))
                                   : QString();
}

QString presetSlotText(qint64 p, const QString& title) {
    return qs(Text::presetSlotText(p, title.toStdString()));
}
QString songSlotText(qint64 s, const QString& title) {
    return qs(Text::songSlotText(s, title.toStdString()));
}

} // namespace

// One reorderable list: the list, its three drag properties, the selection property
// its selected row stands for, and what a drop does.
struct Ctn_Ss::Drag {
    ui::List* list;
    qint64& ing;
    qint64& row;
    qint64& drop;
    qint64& selected;
    void (Ctn_Ss::*onDrop)();
};

Ctn_Ss::Ctn_Ss(PageHost& pageHost, QWidget* parent) : QWidget(parent), m_host(pageHost) {
    setObjectName(QStringLiteral("Ctn_Ss1"));
    resize(SongLayout::PageWidth, SongLayout::PageHeight);
    ui::setBackgroundColor(this, ui::colour(ui::Black));
    setFocusPolicy(Qt::NoFocus);
    CreateControls();
}

Ctn_Ss::~Ctn_Ss() = default;

void Ctn_Ss::CreateControls() {
    m_form = std::make_unique<ui::Form>(this);
    const auto rows = SongLayout::rows();
    m_form->build(std::span<const ui::Row>(rows));
    m_form->attachHints([this](const QString& text) { m_host.setHelp(text); });
    m_form->bind(m_c);

    // The caption ends in a line break: keep its text on the label's one line.
    m_c.Llb_SsMd3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Until the first display the tempo pop-up holds its placeholder, selected. Done
    // before the handlers are connected, so no handler sees it.
    m_c.Dcb_SngBpm->addRow(SongLayout::BpmPlaceholder);
    m_c.Dcb_SngBpm->setSelectedRow(0);
    // The reorderable lists keep a selected row; the available lists may be left without.
    for (ui::List* list : {m_c.Lbx_SsSng, m_c.Lbx_SsPstInSng, m_c.Lbx_SsSet, m_c.Lbx_SsSngInSet})
        list->setRequiresSelection(true);
    // Typed letters find a row by its number or its title; a slot by its own number or
    // the title of the preset or song it names.
    for (ui::List* list : {m_c.Lbx_SsSng, m_c.Lbx_SsAvSng, m_c.Lbx_SsAvPst, m_c.Lbx_SsSet})
        list->setSearchColumns({0, 1});
    for (ui::List* list : {m_c.Lbx_SsPstInSng, m_c.Lbx_SsSngInSet}) {
        list->setSearchTexts([list](int row) {
            const QByteArray slot = list->cell(row, 1).toLatin1();
            return QStringList{list->cell(row, 0), qs(Text::slotTitle(std::string_view(slot)))};
        });
    }

    m_drags = {
        std::make_unique<Drag>(Drag{m_c.Lbx_SsSng, DragSngIng, DragSngRow, DropSngRow, RowSng,
                                    &Ctn_Ss::Lbx_SsSng_DropObjectOnRow}),
        std::make_unique<Drag>(Drag{m_c.Lbx_SsPstInSng, DragPisIng, DragPisRow, DropPisRow, RowPstInSng,
                                    &Ctn_Ss::Lbx_SsPstInSng_DropObjectOnRow}),
        std::make_unique<Drag>(Drag{m_c.Lbx_SsSet, DragSetIng, DragSetRow, DropSetRow, RowSet,
                                    &Ctn_Ss::Lbx_SsSet_DropObjectOnRow}),
        std::make_unique<Drag>(Drag{m_c.Lbx_SsSngInSet, DragSisIng, DragSisRow, DropSisRow, RowSngInSet,
                                    &Ctn_Ss::Lbx_SsSngInSet_DropObjectOnRow}),
    };
    wire();
} // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): m_drags owns them; a false alarm

void Ctn_Ss::wire() {
    connect(m_c.Lbx_SsSng, &ui::List::rowSelected, this, &Ctn_Ss::Lbx_SsSng_Change);
    connect(m_c.Lbx_SsPstInSng, &ui::List::rowSelected, this, &Ctn_Ss::Lbx_SsPstInSng_Change);
    connect(m_c.Lbx_SsSet, &ui::List::rowSelected, this, &Ctn_Ss::Lbx_SsSet_Change);
    connect(m_c.Lbx_SsSngInSet, &ui::List::rowSelected, this, &Ctn_Ss::Lbx_SsSngInSet_Change);
    connect(m_c.Dcb_SngBpm, &ui::PopupMenu::selectionChanged, this, &Ctn_Ss::Dcb_SngBpm_SelectionChanged);
    connect(m_c.Lbx_SsAvPst, &ui::List::rowDoubleClicked, this, &Ctn_Ss::Lbx_SsAvPst_DoubleClick);
    connect(m_c.Lbx_SsAvSng, &ui::List::rowDoubleClicked, this, &Ctn_Ss::Lbx_SsAvSng_DoubleClick);

    // Both lists offer the same menu; each acts on its own selection.
    m_c.Lbx_SsSng->setContextMenuBuilder([this](int) { return Lbx_SsSng_ConstructContextualMenu(); });
    m_c.Lbx_SsSet->setContextMenuBuilder([this](int) { return Lbx_SsSng_ConstructContextualMenu(); });
    connect(m_c.Lbx_SsSng, &ui::List::contextItemChosen, this,
            [this](const QString& item) { Lbx_SsSng_ContextualMenuAction(item); });
    connect(m_c.Lbx_SsSet, &ui::List::contextItemChosen, this,
            [this](const QString& item) { Lbx_SsSet_ContextualMenuAction(item); });

    // A title is stored at each edit the user makes and at nothing else (see
    // ui::TextField), so a title nobody edited keeps its bytes.
    connect(m_c.Txf_SsSngTtl, &QLineEdit::textEdited, this, &Ctn_Ss::Txf_SsSngTtl_KeyUp);
    connect(m_c.Txf_SsSetTtl, &QLineEdit::textEdited, this, &Ctn_Ss::Txf_SsSetTtl_KeyUp);

    m_copySng = PendingCopy(m_c.Tmr_CopySng);
    m_copySet = PendingCopy(m_c.Tmr_CopySet);
    connect(m_c.Tmr_CopySng, &QTimer::timeout, this, &Ctn_Ss::Tmr_CopySng_Action);
    connect(m_c.Tmr_CopySet, &QTimer::timeout, this, &Ctn_Ss::Tmr_CopySet_Action);

    for (auto& drag : m_drags)
        wireDrag(*drag);
}

// ---------------------------------------------------------------------------
// Row drag and drop

void Ctn_Ss::wireDrag(Drag& d) {
    // Selected row green, the other rows grey while one of this list's rows is dragged.
    d.list->setRowPainter([&d](int, bool selected, bool) {
        if (selected) return ui::List::sharedLook(true);
        if (d.ing != 0) return ui::RowColours{ui::colour(ui::DragGrey), ui::colour(ui::White)};
        return ui::List::sharedLook(false);
    });
    connect(d.list, &ui::List::dragStarted, this, [this, &d](int row) {
        d.ing = 1;
        m_dragRefill.hold();
        d.row = row;
        d.list->viewport()->update();
    });
    // Back over the list the drag is still on: where it lands is no choice of a row.
    connect(d.list, &ui::List::dragEntered, this, [this, &d] {
        d.ing = 1;
        m_dragRefill.hold();
        d.list->viewport()->update();
    });
    connect(d.list, &ui::List::dragLeft, this, [this, &d] {
        d.ing = 0;
        m_dragRefill.release();
        d.list->viewport()->update();
    });
    connect(d.list, &ui::List::rowMoved, this, [this, &d](int, int to) {
        d.drop = to;
        ui::Refill guard(SsDisplaying);
        d.list->selectRow(to);
    });
    // However the drag ends, its state ends with it: a drop moves, anything else only
    // clears the flags.
    connect(d.list, &ui::List::dragEnded, this, [this, &d](bool dropped) {
        if (dropped) {
            (this->*d.onDrop)();
        } else {
            endDrag(d);
        }
    });
}

// Whether the drop moves anything: a drop where the drag began, or off the list's
// rows, only ends the drag.
bool Ctn_Ss::dropMoves(Drag& d) {
    if (d.row != d.drop && isRowOf(d.list, int(d.row)) && isRowOf(d.list, int(d.drop))) return true;
    endDrag(d);
    return false;
}

void Ctn_Ss::endDrag(Drag& d) {
    d.ing = 0;
    // The highlighted row is always the record or slot the page has selected.
    if (d.list->selectedRow() != d.selected) {
        ui::Refill guard(SsDisplaying);
        d.list->selectRow(int(d.selected));
    }
    m_dragRefill.release();
    d.list->viewport()->update();
}

// ---------------------------------------------------------------------------
// Fills

int Ctn_Ss::shownSlots() const {
    return SongRecord::shownSlots(Image, int(NrPstInSng.size()));
}

void Ctn_Ss::fillSongs() {
    QList<QStringList> rows;
    rows.reserve(SngRec::Count);
    for (int r = 0; r < SngRec::Count; ++r)
        rows.append({qs(Text::songLabel(r)), songTitle(r)});
    m_c.Lbx_SsSng->addRows(rows);
    m_c.Lbx_SsAvSng->addRows(rows);
}

void Ctn_Ss::fillAvailablePresets() {
    QList<QStringList> rows;
    rows.reserve(PstRec::UserPresets);
    for (int r = 0; r < PstRec::UserPresets; ++r)
        rows.append({qs(Text::presetLabel(r)), presetTitle(r)});
    m_c.Lbx_SsAvPst->addRows(rows);
}

void Ctn_Ss::fillPresetSlots(qint64 song) {
    const int shown = shownSlots();
    for (int s = 0; s < shown; ++s) {
        const int p = SongRecord::slotPreset(Image, int(song), s);
        NrPstInSng[std::size_t(s)] = p;
        m_c.Lbx_SsPstInSng->addRow({qs(Text::presetSlotLabel(s)), presetSlotText(p, presetTitle(p))});
    }
}

void Ctn_Ss::fillSetlists() {
    QList<QStringList> rows;
    rows.reserve(SetRec::Count);
    for (int r = 0; r < SetRec::Count; ++r)
        rows.append({qs(Text::setlistLabel(r)), setlistTitle(r)});
    m_c.Lbx_SsSet->addRows(rows);
}

void Ctn_Ss::fillSongSlots(qint64 setlist) {
    QList<QStringList> rows;
    rows.reserve(SetRec::Slots);
    for (int k = 0; k < SetRec::Slots; ++k) {
        const int q = SongRecord::slotSong(Image, int(setlist), k);
        NrSngInSet[std::size_t(k)] = q;
        rows.append({qs(Text::songSlotLabel(k)), songSlotText(q, songTitle(q))});
    }
    m_c.Lbx_SsSngInSet->addRows(rows);
}

void Ctn_Ss::fillBpm() {
    QStringList rows;
    for (const std::string& row : Text::bpmRows())
        rows.append(qs(row));
    m_c.Dcb_SngBpm->addRows(rows);
}

// A code no row stands for leaves the pop-up without a selection; the byte keeps its
// value until the user picks a tempo.
void Ctn_Ss::selectBpm(int code) {
    m_c.Dcb_SngBpm->setSelectedRow(Text::bpmRowOf(code));
}

// A slot naming no listed preset or song leaves the available list without a selection.
void Ctn_Ss::selectAvailablePreset(qint64 preset) {
    if (isRowOf(m_c.Lbx_SsAvPst, int(preset))) {
        m_c.Lbx_SsAvPst->selectRow(int(preset));
    } else {
        m_c.Lbx_SsAvPst->clearSelection();
    }
}

void Ctn_Ss::selectAvailableSong(qint64 song) {
    if (isRowOf(m_c.Lbx_SsAvSng, int(song))) {
        m_c.Lbx_SsAvSng->selectRow(int(song));
    } else {
        m_c.Lbx_SsAvSng->clearSelection();
    }
}

// ---------------------------------------------------------------------------
// Whole page and its halves

void Ctn_Ss::DisplayInitial() {
    ui::Refill guard(SsDisplaying);
    m_c.Dcb_SngBpm->removeAll();
    for (ui::List* list : {m_c.Lbx_SsSng, m_c.Lbx_SsPstInSng, m_c.Lbx_SsAvPst, m_c.Lbx_SsSet,
                           m_c.Lbx_SsSngInSet, m_c.Lbx_SsAvSng})
        list->removeAll();
    fillSongs();
    fillAvailablePresets();
    fillPresetSlots(0);
    fillSetlists();
    fillSongSlots(0);
    fillBpm();
    selectBpm(SongRecord::slotTempo(Image, 0, 0));
    m_c.Txf_SsSngTtl->setText(m_c.Lbx_SsSng->cell(0, 1));
    m_c.Txf_SsSetTtl->setText(m_c.Lbx_SsSet->cell(0, 1));
    m_c.Lbx_SsSng->selectRow(0);
    m_c.Lbx_SsPstInSng->selectRow(0);
    m_c.Lbx_SsSet->selectRow(0);
    m_c.Lbx_SsSngInSet->selectRow(0);
    if (shownSlots() > 0) {
        selectAvailablePreset(NrPstInSng[0]);
    } else {
        m_c.Lbx_SsAvPst->clearSelection();
    }
    selectAvailableSong(NrSngInSet[0]);
    RowSng = 0;
    RowPstInSng = 0;
    RowSet = 0;
    RowSngInSet = 0;
}

void Ctn_Ss::DisplaySng(qint64 song) {
    ui::Refill guard(SsDisplaying);
    m_c.Dcb_SngBpm->removeAll();
    m_c.Lbx_SsSng->removeAll();
    m_c.Lbx_SsPstInSng->removeAll();
    m_c.Lbx_SsAvSng->removeAll();
    fillSongs();
    fillPresetSlots(song);
    fillBpm();
    selectBpm(SongRecord::slotTempo(Image, int(song), 0));
    m_c.Txf_SsSngTtl->setText(m_c.Lbx_SsSng->cell(int(song), 1));
    // The selected song slot names a song by its number: take it from the setlist
    // again, since the song at that number may have changed.
    const int setlist = m_c.Lbx_SsSet->selectedRow();
    const int slot = m_c.Lbx_SsSngInSet->selectedRow();
    if (isRowOf(m_c.Lbx_SsSet, setlist) && isRow(slot, SetRec::Slots))
        NrSngInSet[std::size_t(slot)] = SongRecord::slotSong(Image, setlist, slot);
    m_c.Lbx_SsSng->selectRow(int(song));
    m_c.Lbx_SsPstInSng->selectRow(0);
    if (shownSlots() > 0) {
        selectAvailablePreset(NrPstInSng[0]);
    } else {
        m_c.Lbx_SsAvPst->clearSelection();
    }
    if (isRow(slot, SetRec::Slots)) selectAvailableSong(NrSngInSet[std::size_t(slot)]);
    RowSng = song;
    RowPstInSng = 0;
}

void Ctn_Ss::DisplayPis(qint64 slot) {
    ui::Refill guard(SsDisplaying);
    m_c.Dcb_SngBpm->removeAll();
    m_c.Lbx_SsPstInSng->removeAll();
    const int song = m_c.Lbx_SsSng->selectedRow();
    fillPresetSlots(song);
    fillBpm();
    selectBpm(SongRecord::slotTempo(Image, song, int(slot)));
    m_c.Lbx_SsPstInSng->selectRow(int(slot));
    if (isRow(slot, shownSlots())) {
        selectAvailablePreset(NrPstInSng[std::size_t(slot)]);
    } else {
        m_c.Lbx_SsAvPst->clearSelection();
    }
    RowPstInSng = slot;
}

void Ctn_Ss::DisplaySet(qint64 setlist) {
    ui::Refill guard(SsDisplaying);
    m_c.Lbx_SsSet->removeAll();
    m_c.Lbx_SsSngInSet->removeAll();
    fillSetlists();
    fillSongSlots(setlist);
    m_c.Txf_SsSetTtl->setText(m_c.Lbx_SsSet->cell(int(setlist), 1));
    m_c.Lbx_SsSet->selectRow(int(setlist));
    m_c.Lbx_SsSngInSet->selectRow(0);
    selectAvailableSong(NrSngInSet[0]);
    RowSet = setlist;
    RowSngInSet = 0;
}

void Ctn_Ss::DisplaySis(qint64 slot) {
    ui::Refill guard(SsDisplaying);
    m_c.Lbx_SsSngInSet->removeAll();
    fillSongSlots(m_c.Lbx_SsSet->selectedRow());
    m_c.Lbx_SsSngInSet->selectRow(int(slot));
    if (isRow(slot, SetRec::Slots)) selectAvailableSong(NrSngInSet[std::size_t(slot)]);
    RowSngInSet = slot;
}

// ---------------------------------------------------------------------------
// Shell refreshes

void Ctn_Ss::ChangePstTtl(qint64 preset) {
    if (!isRow(preset, PstRec::UserPresets)) return;
    const QString title = presetTitle(preset);
    m_c.Lbx_SsAvPst->setCell(int(preset), 1, title);
    for (int i = 0; i < m_c.Lbx_SsPstInSng->rowCount(); ++i) {
        if (NrPstInSng[std::size_t(i)] == preset)
            m_c.Lbx_SsPstInSng->setCell(i, 1, presetSlotText(preset, title));
    }
}

void Ctn_Ss::resetRows() {
    RowSng = 0;
    RowSet = 0;
    RowPstInSng = 0;
    RowSngInSet = 0;
    RowAvPst = 0;
    RowAvSng = 0;
}

void Ctn_Ss::stopCopyTimers() {
    m_copySng.drop();
    m_copySet.drop();
}

// ---------------------------------------------------------------------------
// Song list

// Lists the preset slots of `song` with its first slot selected, that slot's preset
// among the available presets and its tempo in the pop-up.
void Ctn_Ss::showSlotsOf(qint64 song) {
    m_c.Lbx_SsPstInSng->removeAll();
    fillPresetSlots(song);
    RowPstInSng = 0;
    m_c.Lbx_SsPstInSng->selectRow(0);
    if (shownSlots() > 0) {
        selectAvailablePreset(NrPstInSng[0]);
    } else {
        m_c.Lbx_SsAvPst->clearSelection();
    }
    selectBpm(SongRecord::slotTempo(Image, int(song), 0));
}

// The song slots of the shown setlist that name `song` show its cached title.
void Ctn_Ss::retitleSongSlots(qint64 song) {
    const QString text = songSlotText(song, songTitle(song));
    for (int j = 0; j < SetRec::Slots; ++j) {
        if (NrSngInSet[std::size_t(j)] == song) m_c.Lbx_SsSngInSet->setCell(j, 1, text);
    }
}

// After a device read: the list shows the record that was read selected, whatever
// was chosen while the exchange ran.
void Ctn_Ss::followRead(ui::List* list, qint64& row, qint64 read) {
    if (list->selectedRow() != read) list->selectRow(int(read));
    row = read;
}

void Ctn_Ss::Lbx_SsSng_Change() {
    const int i = m_c.Lbx_SsSng->selectedRow();
    if (!isRowOf(m_c.Lbx_SsSng, i) || SsDisplaying != 0) return;
    ui::Refill guard(SsDisplaying);
    RowSng = i;
    showSlotsOf(i);
    m_c.Txf_SsSngTtl->setText(m_c.Lbx_SsSng->cell(i, 1));
    if (shownSlots() > 0) m_host.RecallPst(NrPstInSng[0]);
}

QStringList Ctn_Ss::Lbx_SsSng_ConstructContextualMenu() const {
    return RecordMenu::items(ConnectDevice);
}

bool Ctn_Ss::Lbx_SsSng_ContextualMenuAction(const QString& item) {
    RecordMenu::act(item, {.read = [this] { readSong(); },
                           .write = [this] { m_host.DeviceWrite(AreaSng, RowSng); },
                           .setDefault =
                               [this] {
                                   ui::Refill guard(SsDisplaying);
                                   MakeDefaultSng(RowSng);
                                   RowPstInSng = 0;
                               },
                           .copy = [this] { m_copySng.ask(m_host, CopyKind::Song); }});
    return true;
}

void Ctn_Ss::readSong() {
    const qint64 song = RowSng;
    // A failed read changed nothing, so the page stays as it is.
    if (!m_host.DeviceRead(AreaSng, song)) return;
    m_host.ReadTtl();
    ui::Refill guard(SsDisplaying);
    followRead(m_c.Lbx_SsSng, RowSng, song);
    showSlotsOf(song);
    m_c.Lbx_SsSng->setCell(int(song), 1, songTitle(song));
    m_c.Txf_SsSngTtl->setText(m_c.Lbx_SsSng->cell(int(song), 1));
    m_c.Lbx_SsAvSng->setCell(int(song), 1, songTitle(song));
    retitleSongSlots(song);
}

void Ctn_Ss::Txf_SsSngTtl_KeyUp() {
    if (!isRow(RowSng, SngRec::Count)) return;
    auto field = titleField(DataSng[std::size_t(RowSng)], SngRec::Title);
    storeTitle(field, m_c.Txf_SsSngTtl->text().toStdU32String());
    TtlSng[std::size_t(RowSng)] = showTitle(field);
    const QString title = songTitle(RowSng);
    m_c.Lbx_SsSng->setCell(int(RowSng), 1, title);
    m_c.Lbx_SsAvSng->setCell(int(RowSng), 1, title);
    retitleSongSlots(RowSng);
}

void Ctn_Ss::Lbx_SsSng_DropObjectOnRow() {
    Drag& d = *m_drags[0];
    if (!dropMoves(d)) return;
    const qint64 from = DragSngRow;
    const qint64 to = DropSngRow;
    SongRecord::moveSong(Image, int(from), int(to));
    for (int s = 0; s < SngRec::Count; ++s)
        TtlSng[std::size_t(s)] = showTitle(titleField(DataSng[std::size_t(s)], SngRec::Title));
    DisplaySng(to);
    RowSng = to;
    RowPstInSng = 0;
    // Song slots name positions: each now shows the song that stands at its number.
    for (int j = 0; j < SetRec::Slots; ++j) {
        const qint64 q = NrSngInSet[std::size_t(j)];
        m_c.Lbx_SsSngInSet->setCell(j, 1, songSlotText(q, songTitle(q)));
    }
    endDrag(d);
}

// ---------------------------------------------------------------------------
// Preset slots of the selected song

void Ctn_Ss::Lbx_SsPstInSng_Change() {
    const int i = m_c.Lbx_SsPstInSng->selectedRow();
    if (!isRowOf(m_c.Lbx_SsPstInSng, i) || SsDisplaying != 0) return;
    RowPstInSng = i;
    selectAvailablePreset(NrPstInSng[std::size_t(i)]);
    // Picking the slot's own tempo row stores the same code again.
    selectBpm(SongRecord::slotTempo(Image, int(RowSng), i));
    m_host.RecallPst(NrPstInSng[std::size_t(i)]);
}

void Ctn_Ss::Dcb_SngBpm_SelectionChanged() {
    const int e = m_c.Dcb_SngBpm->selectedRow();
    if (!isRowOf(m_c.Dcb_SngBpm, e) || SsDisplaying != 0) return;
    // Only a listed slot is edited: the others are not on screen.
    if (!isRowOf(m_c.Lbx_SsPstInSng, int(RowPstInSng))) return;
    SongRecord::setSlotTempo(Image, int(RowSng), int(RowPstInSng), e + BpmListOffset);
}

void Ctn_Ss::Lbx_SsAvPst_DoubleClick() {
    if (m_c.Lbx_SsAvPst->selectedRow() < 0) m_c.Lbx_SsAvPst->selectRow(m_c.Lbx_SsAvPst->lastRow());
    const int p = m_c.Lbx_SsAvPst->selectedRow();
    if (!isRowOf(m_c.Lbx_SsAvPst, p) || SsDisplaying != 0) return;
    const qint64 k = RowPstInSng;
    if (!isRowOf(m_c.Lbx_SsPstInSng, int(k))) return;
    RowAvPst = p;
    SongRecord::setSlotPreset(Image, int(RowSng), int(k), p);
    NrPstInSng[std::size_t(k)] = p;
    m_c.Lbx_SsPstInSng->setCell(int(k), 1, presetSlotText(p, presetTitleOf(p)));
    m_host.RecallPst(p);
}

void Ctn_Ss::Lbx_SsPstInSng_DropObjectOnRow() {
    Drag& d = *m_drags[1];
    if (!dropMoves(d)) return;
    const qint64 from = DragPisRow;
    const qint64 to = DropPisRow;
    SongRecord::movePresetSlot(Image, m_c.Lbx_SsSng->selectedRow(), int(from), int(to));
    DisplayPis(to);
    RowPstInSng = to;
    endDrag(d);
}

// ---------------------------------------------------------------------------
// Setlist list

// Rewrites the text cells of the 120 song slots from setlist `setlist` and selects
// its first slot and that slot's song.
void Ctn_Ss::readSetlistSlots(qint64 setlist, bool titlesFromCache) {
    for (int j = 0; j < SetRec::Slots; ++j) {
        const int q = SongRecord::slotSong(Image, int(setlist), j);
        NrSngInSet[std::size_t(j)] = q;
        m_c.Lbx_SsSngInSet->setCell(j, 1, songSlotText(q, titlesFromCache ? songTitle(q) : songTitleOf(q)));
    }
    RowSngInSet = 0;
    m_c.Lbx_SsSngInSet->selectRow(0);
    selectAvailableSong(NrSngInSet[0]);
}

void Ctn_Ss::Lbx_SsSet_Change() {
    const int i = m_c.Lbx_SsSet->selectedRow();
    if (!isRowOf(m_c.Lbx_SsSet, i) || SsDisplaying != 0) return;
    RowSet = i;
    readSetlistSlots(i, false);
    m_c.Txf_SsSetTtl->setText(m_c.Lbx_SsSet->cell(i, 1));
}

bool Ctn_Ss::Lbx_SsSet_ContextualMenuAction(const QString& item) {
    RecordMenu::act(item, {.read = [this] { readSetlist(); },
                           .write = [this] { m_host.DeviceWrite(AreaSet, RowSet); },
                           .setDefault =
                               [this] {
                                   ui::Refill guard(SsDisplaying);
                                   MakeDefaultSet(RowSet);
                                   RowSngInSet = 0;
                               },
                           .copy = [this] { m_copySet.ask(m_host, CopyKind::Setlist); }});
    return true;
}

void Ctn_Ss::readSetlist() {
    const qint64 setlist = RowSet;
    if (!m_host.DeviceRead(AreaSet, setlist)) return;
    m_host.ReadTtl();
    ui::Refill guard(SsDisplaying);
    followRead(m_c.Lbx_SsSet, RowSet, setlist);
    readSetlistSlots(setlist, true);
    m_c.Txf_SsSetTtl->setText(setlistTitle(setlist));
    m_c.Lbx_SsSet->setCell(int(setlist), 1, setlistTitle(setlist));
    m_host.ChangeSetTtl(setlist);
}

void Ctn_Ss::Txf_SsSetTtl_KeyUp() {
    if (!isRow(RowSet, SetRec::Count)) return;
    auto field = titleField(DataSet[std::size_t(RowSet)], SetRec::Title);
    storeTitle(field, m_c.Txf_SsSetTtl->text().toStdU32String());
    TtlSet[std::size_t(RowSet)] = showTitle(field);
    m_c.Lbx_SsSet->setCell(int(RowSet), 1, setlistTitle(RowSet));
    m_host.ChangeSetTtl(RowSet);
}

void Ctn_Ss::Lbx_SsSet_DropObjectOnRow() {
    Drag& d = *m_drags[2];
    if (!dropMoves(d)) return;
    const qint64 from = DragSetRow;
    const qint64 to = DropSetRow;
    SongRecord::moveSetlist(Image, int(from), int(to));
    for (int r = 0; r < SetRec::Count; ++r)
        TtlSet[std::size_t(r)] = showTitle(titleField(DataSet[std::size_t(r)], SetRec::Title));
    DisplaySet(to);
    RowSet = to;
    RowSngInSet = 0;
    // Every setlist between the two rows has a new number: the global page's
    // operation mode, which names a number, may now name another title.
    for (qint64 r = std::min(from, to); r <= std::max(from, to); ++r)
        m_host.ChangeSetTtl(r);
    endDrag(d);
}

// ---------------------------------------------------------------------------
// Song slots of the selected setlist

void Ctn_Ss::Lbx_SsSngInSet_Change() {
    const int i = m_c.Lbx_SsSngInSet->selectedRow();
    if (!isRowOf(m_c.Lbx_SsSngInSet, i) || SsDisplaying != 0) return;
    RowSngInSet = i;
    selectAvailableSong(NrSngInSet[std::size_t(i)]);
}

void Ctn_Ss::Lbx_SsAvSng_DoubleClick() {
    if (m_c.Lbx_SsAvSng->selectedRow() < 0) m_c.Lbx_SsAvSng->selectRow(m_c.Lbx_SsAvSng->lastRow());
    const int s = m_c.Lbx_SsAvSng->selectedRow();
    if (!isRowOf(m_c.Lbx_SsAvSng, s) || SsDisplaying != 0) return;
    const qint64 k = RowSngInSet;
    if (!isRowOf(m_c.Lbx_SsSngInSet, int(k))) return;
    RowAvSng = s;
    SongRecord::setSlotSong(Image, int(RowSet), int(k), s);
    NrSngInSet[std::size_t(k)] = s;
    m_c.Lbx_SsSngInSet->setCell(int(k), 1, songSlotText(s, songTitleOf(s)));
}

void Ctn_Ss::Lbx_SsSngInSet_DropObjectOnRow() {
    Drag& d = *m_drags[3];
    if (!dropMoves(d)) return;
    const qint64 from = DragSisRow;
    const qint64 to = DropSisRow;
    SongRecord::moveSongSlot(Image, m_c.Lbx_SsSet->selectedRow(), int(from), int(to));
    DisplaySis(to);
    RowSngInSet = to;
    endDrag(d);
}

// ---------------------------------------------------------------------------
// Copy

void Ctn_Ss::Tmr_CopySng_Action() {
    const auto verdict = m_copySng.take();
    if (!verdict) return;
    const int source = m_c.Lbx_SsSng->selectedRow();
    const qint64 target = verdict->target;
    if (!isRowOf(m_c.Lbx_SsSng, source) || !isRow(target, SngRec::Count)) return;
    SongRecord::copySong(Image, source, int(target));
    TtlSng[std::size_t(target)] = TtlSng[std::size_t(source)];
    m_c.Lbx_SsSng->setCell(int(target), 1, songTitle(target));
    m_c.Lbx_SsAvSng->setCell(int(target), 1, songTitle(target));
    retitleSongSlots(target);
    m_host.setStatus(CopyDoneText);
    m_host.ResetConnect();
}

void Ctn_Ss::Tmr_CopySet_Action() {
    const auto verdict = m_copySet.take();
    if (!verdict) return;
    const int source = m_c.Lbx_SsSet->selectedRow();
    const qint64 target = verdict->target;
    if (!isRowOf(m_c.Lbx_SsSet, source) || !isRow(target, SetRec::Count)) return;
    SongRecord::copySetlist(Image, source, int(target));
    TtlSet[std::size_t(target)] = TtlSet[std::size_t(source)];
    m_c.Lbx_SsSet->setCell(int(target), 1, setlistTitle(target));
    m_host.ChangeSetTtl(target);
    m_host.setStatus(CopyDoneText);
    m_host.ResetConnect();
}

// ---------------------------------------------------------------------------
// Defaults

void Ctn_Ss::MakeDefaultSng(qint64 song) {
    m_host.stopProbe();
    SngDefault(int(song));
    m_host.ReadTtl();
    DisplaySng(song);
    retitleSongSlots(song);
    m_host.setStatus(DefaultDone);
    ConnectDeviceOld = 0;
    m_host.startProbe();
}

void Ctn_Ss::MakeDefaultSet(qint64 setlist) {
    m_host.stopProbe();
    SetDefault(int(setlist));
    m_host.ReadTtl();
    DisplaySet(setlist);
    m_host.ChangeSetTtl(setlist);
    m_host.setStatus(DefaultDone);
    ConnectDeviceOld = 0;
    m_host.startProbe();
}
