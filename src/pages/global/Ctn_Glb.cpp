#include "pages/global/Ctn_Glb.h"

#include "link/LinkHost.h"
#include "model/Module1.h"
#include "pages/PageHost.h"
#include "pages/global/GlobalLayout.h"
#include "pages/global/GlobalText.h"
#include "ui/Form.h"
#include "ui/Refill.h"
#include "ui/Rows.h"
#include "ui/Text.h"

#include <QHeaderView>

#include <algorithm>
#include <initializer_list>

using namespace Module1;
using ui::chosenRow;
using ui::fill;
using ui::qs;

namespace {

// Caption of a MIDI pop-up that a clicked row does not use (a refill greys it darker).
constexpr quint32 UnusedCaption = 0x444444;

// Rows as high as the layout was drawn for, so every row of each list shows at once.
constexpr int RowHeight = 17;

// The context-menu items of each group's list, by group number.
const std::array<QString, 3> MenuRead{QStringLiteral("Read MIDI from ZQK-35M"),
                                      QStringLiteral("Read AUDIO from ZQK-35M"),
                                      QStringLiteral("Read OTHERS from ZQK-35M")};
const std::array<QString, 3> MenuWrite{QStringLiteral("Write MIDI to ZQK-35M"),
                                       QStringLiteral("Write AUDIO to ZQK-35M"),
                                       QStringLiteral("Write OTHERS to ZQK-35M")};

QString deviceName(int device) {
    return qs(DevTtlRtn(device));
}

QString setlistTitle(int setlist) {
    return ui::isRow(setlist, qint64(TtlSet.size())) ? qs(TtlSet[std::size_t(setlist)]) : GlobalText::Unknown;
}

bool setlistMode() {
    return DataGlb[GlbRec::OperationMode] != GlbRec::OperationPreset;
}

// Selects the entry that stands for a stored value; a value no entry stands for
// leaves the pop-up without a selection and the byte as it is.
void selectEntry(ui::PopupMenu* menu, int entry) {
    if (ui::isRowOf(menu, entry)) menu->setSelectedRow(entry);
}

// The device items exist only while a unit is connected in normal mode.
QStringList deviceItems(int group) {
    if (ConnectDevice != devlink::NormalMode) return {};
    return {MenuRead[std::size_t(group)], MenuWrite[std::size_t(group)]};
}

// The AUDIO and OTHERS pop-ups can always be used; a click says so again.
bool enableSinglePopup(ui::PopupMenu* menu, ui::Label* caption) {
    menu->setEnabled(true);
    ui::setTextColor(caption, ui::colour(ui::White));
    return false;
}

constexpr std::array<ui::PopupMenu * Ctn_Glb::Controls::*, 4> MidiPopups{
    &Ctn_Glb::Controls::Dcb_GlbMidi1, &Ctn_Glb::Controls::Dcb_GlbMidi2, &Ctn_Glb::Controls::Dcb_GlbMidi3,
    &Ctn_Glb::Controls::Dcb_GlbMidi4};
constexpr std::array<ui::Label * Ctn_Glb::Controls::*, 4> MidiCaptions{
    &Ctn_Glb::Controls::Lbl_GlbMidi1, &Ctn_Glb::Controls::Lbl_GlbMidi2, &Ctn_Glb::Controls::Lbl_GlbMidi3,
    &Ctn_Glb::Controls::Lbl_GlbMidi4};

} // namespace

Ctn_Glb::Ctn_Glb(PageHost& host, QWidget* parent) : QWidget(parent), m_host(host) {
    setObjectName(QStringLiteral("Ctn_Glb1"));
    Layout();
    CreateControls();
}

Ctn_Glb::~Ctn_Glb() = default;

void Ctn_Glb::Layout() {
    resize(GlobalLayout::PageWidth, GlobalLayout::PageHeight);
    ui::setBackgroundColor(this, ui::colour(ui::Black));
    setFocusPolicy(Qt::NoFocus);
}

