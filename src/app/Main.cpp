/*
 * Implements the single main window and the PageHost interface the pages call. The constructor
 * registers the window, then builds it from MainLayout's rows; a factory creates the six page
 * containers with this window as host, plus the opening screen. instance() then runs Event_Open,
 * which fills Module1's control and picture registry, resets the data image and title caches, and
 * shows the opening page. Tmr_Open animates the dot wheel until DisplayInitial reveals the top
 * bar. Cross-page refreshes forward to the pages concerned, and device traffic goes through
 * devlink with MainLinkHost as its view of this window.
 */
#include "app/Main.h"

#include "app/Ctn_Open.h"
#include "app/MainLayout.h"
#include "app/Pictures.h"
#include "app/WindowCopy.h"
#include "link/DeviceLink.h"
#include "link/LinkHost.h"
#include "model/Defaults.h"
#include "model/Helpers.h"
#include "model/Layout.h"
#include "model/Module1.h"
#include "pages/Registry.h"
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
#include "viewer/WindowSecret.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>

#include <algorithm>

namespace {

// The registered window. The constructor sets it and the destructor clears it only when it still
// points at the window being destroyed; exists() and instance() read it.
Main* theMain = nullptr;

} // namespace

// The device link draws on the window and the transfer page through this.
class MainLinkHost final : public devlink::LinkHost {
  public:
    // Holds a reference, not ownership. Main's Private owns this host, so the window it points to
    // outlives it.
    explicit MainLinkHost(Main& main) : m_main(main) {}

    void setLamp(std::uint32_t rgb) override { m_main.setLamp(rgb); }
    void setStatus(const QString& text) override { m_main.setStatus(text); }
    // Passes the style and text to msgBox in msgBox's own order and returns msgBox's answer
    // unchanged.
    int showBox(int style, const QString& text) override { return ui::msgBox(text, style); }
    void setHidError(std::int64_t value) override { m_main.setHidError(value); }
    // This call and showConnection go straight to the transfer page, so they need the pages built
    // by CreateControls.
    void settleWait(int ms) override { m_main.Ctn_Trn1()->linkWait(ms); }
    void processEventsExcludingUserInput() override { ui::processPendingEventsExcludingInput(); }
    void stopProbe() override { m_main.stopProbe(); }
    void startProbe() override { m_main.startProbe(); }
    void showConnection(std::int64_t state) override { m_main.Ctn_Trn1()->showConnection(state); }

  private:
    Main& m_main;
};

// Form, bound control pointers and link host. The pointers in c stay null until CreateControls
// binds them, which is why the PageHost setters below test them.
struct Main::Private {
    std::unique_ptr<ui::Form> form;
    MainLayout::Controls c;
    std::unique_ptr<MainLinkHost> link;
};

// The result of new is not stored here: the constructor has already put the window into theMain.
// Event_Open runs before show(), so the first frame already shows the opening page.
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

// Deleting null does nothing; the destructor clears theMain, so the next instance() builds and
// opens a new window.
void Main::destroyInstance() {
    delete theMain;
}

// The link host exists before Layout and CreateControls, so a page that reaches the device link
// while being built finds it.
Main::Main() : m_d(std::make_unique<Private>()) {
    // A page built below may ask for the window already; it must get this one.
    theMain = this;
    setObjectName(QStringLiteral("Main"));
    m_d->link = std::make_unique<MainLinkHost>(*this);
    Layout();
    CreateControls();
}

// Module1's registry is cleared last, so it holds no pointers into pages that are destroyed with
// this window.
Main::~Main() {
    // Pages and dialogs must not reach a window that is going away.
    WindowCopy::closeIfOpen();
    WindowSecret::destroyIfOpen();
    if (theMain == this) theMain = nullptr;
    Module1::clearRegistry();
}

