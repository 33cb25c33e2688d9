#include "pages/switch/Ctn_Sw.h"

#include "pages/switch/SwitchEditor.h"

#include "link/DeviceLink.h"
#include "model/Defaults.h"
#include "model/Helpers.h"
#include "model/Module1.h"
#include "pages/PageHost.h"
#include "pages/RecordMenu.h"
#include "pages/switch/SwitchLayout.h"
#include "pages/switch/SwitchProps.h"
#include "ui/Form.h"
#include "ui/List.h"
#include "ui/Look.h"
#include "ui/PopupMenu.h"
#include "ui/Refill.h"
#include "ui/Rows.h"
#include "ui/Text.h"

#include <QEvent>
#include <QTimer>

using namespace Module1;
using ui::qs;

namespace {

std::span<std::uint8_t, TitleBytes> switchTitle(int row) {
    return std::span<std::uint8_t, TitleBytes>(DataSw[std::size_t(row)].data() + SwRec::Title, TitleBytes);
}

std::span<std::uint8_t, TitleBytes> pageTitle(int page) {
    return std::span<std::uint8_t, TitleBytes>(DataPgTtl.data() + PgTtlRec::title(page), TitleBytes);
}

} // namespace

Ctn_Sw::Ctn_Sw(PageHost& host, QWidget* parent) : QWidget(parent), m_host(host) {
    setObjectName(QStringLiteral("Ctn_Sw1"));
    Layout();
    CreateControls();
}

Ctn_Sw::~Ctn_Sw() = default;

void Ctn_Sw::Layout() {
    resize(SwitchLayout::PageWidth, SwitchLayout::PageHeight);
    ui::setBackgroundColor(this, ui::colour(ui::Black));
    setFocusPolicy(Qt::NoFocus);
}

void Ctn_Sw::CreateControls() {
    m_form = std::make_unique<ui::Form>(this);
    const auto rows = SwitchLayout::rows();
    m_form->build(std::span<const ui::Row>(rows));
    m_form->attachHints([this](const QString& text) { m_host.setHelp(text); });
    m_form->bind(m_c);

    // Until the first display every pop-up offers "Null" alone, shown selected; no
    // handler is attached yet, so nothing is stored.
    auto initialNull = [](ui::PopupMenu* menu) {
        menu->addRow(QStringLiteral("Null"));
        menu->setSelectedRow(0);
    };
    for (auto* m : m_c.Dcb_SwProp)
        initialNull(m);
    for (auto* m : m_c.Dcb_SwAud)
        initialNull(m);
    for (auto* m : m_c.Dcb_SwMidi)
        initialNull(m);

    wireSwitchArea();
    m_editor = std::make_unique<SwitchEditor>(*this, m_host);

    // The lists' open handler: once a row is selected one stays selected.
    m_c.Lbx_SwAud->setRequiresSelection(true);
    m_c.Lbx_SwMidi->setRequiresSelection(true);
}

void Ctn_Sw::wireSwitchArea() {
    for (int k = 0; k < SwRec::ShownSwitches; ++k) {
        ui::Oval* oval = m_c.Ovl_SwSw[std::size_t(k)];
        connect(oval, &ui::Shape::mouseEntered, this, [this, k] { Ovl_SwSw_MouseEnter(k); });
        // The press goes on to the oval's own handling; a right-click selects the
        // switch before its menu is built.
        connect(oval, &ui::Shape::mousePressed, this, [this, k](ui::PressEvent&) { OvalMouseDown(k); });
        oval->setContextMenuBuilder([this, k] { return Ovl_SwSw_ConstructContextualMenu(k); });
        connect(oval, &ui::Shape::contextItemChosen, this,
                [this, k](const QString& item) { Ovl_SwSw_ContextualMenuAction(k, item); });
    }
    // Titles are stored at each edit the user makes and at nothing else (see
    // ui::TextField), so a title nobody edited keeps its bytes.
    connect(m_c.TxF_SwPgTtl, &QLineEdit::textEdited, this, &Ctn_Sw::TxF_SwPgTtl_KeyUp);
    connect(m_c.Btn_SwPgDw, &QAbstractButton::clicked, this, &Ctn_Sw::Btn_SwPgDw_Action);
    connect(m_c.Btn_SwPgUp, &QAbstractButton::clicked, this, &Ctn_Sw::Btn_SwPgUp_Action);
    for (int k = 0; k < SwRec::ShownSwitches; ++k) {
        ui::TextField* field = m_c.Txf_SwSw[std::size_t(k)];
        connect(field, &QLineEdit::textEdited, this, [this, k] { InSwTxf(k); });
        // The press selects the field's switch; the field still takes the click.
        field->installEventFilter(this);
    }
    m_copy = PendingCopy(m_c.Tmr_CopySw);
    connect(m_c.Tmr_CopySw, &QTimer::timeout, this, &Ctn_Sw::Tmr_CopySw_Action);
}