void Ctn_Glb::CreateControls() {
    m_form = std::make_unique<ui::Form>(this);
    const auto rows = GlobalLayout::rows();
    m_form->build(std::span<const ui::Row>(rows));
    m_form->bind(m_c);

    for (ui::List* list : {m_c.Lbx_GlbMidi, m_c.Lbx_GlbAud, m_c.Lbx_GlbOth}) {
        // The lists' open handler: a row, once selected, stays selected.
        list->setRequiresSelection(true);
        // The selected row blue with black text, the others black with white text.
        list->setRowPainter(ui::List::sharedPainter(ui::colour(ui::SelectedBlue)));
        // Held at that height: the list's own font-based row height does not apply here.
        QHeaderView* rows = list->verticalHeader();
        rows->setMinimumSectionSize(RowHeight);
        rows->setMaximumSectionSize(RowHeight);
        rows->setDefaultSectionSize(RowHeight);
    }
    wire();
}

void Ctn_Glb::wire() {
    auto* midi = m_c.Lbx_GlbMidi;
    midi->setPressHook([this](int row, int) { return Lbx_GlbMidi_CellClick(row); });
    connect(midi, &ui::List::rowSelected, this, &Ctn_Glb::Lbx_GlbMidi_Change);
    midi->setContextMenuBuilder([this](int) { return Lbx_GlbMidi_ConstructContextualMenu(); });
    connect(midi, &ui::List::contextItemChosen, this,
            [this](const QString& item) { Lbx_GlbMidi_ContextualMenuAction(item); });
    connect(m_c.Dcb_GlbMidi1, &ui::PopupMenu::selectionChanged, this,
            &Ctn_Glb::Dcb_GlbMidi1_SelectionChanged);
    connect(m_c.Dcb_GlbMidi2, &ui::PopupMenu::selectionChanged, this,
            &Ctn_Glb::Dcb_GlbMidi2_SelectionChanged);
    connect(m_c.Dcb_GlbMidi3, &ui::PopupMenu::selectionChanged, this,
            &Ctn_Glb::Dcb_GlbMidi3_SelectionChanged);
    connect(m_c.Dcb_GlbMidi4, &ui::PopupMenu::selectionChanged, this,
            &Ctn_Glb::Dcb_GlbMidi4_SelectionChanged);

    auto* aud = m_c.Lbx_GlbAud;
    aud->setPressHook([this](int, int) { return Lbx_GlbAud_CellClick(); });
    connect(aud, &ui::List::rowSelected, this, &Ctn_Glb::Lbx_GlbAud_Change);
    aud->setContextMenuBuilder([this](int) { return Lbx_GlbAud_ConstructContextualMenu(); });
    connect(aud, &ui::List::contextItemChosen, this,
            [this](const QString& item) { Lbx_GlbAud_ContextualMenuAction(item); });
    connect(m_c.Dcb_GlbAud, &ui::PopupMenu::selectionChanged, this, &Ctn_Glb::Dcb_GlbAud_SelectionChanged);

    auto* oth = m_c.Lbx_GlbOth;
    oth->setPressHook([this](int, int) { return Lbx_GlbOth_CellClick(); });
    connect(oth, &ui::List::rowSelected, this, &Ctn_Glb::Lbx_GlbOth_Change);
    oth->setContextMenuBuilder([this](int) { return Lbx_GlbOth_ConstructContextualMenu(); });
    connect(oth, &ui::List::contextItemChosen, this,
            [this](const QString& item) { Lbx_GlbOth_ContextualMenuAction(item); });
    connect(m_c.Dcb_GlbOth, &ui::PopupMenu::selectionChanged, this, &Ctn_Glb::Dcb_GlbOth_SelectionChanged);
}

ui::PopupMenu* Ctn_Glb::midiPopup(int k) const {
    return m_c.*MidiPopups[std::size_t(k)];
}

ui::Label* Ctn_Glb::midiCaption(int k) const {
    return m_c.*MidiCaptions[std::size_t(k)];
}

