/*
 * The TRANSFER page: it builds its controls from TransferLayout and wires each button and pop-up
 * to a handler. It runs data LOAD and DUMP with the device, firmware OPEN and UPDATE, data-file
 * New, Open and Save, and the administrator login. Each long operation takes an OperationGuard,
 * stops the host's connection probe, and restarts it when done, except when the program is
 * quitting. LOAD and DUMP share openForTransfer, confirmTransfer, beginTransfer and closeTransfer.
 * The EnBtn flags decide how the seven transfer buttons are drawn, and ControlBtn applies them.
 * Results land in the program-wide Image, Firmware and DataSec.
 */
#include "pages/transfer/Ctn_Trn.h"

#include "file/DataFile.h"
#include "link/DeviceLink.h"
#include "link/HidTransport.h"
#include "link/LinkHost.h"
#include "link/Messages.h"
#include "link/OperationGuard.h"
#include "link/Transfer.h"
#include "model/Module1.h"
#include "pages/transfer/AdminCodes.h"
#include "pages/transfer/TransferLayout.h"
#include "pages/transfer/TransferPlan.h"
#include "ui/Dialogs.h"
#include "ui/Form.h"
#include "ui/Rows.h"
#include "ui/Wait.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTimer>

using namespace Module1;

namespace {

// UpdateWaitMs is the settle wait before a firmware UPDATE. LongWaitMs is the wait after opening a
// firmware file and after an UPDATE.
constexpr int UpdateWaitMs = 500;
constexpr int LongWaitMs = 2000;
const QString DataFileType = QStringLiteral("Zrd File (*.zrd)");
const QString FirmwareFileType = QStringLiteral("Zrf File (*.zrf)");

// The dump areas of Dcb_Dump1, rows 0 to 8; the administrator login appends "Admin".
const char* const DumpAreas[] = {"All Data", "Presets", "Songs", "Setlist", "Switches",
                                 "Devices",  "XPDL",    "SysEx", "Global"};

// The areas as a failed dump names them, by area code.
const char* const AreaNames[] = {"Presets", "Songs", "Setlist", "Switches", "Page titles",
                                 "Devices", "XPDL",  "SysEx",   "Global",   "Admin"};

// Zero-padded to two places; for example, 7 gives "07".
QString twoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

// The order must match the flags array in ControlBtn, which pairs each button with its EnBtn flag
// by index.
std::array<ui::BevelButton*, 7> TransferLayout::Controls::transferButtons() const {
    return {Btn_TransOpenF, Btn_TransUpdate, Btn_TransNew, Btn_TransOpen,
            Btn_TransLoad,  Btn_TransSave,   Btn_TransDump};
}

Ctn_Trn::Ctn_Trn(PageHost& host, QWidget* parent)
    : QWidget(parent), m_host(host), m_form(std::make_unique<ui::Form>(this)) {
    setObjectName(QStringLiteral("Ctn_Trn1"));
    resize(TransferLayout::PageWidth, TransferLayout::PageHeight);
    ui::setBackgroundColor(this, ui::colour(ui::Black));
    setFocusPolicy(Qt::NoFocus);
    // The controls are built before bind fills m_c, and every connect below dereferences those
    // members.
    m_form->build(TransferLayout::rows());
    m_form->bind(m_c);

    // Single-shot: each wait arms one timeout, whose handler sets TimeOut for the wait to see.
    m_c.Tmr_Wait->setSingleShot(true);
    connect(m_c.Tmr_Wait, &QTimer::timeout, this, &Ctn_Trn::Tmr_Wait_Action);
    // Connects each button's clicked signal to its handler through a member pointer, with this
    // page as the receiver.
    auto onClick = [this](ui::BevelButton* b, void (Ctn_Trn::*handler)()) {
        connect(b, &QAbstractButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    onClick(m_c.Btn_TransLogin, &Ctn_Trn::Btn_TransLogin_Action);
    onClick(m_c.Btn_TransData, &Ctn_Trn::Btn_TransData_Action);
    onClick(m_c.Btn_TransOpenF, &Ctn_Trn::Btn_TransOpenF_Action);
    onClick(m_c.Btn_TransUpdate, &Ctn_Trn::Btn_TransUpdate_Action);
    onClick(m_c.Btn_TransNew, &Ctn_Trn::Btn_TransNew_Action);
    onClick(m_c.Btn_TransOpen, &Ctn_Trn::Btn_TransOpen_Action);
    onClick(m_c.Btn_TransLoad, &Ctn_Trn::Btn_TransLoad_Action);
    onClick(m_c.Btn_TransDump, &Ctn_Trn::Btn_TransDump_Action);
    onClick(m_c.Btn_TransSave, &Ctn_Trn::Btn_TransSave_Action);
    // Pop-ups pass the chosen row on to their handler, which checks it with isRowOf before using
    // it.
    auto onPick = [this](ui::PopupMenu* m, void (Ctn_Trn::*handler)(int)) {
        connect(m, &ui::PopupMenu::selectionChanged, this,
                [this, handler](int row) { (this->*handler)(row); });
    };
    onPick(m_c.Dcb_TransSerial1, &Ctn_Trn::Dcb_TransSerial1_SelectionChanged);
    onPick(m_c.Dcb_TransSerial2, &Ctn_Trn::Dcb_TransSerial2_SelectionChanged);
    onPick(m_c.Dcb_TransSerial3, &Ctn_Trn::Dcb_TransSerial3_SelectionChanged);
    onPick(m_c.Dcb_TransSerial4, &Ctn_Trn::Dcb_TransSerial4_SelectionChanged);
    onPick(m_c.Dcb_TransData, &Ctn_Trn::Dcb_TransData_SelectionChanged);
    onPick(m_c.Dcb_TransHardware, &Ctn_Trn::Dcb_TransHardware_SelectionChanged);
    onPick(m_c.Dcb_Dump1, &Ctn_Trn::Dcb_Dump1_SelectionChanged);
    onPick(m_c.Dcb_Dump3, &Ctn_Trn::Dcb_Dump3_SelectionChanged);
    onPick(m_c.Dcb_Dump2, &Ctn_Trn::Dcb_Dump2_SelectionChanged);
}

Ctn_Trn::~Ctn_Trn() = default;

// ---- settle wait, buttons, page reset ----------------------------------------------------

void Ctn_Trn::Tmr_Wait_Action() {
    // TimeOut is the flag that settleWait and linkWait watch to learn when the timer has run out.
    TimeOut = 1;
}

void Ctn_Trn::settleWait(int ms) {
    ui::waitFor(m_c.Tmr_Wait, ms, TimeOut);
}

void Ctn_Trn::linkWait(int ms) {
    // Same timer and flag as settleWait, but through the waiting helper that excludes user input.
    ui::waitForExcludingInput(m_c.Tmr_Wait, ms, TimeOut);
}

void Ctn_Trn::ControlBtn() {
    // The flags are listed in the same order as transferButtons, so flags[i] belongs to
    // buttons[i].
    const std::array<bool, 7> flags{EnBtnOpenF, EnBtnUpdate, EnBtnNew, EnBtnOpen,
                                    EnBtnLoad,  EnBtnSave,   EnBtnDump};
    const auto buttons = m_c.transferButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // An available button gets a white caption on the available colour. An unavailable one
        // gets the unavailable caption colour on black.
        buttons[i]->setCaptionColor(ui::colour(flags[i] ? ui::White : ui::Unavailable));
        buttons[i]->setBackColor(ui::colour(flags[i] ? ui::Available : ui::Black));
    }
    const int row = m_c.Dcb_Dump1->selectedRow();
    // The range pop-ups are enabled only when DUMP is available and Dump1 selects Presets, Songs
    // or Setlist, the areas that fillRange lists entries for.
    const bool range = EnBtnDump && row >= transfer::DumpPresets && row <= transfer::DumpSetlist;
    m_c.Dcb_Dump1->setEnabled(EnBtnDump);
    m_c.Dcb_Dump2->setEnabled(range);
    m_c.Dcb_Dump3->setEnabled(range);
}

void Ctn_Trn::showConnection(qint64 state) {
    if (state == devlink::UpdateMode) {
        // UPDATE keeps the look the opening of a firmware file gave it.
        EnBtnOpenF = true;
        EnBtnNew = EnBtnOpen = EnBtnLoad = EnBtnSave = EnBtnDump = false;
    } else {
        const bool normal = state == devlink::NormalMode;
        EnBtnOpenF = EnBtnUpdate = false;
        EnBtnNew = EnBtnOpen = EnBtnSave = true;
        // LOAD and DUMP need the device in normal mode. New, Open and Save are offered in any
        // state other than update mode, and the firmware buttons are turned off.
        EnBtnLoad = EnBtnDump = normal;
    }
    ControlBtn();
}

void Ctn_Trn::DisplayInitial() {
    EnBtnOpenF = false;
    EnBtnUpdate = false;
    EnBtnNew = true;
    EnBtnOpen = true;
    EnBtnLoad = false;
    EnBtnSave = true;
    EnBtnDump = false;
    ControlBtn();
    // Dump1 gets the nine areas in the DumpAreas order, so its row numbers are the transfer::Dump
    // codes.
    for (const char* text : DumpAreas)
        m_c.Dcb_Dump1->addRow(QString::fromLatin1(text));
    m_c.Dcb_Dump1->setSelectedRow(transfer::DumpAll);
    m_c.Dcb_Dump2->removeAll();
    m_c.Dcb_Dump3->removeAll();
    HaveFirmware = false;
    HaveData = false;
    // Both the current and the previous connection state start as NotConnected.
    ConnectDevice = devlink::NotConnected;
    ConnectDeviceOld = devlink::NotConnected;
}

void Ctn_Trn::setFramesEnabled(bool on) {
    m_c.Rr_Trans1->setEnabled(on);
    m_c.Rr_Trans2->setEnabled(on);
    m_c.Rr_Trans3->setEnabled(on);
}

void Ctn_Trn::showPercent(int percent) {
    // The host shows the same integer as text with a " %" suffix and as the progress value.
    m_host.setPercentText(QString::number(percent) + QStringLiteral(" %"));
    m_host.setProgress(percent);
}

void Ctn_Trn::countEntry() {
    ++TxCnt;
    // The host is redrawn only when the whole percent changes, not once per entry. A run of
    // thousands of entries therefore updates the display about once per percent step.
    const int percent = transfer::percentOf(TxCnt, TxTotalCnt);
    if (percent != PercentOld) {
        showPercent(percent);
        PercentOld = percent;
    }
}

// The end of every LOAD and DUMP that ran (not one cut short by the program closing).
void Ctn_Trn::closeTransfer() {
    // Undoes beginTransfer: it clears the progress, unlocks the frames and page buttons, and
    // restarts the probe that openForTransfer stopped. ConnectDeviceOld is set to 0 here, as Open
    // and Save also do.
    m_host.setPercentText(QString());
    m_host.setProgress(0);
    ConnectDeviceOld = 0;
    setFramesEnabled(true);
    m_host.EnBtnRr(1);
    m_host.startProbe();
}

// ---- dump choice -------------------------------------------------------------------------

void Ctn_Trn::fillRange(const QString& prefix, int count, int digits, const QString& last) {
    // Rows are the prefix plus the number padded to `digits` places; for example, "Song " with 3
    // gives "Song 001". The optional last row comes after them, so Presets lists UserPresets
    // numbered rows and then "Global Pst". Row index n - 1 names entry n in both pop-ups.
    for (int n = 1; n <= count; ++n) {
        const QString text = prefix + QStringLiteral("%1").arg(n, digits, 10, QLatin1Char('0'));
        m_c.Dcb_Dump2->addRow(text);
        m_c.Dcb_Dump3->addRow(text);
    }
    if (!last.isEmpty()) {
        m_c.Dcb_Dump2->addRow(last);
        m_c.Dcb_Dump3->addRow(last);
    }
}

void Ctn_Trn::Dcb_Dump1_SelectionChanged(int row) {
    // Any row the menu does not hold is ignored, and the range pop-ups keep their contents.
    if (!ui::isRowOf(m_c.Dcb_Dump1, row)) return;
    m_c.Dcb_Dump2->removeAll();
    m_c.Dcb_Dump3->removeAll();
    switch (row) {
    case transfer::DumpPresets:
        fillRange(QStringLiteral("Preset "), PstRec::UserPresets, 3, QStringLiteral("Global Pst"));
        break;
    case transfer::DumpSongs:
        fillRange(QStringLiteral("Song "), SngRec::Count, 3, QString());
        break;
    case transfer::DumpSetlist:
        fillRange(QStringLiteral("Setlist "), SetRec::Count, 2, QString());
        break;
    // The other areas are dumped whole. The range pop-ups stay empty and disabled, and the early
    // return skips the selections below.
    default:
        m_c.Dcb_Dump2->setEnabled(false);
        m_c.Dcb_Dump3->setEnabled(false);
        return;
    }
    m_c.Dcb_Dump2->setSelectedRow(0);
    m_c.Dcb_Dump3->setSelectedRow(0);
    m_c.Dcb_Dump2->setEnabled(true);
    m_c.Dcb_Dump3->setEnabled(true);
}

void Ctn_Trn::Dcb_Dump2_SelectionChanged(int row) {
    if (!ui::isRowOf(m_c.Dcb_Dump2, row)) return;
    // Keeps from ≤ to: moving Dump2 above Dump3 pulls Dump3 up to it. For example, from 5 with to
    // at 3 makes to 5. Dump3_SelectionChanged applies the same rule in the other direction.
    if (m_c.Dcb_Dump3->selectedRow() < row) m_c.Dcb_Dump3->setSelectedRow(row);
}

void Ctn_Trn::Dcb_Dump3_SelectionChanged(int row) {
    if (!ui::isRowOf(m_c.Dcb_Dump3, row)) return;
    if (row < m_c.Dcb_Dump2->selectedRow()) m_c.Dcb_Dump2->setSelectedRow(row);
}

// ---- LOAD and DUMP -------------------------------------------------------------------------

// The device for a LOAD or DUMP, the probe stopped and the settle wait over.
std::unique_ptr<devlink::HidDevice> Ctn_Trn::openForTransfer() {
    // The device is opened before the probe is stopped, and the settle wait follows. A null device
    // (none found) is passed on for confirmTransfer to refuse.
    auto device = devlink::transport()->open(devlink::VendorId, devlink::ProductId);
    m_host.stopProbe();
    settleWait(devlink::SettleWaitMs);
    return device;
}

// Whether the LOAD or DUMP goes ahead: `ready` (a device and something to move), the
// device in normal mode and the user's OK to `question`; otherwise the probe runs again.
bool Ctn_Trn::confirmTransfer(bool ready, const QString& question) {
    // On refusal or cancel, the probe stopped by openForTransfer is started again here, so callers
    // only need to return.
    ready = ready && ConnectDevice == devlink::NormalMode;
    if (ready && ui::msgBox(question, ui::MsgWarningOkCancel) == ui::MsgOk) return true;
    m_host.startProbe();
    return false;
}

// Frames and page buttons off, the status line and the progress at 0 of `total`.
void Ctn_Trn::beginTransfer(const QString& status, qint64 total) {
    setFramesEnabled(false);
    m_host.EnBtnRr(0);
    m_host.setStatus(status);
    m_host.setPercentText(QStringLiteral("0 %"));
    m_host.setProgress(0);
    TxCnt = 0;
    PercentOld = 0;
    // The HID error flag is cleared at the start and set to 1 only by a failed run.
    m_host.setHidError(0);
    TxTotalCnt = total;
}

devlink::RunHooks Ctn_Trn::transferHooks() {
    devlink::RunHooks hooks;
    // quit reads ForceQuit on each step so a closing window ends the run. step processes pending
    // events so the UI keeps drawing during the run. entryDone advances the progress through
    // countEntry.
    hooks.quit = [] { return ForceQuit == 1; };
    hooks.step = [] { ui::processPendingEvents(); };
    hooks.entryDone = [this] { countEntry(); };
    return hooks;
}

void Ctn_Trn::Btn_TransLoad_Action() {
    devlink::OperationGuard guard;
    if (!guard) return; // another transfer or file operation is running
    auto device = openForTransfer();
    if (!confirmTransfer(device != nullptr, QStringLiteral("Load all data from ZQK-35M."))) return;
    const devlink::TransferPlan plan = devlink::loadPlan();
    beginTransfer(QStringLiteral("Loading..."), plan.totalCnt);

    // The device's memory lands in a copy; the data image changes only when all of it arrived.
    auto staging = std::make_unique<DataImage>(Image);
    // loadEntries writes only into the staging copy, so on any failure or quit the data image
    // keeps what it held.
    const auto result = devlink::loadEntries(*device, plan, *staging, transferHooks());
    // Quit means the program is closing. Nothing more is shown, and closeTransfer with its probe
    // restart is skipped.
    if (result == devlink::RunResult::Quit) return;
    if (result != devlink::RunResult::Done) {
        m_host.setHidError(1);
        m_host.setStatus(QStringLiteral("Data Load failed."));
        // An out-of-step answer and a missing answer each get their own warning text.
        ui::msgBox(result == devlink::RunResult::OutOfStep ? devlink::LoadOutOfStepBoxText
                                                           : devlink::LoadUnansweredBoxText,
                   ui::MsgWarning);
    } else {
        Image = *staging;
        m_host.setStatus(QStringLiteral("Data Load completed."));
        ui::msgBox(QStringLiteral("Data Load completed."), ui::MsgInformation);
        // DisplayLoad has the host redraw its pages from the data image now replaced.
        m_host.DisplayLoad();
    }
    closeTransfer();
}

void Ctn_Trn::Btn_TransDump_Action() {
    devlink::OperationGuard guard;
    if (!guard) return;
    auto device = openForTransfer();
    // The plan is built from the area and the from/to rows. When it tests false, confirmTransfer
    // refuses and nothing is sent.
    const auto plan = transfer::dumpPlan(m_c.Dcb_Dump1->selectedRow(), m_c.Dcb_Dump2->selectedRow(),
                                         m_c.Dcb_Dump3->selectedRow());
    if (!confirmTransfer(device && plan, QStringLiteral("Dump data to ZQK-35M."))) return;
    beginTransfer(QStringLiteral("Dumping..."), plan->totalCnt);

    devlink::EntryRef reached;
    // reached receives the area code and 0-based entry where the dump stopped. The failure box
    // names the area from AreaNames and shows the entry counted from 1.
    const auto result = devlink::dumpEntries(*device, *plan, Image, transferHooks(), &reached);
    if (result == devlink::RunResult::Quit) return;
    // Only Failed is reported as a failure here. Any other result that is not Quit is shown as
    // completed.
    if (result == devlink::RunResult::Failed) {
        m_host.setHidError(1);
        m_host.setStatus(QStringLiteral("Data Dump failed."));
        ui::msgBox(
            QStringLiteral("Data Dump failed: the ZQK-35M did not answer every report of %1, entry %2.\n"
                           "The entries before it were written. That entry may be incomplete on the "
                           "ZQK-35M and nothing after it was sent: dump again.")
                .arg(QLatin1String(AreaNames[reached.area]))
                .arg(reached.entry + 1),
            ui::MsgWarning);
    } else {
        m_host.setStatus(QStringLiteral("Data Dump completed."));
        ui::msgBox(QStringLiteral("Data Dump completed."), ui::MsgInformation);
        m_host.DisplayLoad();
    }
    closeTransfer();
}

// ---- firmware ------------------------------------------------------------------------------

void Ctn_Trn::showNotConnected() {
    // Besides the Not Connected display, forgetDevice turns OPEN and UPDATE off and redraws the
    // buttons.
    m_host.setLamp(ui::Black);
    m_host.setStatus(QStringLiteral("Not Connected"));
    m_host.setPercentText(QString());
    m_host.setProgress(0);
    forgetDevice();
}

// Firmware OPEN and UPDATE no longer apply, and the buttons say so now rather than at
// the next probe tick. The status line holds a message: that tick draws the state
// again, even when it finds the unit as it was before.
void Ctn_Trn::forgetDevice() {
    EnBtnOpenF = false;
    EnBtnUpdate = false;
    ConnectDevice = devlink::NotConnected;
    ConnectDeviceOld = devlink::NotConnected;
    ControlBtn();
}

// Reads the whole file (the bytes after its last line may be any number) into the
// reader, which keeps the image held so far unless the file is accepted.
void Ctn_Trn::readFirmwareFile(const QString& path) {
    // The file is read in 64 KiB chunks. feed returning false ends the loop before end of file. A
    // read error shows the box and returns before finish, so Firmware, FirmwareLine and
    // m_firmwareAccepted keep their values.
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    auto cannotRead = [&] {
        ui::msgBox(QStringLiteral("The firmware file \"%1\" could not be read: %2\nNothing was changed.")
                       .arg(name, file.errorString()),
                   ui::MsgWarning);
    };
    if (!file.open(QIODevice::ReadOnly)) {
        cannotRead();
        return;
    }
    m_host.setProgress(0);
    file::FirmwareReader reader([this](int percent) { showPercent(percent); });
    std::vector<char> chunk(64 * 1024);
    for (bool more = true; more;) {
        const qint64 n = file.read(chunk.data(), qint64(chunk.size()));
        if (n < 0) {
            cannotRead();
            return;
        }
        if (n == 0) break;
        more = reader.feed(std::span(reinterpret_cast<const std::uint8_t*>(chunk.data()), std::size_t(n)));
    }
    // finish changes Firmware only for an accepted file. The last line and the acceptance are
    // recorded for every file read, and Btn_TransOpenF_Action judges HaveFirmware from them.
    const auto result = reader.finish(Firmware);
    FirmwareLine = result.lastLine;
    m_firmwareAccepted = result.accepted;
    m_host.setStatus(QStringLiteral("Firmware File : ") + name);
    // The overflow warning comes after the status line already names the file.
    if (result.overflow != file::FirmwareOverflow::None)
        ui::msgBox(QString::fromStdString(file::overflowText(result.overflow, name.toStdString())),
                   ui::MsgWarning);
}

void Ctn_Trn::Btn_TransOpenF_Action() {
    devlink::OperationGuard guard;
    if (!guard) return;
    m_host.stopProbe();
    // When OPEN is unavailable, the click only clears the progress and restarts the probe.
    if (EnBtnOpenF) {
        const QString path = ui::openFileDialog(FirmwareFileType, this);
        if (!path.isEmpty() && QFileInfo::exists(path)) readFirmwareFile(path);
        // A cancelled dialog judges the image already held again.
        HaveFirmware = m_firmwareAccepted && FirmwareLine >= file::FirmwareMinLine &&
                       FirmwareLine <= file::FirmwareMaxLine;
        // UPDATE is offered only for an accepted image whose last line lies within
        // FirmwareMinLine..FirmwareMaxLine.
        EnBtnUpdate = HaveFirmware;
        ControlBtn();
        settleWait(LongWaitMs);
    }
    m_host.setProgress(0);
    m_host.setPercentText(QString());
    m_host.startProbe();
}

void Ctn_Trn::Btn_TransUpdate_Action() {
    devlink::OperationGuard guard;
    if (!guard) return;
    // Same order as openForTransfer (open, stop the probe, settle), but with the shorter
    // UpdateWaitMs.
    auto device = devlink::transport()->open(devlink::VendorId, devlink::ProductId);
    m_host.stopProbe();
    settleWait(UpdateWaitMs);
    // closing restores the probe, the frames and the page buttons. Every exit below calls it
    // except Quit.
    auto closing = [this] {
        m_host.startProbe();
        setFramesEnabled(true);
        m_host.EnBtnRr(1);
    };
    // An UPDATE needs a device that is open and reported in update mode. Otherwise the page shows
    // Not Connected and turns the firmware buttons off.
    if (!device || ConnectDevice != devlink::UpdateMode) {
        showNotConnected();
        closing();
        return;
    }
    if (!HaveFirmware) {
        ui::msgBox(QStringLiteral("There is no firmware to send.\nOpen a firmware file (.zrf) first."),
                   ui::MsgWarning);
        closing();
        return;
    }
    if (ui::msgBox(QStringLiteral("Start Updating."), ui::MsgWarningOkCancel) != ui::MsgOk) {
        closing();
        return;
    }
    setFramesEnabled(false);
    m_host.EnBtnRr(0);
    m_host.setStatus(QStringLiteral("Updating..."));
    m_host.setPercentText(QStringLiteral("0 %"));

    devlink::RunHooks hooks;
    hooks.quit = [] { return ForceQuit == 1; };
    hooks.step = [] { ui::processPendingEvents(); };
    hooks.progress = [this](int p) {
        m_host.setProgress(p);
        m_host.setStatus(QStringLiteral("Updating..."));
        m_host.setPercentText(QString::number(p) + QStringLiteral(" %"));
    };
    // sendFirmware takes FirmwareLine as the count and fetches each line by index through
    // Firmware.line. The progress hook redraws the bar, the status and the percent text on each
    // step.
    const auto result = devlink::sendFirmware(
        *device, Firmware.FirmwareLine, [this](std::int64_t k) { return Firmware.line(k); }, hooks);
    // The program is closing: the page is left as it is and closing is skipped.
    if (result == devlink::RunResult::Quit) return;
    settleWait(LongWaitMs);
    m_c.Tmr_Wait->stop();
    if (result == devlink::RunResult::Failed) {
        showNotConnected();
    } else {
        m_host.setStatus(QStringLiteral("Firmware Update completed."));
        ui::msgBox(QStringLiteral("Firmware Update completed."), ui::MsgInformation);
        m_host.setPercentText(QString());
        m_host.setProgress(0);
        forgetDevice(); // the device has left update mode
        // The handle is released before closing restarts the probe.
        device.reset();
    }
    closing();
}

// ---- data file -----------------------------------------------------------------------------

void Ctn_Trn::FileMake() {
    // Serialises the data image with Version into BufferOut, which Btn_TransSave_Action writes to
    // disk.
    file::FileMake(Image, Version, BufferOut);
}

void Ctn_Trn::FileArrange() {
    const auto result = file::FileArrange(BufferIn, Image);
    // ChkBitError 1 marks a rejected file, and ErrorString then holds the text
    // Btn_TransOpen_Action shows.
    ChkBitError = result.ok ? 0 : 1;
    // A good file leaves the last failure's text in place.
    if (!result.ok) ErrorString = QString::fromStdString(result.errorText);
}

void Ctn_Trn::Btn_TransNew_Action() {
    // Refused while another operation runs, like every operation. The box itself holds
    // nothing, so the probe goes on showing the connection while it is open.
    if (devlink::OperationGuard::busy()) return;
    if (ui::msgBox(QStringLiteral("Start a new edit with default setting."), ui::MsgWarningOkCancel) !=
        ui::MsgOk)
        return;
    // The guard is taken only after the OK. If another operation took it while the box was open,
    // the click does nothing.
    devlink::OperationGuard guard;
    if (!guard) return;
    m_host.DisplayNew();
}

void Ctn_Trn::Btn_TransOpen_Action() {
    devlink::OperationGuard guard;
    if (!guard) return;
    m_host.stopProbe();
    const QString path = ui::openFileDialog(DataFileType, this);
    // Reset before each attempt, so only this attempt's failures set it.
    ChkBitError = 0;
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        const QString name = QFileInfo(path).fileName();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            ChkBitError = 1;
            ui::msgBox(QStringLiteral("The file \"%1\" could not be opened: %2\nNothing was changed.")
                           .arg(name, file.errorString()),
                       ui::MsgWarning);
        } else if (file.size() != qint64(file::FileSize)) {
            ChkBitError = 1;
            ui::msgBox(QString::fromStdString(file::WrongLengthText(std::uint64_t(file.size()))));
        } else {
            // Read into a buffer of its own first: BufferIn only ever holds a whole file.
            const QByteArray bytes = file.read(qint64(file::FileSize));
            if (bytes.size() != qint64(file::FileSize)) {
                ChkBitError = 1;
                ui::msgBox(
                    QStringLiteral("The file \"%1\" could not be read completely: %2\nNothing was changed.")
                        .arg(name, file.errorString()),
                    ui::MsgWarning);
            } else {
                // Exactly FileSize bytes are copied, which fills BufferIn. FileArrange then
                // decides whether the image takes them.
                std::copy(bytes.begin(), bytes.end(), BufferIn.begin());
                FileArrange();
                if (ChkBitError == 0) {
                    m_host.DisplayLoad();
                    m_host.setStatus(QStringLiteral("Data file opened successfully."));
                } else {
                    ui::msgBox(ErrorString);
                }
            }
        }
    }
    // This runs on every path, including a cancelled dialog.
    ConnectDeviceOld = 0;
    m_host.startProbe();
}

