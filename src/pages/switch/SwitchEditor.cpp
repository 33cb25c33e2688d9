// The switch action editor of the SWITCH page: the property panel (edited half,
// type, LED colour, parameter), the audio actions under the clash rule, the MIDI
// messages, and a switch's factory default.
#include "model/Defaults.h"
#include "model/Helpers.h"
#include "model/MidiText.h"
#include "model/Module1.h"
#include "pages/PageHost.h"
#include "pages/switch/AudioClash.h"
#include "pages/switch/Ctn_Sw.h"
#include "pages/switch/SwitchProps.h"
#include "ui/Dialogs.h"
#include "ui/List.h"
#include "ui/Look.h"
#include "ui/MidiEditor.h"
#include "ui/PopupMenu.h"
#include "ui/Refill.h"

using namespace Module1;

namespace {

const QString HelpMidi = QStringLiteral("Click to set MIDI for this switch.");
const QString ClashText = QStringLiteral("Check the Audio action of the other IA switch!");

QString qs(const std::string& s) {
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

void setCaption(ui::Label* label, const QString& text, bool usable) {
    label->setText(text);
    ui::setTextColor(label, ui::colour(usable ? ui::White : ui::NullCaption));
}

// A pop-up's selection that a handler may act on: a row it holds, the page not filling.
bool pickable(const ui::PopupMenu* menu, qint64 displaying) {
    const int r = menu->selectedRow();
    return r >= 0 && r <= menu->rowCount() - 1 && displaying == 0;
}

// The row that stands for a stored value, or none.
int rowFor(qint64 value, int rows) {
    return value >= 0 && value < rows ? int(value) : -1;
}

} // namespace

void Ctn_Sw::wireEditor() {
    auto& prop = c.Dcb_SwProp;
    connect(prop[0], &ui::PopupMenu::selectionChanged, this, &Ctn_Sw::Dcb_SwProp1_SelectionChanged);
    connect(prop[3], &ui::PopupMenu::selectionChanged, this, &Ctn_Sw::Dcb_SwProp4_SelectionChanged);
    connect(prop[1], &ui::PopupMenu::selectionChanged, this, &Ctn_Sw::Dcb_SwProp2_SelectionChanged);
    connect(prop[4], &ui::PopupMenu::selectionChanged, this, &Ctn_Sw::Dcb_SwProp5_SelectionChanged);
    connect(prop[2], &ui::PopupMenu::selectionChanged, this, &Ctn_Sw::Dcb_SwProp3_SelectionChanged);
    connect(prop[5], &ui::PopupMenu::selectionChanged, this, &Ctn_Sw::Dcb_SwProp6_SelectionChanged);

    // Row names and texts dim while the half has no audio actions (not an IA half).
    c.Lbx_SwAud->setRowPainter([this](int, bool selected, bool) {
        if (selected) return ui::List::sharedLook(true);
        const quint32 text = TypeSw != SwIa ? ui::NullCaption : ui::White;
        return ui::RowColours{ui::colour(ui::Black), ui::colour(text)};
    });
    connect(c.Lbx_SwAud, &ui::List::rowSelected, this, &Ctn_Sw::Lbx_SwAud_Change);
    connect(c.Dcb_SwAud[0], &ui::PopupMenu::selectionChanged, this, &Ctn_Sw::Dcb_SwAud1_SelectionChanged);
    connect(c.Dcb_SwAud[1], &ui::PopupMenu::selectionChanged, this, &Ctn_Sw::Dcb_SwAud2_SelectionChanged);

    c.Lbx_SwMidi->setRowPainter([this](int, bool selected, bool) {
        if (selected) return ui::List::sharedLook(true);
        const quint32 text = TypeSw == SwNone ? ui::NullCaption : ui::White;
        return ui::RowColours{ui::colour(ui::Black), ui::colour(text)};
    });
    connect(c.Lbx_SwMidi, &ui::List::mouseExited, this, &Ctn_Sw::MouseExitHelp);
    connect(c.Lbx_SwMidi, &ui::List::mouseEntered, this, &Ctn_Sw::Lbx_SwMidi_MouseEnter);
    // A half of type None has no messages; only IA and Tap Tempo halves have off values.
    auto mode = [this] {
        if (TypeSw == SwNone) return ui::MidiEditor::Mode::Off;
        if (TypeSw == SwIa || TypeSw == SwTapTempo) return ui::MidiEditor::Mode::WithOffValues;
        return ui::MidiEditor::Mode::Messages;
    };
    m_midi = new ui::MidiEditor(
        MidiText::SwitchMessages,
        {c.Lbx_SwMidi,
         {c.Dcb_SwMidi.begin(), c.Dcb_SwMidi.end()},
         {c.Lbl_SwMidi.begin(), c.Lbl_SwMidi.end()}},
        {.displaying = SwDisplaying,
         .row = RowMidi,
         .byte = [this](int k, int j) -> qint64& { return DataSwMidi[std::size_t(k)][std::size_t(j)]; },
         .stored =
             [this](int k, int j) {
                 halfByte(SwHalf::midi(k) + j) =
                     std::uint8_t(DataSwMidi[std::size_t(k)][std::size_t(j)] & 0xFF);
             },
         .mode = mode},
        this);
}

// ---------------------------------------------------------------------------
// Property panel

void Ctn_Sw::DisplayProp(qint64) {
    auto& rec = DataSw[std::size_t(AddSw)];
    const int h = SwitchRecord::half(NorHld);
    for (int k = 1; k < SwitchProps::Popups; ++k)
        c.Dcb_SwProp[std::size_t(k)]->removeAll();
    // Hold-LED rule: while the press half lights its LED the hold half's stays off.
    const bool holdLed = NorHld == 1 && rec[SwRec::Normal + SwHalf::Led] != LedNone;
    if (holdLed && SwitchProps::hasLed(int(TypeSw))) rec[SwRec::Hold + SwHalf::Led] = LedNone;
    const auto panel = SwitchProps::panel(NorHld, int(TypeSw), rec[std::size_t(h + SwHalf::Param)],
                                          rec[std::size_t(h + SwHalf::Led)], holdLed);
    for (int k = 0; k < SwitchProps::Popups; ++k) {
        const auto& p = panel[std::size_t(k)];
        ui::PopupMenu* menu = c.Dcb_SwProp[std::size_t(k)];
        // The half selector keeps its two rows for the page's life.
        if (k > 0) {
            QStringList rows;
            for (const auto& row : p.rows)
                rows.append(qs(row));
            menu->addRows(rows);
        }
        menu->setSelectedRow(p.selected);
        // "Press" and "Type" never change; the other captions follow the type.
        if (k > 1) c.Lbl_SwProp[std::size_t(k)]->setText(qs(p.caption));
        menu->setEnabled(p.enabled);
        ui::setTextColor(c.Lbl_SwProp[std::size_t(k)], ui::colour(p.enabled ? ui::White : ui::NullCaption));
    }
}

void Ctn_Sw::Dcb_SwProp1_SelectionChanged() {
    ui::PopupMenu* menu = c.Dcb_SwProp[0];
    if (!pickable(menu, SwDisplaying)) return;
    NorHld = menu->selectedRow();
    RowMidi = 0;
    RowAud = 0;
    AddSw = SwitchRecord::row(int(NrPgOnSw), int(PressSw));
    loadWorkingCopy();
    ui::Refill guard(SwDisplaying);
    DisplayProp(PressSw);
    DisplayAud(PressSw);
    DisplayMidi(PressSw);
}

void Ctn_Sw::Dcb_SwProp2_SelectionChanged() {
    ui::PopupMenu* menu = c.Dcb_SwProp[1];
    if (!pickable(menu, SwDisplaying)) return;
    RowAud = 0;
    RowMidi = 0;
    AddSw = SwitchRecord::row(int(NrPgOnSw), int(PressSw));
    SwitchRecord::changeType(DataSw[std::size_t(AddSw)], NorHld, menu->selectedRow());
    loadWorkingCopy();
    ui::Refill guard(SwDisplaying);
    DisplayProp(PressSw);
    DisplayAud(PressSw);
    DisplayMidi(PressSw);
    m_host.ChangeSwTtl(AddSw);
}

void Ctn_Sw::Dcb_SwProp3_SelectionChanged() {
    ui::PopupMenu* menu = c.Dcb_SwProp[2];
    if (!pickable(menu, SwDisplaying)) return;
    halfByte(SwHalf::Led) = std::uint8_t(menu->selectedRow());
}

void Ctn_Sw::Dcb_SwProp4_SelectionChanged() {
    ui::PopupMenu* menu = c.Dcb_SwProp[3];
    if (!pickable(menu, SwDisplaying)) return;
    auto& param = halfByte(SwHalf::Param);
    if (TypeSw == SwPreset || TypeSw == SwGotoPage)
        param = std::uint8_t(menu->selectedRow());
    else
        param = SwitchRecord::withSwAction(param, menu->selectedRow());
    m_host.ChangeSwTtl(SwitchRecord::row(int(NrPgOnSw), int(PressSw)));
}

void Ctn_Sw::Dcb_SwProp5_SelectionChanged() {
    ui::PopupMenu* menu = c.Dcb_SwProp[4];
    if (!pickable(menu, SwDisplaying)) return;
    auto& param = halfByte(SwHalf::Param);
    param = SwitchRecord::withPstChange(param, menu->selectedRow());
    m_host.ChangeSwTtl(SwitchRecord::row(int(NrPgOnSw), int(PressSw)));
}

void Ctn_Sw::Dcb_SwProp6_SelectionChanged() {
    ui::PopupMenu* menu = c.Dcb_SwProp[5];
    if (!pickable(menu, SwDisplaying)) return;
    auto& param = halfByte(SwHalf::Param);
    param = SwitchRecord::withGroup(param, menu->selectedRow());
}

// ---------------------------------------------------------------------------
// Audio actions

namespace {
// Only an IA half has audio actions; the record decides, not TypeSw.
bool iaHalf(const std::array<std::uint8_t, SwRec::Bytes>& rec, qint64 norHld) {
    if (rec[SwRec::Normal + SwHalf::Type] == SwIa && norHld == 0) return true;
    return rec[SwRec::Hold + SwHalf::Type] == SwIa && norHld == 1;
}
} // namespace

void Ctn_Sw::DisplayAud(qint64) {
    FillAudLbx();
    FillAudDcb(RowAud);
}

void Ctn_Sw::FillAudLbx() {
    ui::List* list = c.Lbx_SwAud;
    const bool ia = iaHalf(DataSw[std::size_t(AddSw)], NorHld);
    for (int r = 0; r < SwHalf::AudioCount; ++r) {
        const auto& action = DataSwAud[std::size_t(r)];
        list->setCell(r, 1, ia ? qs(SwitchProps::assignText(action[0])) : QString());
        list->setCell(r, 2, ia ? qs(SwitchProps::polarityText(action[1])) : QString());
    }
    list->setEnabled(ia);
    if (ia) {
        list->selectRow(0);
    } else {
        list->clearSelection();
        list->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    list->viewport()->update();
}

void Ctn_Sw::FillAudDcb(qint64 row) {
    ui::PopupMenu* assign = c.Dcb_SwAud[0];
    ui::PopupMenu* polarity = c.Dcb_SwAud[1];
    assign->removeAll();
    polarity->removeAll();
    const bool ia = iaHalf(DataSw[std::size_t(AddSw)], NorHld);
    if (ia) {
        for (const auto& name : AudAssignNames)
            assign->addRow(qs(std::string(name)));
        for (const auto& name : AudPolarityNames)
            polarity->addRow(qs(std::string(name)));
    }
    setCaption(c.Lbl_SwAud[0], ia ? QStringLiteral("Assign") : QStringLiteral("Null"), ia);
    setCaption(c.Lbl_SwAud[1], ia ? QStringLiteral("Polarity") : QStringLiteral("Null"), ia);
    assign->setEnabled(ia);
    polarity->setEnabled(ia);
    if (!ia) return;
    const auto& action = DataSwAud[std::size_t(std::clamp<qint64>(row, 0, SwHalf::AudioCount - 1))];
    assign->setSelectedRow(rowFor(action[0], assign->rowCount()));
    polarity->setSelectedRow(rowFor(action[1], polarity->rowCount()));
}

void Ctn_Sw::Lbx_SwAud_Change() {
    ui::List* list = c.Lbx_SwAud;
    const int r = list->selectedRow();
    if (!list->isEnabled() || r < 0 || r > list->lastRow() || SwDisplaying != 0) return;
    RowAud = r;
    // The pop-ups show the row's action; showing it is no choice: nothing is stored
    // and the clash rule runs only on an assign the user picks.
    ui::Refill guard(SwDisplaying);
    const auto& action = DataSwAud[std::size_t(RowAud)];
    c.Dcb_SwAud[0]->setSelectedRow(rowFor(action[0], c.Dcb_SwAud[0]->rowCount()));
    c.Dcb_SwAud[1]->setSelectedRow(rowFor(action[1], c.Dcb_SwAud[1]->rowCount()));
}

void Ctn_Sw::Dcb_SwAud1_SelectionChanged() {
    ui::PopupMenu* menu = c.Dcb_SwAud[0];
    if (!pickable(menu, SwDisplaying) || menu->selectedRow() >= AudAssignCount) return;
    const int h = SwitchRecord::half(NorHld);
    auto& rec = DataSw[std::size_t(AddSw)];
    const bool link = (rec[std::size_t(h + SwHalf::Param)] & IaLinkMask) == 0;
    int assign = menu->selectedRow();
    if (assign != AudNone && link && CheckAud(assign) != 1) {
        {
            ui::Refill guard(SwDisplaying);
            menu->setSelectedRow(AudNone);
        }
        ui::msgBox(ClashText, ui::MsgPlain);
        assign = AudNone;
    }
    auto& action = DataSwAud[std::size_t(RowAud)];
    const int shownPolarity = c.Dcb_SwAud[1]->selectedRow();
    const qint64 polarity = shownPolarity >= 0 ? shownPolarity : action[1];
    action[0] = assign;
    c.Lbx_SwAud->setCell(int(RowAud), 1, menu->rowText(assign));
    rec[std::size_t(h + SwHalf::Audio + RowAud)] = SwitchRecord::audioByte(assign, int(polarity));
}

void Ctn_Sw::Dcb_SwAud2_SelectionChanged() {
    ui::PopupMenu* menu = c.Dcb_SwAud[1];
    if (!pickable(menu, SwDisplaying) || menu->selectedRow() > 1) return;
    auto& action = DataSwAud[std::size_t(RowAud)];
    // An assign no row stands for (from a file or the device) keeps its bits.
    const int shownAssign = c.Dcb_SwAud[0]->selectedRow();
    const qint64 assign = shownAssign >= 0 ? shownAssign : action[0];
    action[1] = menu->selectedRow();
    c.Lbx_SwAud->setCell(int(RowAud), 2, menu->selectedText());
    halfByte(SwHalf::Audio + int(RowAud)) = SwitchRecord::audioByte(int(assign), int(action[1]));
}

qint64 Ctn_Sw::CheckAud(qint64 assign) const {
    return AudioClash::CheckAud(DataSw, AddSw, NorHld, assign);
}

// ---------------------------------------------------------------------------
// Switch default

void Ctn_Sw::MakeDefault(qint64 n) {
    if (n < 0 || n >= SwRec::ShownSwitches) return;
    m_host.stopProbe();
    const int r = SwitchRecord::row(int(NrPgOnSw), int(n));
    SwDefault(r);
    m_host.ReadTtl();
    c.Txf_SwSw[std::size_t(n)]->setText(qs(TtlSw[std::size_t(NrPgOnSw)][std::size_t(n)]));
    ActSw(n);
    m_host.ChangeSwTtl(r);
    m_host.setStatus(QStringLiteral("Default completed."));
    ConnectDeviceOld = 0;
    m_host.startProbe();
}

// ---------------------------------------------------------------------------
// MIDI messages

void Ctn_Sw::DisplayMidi(qint64) {
    FillMidiLbx();
    FillMidiDcb();
}

void Ctn_Sw::FillMidiLbx() {
    m_midi->fillList();
    c.Lbx_SwMidi->viewport()->update();
}

void Ctn_Sw::FillMidiDcb() {
    m_midi->fillPopups();
}

void Ctn_Sw::PartMidiLbx(qint64 row) {
    m_midi->refreshRow(int(row));
}

void Ctn_Sw::PartMidiDcb() {
    m_midi->refreshPrograms();
}

void Ctn_Sw::Lbx_SwMidi_MouseEnter() {
    m_host.setHelp(HelpMidi);
}