// A list's selection moved (by the user, or by code outside a refill): its pop-ups
// now edit the selected row.
void Ctn_Glb::listChanged(ui::List* list, qint64& current, void (Ctn_Glb::*fillPopups)(qint64)) {
    const int row = chosenRow(list);
    if (row < 0 || GlbDisplaying != 0) return;
    current = row;
    ui::Refill guard(GlbDisplaying);
    (this->*fillPopups)(row);
}

// Items the list's context-menu builder did not add are handled by doing nothing.
bool Ctn_Glb::menuAction(const QString& item, int group) {
    if (item == MenuRead[std::size_t(group)])
        ActReadGlb(group);
    else if (item == MenuWrite[std::size_t(group)])
        ActWriteGlb(group);
    return true;
}

// ---------------------------------------------------------------------------
// Display

void Ctn_Glb::DisplayInitial() {
    // Emptied before the flag is set: an emptied pop-up has no selection to act on.
    for (ui::PopupMenu* menu : {m_c.Dcb_GlbMidi1, m_c.Dcb_GlbMidi2, m_c.Dcb_GlbMidi3, m_c.Dcb_GlbMidi4,
                                m_c.Dcb_GlbAud, m_c.Dcb_GlbOth})
        menu->removeAll();
    for (int k = 0; k < GlobalText::MidiPopups; ++k) {
        midiPopup(k)->setEnabled(false);
        ui::setTextColor(midiCaption(k), ui::colour(ui::NullCaption));
    }

    ui::Refill guard(GlbDisplaying);
    RowMidi = 0;
    RowAud = 0;
    RowOth = 0;
    const auto rebuild = [](ui::List* list, const QStringList& names) {
        list->removeAll();
        for (const QString& name : names)
            list->addRow({name});
    };
    rebuild(m_c.Lbx_GlbMidi, GlobalText::midiRowNames());
    rebuild(m_c.Lbx_GlbAud, GlobalText::audRowNames());
    rebuild(m_c.Lbx_GlbOth, GlobalText::othRowNames());

    // In setlist mode the unit counts at most 120 songs.
    if (setlistMode() && DataGlb[GlbRec::MaxBankSong] > GlbRec::MaxBankSongSetlist)
        DataGlb[GlbRec::MaxBankSong] = GlbRec::MaxBankSongSetlist;

    FillMidiLbx();
    FillMidiDcb(0);
    FillAudLbx();
    FillAudDcb(0);
    FillOthLbx();
    FillOthDcb(0);
}

void Ctn_Glb::FillMidiLbx() {
    auto* list = m_c.Lbx_GlbMidi;
    for (int row = 0; row < GlobalText::MidiRows; ++row) {
        for (int k = 0; k <= GlobalText::midiLastPopup(row); ++k) {
            const int byte = GlobalText::midiByte(row, k);
            list->setCell(row, k + 1, GlobalText::midiCell(row, k, DataGlb[std::size_t(byte)], deviceName));
        }
    }
    list->selectRow(0);
}

void Ctn_Glb::FillAudLbx() {
    auto* list = m_c.Lbx_GlbAud;
    for (int row = 0; row < GlobalText::AudRows; ++row)
        list->setCell(row, 1, GlobalText::audText(row, DataGlb[std::size_t(GlbRec::Clickless + row)]));
    list->selectRow(0);
}

void Ctn_Glb::FillOthLbx() {
    auto* list = m_c.Lbx_GlbOth;
    for (int row = 0; row < GlobalText::OthRows; ++row)
        list->setCell(
            row, 1,
            GlobalText::othText(row, DataGlb[std::size_t(GlbRec::OperationMode + row)], setlistTitle));
    list->selectRow(0);
}