void Ctn_Trn::Btn_TransSave_Action() {
    devlink::OperationGuard guard;
    if (!guard) return;
    m_host.stopProbe();
    // BufferOut is filled before the dialog opens, so it holds the image as it was at the click.
    FileMake();
    const QString path = ui::saveFileDialog(DataFileType, QString(), this);
    if (!path.isEmpty()) {
        // The old file is replaced only once the whole new one is safely written.
        QSaveFile file(path);
        bool ok = file.open(QIODevice::WriteOnly);
        // A failed open or a short write discards the temporary file. commit runs only after every
        // byte of BufferOut was written.
        if (ok)
            ok = file.write(reinterpret_cast<const char*>(BufferOut.data()), qint64(BufferOut.size())) ==
                 qint64(BufferOut.size());
        if (ok)
            ok = file.commit();
        else
            file.cancelWriting();
        if (ok) {
            m_host.setStatus(QStringLiteral("Data file saved successfully."));
        } else {
            ui::msgBox(
                QStringLiteral("The file \"%1\" could not be saved: %2\nThe file on disk was not changed.")
                    .arg(QFileInfo(path).fileName(), file.errorString()),
                ui::MsgWarning);
        }
    }
    // DataSec's two version bytes are zeroed after every save attempt, whether or not the file was
    // written.
    DataSec[file::VersionByte0] = 0;
    DataSec[file::VersionByte1] = 0;
    ConnectDeviceOld = 0;
    m_host.startProbe();
}

