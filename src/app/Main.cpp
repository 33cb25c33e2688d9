#include "app/Main.h"

#include "app/Ctn_Open.h"
#include "app/Pictures.h"
#include "pages/Registry.h"
#include "app/WindowCopy.h"
#include "link/DeviceLink.h"
#include "link/LinkHost.h"
#include "model/Defaults.h"
#include "model/Helpers.h"
#include "model/Module1.h"
#include "pages/global/Ctn_Glb.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/slots/Ctn_Slt.h"
#include "pages/song/Ctn_Ss.h"
#include "pages/switch/Ctn_Sw.h"
#include "pages/transfer/Ctn_Trn.h"
#include "ui/Dialogs.h"
#include "ui/Form.h"
#include "ui/List.h"
#include "ui/PopupMenu.h"
#include "ui/Wait.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>

#include <algorithm>

namespace {

Main* theMain = nullptr;

using ui::Kind;
using ui::Row;

constexpr quint32 PageButtonBack = 0x002040;
constexpr quint32 PageButtonCurrent = 0x0080FF;

const ui::FontSpec StatusFont{ui::Family::System, 13, false};
const ui::FontSpec PageButtonFont{ui::Family::System, 15, true};

Row pageRow(const char* name, int page, int height) {
    Row r{Kind::Container, name, "Pnl_Main", 20, 60, 1160, height, "", ui::Black};
    r.extra.page = page;
    return r;
}

Row pageButtonRow(const char* name, int left, int width, const char* caption, quint32 back) {
    return Row{Kind::BevelButton, name, "Rr_Btn",  left,           20,   width, 30,
               caption,           back, ui::White, PageButtonFont, true, true,  ui::Align::Centre};
}

Row timerRow(const char* name, int period) {
    Row r{Kind::Timer, name};
    r.extra.period = period;
    r.extra.timer = ui::TimerMode::Repeating;
    return r;
}

// The window's controls in creation order; every position is measured from the
// window's content area, also for a control inside a frame.
std::vector<Row> layoutRows() {
    std::vector<Row> rows;
    Row panel{Kind::PagePanel, "Pnl_Main", "", 0, 60, 1200, 665};
    panel.extra.pages = 7;
    rows.push_back(panel);
    rows.push_back(pageRow("Ctn_Trn1", 0, 720));
    rows.push_back(pageRow("Ctn_Pst1", 1, 740));
    rows.push_back(pageRow("Ctn_Sw1", 3, 740));
    rows.push_back(pageRow("Ctn_Glb1", 4, 740));
    rows.push_back(pageRow("Ctn_Ss1", 2, 740));
    rows.push_back(pageRow("Ctn_Slt1", 5, 665));
    rows.push_back(pageRow("Ctn_Open1", 6, 665));
    rows.push_back(Row{Kind::Label, "Lbl_Status", "", 692, 16, 250, 20, "Not Connected...", ui::NoColour,
                       ui::White, StatusFont, true, true, ui::Align::Left});
    rows.push_back(Row{Kind::Label, "Lbl_percent", "", 943, 16, 46, 20, "0 %", ui::NoColour, ui::White,
                       StatusFont, true, true, ui::Align::Right});
    rows.push_back(Row{Kind::Canvas, "Unit_Logo", "", 1015, 20, 155, 30});
    Row lamp{Kind::RoundRect, "Rr_Connect", "", 672, 21, 12, 12, "", ui::Black};
    lamp.extra.border = ui::White;
    lamp.extra.borderWidth = 0.5;
    lamp.extra.corner = 5;
    rows.push_back(lamp);
    Row frame{Kind::RoundRect, "Rr_Btn", "", 27, 15, 630, 41, "", ui::Black};
    frame.extra.border = ui::White;
    frame.extra.borderWidth = 0;
    frame.extra.corner = 5;
    rows.push_back(frame);
    rows.push_back(pageButtonRow("Btn_MainPst", 30, 90, "PRESET", PageButtonBack));
    rows.push_back(pageButtonRow("Btn_MainSs", 120, 140, "SONG/SETLIST", PageButtonBack));
    rows.push_back(pageButtonRow("Btn_MainSw", 260, 100, "SWITCH", PageButtonBack));
    rows.push_back(pageButtonRow("Btn_MainGlb", 360, 85, "GLOBAL", PageButtonBack));
    rows.push_back(pageButtonRow("Btn_MainTrn", 515, 135, "FILE/TRANSFER", PageButtonCurrent));
    rows.push_back(pageButtonRow("Btn_MainSlt", 445, 70, "SLOTS", PageButtonBack));
    rows.push_back(timerRow("Tmr_Open", 100));
    rows.push_back(Row{Kind::Label,
                       "Lbl_Help",
                       "",
                       30,
                       723,
                       1140,
                       20,
                       "",
                       ui::NoColour,
                       ui::White,
                       {},
                       true,
                       true,
                       ui::Align::Left});
    rows.push_back(timerRow("Tmr_Connect", 2000));
    Row progressFrame{Kind::RoundRect, "Rr_Progress", "", 670, 39, 320, 11, "", ui::Black};
    progressFrame.extra.border = ui::White;
    progressFrame.extra.borderWidth = 0.5;
    progressFrame.extra.corner = 16;
    rows.push_back(progressFrame);
    Row bar{Kind::ProgressBar, "ProgressBar1", "Rr_Progress", 673, 42, 314, 5};
    bar.extra.value = 50;
    bar.extra.maximum = 100;
    rows.push_back(bar);
    rows.push_back(Row{Kind::Canvas, "Cvs_sec", "", 999, 20, 16, 30});
    return rows;
}

} // namespace