void Ctn_Glb::FillMidiDcb(qint64 row) {
    if (!ui::isRow(row, GlobalText::MidiRows)) return;
    const int r = int(row);
    // Captions and enabled states follow RowMidi, the entries the row asked for; the
    // callers make the two equal.
    const int shown = int(std::clamp<qint64>(RowMidi, 0, GlobalText::MidiRows - 1));
    for (int k = 0; k < GlobalText::MidiPopups; ++k) {
        const bool used = k <= GlobalText::midiLastPopup(shown);
        midiCaption(k)->setText(GlobalText::midiCaption(shown, k));
        midiPopup(k)->setEnabled(used);
        ui::setTextColor(midiCaption(k), ui::colour(used ? ui::White : ui::NullCaption));
    }
    for (int k = 0; k < GlobalText::MidiPopups; ++k)
        midiPopup(k)->removeAll();
    for (int k = 0; k <= GlobalText::midiLastPopup(r); ++k)
        fill(midiPopup(k), GlobalText::midiEntries(r, k, deviceName));
    for (int k = 0; k <= GlobalText::midiLastPopup(r); ++k)
        selectEntry(midiPopup(k), DataGlb[std::size_t(GlobalText::midiByte(r, k))]);
}

void Ctn_Glb::FillAudDcb(qint64 row) {
    if (!ui::isRow(row, GlobalText::AudRows)) return;
    auto* menu = m_c.Dcb_GlbAud;
    menu->removeAll();
    m_c.Lbl_GlbAud->setText(GlobalText::audCaption(int(row)));
    fill(menu, GlobalText::audEntries(int(row)));
    selectEntry(menu, DataGlb[std::size_t(GlbRec::Clickless + row)]);
}

void Ctn_Glb::FillOthDcb(qint64 row) {
    if (!ui::isRow(row, GlobalText::OthRows)) return;
    const int r = int(row);
    auto* menu = m_c.Dcb_GlbOth;
    menu->removeAll();
    m_c.Lbl_GlbOth->setText(GlobalText::othCaption(r));
    fill(menu, GlobalText::othEntries(r, setlistMode(), setlistTitle));
    selectEntry(menu, GlobalText::othEntryIndex(r, DataGlb[std::size_t(GlbRec::OperationMode + r)]));
}

// ---------------------------------------------------------------------------
// MIDI list

bool Ctn_Glb::Lbx_GlbMidi_CellClick(int row) {
    const int last = GlobalText::midiLastPopup(row);
    for (int k = 0; k < GlobalText::MidiPopups; ++k) {
        const bool used = k <= last;
        midiPopup(k)->setEnabled(used);
        ui::setTextColor(midiCaption(k), ui::colour(used ? ui::White : UnusedCaption));
    }
    return false;
}

void Ctn_Glb::Lbx_GlbMidi_Change() {
    listChanged(m_c.Lbx_GlbMidi, RowMidi, &Ctn_Glb::FillMidiDcb);
}

QStringList Ctn_Glb::Lbx_GlbMidi_ConstructContextualMenu() const {
    return deviceItems(GlbRec::MidiGroup);
}

bool Ctn_Glb::Lbx_GlbMidi_ContextualMenuAction(const QString& item) {
    return menuAction(item, GlbRec::MidiGroup);
}

void Ctn_Glb::midiPopupChanged(int k) {
    auto* menu = midiPopup(k);
    const int i = chosenRow(menu);
    if (i < 0 || GlbDisplaying != 0) return;
    const int row = int(RowMidi);
    const int byte = GlobalText::midiByte(row, k);
    if (byte < 0) return; // a pop-up the row does not use holds no entries
    m_c.Lbx_GlbMidi->setCell(row, k + 1, GlobalText::midiChosenCell(row, k, menu->rowText(i)));
    DataGlb[std::size_t(byte)] = std::uint8_t(i);
}

void Ctn_Glb::Dcb_GlbMidi1_SelectionChanged() {
    midiPopupChanged(0);
}

void Ctn_Glb::Dcb_GlbMidi2_SelectionChanged() {
    midiPopupChanged(1);
}

void Ctn_Glb::Dcb_GlbMidi3_SelectionChanged() {
    midiPopupChanged(2);
}

void Ctn_Glb::Dcb_GlbMidi4_SelectionChanged() {
    midiPopupChanged(3);
}

// ---------------------------------------------------------------------------
// AUDIO list