// ---- administrator panel ----------------------------------------------------------------

void Ctn_Trn::showAdminPanel() {
    // Shows the administrator frame and its background label.
    m_c.Llb_TransBg5->setVisible(true);
    m_c.Rr_Trans5->setVisible(true);
}

void Ctn_Trn::Btn_TransLogin_Action() {
    // All six pop-ups are emptied first, so a second login does not add their rows again.
    ui::PopupMenu* const all[] = {m_c.Dcb_TransSerial1, m_c.Dcb_TransSerial2, m_c.Dcb_TransSerial3,
                                  m_c.Dcb_TransSerial4, m_c.Dcb_TransData,    m_c.Dcb_TransHardware};
    for (ui::PopupMenu* m : all)
        m->removeAll();
    // Serial2, Serial4, Data and Hardware get rows "00" to FieldLast, so a row's index is the
    // value its handler stores.
    for (int i = 0; i <= SecRec::FieldLast; ++i) {
        const QString text = twoDigits(i);
        m_c.Dcb_TransSerial2->addRow(text);
        m_c.Dcb_TransSerial4->addRow(text);
        m_c.Dcb_TransData->addRow(text);
        m_c.Dcb_TransHardware->addRow(text);
    }
    // Row r of Serial1 is the letter SerialLetterFirst + r, which
    // Dcb_TransSerial1_SelectionChanged stores back.
    for (int letter = SecRec::SerialLetterFirst; letter <= SecRec::SerialLetterLast; ++letter)
        m_c.Dcb_TransSerial1->addRow(QString(QChar(letter)));
    // Serial3 holds the single fixed value, which its handler never stores.
    m_c.Dcb_TransSerial3->addRow(twoDigits(SecRec::Serial2Fixed));

    const QString typed = m_c.Tf_TransPassword->text();
    // The dump code is checked first and unlocks only the Admin dump row. The service code also
    // shows the serial, data and hardware controls. Any other text ends the program.
    if (!transfer::adminCodeMatches(transfer::AdminCode::Dump, typed)) {
        if (transfer::adminCodeMatches(transfer::AdminCode::Service, typed)) {
            QWidget* const shown[] = {m_c.Btn_TransData,     m_c.Llb_TransSerial,   m_c.Llb_TransData,
                                      m_c.Llb_TransHardware, m_c.Dcb_TransHardware, m_c.Dcb_TransData,
                                      m_c.Dcb_TransSerial1,  m_c.Dcb_TransSerial2,  m_c.Dcb_TransSerial3,
                                      m_c.Dcb_TransSerial4};
            for (QWidget* w : shown)
                w->setVisible(true);
        } else {
            // Not an administrator: the program ends, as when its window is closed.
            ForceQuit = 1;
            m_host.closeMain();
            return;
        }
    }
    m_c.Dcb_Dump2->removeAll();
    m_c.Dcb_Dump3->removeAll();
    m_c.Dcb_Dump2->setEnabled(false);
    m_c.Dcb_Dump3->setEnabled(false);
    // AddDumpArea ensures "Admin" is appended only once across logins, as the tenth row after the
    // nine areas.
    if (AddDumpArea == 0) {
        AddDumpArea = 1;
        m_c.Dcb_Dump1->addRow(QStringLiteral("Admin"));
    }
    // Selects All Data again, with the range pop-ups emptied and disabled just above.
    m_c.Dcb_Dump1->setSelectedRow(transfer::DumpAll);
    Admin = 1;
}

