#include "pages/transfer/Ctn_Trn.h"

#include "file/DataFile.h"
#include "link/HidTransport.h"
#include "link/OperationGuard.h"
#include "model/Module1.h"
#include "pages/transfer/AdminCodes.h"
#include "pages/transfer/TransferPlan.h"
#include "pages/transfer/TransferRun.h"
#include "ui/Dialogs.h"
#include "ui/Form.h"
#include "ui/Wait.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTimer>

using namespace Module1;

namespace {

constexpr qint64 Blue = 0x0080FF;
constexpr qint64 Grey = 0x3F3F3F;
constexpr int LoadWaitMs = 300;
constexpr int UpdateWaitMs = 500;
constexpr int LongWaitMs = 2000;
const QString DataFileType = QStringLiteral("Zrd File (*.zrd)");
const QString FirmwareFileType = QStringLiteral("Zrf File (*.zrf)");

using ui::Align;
using ui::Family;
using ui::Kind;
using ui::Row;

const ui::FontSpec TitleFont{Family::System, 15, true};
const ui::FontSpec DescFont{Family::System, 14};
const ui::FontSpec DumpFont{Family::System, 13};
const ui::FontSpec FieldFont{Family::System, 14};
const ui::FontSpec ButtonFont{Family::System, 13, true};
const ui::FontSpec MenuFont{Family::Consolas, 14};
const ui::Extra FrameLook{.border = ui::White, .borderWidth = 0.5, .corner = 16};

Row title(const char* name, int l, int t, int w, const char* text, bool visible = true) {
    return {Kind::Label, name,         "",        l,         t,       w,    20,
            text,        ui::NoColour, ui::White, TitleFont, visible, true, Align::Left};
}
Row frame(const char* name, int l, int t, int w, int h, bool visible = true) {
    return {Kind::RoundRect, name,         "", l,       t,    w,           h,        "",
            ui::Black,       ui::NoColour, {}, visible, true, Align::Left, FrameLook};
}
Row desc(const char* name, const char* parent, int l, int t, int h, const char* text) {
    return {Kind::Label, name,         parent,    l,        t,    300,  h,
            text,        ui::NoColour, ui::White, DescFont, true, true, Align::Centre};
}
Row dumpLabel(const char* name, int l, const char* text) {
    return {Kind::Label, name,         "Rr_Trans2", l,        124,  100,  20,
            text,        ui::NoColour, ui::White,   DumpFont, true, true, Align::Centre};
}
Row field(const char* name, int l, int t, int w, const char* text, bool visible) {
    return {Kind::Label, name,         "Rr_Trans5", l,         t,       w,    20,
            text,        ui::NoColour, ui::White,   FieldFont, visible, true, Align::Right};
}
Row button(const char* name, const char* parent, int l, int t, const char* text, bool blue,
           bool visible = true) {
    return {Kind::BevelButton,       name,       parent, l, t, 80, 25, text, blue ? Blue : ui::Black,
            blue ? ui::White : Grey, ButtonFont, visible};
}
Row menu(const char* name, const char* parent, int l, int t, int w, bool visible = true) {
    return {Kind::PopupMenu, name, parent, l, t, w, 22, "", ui::NoColour, ui::NoColour, MenuFont, visible};
}

// The page's controls in creation order; positions are page coordinates, also inside frames.
const Row Layout[] = {
    title("Llb_TransBg1", 40, 10, 100, "DATA IN"),
    frame("Rr_Trans1", 10, 35, 550, 156),
    title("Llb_TransBg2", 630, 10, 100, "DATA OUT"),
    frame("Rr_Trans2", 600, 35, 550, 155),
    title("Llb_TransBg3", 40, 250, 200, "FIRMWARE UPDATE"),
    frame("Rr_Trans3", 10, 275, 550, 130),
    title("Llb_TransBg5", 630, 250, 134, "ADMINISTRATOR", false),
    frame("Rr_Trans5", 600, 275, 550, 150, false),
    {Kind::Timer,
     "Tmr_Wait",
     "",
     0,
     0,
     0,
     0,
     "",
     ui::NoColour,
     ui::NoColour,
     {},
     true,
     true,
     Align::Left,
     {.period = 500, .timer = ui::TimerMode::Off}},

    desc("Llb_TransMd4", "Rr_Trans1", 80, 55, 20, "Start a new edit with default setting."),
    button("Btn_TransNew", "Rr_Trans1", 440, 55, "NEW", true),
    desc("Llb_TransMd5", "Rr_Trans1", 80, 100, 20, "Open an existing file."),
    button("Btn_TransOpen", "Rr_Trans1", 440, 100, "OPEN", true),
    desc("Llb_TransMd6", "Rr_Trans1", 80, 145, 22, "Load all data from ZQK-35M."),
    button("Btn_TransLoad", "Rr_Trans1", 440, 145, "LOAD", false),

    desc("Llb_TransMd7", "Rr_Trans2", 675, 55, 20, "Save the current edit to a file."),
    button("Btn_TransSave", "Rr_Trans2", 1040, 55, "SAVE", false),
    desc("Llb_TransMd8", "Rr_Trans2", 675, 102, 20, "Dump data to ZQK-35M."),
    dumpLabel("Llb_TransSm1", 627, "Dump Area"),
    dumpLabel("Llb_TransSm2", 762, "From"),
    dumpLabel("Llb_TransSm3", 898, "To"),
    menu("Dcb_Dump1", "Rr_Trans2", 630, 145, 110),
    menu("Dcb_Dump2", "Rr_Trans2", 761, 145, 115),
    menu("Dcb_Dump3", "Rr_Trans2", 897, 145, 115),
    button("Btn_TransDump", "Rr_Trans2", 1040, 145, "DUMP", false),

    desc("Llb_TransMd2", "Rr_Trans3", 80, 305, 20, "Open the new firmware file."),
    button("Btn_TransOpenF", "Rr_Trans3", 440, 305, "OPEN", false),
    desc("Llb_TransMd3", "Rr_Trans3", 80, 350, 20, "Start updating."),
    button("Btn_TransUpdate", "Rr_Trans3", 440, 350, "UPDATE", false),

    field("Llb_TransPass", 621, 300, 114, "Password", true),
    {Kind::TextField,
     "Tf_TransPassword",
     "Rr_Trans5",
     757,
     298,
     195,
     24,
     "",
     ui::White,
     ui::Black,
     {},
     true,
     true,
     Align::Centre,
     {.password = true}},
    button("Btn_TransLogin", "Rr_Trans5", 1039, 295, "LOGIN", true),
    field("Llb_TransSerial", 617, 343, 96, "Serial Number", false),
    menu("Dcb_TransSerial1", "Rr_Trans5", 720, 340, 58, false),
    menu("Dcb_TransSerial2", "Rr_Trans5", 790, 340, 58, false),
    menu("Dcb_TransSerial3", "Rr_Trans5", 860, 340, 58, false),
    menu("Dcb_TransSerial4", "Rr_Trans5", 930, 340, 58, false),
    field("Llb_TransData", 624, 383, 88, "Data Version", false),
    menu("Dcb_TransData", "Rr_Trans5", 720, 380, 89, false),
    field("Llb_TransHardware", 812, 383, 78, "Hardware", false),
    menu("Dcb_TransHardware", "Rr_Trans5", 899, 380, 89, false),
    button("Btn_TransData", "Rr_Trans5", 1039, 370, "DATA", true, false),
};

QString twoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

Ctn_Trn::Ctn_Trn(PageHost& host, QWidget* parent) : QWidget(parent), host_(host), form_(std::make_unique<ui::Form>(this)) {
    setObjectName(QStringLiteral("Ctn_Trn1"));
    resize(1160, 665);
    ui::setBackgroundColor(this, ui::colour(ui::Black));
    setFocusPolicy(Qt::NoFocus);
    form_->build(Layout);

    Tmr_Wait = form_->get<QTimer>(QStringLiteral("Tmr_Wait"));
    Tmr_Wait->setSingleShot(true);
    connect(Tmr_Wait, &QTimer::timeout, this, &Ctn_Trn::Tmr_Wait_Action);

    buttons_ = {Btn_TransOpenF(), Btn_TransUpdate(), Btn_TransNew(), Btn_TransOpen(),
                Btn_TransLoad(),  Btn_TransSave(),   Btn_TransDump()};
    auto onClick = [this](ui::BevelButton* b, void (Ctn_Trn::*handler)()) {
        connect(b, &QAbstractButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    onClick(Btn_TransLogin(), &Ctn_Trn::Btn_TransLogin_Action);
    onClick(Btn_TransData(), &Ctn_Trn::Btn_TransData_Action);
    onClick(Btn_TransOpenF(), &Ctn_Trn::Btn_TransOpenF_Action);
    onClick(Btn_TransUpdate(), &Ctn_Trn::Btn_TransUpdate_Action);
    onClick(Btn_TransNew(), &Ctn_Trn::Btn_TransNew_Action);
    onClick(Btn_TransOpen(), &Ctn_Trn::Btn_TransOpen_Action);
    onClick(Btn_TransLoad(), &Ctn_Trn::Btn_TransLoad_Action);
    onClick(Btn_TransDump(), &Ctn_Trn::Btn_TransDump_Action);
    onClick(Btn_TransSave(), &Ctn_Trn::Btn_TransSave_Action);
    auto onPick = [this](ui::PopupMenu* m, void (Ctn_Trn::*handler)(int)) {
        connect(m, &ui::PopupMenu::selectionChanged, this,
                [this, handler](int row) { (this->*handler)(row); });
    };
    onPick(Dcb_TransSerial1(), &Ctn_Trn::Dcb_TransSerial1_SelectionChanged);
    onPick(Dcb_TransSerial2(), &Ctn_Trn::Dcb_TransSerial2_SelectionChanged);
    onPick(Dcb_TransSerial3(), &Ctn_Trn::Dcb_TransSerial3_SelectionChanged);
    onPick(Dcb_TransSerial4(), &Ctn_Trn::Dcb_TransSerial4_SelectionChanged);
    onPick(Dcb_TransData(), &Ctn_Trn::Dcb_TransData_SelectionChanged);
    onPick(Dcb_TransHardware(), &Ctn_Trn::Dcb_TransHardware_SelectionChanged);
    onPick(Dcb_Dump1(), &Ctn_Trn::Dcb_Dump1_SelectionChanged);
    onPick(Dcb_Dump3(), &Ctn_Trn::Dcb_Dump3_SelectionChanged);
    onPick(Dcb_Dump2(), &Ctn_Trn::Dcb_Dump2_SelectionChanged);
}

Ctn_Trn::~Ctn_Trn() = default;

#define TRN_GETTER(Type, Name)                                                                               \
    Type* Ctn_Trn::Name() const {                                                                            \
        return form_->get<Type>(QStringLiteral(#Name));                                                      \
    }
TRN_GETTER(ui::Label, Llb_TransBg1)
TRN_GETTER(ui::RoundRect, Rr_Trans1)
TRN_GETTER(ui::Label, Llb_TransBg2)
TRN_GETTER(ui::RoundRect, Rr_Trans2)
TRN_GETTER(ui::Label, Llb_TransBg3)
TRN_GETTER(ui::RoundRect, Rr_Trans3)
TRN_GETTER(ui::Label, Llb_TransBg5)
TRN_GETTER(ui::RoundRect, Rr_Trans5)
TRN_GETTER(ui::Label, Llb_TransMd4)
TRN_GETTER(ui::BevelButton, Btn_TransNew)
TRN_GETTER(ui::Label, Llb_TransMd5)
TRN_GETTER(ui::BevelButton, Btn_TransOpen)
TRN_GETTER(ui::Label, Llb_TransMd6)
TRN_GETTER(ui::BevelButton, Btn_TransLoad)
TRN_GETTER(ui::Label, Llb_TransMd7)
TRN_GETTER(ui::BevelButton, Btn_TransSave)
TRN_GETTER(ui::Label, Llb_TransMd8)
TRN_GETTER(ui::Label, Llb_TransSm1)
TRN_GETTER(ui::Label, Llb_TransSm2)
TRN_GETTER(ui::Label, Llb_TransSm3)
TRN_GETTER(ui::PopupMenu, Dcb_Dump1)
TRN_GETTER(ui::PopupMenu, Dcb_Dump2)
TRN_GETTER(ui::PopupMenu, Dcb_Dump3)
TRN_GETTER(ui::BevelButton, Btn_TransDump)
TRN_GETTER(ui::Label, Llb_TransMd2)
TRN_GETTER(ui::BevelButton, Btn_TransOpenF)
TRN_GETTER(ui::Label, Llb_TransMd3)
TRN_GETTER(ui::BevelButton, Btn_TransUpdate)
TRN_GETTER(ui::Label, Llb_TransPass)
TRN_GETTER(ui::TextField, Tf_TransPassword)
TRN_GETTER(ui::BevelButton, Btn_TransLogin)
TRN_GETTER(ui::Label, Llb_TransSerial)
TRN_GETTER(ui::PopupMenu, Dcb_TransSerial1)
TRN_GETTER(ui::PopupMenu, Dcb_TransSerial2)
TRN_GETTER(ui::PopupMenu, Dcb_TransSerial3)
TRN_GETTER(ui::PopupMenu, Dcb_TransSerial4)
TRN_GETTER(ui::Label, Llb_TransData)
TRN_GETTER(ui::PopupMenu, Dcb_TransData)
TRN_GETTER(ui::Label, Llb_TransHardware)
TRN_GETTER(ui::PopupMenu, Dcb_TransHardware)
TRN_GETTER(ui::BevelButton, Btn_TransData)
#undef TRN_GETTER

// ---- settle wait, buttons, page reset ----------------------------------------------------

void Ctn_Trn::Tmr_Wait_Action() {
    TimeOut = 1;
}

void Ctn_Trn::settleWait(int ms) {
    ui::waitFor(Tmr_Wait, ms, TimeOut);
}

void Ctn_Trn::ControlBtn() {
    const std::array<bool, 7> flags{EnBtnOpenF, EnBtnUpdate, EnBtnNew, EnBtnOpen,
                                    EnBtnLoad,  EnBtnSave,   EnBtnDump};
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->setCaptionColor(ui::colour(flags[i] ? ui::White : quint32(Grey)));
        buttons_[i]->setBackColor(ui::colour(flags[i] ? quint32(Blue) : ui::Black));
    }
    if (EnBtnDump) {
        Dcb_Dump1()->setEnabled(true);
        const int row = Dcb_Dump1()->selectedRow();
        const bool range = row >= transfer::DumpPresets && row <= transfer::DumpSetlist;
        Dcb_Dump2()->setEnabled(range);
        Dcb_Dump3()->setEnabled(range);
    } else {
        Dcb_Dump1()->setEnabled(false);
        Dcb_Dump2()->setEnabled(false);
        Dcb_Dump3()->setEnabled(false);
    }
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
    for (const char* text :
         {"All Data", "Presets", "Songs", "Setlist", "Switches", "Devices", "XPDL", "SysEx", "Global"})
        Dcb_Dump1()->addRow(QString::fromLatin1(text));
    Dcb_Dump1()->setSelectedRow(0);
    Dcb_Dump2()->removeAll();
    Dcb_Dump3()->removeAll();
    HaveFirmware = false;
    HaveData = false;
    ConnectDevice = 0;
    ConnectDeviceOld = 0;
}

void Ctn_Trn::setFramesEnabled(bool on) {
    Rr_Trans1()->setEnabled(on);
    Rr_Trans2()->setEnabled(on);
    Rr_Trans3()->setEnabled(on);
}

void Ctn_Trn::showPercent(int percent) {
    host_.setPercentText(QString::number(percent) + QStringLiteral(" %"));
    host_.setProgress(percent);
}

void Ctn_Trn::countEntry() {
    ++TxCnt;
    const int percent = transfer::percentOf(TxCnt, TxTotalCnt);
    if (percent != PercentOld) {
        showPercent(percent);
        PercentOld = percent;
    }
}

// The end of every LOAD and DUMP that ran (not one cut short by the program closing).
void Ctn_Trn::closeTransfer() {
    host_.setPercentText(QString());
    host_.setProgress(0);
    ConnectDeviceOld = 0;
    setFramesEnabled(true);
    host_.EnBtnRr(1);
    host_.startProbe();
}

// ---- dump choice -------------------------------------------------------------------------

void Ctn_Trn::fillRange(const QString& prefix, int count, int digits, const QString& last) {
    for (int n = 1; n <= count; ++n) {
        const QString text = prefix + QStringLiteral("%1").arg(n, digits, 10, QLatin1Char('0'));
        Dcb_Dump2()->addRow(text);
        Dcb_Dump3()->addRow(text);
    }
    if (!last.isEmpty()) {
        Dcb_Dump2()->addRow(last);
        Dcb_Dump3()->addRow(last);
    }
}

void Ctn_Trn::Dcb_Dump1_SelectionChanged(int row) {
    if (row < 0 || row >= Dcb_Dump1()->rowCount()) return;
    Dcb_Dump2()->removeAll();
    Dcb_Dump3()->removeAll();
    switch (row) {
    case transfer::DumpPresets:
        fillRange(QStringLiteral("Preset "), 800, 3, QStringLiteral("Global Pst"));
        break;
    case transfer::DumpSongs:
        fillRange(QStringLiteral("Song "), 800, 3, QString());
        break;
    case transfer::DumpSetlist:
        fillRange(QStringLiteral("Setlist "), 64, 2, QString());
        break;
    default:
        Dcb_Dump2()->setEnabled(false);
        Dcb_Dump3()->setEnabled(false);
        return;
    }
    Dcb_Dump2()->setSelectedRow(0);
    Dcb_Dump3()->setSelectedRow(0);
    Dcb_Dump2()->setEnabled(true);
    Dcb_Dump3()->setEnabled(true);
}

void Ctn_Trn::Dcb_Dump2_SelectionChanged(int row) {
    if (row < 0 || row >= Dcb_Dump2()->rowCount()) return;
    if (Dcb_Dump3()->selectedRow() < row) Dcb_Dump3()->setSelectedRow(row);
}

void Ctn_Trn::Dcb_Dump3_SelectionChanged(int row) {
    if (row < 0 || row >= Dcb_Dump3()->rowCount()) return;
    if (row < Dcb_Dump2()->selectedRow()) Dcb_Dump2()->setSelectedRow(row);
}

// ---- LOAD and DUMP -------------------------------------------------------------------------

void Ctn_Trn::Btn_TransLoad_Action() {
    devlink::OperationGuard guard;
    if (!guard) return; // another transfer or file operation is running
    auto device = devlink::transport()->open(devlink::VendorId, devlink::ProductId);
    host_.stopProbe();
    settleWait(LoadWaitMs);
    if (!device || ConnectDevice != 2) {
        host_.startProbe();
        return;
    }
    if (ui::msgBox(QStringLiteral("Load all data from ZQK-35M."), ui::MsgWarningOkCancel) != ui::MsgOk) {
        host_.startProbe();
        return;
    }
    setFramesEnabled(false);
    host_.EnBtnRr(0);
    host_.setStatus(QStringLiteral("Loading..."));
    host_.setPercentText(QStringLiteral("0 %"));
    host_.setProgress(0);
    TxCnt = 0;
    PercentOld = 0;
    host_.setHidError(0);
    TxTotalCnt = 1774;

    // The device's memory lands in a copy; the data image changes only when all of it arrived.
    auto staging = std::make_unique<DataImage>(Image);
    transfer::RunHooks hooks;
    hooks.quit = [] { return ForceQuit == 1; };
    hooks.step = [] { ui::processPendingEvents(); };
    hooks.entryDone = [this] { countEntry(); };
    const auto result = transfer::loadEntries(*device, transfer::loadPlan(), *staging, hooks);
    if (result == transfer::RunResult::Quit) return;
    if (result == transfer::RunResult::Failed) {
        host_.setHidError(1);
        host_.setStatus(QStringLiteral("Data Load failed."));
        ui::msgBox(QStringLiteral(
                       "Data Load failed: the ZQK-35M did not answer.\nNothing in the editor was changed."),
                   ui::MsgWarning);
    } else {
        Image = *staging;
        host_.setStatus(QStringLiteral("Data Load completed."));
        ui::msgBox(QStringLiteral("Data Load completed."), ui::MsgInformation);
        host_.DisplayLoad();
    }
    closeTransfer();
}

void Ctn_Trn::Btn_TransDump_Action() {
    devlink::OperationGuard guard;
    if (!guard) return;
    auto device = devlink::transport()->open(devlink::VendorId, devlink::ProductId);
    host_.stopProbe();
    settleWait(LoadWaitMs);
    const auto plan = transfer::dumpPlan(Dcb_Dump1()->selectedRow(), Dcb_Dump2()->selectedRow(),
                                         Dcb_Dump3()->selectedRow());
    if (!device || ConnectDevice != 2 || !plan) {
        host_.startProbe();
        return;
    }
    if (ui::msgBox(QStringLiteral("Dump data to ZQK-35M."), ui::MsgWarningOkCancel) != ui::MsgOk) {
        host_.startProbe();
        return;
    }
    setFramesEnabled(false);
    host_.EnBtnRr(0);
    host_.setStatus(QStringLiteral("Dumping..."));
    host_.setPercentText(QStringLiteral("0 %"));
    host_.setProgress(0);
    TxCnt = 0;
    PercentOld = 0;
    host_.setHidError(0);
    TxTotalCnt = plan->totalCnt;

    transfer::RunHooks hooks;
    hooks.quit = [] { return ForceQuit == 1; };
    hooks.step = [] { ui::processPendingEvents(); };
    hooks.entryDone = [this] { countEntry(); };
    const auto result = transfer::dumpEntries(*device, *plan, Image, hooks);
    if (result == transfer::RunResult::Quit) return;
    if (result == transfer::RunResult::Failed) {
        host_.setHidError(1);
        host_.setStatus(QStringLiteral("Data Dump failed."));
        ui::msgBox(QStringLiteral("Data Dump failed: the ZQK-35M stopped answering.\n"
                                  "The ZQK-35M may hold only part of the data."),
                   ui::MsgWarning);
    } else {
        host_.setStatus(QStringLiteral("Data Dump completed."));
        ui::msgBox(QStringLiteral("Data Dump completed."), ui::MsgInformation);
        host_.DisplayLoad();
    }
    closeTransfer();
}

// ---- firmware ------------------------------------------------------------------------------

void Ctn_Trn::showNotConnected() {
    host_.setLamp(ui::Black);
    host_.setStatus(QStringLiteral("Not Connected"));
    host_.setPercentText(QString());
    host_.setProgress(0);
    EnBtnOpenF = false;
    EnBtnUpdate = false;
    ConnectDevice = 0;
    ControlBtn();
}

void Ctn_Trn::Btn_TransOpenF_Action() {
    devlink::OperationGuard guard;
    if (!guard) return;
    host_.stopProbe();
    if (EnBtnOpenF) {
        const QString path = ui::openFileDialog(FirmwareFileType, this);
        if (!path.isEmpty() && QFileInfo::exists(path)) {
            const QString name = QFileInfo(path).fileName();
            QFile file(path);
            // More than the buffer holds can never be used: read no further than that.
            const qint64 cap = qint64(transfer::FirmwareRows * transfer::FirmwareColumns) + 1;
            QByteArray bytes;
            bool readOk = file.open(QIODevice::ReadOnly);
            if (readOk) {
                bytes = file.read(cap);
                readOk = file.error() == QFileDevice::NoError;
            }
            if (!readOk) {
                ui::msgBox(
                    QStringLiteral("The firmware file \"%1\" could not be read: %2\nNothing was changed.")
                        .arg(name, file.errorString()),
                    ui::MsgWarning);
            } else {
                host_.setProgress(0);
                const auto result =
                    transfer::readFirmware(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                                     std::size_t(bytes.size())),
                                           Firmware, [this](int c) { showPercent(c); });
                FirmwareLine = result.lastLine;
                firmwareAccepted_ = result.accepted;
                host_.setStatus(QStringLiteral("Firmware File : ") + name);
                if (result.overflow != transfer::FirmwareOverflow::None)
                    ui::msgBox(
                        QString::fromStdString(transfer::overflowText(result.overflow, name.toStdString())),
                        ui::MsgWarning);
            }
        }
        HaveFirmware = firmwareAccepted_ && FirmwareLine >= 1 && FirmwareLine <= transfer::FirmwareMaxLine;
        EnBtnUpdate = HaveFirmware;
        ControlBtn();
        settleWait(LongWaitMs);
    }
    host_.setProgress(0);
    host_.setPercentText(QString());
    host_.startProbe();
}

void Ctn_Trn::Btn_TransUpdate_Action() {
    devlink::OperationGuard guard;
    if (!guard) return;
    auto device = devlink::transport()->open(devlink::VendorId, devlink::ProductId);
    host_.stopProbe();
    settleWait(UpdateWaitMs);
    auto closing = [this] {
        host_.startProbe();
        setFramesEnabled(true);
        host_.EnBtnRr(1);
    };
    if (!device || ConnectDevice != 1) {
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
    host_.EnBtnRr(0);
    host_.setStatus(QStringLiteral("Updating..."));
    host_.setPercentText(QStringLiteral("0 %"));

    transfer::RunHooks hooks;
    hooks.quit = [] { return ForceQuit == 1; };
    hooks.step = [] { ui::processPendingEvents(); };
    hooks.progress = [this](int p) {
        host_.setProgress(p);
        host_.setStatus(QStringLiteral("Updating..."));
        host_.setPercentText(QString::number(p) + QStringLiteral(" %"));
    };
    const auto result = transfer::sendFirmware(*device, Firmware, hooks);
    if (result == transfer::RunResult::Quit) return;
    settleWait(LongWaitMs);
    Tmr_Wait->stop();
    if (result == transfer::RunResult::Failed) {
        showNotConnected();
    } else {
        host_.setStatus(QStringLiteral("Firmware Update completed."));
        ui::msgBox(QStringLiteral("Firmware Update completed."), ui::MsgInformation);
        host_.setPercentText(QString());
        host_.setProgress(0);
        ConnectDevice = 0;
        device.reset();
    }
    closing();
}

// ---- data file -----------------------------------------------------------------------------

void Ctn_Trn::FileMake() {
    file::FileMake(Image, Version, BufferOut);
}

void Ctn_Trn::FileArrange() {
    const auto result = file::FileArrange(BufferIn, Image);
    ChkBitError = result.ok ? 0 : 1;
    // A good file leaves the last failure's text in place.
    if (!result.ok) ErrorString = QString::fromStdString(result.errorText);
}

void Ctn_Trn::Btn_TransNew_Action() {
    devlink::OperationGuard guard;
    if (!guard) return;
    if (ui::msgBox(QStringLiteral("Start a new edit with default setting."), ui::MsgWarningOkCancel) !=
        ui::MsgOk)
        return;
    host_.DisplayNew();
}

void Ctn_Trn::Btn_TransOpen_Action() {
    devlink::OperationGuard guard;
    if (!guard) return;
    host_.stopProbe();
    const QString path = ui::openFileDialog(DataFileType, this);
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
                std::copy(bytes.begin(), bytes.end(), BufferIn.begin());
                FileArrange();
                if (ChkBitError == 0) {
                    host_.DisplayLoad();
                    host_.setStatus(QStringLiteral("Data file opened successfully."));
                } else {
                    ui::msgBox(ErrorString);
                }
            }
        }
    }
    ConnectDeviceOld = 0;
    host_.startProbe();
}

void Ctn_Trn::Btn_TransSave_Action() {
    devlink::OperationGuard guard;
    if (!guard) return;
    host_.stopProbe();
    FileMake();
    const QString path = ui::saveFileDialog(DataFileType, QString(), this);
    if (!path.isEmpty()) {
        // The old file is replaced only once the whole new one is safely written.
        QSaveFile file(path);
        bool ok = file.open(QIODevice::WriteOnly);
        if (ok)
            ok = file.write(reinterpret_cast<const char*>(BufferOut.data()), qint64(BufferOut.size())) ==
                 qint64(BufferOut.size());
        if (ok)
            ok = file.commit();
        else
            file.cancelWriting();
        if (ok) {
            host_.setStatus(QStringLiteral("Data file saved successfully."));
        } else {
            ui::msgBox(
                QStringLiteral("The file \"%1\" could not be saved: %2\nThe file on disk was not changed.")
                    .arg(QFileInfo(path).fileName(), file.errorString()),
                ui::MsgWarning);
        }
    }
    DataSec[file::VersionByte0] = 0;
    DataSec[file::VersionByte1] = 0;
    ConnectDeviceOld = 0;
    host_.startProbe();
}

// ---- administrator panel ----------------------------------------------------------------

void Ctn_Trn::Btn_TransLogin_Action() {
    ui::PopupMenu* const all[] = {Dcb_TransSerial1(), Dcb_TransSerial2(), Dcb_TransSerial3(),
                                  Dcb_TransSerial4(), Dcb_TransData(),    Dcb_TransHardware()};
    for (ui::PopupMenu* m : all)
        m->removeAll();
    for (int i = 0; i <= 99; ++i) {
        const QString text = twoDigits(i);
        Dcb_TransSerial2()->addRow(text);
        Dcb_TransSerial4()->addRow(text);
        Dcb_TransData()->addRow(text);
        Dcb_TransHardware()->addRow(text);
    }
    for (const char* letter : {"L", "M", "N", "O", "P", "Q", "R"})
        Dcb_TransSerial1()->addRow(QString::fromLatin1(letter));
    Dcb_TransSerial3()->addRow(QStringLiteral("14"));

    const QString typed = Tf_TransPassword()->text();
    if (!transfer::adminCodeMatches(transfer::AdminCode::Dump, typed)) {
        if (transfer::adminCodeMatches(transfer::AdminCode::Service, typed)) {
            QWidget* const shown[] = {Btn_TransData(),     Llb_TransSerial(),   Llb_TransData(),
                                      Llb_TransHardware(), Dcb_TransHardware(), Dcb_TransData(),
                                      Dcb_TransSerial1(),  Dcb_TransSerial2(),  Dcb_TransSerial3(),
                                      Dcb_TransSerial4()};
            for (QWidget* w : shown)
                w->setVisible(true);
        } else {
            // Not an administrator: the program ends, as when its window is closed.
            ForceQuit = 1;
            host_.closeMain();
            return;
        }
    }
    Dcb_Dump2()->removeAll();
    Dcb_Dump3()->removeAll();
    Dcb_Dump2()->setEnabled(false);
    Dcb_Dump3()->setEnabled(false);
    if (AddDumpArea == 0) {
        AddDumpArea = 1;
        Dcb_Dump1()->addRow(QStringLiteral("Admin"));
    }
    Dcb_Dump1()->setSelectedRow(0);
    Admin = 1;
}

void Ctn_Trn::Btn_TransData_Action() {
    host_.openDataViewer();
}

void Ctn_Trn::Dcb_TransSerial1_SelectionChanged(int row) {
    if (row >= 0 && row < Dcb_TransSerial1()->rowCount()) DataSec[0] = static_cast<std::uint8_t>(row + 76);
}

void Ctn_Trn::Dcb_TransSerial2_SelectionChanged(int row) {
    if (row >= 0 && row < Dcb_TransSerial2()->rowCount()) DataSec[1] = static_cast<std::uint8_t>(row);
}

void Ctn_Trn::Dcb_TransSerial3_SelectionChanged(int) {
    // The middle part of the serial number is fixed; its only row stores nothing.
}

void Ctn_Trn::Dcb_TransSerial4_SelectionChanged(int row) {
    if (row >= 0 && row < Dcb_TransSerial4()->rowCount()) DataSec[3] = static_cast<std::uint8_t>(row);
}

void Ctn_Trn::Dcb_TransData_SelectionChanged(int row) {
    if (row >= 0 && row < Dcb_TransData()->rowCount()) DataSec[6] = static_cast<std::uint8_t>(row);
}

void Ctn_Trn::Dcb_TransHardware_SelectionChanged(int row) {
    if (row >= 0 && row < Dcb_TransHardware()->rowCount()) DataSec[7] = static_cast<std::uint8_t>(row);
}

void Ctn_Trn::showAdminPanel() {
    Llb_TransBg5()->setVisible(true);
    Rr_Trans5()->setVisible(true);
}