bool Ctn_Glb::Lbx_GlbAud_CellClick() {
    return enableSinglePopup(m_c.Dcb_GlbAud, m_c.Lbl_GlbAud);
}

void Ctn_Glb::Lbx_GlbAud_Change() {
    listChanged(m_c.Lbx_GlbAud, RowAud, &Ctn_Glb::FillAudDcb);
}

QStringList Ctn_Glb::Lbx_GlbAud_ConstructContextualMenu() const {
    return deviceItems(GlbRec::AudioGroup);
}

bool Ctn_Glb::Lbx_GlbAud_ContextualMenuAction(const QString& item) {
    return menuAction(item, GlbRec::AudioGroup);
}

void Ctn_Glb::Dcb_GlbAud_SelectionChanged() {
    const int i = chosenRow(m_c.Dcb_GlbAud);
    if (i < 0 || GlbDisplaying != 0 || !ui::isRow(RowAud, GlobalText::AudRows)) return;
    const int row = int(RowAud);
    m_c.Lbx_GlbAud->setCell(row, 1, m_c.Dcb_GlbAud->rowText(i));
    const int byte = GlbRec::Clickless + row;
    DataGlb[std::size_t(byte)] = std::uint8_t(i);
    // Out.R and loops 6, 8 and 10 decide which elements the routing grid offers.
    if (byte >= GlbRec::OutR && byte <= GlbRec::Loop10) m_host.ChangePstOdr();
}

// ---------------------------------------------------------------------------
// OTHERS list

bool Ctn_Glb::Lbx_GlbOth_CellClick() {
    return enableSinglePopup(m_c.Dcb_GlbOth, m_c.Lbl_GlbOth);
}

void Ctn_Glb::Lbx_GlbOth_Change() {
    listChanged(m_c.Lbx_GlbOth, RowOth, &Ctn_Glb::FillOthDcb);
}

QStringList Ctn_Glb::Lbx_GlbOth_ConstructContextualMenu() const {
    return deviceItems(GlbRec::OthersGroup);
}

bool Ctn_Glb::Lbx_GlbOth_ContextualMenuAction(const QString& item) {
    return menuAction(item, GlbRec::OthersGroup);
}

void Ctn_Glb::Dcb_GlbOth_SelectionChanged() {
    const int i = chosenRow(m_c.Dcb_GlbOth);
    if (i < 0 || GlbDisplaying != 0 || !ui::isRow(RowOth, GlobalText::OthRows)) return;
    const int row = int(RowOth);
    auto* list = m_c.Lbx_GlbOth;
    list->setCell(row, 1, m_c.Dcb_GlbOth->rowText(i));
    const int byte = GlbRec::OperationMode + row;
    DataGlb[std::size_t(byte)] = std::uint8_t(GlobalText::othStoredValue(row, i));

    if (byte == GlbRec::OperationMode && i != GlbRec::OperationPreset &&
        DataGlb[GlbRec::MaxBankSong] > GlbRec::MaxBankSongSetlist) {
        // A setlist holds at most 120 songs.
        DataGlb[GlbRec::MaxBankSong] = GlbRec::MaxBankSongSetlist;
        const int countRow = GlbRec::MaxBankSong - GlbRec::OperationMode;
        list->setCell(countRow, 1, GlobalText::othText(countRow, GlbRec::MaxBankSongSetlist, setlistTitle));
    }
    if (byte == GlbRec::PresetsPerSong) m_host.ChangeSngPis(0);
}

// ---------------------------------------------------------------------------
// The shell's refreshes

void Ctn_Glb::resetRows() {
    RowAud = 0;
    RowMidi = 0;
    RowOth = 0;
}

void Ctn_Glb::ChangeDev(qint64) {
    ui::Refill guard(GlbDisplaying);
    RowMidi = 0;
    FillMidiLbx();
    FillMidiDcb(0);
}