// Title, window buttons, fixed size and black background; this must run before CreateControls
// places anything.
void Main::Layout() {
    setWindowTitle(QStringLiteral("ZQK-35M Editor v1.05"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // Fixed size: the content stays 1200 x 745 whatever the maximise button does.
    setFixedSize(MainLayout::WindowWidth, MainLayout::WindowHeight);
    ui::setBackgroundColor(this, ui::colour(ui::Black));
}

// Builds every row, binds the control pointers, then connects handlers; the getters used in
// connect read the bound pointers, so bind must come first.
void Main::CreateControls() {
    m_d->form = std::make_unique<ui::Form>(this);
    const auto rows = MainLayout::rows();
    // The page containers are the pages themselves, each made with this window as its host.
    m_d->form->build(std::span<const ui::Row>(rows), [this](const ui::Row& row) -> QWidget* {
        // Rows not named here get null from the factory.
        const QString& n = row.name;
        if (n == QLatin1String("Ctn_Trn1")) return new Ctn_Trn(*this);
        if (n == QLatin1String("Ctn_Pst1")) return new Ctn_Pst(*this);
        if (n == QLatin1String("Ctn_Sw1")) return new Ctn_Sw(*this);
        if (n == QLatin1String("Ctn_Glb1")) return new Ctn_Glb(*this);
        if (n == QLatin1String("Ctn_Ss1")) return new Ctn_Ss(*this);
        if (n == QLatin1String("Ctn_Slt1")) return new Ctn_Slt(*this);
        if (n == QLatin1String("Ctn_Open1")) return new Ctn_Open();
        return nullptr;
    });
    m_d->form->bind(m_d->c);

    connect(Btn_MainPst(), &QAbstractButton::clicked, this, &Main::Btn_MainPst_Action);
    connect(Btn_MainSs(), &QAbstractButton::clicked, this, &Main::Btn_MainSs_Action);
    connect(Btn_MainSw(), &QAbstractButton::clicked, this, &Main::Btn_MainSw_Action);
    connect(Btn_MainGlb(), &QAbstractButton::clicked, this, &Main::Btn_MainGlb_Action);
    connect(Btn_MainTrn(), &QAbstractButton::clicked, this, &Main::Btn_MainTrn_Action);
    connect(Btn_MainSlt(), &QAbstractButton::clicked, this, &Main::Btn_MainSlt_Action);
    connect(Tmr_Open(), &QTimer::timeout, this, &Main::Tmr_Open_Action);
    connect(Tmr_Connect(), &QTimer::timeout, this, &Main::Tmr_Connect_Action);
    // The position is passed on, but the handler does not use it.
    connect(Cvs_sec(), &ui::Canvas::doubleClicked, this,
            [this](QPoint pos) { Cvs_sec_DoubleClick(pos.x(), pos.y()); });
    // Starts on page 0; Event_Open switches to the opening page right after.
    Pnl_Main()->setValue(0);
}

// ---- controls ----

ui::PagePanel* Main::Pnl_Main() const {
    return m_d->c.Pnl_Main;
}
Ctn_Trn* Main::Ctn_Trn1() const {
    return m_d->c.Ctn_Trn1;
}
Ctn_Pst* Main::Ctn_Pst1() const {
    return m_d->c.Ctn_Pst1;
}
Ctn_Sw* Main::Ctn_Sw1() const {
    return m_d->c.Ctn_Sw1;
}
Ctn_Glb* Main::Ctn_Glb1() const {
    return m_d->c.Ctn_Glb1;
}
Ctn_Ss* Main::Ctn_Ss1() const {
    return m_d->c.Ctn_Ss1;
}
Ctn_Slt* Main::Ctn_Slt1() const {
    return m_d->c.Ctn_Slt1;
}
Ctn_Open* Main::Ctn_Open1() const {
    return m_d->c.Ctn_Open1;
}
ui::Label* Main::Lbl_Status() const {
    return m_d->c.Lbl_Status;
}
ui::Label* Main::Lbl_percent() const {
    return m_d->c.Lbl_percent;
}
ui::Canvas* Main::Unit_Logo() const {
    return m_d->c.Unit_Logo;
}
ui::RoundRect* Main::Rr_Connect() const {
    return m_d->c.Rr_Connect;
}
ui::RoundRect* Main::Rr_Btn() const {
    return m_d->c.Rr_Btn;
}
ui::BevelButton* Main::Btn_MainPst() const {
    return m_d->c.Btn_MainPst;
}
ui::BevelButton* Main::Btn_MainSs() const {
    return m_d->c.Btn_MainSs;
}
ui::BevelButton* Main::Btn_MainSw() const {
    return m_d->c.Btn_MainSw;
}
ui::BevelButton* Main::Btn_MainGlb() const {
    return m_d->c.Btn_MainGlb;
}
ui::BevelButton* Main::Btn_MainTrn() const {
    return m_d->c.Btn_MainTrn;
}
ui::BevelButton* Main::Btn_MainSlt() const {
    return m_d->c.Btn_MainSlt;
}
QTimer* Main::Tmr_Open() const {
    return m_d->c.Tmr_Open;
}
ui::Label* Main::Lbl_Help() const {
    return m_d->c.Lbl_Help;
}
QTimer* Main::Tmr_Connect() const {
    return m_d->c.Tmr_Connect;
}
ui::RoundRect* Main::Rr_Progress() const {
    return m_d->c.Rr_Progress;
}
ui::ProgressBar* Main::ProgressBar1() const {
    return m_d->c.ProgressBar1;
}
ui::Canvas* Main::Cvs_sec() const {
    return m_d->c.Cvs_sec;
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

// Resets all six page buttons to the normal colours, then highlights button n. Button indices
// follow SelBtn_Mn: 0 transfer, 1 preset, 2 song, 3 switch, 4 global, 5 slots. The panel takes n
// even outside 0..5, so n = 6 shows a page with no highlighted button. SelBtn_Mn must already be
// filled by Event_Open.
void Main::ActMainBtn(qint64 n) {
    using Module1::SelBtn_Mn;
    for (ui::BevelButton* b : SelBtn_Mn) {
        b->setBackColor(ui::colour(MainLayout::PageButtonBack));
        b->setCaptionColor(ui::colour(ui::White));
    }
    if (n >= 0 && n <= 5) SelBtn_Mn[std::size_t(n)]->setBackColor(ui::colour(MainLayout::PageButtonCurrent));
    Pnl_Main()->setValue(int(n));
}

// Any double-click on the canvas opens the transfer page's admin panel, wherever it lands.
void Main::Cvs_sec_DoubleClick(int, int) {
    Ctn_Trn1()->showAdminPanel();
}

// ---- start-up and shutdown ----

namespace {

// Makes an N-element array whose element i is element(i), for i from 0 to N-1.
template <class T, std::size_t N, class F> std::array<T, N> collect(F&& element) {
    std::array<T, N> a{};
    for (std::size_t i = 0; i < N; ++i)
        a[i] = element(int(i));
    return a;
}

} // namespace

// Runs once, right after construction. The order matters: the registry comes first because later
// steps read it. DataDefault comes before ReadTtl because the caches are read from the image, and
// both come before the pages' DisplayInitial, which shows those caches.
void Main::Event_Open() {
    using namespace Module1;
    Version = {1, 5};

    // Control registry: each array is complete before it replaces the empty one.
    SelBtn_Mn = {Btn_MainTrn(), Btn_MainPst(), Btn_MainSs(), Btn_MainSw(), Btn_MainGlb(), Btn_MainSlt()};
    SelBtn_Tr = Ctn_Trn1()->controls().transferButtons();
    const Ctn_Pst::Controls& pst = Ctn_Pst1()->controls();
    SelDcb_PstAll = {pst.Dcb_PstBpm,     pst.Dcb_PstXpdl,    pst.Dcb_PstMidi[0],
                     pst.Dcb_PstMidi[1], pst.Dcb_PstMidi[2], pst.Dcb_PstMidi[3]};
    SelDcb_PstMidi = pst.Dcb_PstMidi;
    SelLbl_PstMidi = pst.Lbl_PstMidi;
    SelLbl_PstSw = pst.Lbl_PstSw;
    SelOvl_PstSw = pst.Ovl_PstSw;
    SelBtn_PstOrder = {pst.Btn_PstRtLeft, pst.Btn_PstRtRight, pst.Btn_PstRtUp,
                       pst.Btn_PstRtDown, pst.Btn_PstRtSplit, pst.Btn_PstRtCarry};
    const Ctn_Sw::Controls& sw = Ctn_Sw1()->controls();
    SelOvl_SwSw = sw.Ovl_SwSw;
    SelTxf_SwSw = sw.Txf_SwSw;
    SelLbl_SwProp = sw.Lbl_SwProp;
    SelLbl_SwAud = sw.Lbl_SwAud;
    SelLbl_SwMidi = sw.Lbl_SwMidi;
    SelDcb_SwProp = sw.Dcb_SwProp;
    SelDcb_SwAud = sw.Dcb_SwAud;
    SelDcb_SwMidi = sw.Dcb_SwMidi;
    const Ctn_Glb::Controls& glb = Ctn_Glb1()->controls();
    SelLbl_GlbAll = {glb.Lbl_GlbMidi1, glb.Lbl_GlbMidi2, glb.Lbl_GlbMidi3,
                     glb.Lbl_GlbMidi4, glb.Lbl_GlbAud,   glb.Lbl_GlbOth};
    SelLbl_GlbMidi = {glb.Lbl_GlbMidi1, glb.Lbl_GlbMidi2, glb.Lbl_GlbMidi3, glb.Lbl_GlbMidi4};
    SelDcb_GlbAll = {glb.Dcb_GlbMidi1, glb.Dcb_GlbMidi2, glb.Dcb_GlbMidi3,
                     glb.Dcb_GlbMidi4, glb.Dcb_GlbAud,   glb.Dcb_GlbOth};
    SelDcb_GlbMidi = {glb.Dcb_GlbMidi1, glb.Dcb_GlbMidi2, glb.Dcb_GlbMidi3, glb.Dcb_GlbMidi4};
    const Ctn_Slt::Controls& slt = Ctn_Slt1()->controls();
    SelDcb_SltDev = {slt.Dcb_SltDev1, slt.Dcb_SltDev2, slt.Dcb_SltDev3, slt.Dcb_SltDev4};
    SelDcb_SltXpdl = {slt.Dcb_SltXpdl1, slt.Dcb_SltXpdl2, slt.Dcb_SltXpdl3,
                      slt.Dcb_SltXpdl4, slt.Dcb_SltXpdl5, slt.Dcb_SltXpdl6};
    SelCv_LpHi = pst.Cv_Lp[0];
    SelCv_LpLo = pst.Cv_Lp[1];
    SelCv_SgHi = pst.Cv_Sg[0];
    SelCv_SgLo = pst.Cv_Sg[1];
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
    // SelWheel[k] is dot k + 1, so index 0 is the dot at twelve o'clock.
    SelWheel = collect<ui::Oval*, 12>([&](int k) { return Ctn_Open1()->Oval(k + 1); });

    // Page 6, the opening screen, with no page button highlighted.
    ActMainBtn(6);

    Ctn_Pst1()->stopCopyTimer();
    Ctn_Ss1()->stopCopyTimers();
    Ctn_Sw1()->stopCopyTimer();

    Ctn_Open1()->Velquor_Logo()->setPicture(Pictures::Velquor());

    // The top bar stays hidden until the wheel animation ends in DisplayInitial.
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

    // The data image starts at factory defaults, and the title caches are built from it.
    DataDefault();
    ReadTtl();

    Ctn_Trn1()->DisplayInitial();
    Ctn_Pst1()->DisplayInitial(0);
    Ctn_Ss1()->DisplayInitial();
    Ctn_Sw1()->DisplayInitial();
    Ctn_Glb1()->DisplayInitial();
    Ctn_Slt1()->DisplayInitial();
}

// Grey levels run 250, 230 … 30. Walking the dots from 12 down to 1 while a rises from StartColor:
// with StartColor 0, dot 12 gets 250 and dot 1 gets 30. With StartColor 1, dot 1 gets 250. The
// bright dot moves one place clockwise per tick, and the dots behind it fade.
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
    // After 30 ticks, two and a half turns, the animation stops and the window moves on to the
    // preset page.
    if (++StartCnt >= 30) {
        Tmr_Open()->stop();
        StartCnt = 0;
        DisplayInitial();
    }
}

// Reveals what Event_Open hid, sets the unit picture and switches to the preset page (button 1).
void Main::DisplayInitial() {
    Rr_Btn()->show();
    Rr_Connect()->show();
    Rr_Progress()->show();
    ProgressBar1()->show();
    Lbl_Status()->show();
    Unit_Logo()->setPicture(Pictures::Unit());
    ActMainBtn(1);
}

// ForceQuit is set first, so a transfer still running can see that the window is closing.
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

// Reads the TitleBytes-long title starting at offset; offset + TitleBytes must not exceed the
// record's size.
std::string titleAt(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return Module1::showTitle(bytes.subspan(offset).first<Module1::TitleBytes>());
}

} // namespace

// Rebuilds every title cache from the current data image; pages read these caches instead of the
// raw bytes.
void Main::ReadTtl() {
    using namespace Module1;
    for (std::size_t i = 0; i < TtlPst.size(); ++i)
        TtlPst[i] = titleAt(DataPst[i], PstRec::Title);
    for (std::size_t i = 0; i < TtlSng.size(); ++i)
        TtlSng[i] = titleAt(DataSng[i], SngRec::Title);
    for (std::size_t r = 0; r < DataSw.size(); ++r)
        TtlSw[r / SwRec::Switches][r % SwRec::Switches] = titleAt(DataSw[r], SwRec::Title);
    for (std::size_t i = 0; i < TtlSet.size(); ++i)
        TtlSet[i] = titleAt(DataSet[i], SetRec::Title);
    // All page titles share one block, at offsets given by PgTtlRec::title.
    for (std::size_t p = 0; p < TtlPg.size(); ++p)
        TtlPg[p] = titleAt(DataPgTtl, std::size_t(PgTtlRec::title(int(p))));
    for (std::size_t n = 0; n < TtlDev.size(); ++n)
        TtlDev[n] = titleAt(slotEntry(DataDev, int(n)), DevRec::Title);
    for (std::size_t n = 0; n < TtlSys.size(); ++n)
        TtlSys[n] = titleAt(slotEntry(DataSys, int(n)), SysRec::Title);
    for (std::size_t n = 0; n < TtlXpdl.size(); ++n)
        TtlXpdl[n] = titleAt(slotEntry(DataXpdl, int(n)), XpdlRec::Title);
    // DevOffSet holds each device's PcOffset byte, taken from the same slot entries as the device
    // titles.
    for (std::size_t n = 0; n < DevOffSet.size(); ++n)
        DevOffSet[n] = slotEntry(DataDev, int(n))[DevRec::PcOffset];
}

// ---- refreshes of other pages ----

void Main::ChangeDev(qint64 n) {
    // Device names appear in the MIDI editors of three pages, so all three refresh.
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

void Main::ChangePgTtl() {
    Ctn_Pst1()->ChangePgTtl();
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

// Puts each editing page back on its first row before a new image is shown.
void resetSelections(Main& m) {
    m.Ctn_Pst1()->resetRows();
    m.Ctn_Ss1()->resetRows();
    m.Ctn_Sw1()->resetRows();
    m.Ctn_Glb1()->resetRows();
    m.Ctn_Slt1()->resetRows();
}

void displayEditingPages(Main& m) {
    // The preset page redraws at RowPst as resetRows left it.
    m.Ctn_Pst1()->DisplayInitial(m.Ctn_Pst1()->RowPst);
    m.Ctn_Ss1()->DisplayInitial();
    m.Ctn_Sw1()->DisplayInitial();
    m.Ctn_Glb1()->DisplayInitial();
    m.Ctn_Slt1()->DisplayInitial();
}

} // namespace

// New image: defaults, then titles, then pages; DisplayLoad skips the defaults because its caller
// has already loaded the bytes.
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

// The data viewer's Apply: the pages catch up with the bytes it changed, each from its
// first row as after OPEN, so that the next edit goes to the row the page shows.
void Main::DisplayApply() {
    DisplayLoad();
}

// Any nonzero flag enables the page-button area; 0 disables it.
void Main::EnBtnRr(qint64 flag) {
    Rr_Btn()->setEnabled(flag != 0);
}

// ---- device link ----

void Main::Tmr_Connect_Action() {
    // One probe step, which draws on the window through the link host.
    devlink::probeTick(*m_d->link);
}

void Main::ResetConnect() {
    // ConnectDeviceOld is set before the timer restarts, so the very next tick sees it.
    Module1::ConnectDeviceOld = 3;
    Tmr_Connect()->setSingleShot(false);
    Tmr_Connect()->start();
}

bool Main::DeviceRead(qint64 area, qint64 index) {
    return devlink::deviceRead(*m_d->link, int(area), int(index));
}

bool Main::DeviceReadAll(std::initializer_list<devlink::EntryRef> entries, devlink::ReadFor purpose) {
    // The span covers the initializer list's elements, which live only until this call returns.
    return devlink::deviceRead(*m_d->link, std::span(entries.begin(), entries.size()), purpose);
}

devlink::Written Main::DeviceWrite(qint64 area, qint64 index, devlink::WriteAfter after) {
    return devlink::deviceWrite(*m_d->link, int(area), int(index), after);
}

// Writes entry 0 of the page-title area, with the box text for an incomplete write; only a
// Written::Whole result counts as success.
bool Main::DeviceWritePgTtl() {
    return devlink::deviceWrite(*m_d->link, Module1::AreaPgTtl, 0, devlink::WriteAfter::Nothing,
                                devlink::SwitchTitlesNotWrittenBoxText) == devlink::Written::Whole;
}

void Main::RecallPst(qint64 preset) {
    devlink::recallPst(*m_d->link, int(preset));
}

// ---- what a page may ask of the shell ----

// A page may ask while the window is still being built; what is not there yet is skipped.
void Main::setStatus(const QString& text) {
    if (m_d->c.Lbl_Status) m_d->c.Lbl_Status->setText(text);
}

void Main::setHelp(const QString& text) {
    if (m_d->c.Lbl_Help) m_d->c.Lbl_Help->setText(text);
}

void Main::setProgress(int value) {
    if (m_d->c.ProgressBar1) m_d->c.ProgressBar1->setValue(value);
}

void Main::setPercentText(const QString& text) {
    if (m_d->c.Lbl_percent) m_d->c.Lbl_percent->setText(text);
}

void Main::setLamp(std::uint32_t rgb) {
    if (m_d->c.Rr_Connect) m_d->c.Rr_Connect->setFillColor(ui::colour(rgb));
}

void Main::setHidError(qint64 value) {
    HidError = value;
}

void Main::stopProbe() {
    if (m_d->c.Tmr_Connect) m_d->c.Tmr_Connect->stop();
}

void Main::startProbe() {
    // Restarts the probe as a repeating timer, even if ResetConnect or something else had left it
    // single-shot.
    if (!m_d->c.Tmr_Connect) return;
    m_d->c.Tmr_Connect->setSingleShot(false);
    m_d->c.Tmr_Connect->start();
}

// The dialog talks through Module1 globals. CopyDone starts at 0 and CopyArea at CopyAll, so
// leftovers from an earlier dialog cannot leak in. showModal returns only once the dialog has
// closed.
CopyVerdict Main::showCopyDialog(qint64 what) {
    Module1::CopyWhat = what;
    Module1::CopyDone = 0;
    Module1::CopyArea = Module1::PstRec::CopyAll;
    WindowCopy::instance().showModal();
    // The dialog's hand-over is read here, once, and emptied for the next dialog.
    CopyVerdict verdict;
    // Only 2 counts as confirmed; with any other value, including the 0 a dismissed dialog leaves,
    // the target and part keep their defaults.
    verdict.confirmed = Module1::CopyDone == 2;
    if (verdict.confirmed) {
        verdict.target = Module1::CopyAdd;
        verdict.part = Module1::CopyArea;
    }
    Module1::CopyDone = 0;
    return verdict;
}

void Main::openDataViewer() {
    // An open viewer comes to the front with its choices and its list as they were.
    WindowSecret& viewer = WindowSecret::instance(*this);
    viewer.show();
    viewer.raise();
    viewer.activateWindow();
}

void Main::closeMain() {
    // Goes through closeEvent, so the shutdown steps run exactly as for the window's close button.
    close();
}
