#include "app/Main.h"

#include <QCloseEvent>
#include <QTimer>

struct Main::Private {};

namespace {
Main* theMain = nullptr;
}

Main& Main::instance() {
    if (!theMain) theMain = new Main();
    return *theMain;
}
bool Main::exists() {
    return theMain != nullptr;
}
void Main::destroyInstance() {
    delete theMain;
    theMain = nullptr;
}

Main::Main() : d(std::make_unique<Private>()) {}
Main::~Main() {
    if (theMain == this) theMain = nullptr;
}

ui::PagePanel* Main::Pnl_Main() const {
    return nullptr;
}
Ctn_Trn* Main::Ctn_Trn1() const {
    return nullptr;
}
Ctn_Pst* Main::Ctn_Pst1() const {
    return nullptr;
}
Ctn_Sw* Main::Ctn_Sw1() const {
    return nullptr;
}
Ctn_Glb* Main::Ctn_Glb1() const {
    return nullptr;
}
Ctn_Ss* Main::Ctn_Ss1() const {
    return nullptr;
}
Ctn_Slt* Main::Ctn_Slt1() const {
    return nullptr;
}
Ctn_Open* Main::Ctn_Open1() const {
    return nullptr;
}
ui::Label* Main::Lbl_Status() const {
    return nullptr;
}
ui::Label* Main::Lbl_percent() const {
    return nullptr;
}
ui::Canvas* Main::Unit_Logo() const {
    return nullptr;
}
ui::RoundRect* Main::Rr_Connect() const {
    return nullptr;
}
ui::RoundRect* Main::Rr_Btn() const {
    return nullptr;
}
ui::BevelButton* Main::Btn_MainPst() const {
    return nullptr;
}
ui::BevelButton* Main::Btn_MainSs() const {
    return nullptr;
}
ui::BevelButton* Main::Btn_MainSw() const {
    return nullptr;
}
ui::BevelButton* Main::Btn_MainGlb() const {
    return nullptr;
}
ui::BevelButton* Main::Btn_MainTrn() const {
    return nullptr;
}
ui::BevelButton* Main::Btn_MainSlt() const {
    return nullptr;
}
QTimer* Main::Tmr_Open() const {
    return nullptr;
}
ui::Label* Main::Lbl_Help() const {
    return nullptr;
}
QTimer* Main::Tmr_Connect() const {
    return nullptr;
}
ui::RoundRect* Main::Rr_Progress() const {
    return nullptr;
}
ui::ProgressBar* Main::ProgressBar1() const {
    return nullptr;
}
ui::Canvas* Main::Cvs_sec() const {
    return nullptr;
}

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
void Main::Tmr_Open_Action() {}
void Main::Tmr_Connect_Action() {}
void Main::Cvs_sec_DoubleClick(int, int) {}
void Main::Event_Open() {}
void Main::Event_Close() {}
void Main::ActMainBtn(qint64) {}
void Main::DataDefault() {}
void Main::ReadTtl() {}
void Main::ChangeDev(qint64) {}
void Main::ChangeSetTtl(qint64) {}
void Main::ChangePstTtl(qint64) {}
void Main::ChangeSwTtl(qint64) {}
void Main::ChangeSngPis(qint64) {}
void Main::ChangePstOdr() {}
void Main::ChangeXpdl(qint64) {}
void Main::DisplayNew() {}
void Main::DisplayLoad() {}
void Main::EnBtnRr(qint64) {}
void Main::DisplayInitial() {}
void Main::ResetConnect() {}
bool Main::DeviceRead(qint64, qint64) {
    return false;
}
bool Main::DeviceWrite(qint64, qint64) {
    return false;
}
void Main::RecallPst(qint64) {}
void Main::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
}
void Main::Layout() {}
void Main::CreateControls() {}
void Main::_CreateControls0() {}