bool Ctn_Sw::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        for (int k = 0; k < SwRec::ShownSwitches; ++k)
            if (watched == m_c.Txf_SwSw[std::size_t(k)]) OvalMouseDown(k);
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// The shell's calls

void Ctn_Sw::resetRows() {
    NrPgOnSw = 0;
    RowMidi = 0;
    RowAud = 0;
}

void Ctn_Sw::showFirstSwitchPage() {
    NrPgOnSw = 0;
}

void Ctn_Sw::stopCopyTimer() {
    m_copy.drop();
}

void Ctn_Sw::ChangeDev(qint64) {
    ui::Refill guard(SwDisplaying);
    m_editor->refreshMidi();
}

// ---------------------------------------------------------------------------
// Display and switch selection

void Ctn_Sw::loadWorkingCopy() {
    m_editor->load();
}

void Ctn_Sw::showPageTexts() {
    const auto page = std::size_t(NrPgOnSw);
    m_c.Lbl_SwPgTtl->setText(QStringLiteral("PAGE %1").arg(NrPgOnSw + 1));
    m_c.TxF_SwPgTtl->setText(qs(TtlPg[page]));
    for (int k = 0; k < SwRec::ShownSwitches; ++k)
        m_c.Txf_SwSw[std::size_t(k)]->setText(qs(TtlSw[page][std::size_t(k)]));
}

void Ctn_Sw::displayPanels() {
    DisplaySw(PressSw);
    m_editor->display();
}

void Ctn_Sw::DisplayInitial() {
    ui::Refill guard(SwDisplaying);
    PressSw = 0;
    NrPgOnSw = 0;
    NorHld = 0;
    RowAud = 0;
    RowMidi = 0;
    AddSw = SwitchRecord::row(int(NrPgOnSw), int(PressSw));
    loadWorkingCopy();

    m_editor->clear();
    showPageTexts();
    displayPanels();
}

void Ctn_Sw::DisplaySw(qint64 n) {
    for (auto* oval : m_c.Ovl_SwSw)
        oval->setFillColor(ui::colour(ui::Black));
    if (ui::isRow(n, SwRec::ShownSwitches))
        m_c.Ovl_SwSw[std::size_t(n)]->setFillColor(ui::colour(SwitchLayout::OvalSelected));
    AddSw = SwitchRecord::row(int(NrPgOnSw), int(PressSw));
}

void Ctn_Sw::ActSw(qint64 n) {
    if (!ui::isRow(n, SwRec::ShownSwitches)) return;
    PressSw = n;
    NorHld = 0;
    RowAud = 0;
    RowMidi = 0;
    AddSw = SwitchRecord::row(int(NrPgOnSw), int(n));
    loadWorkingCopy();
    ui::Refill guard(SwDisplaying);
    displayPanels();
    m_c.Txf_SwSw[std::size_t(PressSw)]->setFocus(Qt::OtherFocusReason);
}

void Ctn_Sw::OvalMouseDown(qint64 n) {
    ActSw(n);
}

void Ctn_Sw::Ovl_SwSw_MouseEnter(qint64 n) {
    m_c.Ovl_SwSw[std::size_t(n)]->setCursor(Qt::PointingHandCursor);
}

// ---------------------------------------------------------------------------
// Titles and page stepping

void Ctn_Sw::InSwTxf(qint64 n) {
    if (!ui::isRow(n, SwRec::ShownSwitches)) return;
    const int r = SwitchRecord::row(int(NrPgOnSw), int(n));
    TtlSw[std::size_t(NrPgOnSw)][std::size_t(n)] =
        storeTitle(switchTitle(r), m_c.Txf_SwSw[std::size_t(n)]->text().toStdU32String());
    m_host.ChangeSwTtl(r);
}

void Ctn_Sw::TxF_SwPgTtl_KeyUp() {
    TtlPg[std::size_t(NrPgOnSw)] =
        storeTitle(pageTitle(int(NrPgOnSw)), m_c.TxF_SwPgTtl->text().toStdU32String());
    m_host.ChangeSwTtl(SwitchRecord::row(int(NrPgOnSw), int(PressSw)));
}

void Ctn_Sw::Btn_SwPgDw_Action() {
    if (NrPgOnSw > 0) showPage(NrPgOnSw - 1);
}

void Ctn_Sw::Btn_SwPgUp_Action() {
    if (NrPgOnSw < SwRec::ShownPages - 1) showPage(NrPgOnSw + 1);
}