// The device link draws on the window and the transfer page through this.
class MainLinkHost final : public devlink::LinkHost {
  public:
    explicit MainLinkHost(Main& main) : m(main) {}

    void setLamp(std::uint32_t rgb) override { m.setLamp(rgb); }
    void setStatus(const QString& text) override { m.setStatus(text); }
    int showBox(int style, const QString& text) override { return ui::msgBox(text, style); }
    void setHidError(std::int64_t value) override { m.setHidError(value); }
    void settleWait(int ms) override {
        Ctn_Trn* trn = m.Ctn_Trn1();
        ui::waitForExcludingInput(trn->Tmr_Wait, ms, trn->TimeOut);
    }
    void processEventsExcludingUserInput() override {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    void stopProbe() override { m.stopProbe(); }
    void startProbe() override { m.startProbe(); }
    void setTransferFlags(const devlink::TransferFlags& f) override {
        Ctn_Trn* trn = m.Ctn_Trn1();
        trn->EnBtnOpenF = f.openF;
        if (f.update) trn->EnBtnUpdate = *f.update;
        trn->EnBtnNew = f.newFile;
        trn->EnBtnOpen = f.open;
        trn->EnBtnLoad = f.load;
        trn->EnBtnSave = f.save;
        trn->EnBtnDump = f.dump;
    }
    void controlBtn() override { m.Ctn_Trn1()->ControlBtn(); }

  private:
    Main& m;
};

struct Main::Private {
    std::unique_ptr<ui::Form> form;
    std::unique_ptr<MainLinkHost> link;
    Ctn_Trn* trn = nullptr;
    Ctn_Pst* pst = nullptr;
    Ctn_Ss* ss = nullptr;
    Ctn_Sw* sw = nullptr;
    Ctn_Glb* glb = nullptr;
    Ctn_Slt* slt = nullptr;
    Ctn_Open* open = nullptr;

