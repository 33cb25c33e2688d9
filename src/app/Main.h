#pragma once
// The main window: top bar (page buttons, connection lamp, status line, progress
// display, unit picture), the page panel with the seven page containers, the help
// line, the opening-screen and connection-probe timers, and the refresh methods
// through which one page brings another up to date. Pages never call each other;
// they reach these methods through PageHost, which Main implements.
#include "app/MainLayout.h" // the page classes, declared
#include "pages/PageHost.h"
#include "ui/Controls.h"

#include <QWidget>

#include <memory>

class QCloseEvent;

class Main : public QWidget, public PageHost {
    Q_OBJECT
  public:
    // The one main window. The first call creates it (layout, pages, timers) and runs
    // its open event; every later call returns the same window.
    static Main& instance();
    // True while a main window exists. A closed window stays until the program ends,
    // so a transfer that learns of the close through ForceQuit still reaches it.
    static bool exists();
    // Tests create and drop the window many times in one process: deletes the window
    // (if any) so the next instance() builds a fresh one. The program never calls it.
    static void destroyInstance();

    ~Main() override;

    // Opening-screen tick counter and wheel phase; device link no-reply flag.
    qint64 StartCnt = 0;
    qint64 StartColor = 0;
    qint64 HidError = 0;

    // Controls, in creation order.
    ui::PagePanel* Pnl_Main() const;
    Ctn_Trn* Ctn_Trn1() const;
    Ctn_Pst* Ctn_Pst1() const;
    Ctn_Sw* Ctn_Sw1() const;
    Ctn_Glb* Ctn_Glb1() const;
    Ctn_Ss* Ctn_Ss1() const;
    Ctn_Slt* Ctn_Slt1() const;
    Ctn_Open* Ctn_Open1() const;
    ui::Label* Lbl_Status() const;
    ui::Label* Lbl_percent() const;
    ui::Canvas* Unit_Logo() const;
    ui::RoundRect* Rr_Connect() const;
    ui::RoundRect* Rr_Btn() const;
    ui::BevelButton* Btn_MainPst() const;
    ui::BevelButton* Btn_MainSs() const;
    ui::BevelButton* Btn_MainSw() const;
    ui::BevelButton* Btn_MainGlb() const;
    ui::BevelButton* Btn_MainTrn() const;
    ui::BevelButton* Btn_MainSlt() const;
    QTimer* Tmr_Open() const;
    ui::Label* Lbl_Help() const;
    QTimer* Tmr_Connect() const;
    ui::RoundRect* Rr_Progress() const;
    ui::ProgressBar* ProgressBar1() const;
    ui::Canvas* Cvs_sec() const;

    // Handlers.
    void Btn_MainPst_Action();
    void Btn_MainSs_Action();
    void Btn_MainSw_Action();
    void Btn_MainGlb_Action();
    void Btn_MainTrn_Action();
    void Btn_MainSlt_Action();
    void Tmr_Open_Action();
    void Tmr_Connect_Action(); // the connection probe tick
    void Cvs_sec_DoubleClick(int x, int y);
    void Event_Open();
    void Event_Close();

    // Page switching: highlights the button of page n (0..5) and shows page n (0..6).
    void ActMainBtn(qint64 n);

    // Whole data image back to the factory defaults.
    void DataDefault();
    // Rebuilds every title cache and DevOffSet from the data image.
    void ReadTtl() override;

    // Cross-page refreshes.
    void ChangeDev(qint64 n) override; // device / SysEx names: MIDI editors of preset, switch, global
    void ChangeSetTtl(qint64 setlist) override; // setlist title: global page's operation mode
    void ChangePstTtl(qint64 preset) override;  // preset title: song page's preset lists
    void ChangeSwTtl(qint64 row) override;      // switch title/type: preset page's IA area
    void ChangePgTtl() override;                // page titles: preset page's IA area, HOLD kept
    void ChangeSngPis(qint64 slot) override;    // presets per song: song page's preset slots
    void ChangePstOdr() override;               // loop enables: preset page's routing grid
    void ChangeXpdl(qint64 n) override;         // pedal titles: preset page's pedal pop-up

    // Whole-image refreshes and the page-button lock.
    void DisplayNew() override;
    void DisplayLoad() override;
    void DisplayApply() override;
    void EnBtnRr(qint64 flag) override;
    // End of the opening screen.
    void DisplayInitial();

    // Forces the next probe tick to rewrite the status line and restarts the probe.
    void ResetConnect() override;

    // Device exchanges of one area entry, and the preset recall. A read answers true
    // and a write Written::Whole when the exchange completed; a page merges what a
    // read brought (BufferData) only then. A failed exchange has already told the
    // user and changed nothing.
    bool DeviceRead(qint64 area, qint64 index) override;
    devlink::Written DeviceWrite(qint64 area, qint64 index, devlink::WriteAfter after) override;
    bool DeviceWritePgTtl() override;
    bool DeviceReadAll(std::initializer_list<devlink::EntryRef> entries, devlink::ReadFor purpose) override;
    void RecallPst(qint64 preset) override;

    // The rest of what a page may ask of the shell.
    void setStatus(const QString& text) override;
    void setHelp(const QString& text) override;
    void setProgress(int value) override;
    void setPercentText(const QString& text) override;
    void setLamp(std::uint32_t rgb) override;
    void setHidError(qint64 value) override;
    void stopProbe() override;
    void startProbe() override;
    CopyVerdict showCopyDialog(qint64 what) override;
    void openDataViewer() override;
    void closeMain() override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    Main();
    void Layout();
    void CreateControls();

    struct Private;
    std::unique_ptr<Private> m_d;
};