void Ctn_Sw::showPage(qint64 page) {
    // Switch 1 of the new page, its press half, the first rows: what ActSw(0)
    // does, with the page's texts shown between loading and redisplay.
    NrPgOnSw = page;
    PressSw = 0;
    NorHld = 0;
    RowAud = 0;
    RowMidi = 0;
    AddSw = SwitchRecord::row(int(NrPgOnSw), 0);
    loadWorkingCopy();
    showPageTexts();
    ui::Refill guard(SwDisplaying);
    displayPanels();
    m_c.Txf_SwSw[0]->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------
// Context menu, device read and write, copy

QStringList Ctn_Sw::Ovl_SwSw_ConstructContextualMenu(qint64 n) {
    // The items act on the selected switch: a menu opened without a press first
    // (from the keyboard) selects the oval's switch here.
    if (PressSw != n) ActSw(n);
    return RecordMenu::items(ConnectDevice);
}

bool Ctn_Sw::Ovl_SwSw_ContextualMenuAction(qint64 n, const QString& item) {
    RecordMenu::act(item, {.read = [this] { ActRead(AddSw); },
                           .write = [this] { ActWrite(AddSw); },
                           .setDefault =
                               [this, n] {
                                   ui::Refill guard(SwDisplaying);
                                   MakeDefault(n);
                               },
                           .copy = [this] { m_copy.ask(m_host, CopyKind::Switch); }});
    return true;
}

void Ctn_Sw::ActRead(qint64 row) {
    ui::Refill guard(SwDisplaying);
    // The switch record and the page titles land together or not at all: a read
    // that did not complete changed nothing, and the page stays as it is.
    if (!m_host.DeviceReadAll({{AreaSw, int(row)}, {AreaPgTtl, 0}}, devlink::ReadFor::Editing)) return;
    SwitchRecord::mergeReadTitle(DataPgTtl, BufferData, int(NrPgOnSw));
    m_host.ReadTtl();
    NorHld = 0;
    RowAud = 0;
    RowMidi = 0;
    loadWorkingCopy();
    displayPanels();
    const auto page = std::size_t(NrPgOnSw);
    m_c.Txf_SwSw[std::size_t(PressSw)]->setText(qs(TtlSw[page][std::size_t(PressSw)]));
    m_c.TxF_SwPgTtl->setText(qs(TtlPg[page]));
    m_c.Txf_SwSw[std::size_t(PressSw)]->setFocus(Qt::OtherFocusReason);
    m_host.ChangeSwTtl(SwitchRecord::row(int(NrPgOnSw), int(PressSw)));
}

void Ctn_Sw::ActWrite(qint64 row) {
    // Without the device's own page titles there is nothing to merge the shown
    // page's title into: nothing is changed and nothing is written.
    if (!m_host.DeviceReadAll({{AreaPgTtl, 0}}, devlink::ReadFor::Writing)) return;
    const auto before = DataPgTtl;
    SwitchRecord::mergeWriteTitles(DataPgTtl, BufferData, int(NrPgOnSw));
    // The image now holds the device's titles of the other pages: the caches, and
    // the preset page whichever switch page it shows, follow it; no switch changed,
    // so the preset page's HOLD box stays as the user left it.
    m_host.ReadTtl();
    m_host.ChangePgTtl();
    // The switch write leaves the device held; the page-title write ends the exchange.
    switch (m_host.DeviceWrite(AreaSw, row, devlink::WriteAfter::ReadForWriting)) {
    case devlink::Written::Whole:
        m_host.DeviceWritePgTtl();
        return;
    case devlink::Written::Failed:
        return;
    case devlink::Written::OutOfStep:
        break;
    }
    // The unit's titles came from replies out of step: none of them are the unit's,
    // so the titles go back to what the user had.
    DataPgTtl = before;
    m_host.ReadTtl();
    m_host.ChangePgTtl();
}

void Ctn_Sw::Tmr_CopySw_Action() {
    const auto verdict = m_copy.take();
    if (!verdict) return;
    const int target = SwitchRecord::copyTargetRow(verdict->target);
    if (target < 0) return;
    const int tp = SwitchRecord::copyTargetPage(verdict->target);
    const int ts = SwitchRecord::copyTargetSwitch(verdict->target);
    AddSw = SwitchRecord::row(int(NrPgOnSw), int(PressSw));
    DataSw[std::size_t(target)] = DataSw[std::size_t(AddSw)];
    TtlSw[std::size_t(tp)][std::size_t(ts)] = TtlSw[std::size_t(NrPgOnSw)][std::size_t(PressSw)];
    if (tp == NrPgOnSw) m_c.Txf_SwSw[std::size_t(ts)]->setText(m_c.Txf_SwSw[std::size_t(PressSw)]->text());
    m_host.ChangeSwTtl(target);
    m_host.setStatus(QStringLiteral("Copy completed"));
    m_host.ResetConnect();
}

// ---------------------------------------------------------------------------
// Switch default

void Ctn_Sw::MakeDefault(qint64 n) {
    if (!ui::isRow(n, SwRec::ShownSwitches)) return;
    m_host.stopProbe();
    const int r = SwitchRecord::row(int(NrPgOnSw), int(n));
    SwDefault(r);
    m_host.ReadTtl();
    m_c.Txf_SwSw[std::size_t(n)]->setText(qs(TtlSw[std::size_t(NrPgOnSw)][std::size_t(n)]));
    ActSw(n);
    m_host.ChangeSwTtl(r);
    m_host.setStatus(QStringLiteral("Default completed."));
    ConnectDeviceOld = 0;
    m_host.startProbe();
}