    template <class T> T* get(const char* name) const { return form->get<T>(QString::fromLatin1(name)); }
};

Main& Main::instance() {
    if (!theMain) {
        new Main(); // registers itself before it builds its pages
        theMain->Event_Open();
        theMain->show();
    }
    return *theMain;
}

bool Main::exists() {
    return theMain != nullptr;
}

void Main::destroyInstance() {
    delete theMain;
}

Main::Main() : d(std::make_unique<Private>()) {
    // A page built below may ask for the window already; it must get this one.
    theMain = this;
    setObjectName(QStringLiteral("Main"));
    d->link = std::make_unique<MainLinkHost>(*this);
    Layout();
    CreateControls();
}

Main::~Main() {
    // Pages and dialogs must not reach a window that is going away.
    WindowCopy::closeIfOpen();
    if (theMain == this) theMain = nullptr;
    Module1::clearRegistry();
}

void Main::Layout() {
    setWindowTitle(QStringLiteral("ZQK-35M Editor v1.05"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // Fixed size: the content stays 1200 x 745 whatever the maximise button does.
    setFixedSize(1200, 745);
    ui::setBackgroundColor(this, ui::colour(ui::Black));
}

void Main::CreateControls() {
    _CreateControls0();
}

void Main::_CreateControls0() {
    d->form = std::make_unique<ui::Form>(this);
    const std::vector<Row> rows = layoutRows();
    d->form->build(rows, [this](const Row& row) -> QWidget* {
        const QString& n = row.name;
        if (n == QLatin1String("Ctn_Trn1")) return d->trn = new Ctn_Trn(*this);
        if (n == QLatin1String("Ctn_Pst1")) return d->pst = new Ctn_Pst(*this);
        if (n == QLatin1String("Ctn_Sw1")) return d->sw = new Ctn_Sw(*this);
        if (n == QLatin1String("Ctn_Glb1")) return d->glb = new Ctn_Glb(*this);
        if (n == QLatin1String("Ctn_Ss1")) return d->ss = new Ctn_Ss(*this);
        if (n == QLatin1String("Ctn_Slt1")) return d->slt = new Ctn_Slt(*this);
        if (n == QLatin1String("Ctn_Open1")) return d->open = new Ctn_Open();
        return nullptr;
    });

    connect(Btn_MainPst(), &QAbstractButton::clicked, this, &Main::Btn_MainPst_Action);
    connect(Btn_MainSs(), &QAbstractButton::clicked, this, &Main::Btn_MainSs_Action);
    connect(Btn_MainSw(), &QAbstractButton::clicked, this, &Main::Btn_MainSw_Action);
    connect(Btn_MainGlb(), &QAbstractButton::clicked, this, &Main::Btn_MainGlb_Action);
    connect(Btn_MainTrn(), &QAbstractButton::clicked, this, &Main::Btn_MainTrn_Action);
    connect(Btn_MainSlt(), &QAbstractButton::clicked, this, &Main::Btn_MainSlt_Action);
    connect(Tmr_Open(), &QTimer::timeout, this, &Main::Tmr_Open_Action);
    connect(Tmr_Connect(), &QTimer::timeout, this, &Main::Tmr_Connect_Action);
    connect(Cvs_sec(), &ui::Canvas::doubleClicked, this,
            [this](QPoint pos) { Cvs_sec_DoubleClick(pos.x(), pos.y()); });
    Pnl_Main()->setValue(0);
}

// ---- controls ----

ui::PagePanel* Main::Pnl_Main() const {
    return d->get<ui::PagePanel>("Pnl_Main");
}
Ctn_Trn* Main::Ctn_Trn1() const {
    return d->trn;
}
Ctn_Pst* Main::Ctn_Pst1() const {
    return d->pst;
}
Ctn_Sw* Main::Ctn_Sw1() const {
    return d->sw;
}
Ctn_Glb* Main::Ctn_Glb1() const {
    return d->glb;
}
Ctn_Ss* Main::Ctn_Ss1() const {
    return d->ss;
}
Ctn_Slt* Main::Ctn_Slt1() const {
    return d->slt;
}
Ctn_Open* Main::Ctn_Open1() const {
    return d->open;
}
ui::Label* Main::Lbl_Status() const {
    return d->get<ui::Label>("Lbl_Status");
}
ui::Label* Main::Lbl_percent() const {
    return d->get<ui::Label>("Lbl_percent");
}
ui::Canvas* Main::Unit_Logo() const {
    return d->get<ui::Canvas>("Unit_Logo");
}
ui::RoundRect* Main::Rr_Connect() const {
    return d->get<ui::RoundRect>("Rr_Connect");
}
ui::RoundRect* Main::Rr_Btn() const {
    return d->get<ui::RoundRect>("Rr_Btn");
}
ui::BevelButton* Main::Btn_MainPst() const {
    return d->get<ui::BevelButton>("Btn_MainPst");
}
ui::BevelButton* Main::Btn_MainSs() const {
    return d->get<ui::BevelButton>("Btn_MainSs");
}
ui::BevelButton* Main::Btn_MainSw() const {
    return d->get<ui::BevelButton>("Btn_MainSw");
}
ui::BevelButton* Main::Btn_MainGlb() const {
    return d->get<ui::BevelButton>("Btn_MainGlb");
}
ui::BevelButton* Main::Btn_MainTrn() const {
    return d->get<ui::BevelButton>("Btn_MainTrn");
}
ui::BevelButton* Main::Btn_MainSlt() const {
    return d->get<ui::BevelButton>("Btn_MainSlt");
}
QTimer* Main::Tmr_Open() const {
    return d->get<QTimer>("Tmr_Open");
}
ui::Label* Main::Lbl_Help() const {
    return d->get<ui::Label>("Lbl_Help");
}
QTimer* Main::Tmr_Connect() const {
    return d->get<QTimer>("Tmr_Connect");
}
ui::RoundRect* Main::Rr_Progress() const {
    return d->get<ui::RoundRect>("Rr_Progress");
}
ui::ProgressBar* Main::ProgressBar1() const {
    return d->get<ui::ProgressBar>("ProgressBar1");
}
ui::Canvas* Main::Cvs_sec() const {
    return d->get<ui::Canvas>("Cvs_sec");
}

// ---- page buttons ----

void Main::Btn_MainPst_Action() {
    ActMainBtn(1);
}
void Main::Btn_MainSs_Action() {
    ActMainBtn(2);
}
void Main::Btn_MainSw_Action() {
    ActMainBtn(3);
}
void Main::Btn_MainGlb_Action() {
    ActMainBtn(4);
}
void Main::Btn_MainTrn_Action() {
    ActMainBtn(0);
}
void Main::Btn_MainSlt_Action() {
    ActMainBtn(5);
}

void Main::ActMainBtn(qint64 n) {
    using Module1::SelBtn_Mn;
    for (ui::BevelButton* b : SelBtn_Mn) {
        b->setBackColor(ui::colour(PageButtonBack));
        b->setCaptionColor(ui::colour(ui::White));
    }
    if (n >= 0 && n <= 5) SelBtn_Mn[std::size_t(n)]->setBackColor(ui::colour(PageButtonCurrent));
    Pnl_Main()->setValue(int(n));
}

void Main::Cvs_sec_DoubleClick(int, int) {
    Ctn_Trn1()->showAdminPanel();
}

// ---- start-up and shutdown ----

namespace {

template <class T, std::size_t N, class F> std::array<T, N> collect(F&& element) {
    std::array<T, N> a{};
    for (std::size_t i = 0; i < N; ++i)
        a[i] = element(int(i));
    return a;
}

} // namespace

void Main::Event_Open() {
    using namespace Module1;
    Version = {1, 5};

    // Control registry: each array is complete before it replaces the empty one.
    SelBtn_Mn = {Btn_MainTrn(), Btn_MainPst(), Btn_MainSs(), Btn_MainSw(), Btn_MainGlb(), Btn_MainSlt()};
    Ctn_Trn* trn = Ctn_Trn1();
    SelBtn_Tr = {trn->Btn_TransOpenF(), trn->Btn_TransUpdate(), trn->Btn_TransNew(), trn->Btn_TransOpen(),
                 trn->Btn_TransLoad(),  trn->Btn_TransSave(),   trn->Btn_TransDump()};
    Ctn_Pst* pst = Ctn_Pst1();
    SelDcb_PstAll = {pst->Dcb_PstBpm(),   pst->Dcb_PstXpdl(),  pst->Dcb_PstMidi1(),
                     pst->Dcb_PstMidi2(), pst->Dcb_PstMidi3(), pst->Dcb_PstMidi4()};
    SelDcb_PstMidi = {pst->Dcb_PstMidi1(), pst->Dcb_PstMidi2(), pst->Dcb_PstMidi3(), pst->Dcb_PstMidi4()};
    SelLbl_PstMidi = {pst->Lbl_PstMidi1(), pst->Lbl_PstMidi2(), pst->Lbl_PstMidi3(), pst->Lbl_PstMidi4()};
    SelLbl_PstSw = {pst->Lbl_PstSw01(), pst->Lbl_PstSw02(), pst->Lbl_PstSw03(),
                    pst->Lbl_PstSw04(), pst->Lbl_PstSw05(), pst->Lbl_PstSw06(),
                    pst->Lbl_PstSw07(), pst->Lbl_PstSw08(), pst->Lbl_PstSw09()};
    SelOvl_PstSw = {pst->Ovl_PstSw01(), pst->Ovl_PstSw02(), pst->Ovl_PstSw03(),
                    pst->Ovl_PstSw04(), pst->Ovl_PstSw05(), pst->Ovl_PstSw06(),
                    pst->Ovl_PstSw07(), pst->Ovl_PstSw08(), pst->Ovl_PstSw09()};
    SelBtn_PstOrder = {pst->Btn_PstRtLeft(), pst->Btn_PstRtRight(), pst->Btn_PstRtUp(),
                       pst->Btn_PstRtDown(), pst->Btn_PstRtSplit(), pst->Btn_PstRtCarry()};
    const Ctn_Sw::Controls& sw = Ctn_Sw1()->controls();
    SelOvl_SwSw = sw.Ovl_SwSw;
    SelTxf_SwSw = sw.Txf_SwSw;
    SelLbl_SwProp = sw.Lbl_SwProp;
    SelLbl_SwAud = sw.Lbl_SwAud;
    SelLbl_SwMidi = sw.Lbl_SwMidi;
    SelDcb_SwProp = sw.Dcb_SwProp;
    SelDcb_SwAud = sw.Dcb_SwAud;
    SelDcb_SwMidi = sw.Dcb_SwMidi;
    // The global and slots pages' groups stay empty until those pages build their
    // controls.
    const ui::Form& pf = pst->form();
    SelCv_LpHi = collect<ui::Canvas*, 12>([&](int i) {
        return pf.get<ui::Canvas>(QStringLiteral("Cv_Lp0%1").arg(i + 1, 2, 10, QLatin1Char('0')));
    });
    SelCv_LpLo = collect<ui::Canvas*, 12>([&](int i) {
        return pf.get<ui::Canvas>(QStringLiteral("Cv_Lp1%1").arg(i + 1, 2, 10, QLatin1Char('0')));
    });
    SelCv_SgHi = collect<ui::Canvas*, 11>([&](int i) {
        return pf.get<ui::Canvas>(QStringLiteral("Cv_Sg0%1").arg(i + 1, 2, 10, QLatin1Char('0')));
    });
    SelCv_SgLo = collect<ui::Canvas*, 11>([&](int i) {
        return pf.get<ui::Canvas>(QStringLiteral("Cv_Sg1%1").arg(i + 1, 2, 10, QLatin1Char('0')));
    });
    SelPic_LpN = {Pictures::nIN(),  Pictures::nL01(), Pictures::nL02(), Pictures::nL03(),  Pictures::nL04(),
                  Pictures::nL05(), Pictures::nL06(), Pictures::nL07(), Pictures::nL08(),  Pictures::nL09(),
                  Pictures::nL10(), Pictures::nOL(),  Pictures::nOR(),  Pictures::nDash(), Pictures::nBnk()};
    SelPic_LpC = {Pictures::cIN(),  Pictures::cL01(), Pictures::cL02(), Pictures::cL03(),  Pictures::cL04(),
                  Pictures::cL05(), Pictures::cL06(), Pictures::cL07(), Pictures::cL08(),  Pictures::cL09(),
                  Pictures::cL10(), Pictures::cOL(),  Pictures::cOR(),  Pictures::cDash(), Pictures::cBnk()};
    SelPic_LpSN = {Pictures::snIN(),  Pictures::snL01(),  Pictures::snL02(), Pictures::snL03(),
                   Pictures::snL04(), Pictures::snL05(),  Pictures::snL06(), Pictures::snL07(),
                   Pictures::snL08(), Pictures::snL09(),  Pictures::snL10(), Pictures::snOL(),
                   Pictures::snOR(),  Pictures::snDash(), Pictures::snBnk()};
    SelPic_LpSC = {Pictures::scIN(),  Pictures::scL01(),  Pictures::scL02(), Pictures::scL03(),
                   Pictures::scL04(), Pictures::scL05(),  Pictures::scL06(), Pictures::scL07(),
                   Pictures::scL08(), Pictures::scL09(),  Pictures::scL10(), Pictures::scOL(),
                   Pictures::scOR(),  Pictures::scDash(), Pictures::scBnk()};
    SelPic_SgN = {Pictures::nSg01(), Pictures::nSg02(), Pictures::nSg03(),
                  Pictures::nSg04(), Pictures::nSg05(), Pictures::nSg06()};
    SelWheel = collect<ui::Oval*, 12>([&](int k) { return Ctn_Open1()->Oval(k + 1); });

    ActMainBtn(6);

    Ctn_Pst1()->stopCopyTimer();
    Ctn_Ss1()->stopCopyTimers();
    Ctn_Sw1()->stopCopyTimer();

    Ctn_Open1()->Velquor_Logo()->setPicture(Pictures::Velquor());

    Rr_Btn()->hide();
    Rr_Connect()->hide();
    Rr_Progress()->hide();
    ProgressBar1()->hide();
    Lbl_Status()->hide();

    ProgressBar1()->setMaximum(100);
    ProgressBar1()->setValue(0);
    Lbl_percent()->setText(QString());

    ForceQuit = 0;
    OutOfFw = 0;
    StartColor = 0;
    StartCnt = 0;

    Ctn_Pst1()->showFirstSwitchPage();
    Ctn_Sw1()->showFirstSwitchPage();

    DataDefault();
    ReadTtl();

    Ctn_Trn1()->DisplayInitial();
    Ctn_Pst1()->DisplayInitial(0);
    Ctn_Ss1()->DisplayInitial();
    Ctn_Sw1()->DisplayInitial();
    Ctn_Glb1()->DisplayInitial();
    Ctn_Slt1()->DisplayInitial();
}

void Main::Tmr_Open_Action() {
    std::array<int, 12> level{};
    for (int i = 0; i < 12; ++i)
        level[std::size_t(i)] = 250 - 20 * i;
    qint64 a = StartColor;
    for (int k = 11; k >= 0; --k) {
        const int g = level[std::size_t(a)];
        ui::Oval* dot = Module1::SelWheel[std::size_t(k)];
        dot->setBorderColor(QColor(g, g, g));
        dot->setFillColor(QColor(g, g, g));
        a = (a + 1) % 12;
    }
    StartColor = (StartColor + 1) % 12;
    if (++StartCnt >= 30) {
        Tmr_Open()->stop();
        StartCnt = 0;
        DisplayInitial();
    }
}

void Main::DisplayInitial() {
    Rr_Btn()->show();
    Rr_Connect()->show();
    Rr_Progress()->show();
    ProgressBar1()->show();
    Lbl_Status()->show();
    Unit_Logo()->setPicture(Pictures::Unit());
    ActMainBtn(1);
}

void Main::Event_Close() {
    Module1::ForceQuit = 1;
    // Every other window (the data viewer, the copy dialog) closes first; a window
    // that is not open is left alone and none is created.
    WindowCopy::closeIfOpen();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != this && w->isVisible()) w->close();
    }
}

void Main::closeEvent(QCloseEvent* event) {
    Event_Close();
    // A closed window ends the program: no opening-screen tick may bring the page
    // buttons back and no probe tick may raise a box while the event loop winds down.
    Tmr_Open()->stop();
    Tmr_Connect()->stop();
    event->accept();
}

// ---- data image and title caches ----

void Main::DataDefault() {
    Module1::DataDefault();
}

namespace {

std::string titleAt(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return Module1::showTitle(bytes.subspan(offset).first<Module1::TitleBytes>());
}

} // namespace

void Main::ReadTtl() {
    using namespace Module1;
    for (std::size_t i = 0; i < TtlPst.size(); ++i)
        TtlPst[i] = titleAt(DataPst[i], 176);
    for (std::size_t i = 0; i < TtlSng.size(); ++i)
        TtlSng[i] = titleAt(DataSng[i], 48);
    for (std::size_t r = 0; r < DataSw.size(); ++r)
        TtlSw[r / 10][r % 10] = titleAt(DataSw[r], 112);
    for (std::size_t i = 0; i < TtlSet.size(); ++i)
        TtlSet[i] = titleAt(DataSet[i], 240);
    for (std::size_t p = 0; p < TtlPg.size(); ++p)
        TtlPg[p] = titleAt(DataPgTtl, 16 * p);
    for (std::size_t n = 0; n < TtlDev.size(); ++n)
        TtlDev[n] = titleAt(DataDev[n / 8], 32 * (n % 8) + 16);
    for (std::size_t n = 0; n < TtlSys.size(); ++n)
        TtlSys[n] = titleAt(DataSys[n / 8], 32 * (n % 8) + 16);
    for (std::size_t n = 0; n < TtlXpdl.size(); ++n)
        TtlXpdl[n] = titleAt(DataXpdl[n / 8], 32 * (n % 8) + 16);
    for (std::size_t n = 0; n < DevOffSet.size(); ++n)
        DevOffSet[n] = DataDev[n / 8][32 * (n % 8) + 2];
}

// ---- refreshes of other pages ----

void Main::ChangeDev(qint64 n) {
    Ctn_Pst1()->ChangeDev(n);
    Ctn_Sw1()->ChangeDev(n);
    Ctn_Glb1()->ChangeDev(n);
}

void Main::ChangeSetTtl(qint64 s) {
    Ctn_Glb1()->ChangeSetTtl(s);
}

void Main::ChangePstTtl(qint64 p) {
    Ctn_Ss1()->ChangePstTtl(p);
}

void Main::ChangeSwTtl(qint64 r) {
    Ctn_Pst1()->ChangeSwTtl(r);
}

void Main::ChangeSngPis(qint64 slot) {
    Ctn_Ss1()->DisplayPis(slot);
}

void Main::ChangePstOdr() {
    Ctn_Pst1()->ChangePstOdr();
}

void Main::ChangeXpdl(qint64 n) {
    Ctn_Pst1()->ChangeXpdl(n);
}

// ---- whole-image refreshes ----

namespace {

void resetSelections(Main& m) {
    m.Ctn_Pst1()->resetRows();
    m.Ctn_Ss1()->resetRows();
    m.Ctn_Sw1()->resetRows();
    m.Ctn_Glb1()->resetRows();
    m.Ctn_Slt1()->resetRows();
}

void displayEditingPages(Main& m) {
    m.Ctn_Pst1()->DisplayInitial(m.Ctn_Pst1()->RowPst);
    m.Ctn_Ss1()->DisplayInitial();
    m.Ctn_Sw1()->DisplayInitial();
    m.Ctn_Glb1()->DisplayInitial();
    m.Ctn_Slt1()->DisplayInitial();
}

} // namespace

void Main::DisplayNew() {
    resetSelections(*this);
    DataDefault();
    ReadTtl();
    displayEditingPages(*this);
}

void Main::DisplayLoad() {
    resetSelections(*this);
    ReadTtl();
    displayEditingPages(*this);
}

void Main::DisplayApply() {
    ReadTtl();
    displayEditingPages(*this);
}

void Main::EnBtnRr(qint64 flag) {
    Rr_Btn()->setEnabled(flag != 0);
}

// ---- device link ----

void Main::Tmr_Connect_Action() {
    devlink::probeTick(*d->link);
}

void Main::ResetConnect() {
    Module1::ConnectDeviceOld = 3;
    Tmr_Connect()->setSingleShot(false);
    Tmr_Connect()->start();
}

bool Main::DeviceRead(qint64 area, qint64 index) {
    return devlink::deviceRead(*d->link, int(area), int(index));
}

bool Main::DeviceWrite(qint64 area, qint64 index) {
    return devlink::deviceWrite(*d->link, int(area), int(index));
}

void Main::RecallPst(qint64 preset) {
    devlink::recallPst(*d->link, int(preset));
}

// ---- what a page may ask of the shell ----

void Main::setStatus(const QString& text) {
    Lbl_Status()->setText(text);
}

void Main::setHelp(const QString& text) {
    Lbl_Help()->setText(text);
}

void Main::setProgress(int value) {
    ProgressBar1()->setValue(value);
}

void Main::setPercentText(const QString& text) {
    Lbl_percent()->setText(text);
}

void Main::setLamp(std::uint32_t rgb) {
    Rr_Connect()->setFillColor(ui::colour(rgb));
}

void Main::setHidError(qint64 value) {
    HidError = value;
}

void Main::stopProbe() {
    Tmr_Connect()->stop();
}

void Main::startProbe() {
    Tmr_Connect()->setSingleShot(false);
    Tmr_Connect()->start();
}

void Main::showCopyDialog(qint64 what) {
    Module1::CopyWhat = what;
    Module1::CopyDone = 0;
    Module1::CopyArea = 0;
    WindowCopy::instance().showModal();
}

void Main::openDataViewer() {}

void Main::closeMain() {
    close();
}