void Ctn_Trn::Btn_TransData_Action() {
    m_host.openDataViewer();
}

void Ctn_Trn::Dcb_TransSerial1_SelectionChanged(int row) {
    if (ui::isRowOf(m_c.Dcb_TransSerial1, row))
        DataSec[SecRec::SerialLetter] = static_cast<std::uint8_t>(SecRec::SerialLetterFirst + row);
}

void Ctn_Trn::Dcb_TransSerial2_SelectionChanged(int row) {
    // The row index is stored unchanged as the value.
    if (ui::isRowOf(m_c.Dcb_TransSerial2, row)) DataSec[SecRec::Serial1] = static_cast<std::uint8_t>(row);
}

void Ctn_Trn::Dcb_TransSerial3_SelectionChanged(int) {
    // The middle part of the serial number is fixed; its only row stores nothing.
}

void Ctn_Trn::Dcb_TransSerial4_SelectionChanged(int row) {
    if (ui::isRowOf(m_c.Dcb_TransSerial4, row)) DataSec[SecRec::Serial3] = static_cast<std::uint8_t>(row);
}

void Ctn_Trn::Dcb_TransData_SelectionChanged(int row) {
    // As with the serial parts, the row index is the stored data version.
    if (ui::isRowOf(m_c.Dcb_TransData, row)) DataSec[SecRec::DataVersion] = static_cast<std::uint8_t>(row);
}

void Ctn_Trn::Dcb_TransHardware_SelectionChanged(int row) {
    // The row index is stored unchanged as the hardware value.
    if (ui::isRowOf(m_c.Dcb_TransHardware, row)) DataSec[SecRec::Hardware] = static_cast<std::uint8_t>(row);
}