void Ctn_Glb::ChangeSetTtl(qint64 setlist) {
    if (!ui::isRow(setlist, qint64(TtlSet.size()))) return;
    const int mode = DataGlb[GlbRec::OperationMode];
    if (mode - 1 == setlist) m_c.Lbx_GlbOth->setCell(0, 1, setlistTitle(int(setlist)));
    auto* menu = m_c.Dcb_GlbOth;
    if (RowOth != 0 || !menu->isEnabled()) return;
    // Refilled without the displaying flag: the pop-up's handler stores the same
    // operation mode again and applies the setlist limit to the bank or song count.
    menu->removeAll();
    fill(menu, GlobalText::othEntries(0, setlistMode(), setlistTitle));
    selectEntry(menu, GlobalText::othEntryIndex(0, mode));
}

// ---------------------------------------------------------------------------
// Device

void Ctn_Glb::showGroup(int group) {
    switch (group) {
    case GlbRec::MidiGroup:
        FillMidiLbx();
        RowMidi = 0;
        FillMidiDcb(0);
        break;
    case GlbRec::AudioGroup:
        FillAudLbx();
        RowAud = 0;
        FillAudDcb(0);
        break;
    case GlbRec::OthersGroup:
        FillOthLbx();
        RowOth = 0;
        FillOthDcb(0);
        break;
    default:
        break;
    }
}

void Ctn_Glb::ActReadGlb(qint64 group) {
    // Set before the device is touched: the link processes events while it waits.
    ui::Refill guard(GlbDisplaying);
    // A failed read has said so and left the landing block as it was: none of its
    // bytes are the unit's, so none go into the image.
    if (!m_host.DeviceRead(AreaGlb, 0)) return;
    if (group < GlbRec::MidiGroup || group > GlbRec::OthersGroup) return;
    const auto first = BufferData.begin() + GlbRec::group(int(group));
    std::copy(first, first + GlbRec::GroupBytes, DataGlb.begin() + GlbRec::group(int(group)));
    showGroup(int(group));
    if (group == GlbRec::AudioGroup) m_host.ChangePstOdr();
    if (group == GlbRec::OthersGroup) m_host.ChangeSngPis(0);
}

void Ctn_Glb::ActWriteGlb(qint64 group) {
    // The unit takes the block whole: fetch its copy, put this group into it, send it
    // back. Without the unit's copy nothing is merged and nothing is sent.
    if (!m_host.DeviceReadAll({{AreaGlb, 1}}, devlink::ReadFor::Writing)) return;
    const auto before = DataGlb;
    if (group >= GlbRec::MidiGroup && group <= GlbRec::OthersGroup) {
        const auto first = DataGlb.begin() + GlbRec::group(int(group));
        std::copy(first, first + GlbRec::GroupBytes, BufferData.begin() + GlbRec::group(int(group)));
        std::copy_n(BufferData.begin(), GlbRec::Bytes, DataGlb.begin());
    }
    // The other groups now hold the unit's values: show them where they differ.
    showChangedFrom(before);
    if (m_host.DeviceWrite(AreaGlb, 0, devlink::WriteAfter::ReadForWriting) != devlink::Written::OutOfStep)
        return;
    // The unit's copy came from replies out of step: none of it is the unit's, so
    // the image goes back to what the user had.
    const auto merged = DataGlb;
    DataGlb = before;
    showChangedFrom(merged);
}

void Ctn_Glb::showChangedFrom(const std::array<std::uint8_t, GlbRec::Bytes>& shown) {
    const auto changed = [&shown](int from, int to) {
        return !std::equal(shown.begin() + from, shown.begin() + to + 1, DataGlb.begin() + from);
    };
    {
        ui::Refill guard(GlbDisplaying);
        for (int g = GlbRec::MidiGroup; g <= GlbRec::OthersGroup; ++g)
            if (changed(GlbRec::group(g), GlbRec::group(g) + GlbRec::GroupBytes - 1)) showGroup(g);
    }
    if (changed(GlbRec::OutR, GlbRec::Loop10)) m_host.ChangePstOdr();
    if (changed(GlbRec::PresetsPerSong, GlbRec::PresetsPerSong)) m_host.ChangeSngPis(0);
}
