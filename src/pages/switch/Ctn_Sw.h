#pragma once
// SWITCH page: eight switch pages of nine footswitches, their titles and page
// titles, selecting a switch, its context menu (device read and write, default,
// copy), and the switch action editor below (property, audio and MIDI panels),
// a SwitchEditor of its own that edits the state kept here.
#include "pages/PendingCopy.h"
#include "pages/switch/SwitchLayout.h"
#include "pages/switch/SwitchRecord.h"
#include "ui/Controls.h"

#include <QWidget>

#include <array>
#include <memory>

class PageHost;
class QTimer;
class SwitchEditor;

namespace ui {
class Form;
class List;
class PopupMenu;
} // namespace ui

class Ctn_Sw : public QWidget {
    Q_OBJECT
  public:
    explicit Ctn_Sw(PageHost& host, QWidget* parent = nullptr);
    ~Ctn_Sw() override;

    // --- state (all 0 when the page is created) ---
    qint64 PressSw = 0;                                // selected switch of the shown page, 0..8
    qint64 NrPgOnSw = 0;                               // shown switch page, 0..7
    qint64 RowAud = 0;                                 // selected audio action, 0..7
    qint64 RowMidi = 0;                                // selected MIDI message, 0..7
    qint64 NorHld = 0;                                 // edited half: 0 press ("Normal"), 1 hold
    std::array<std::array<qint64, 3>, 10> DataSwAud{}; // (action, 0 assign / 1 polarity)
    qint64 AddSw = 0; // DataSw row of the selected switch: NrPgOnSw * 10 + PressSw
    std::array<std::array<qint64, 6>, 10> DataSwMidi{}; // (message, byte 0..4)
    qint64 SwDisplaying = 0;                            // 1 while the page fills its own controls
    qint64 TypeSw = 0;                                  // switch type of the edited half

    // --- controls, reached through this struct only, in creation order ---
    using Controls = SwitchLayout::Controls;
    const Controls& controls() const { return m_c; }
    // The layout table's form (positions as the table gives them).
    const ui::Form& form() const { return *m_form; }

    // --- the shell's calls ---
    // NEW, OPEN, LOAD, DUMP: back to page 1 and the first rows before DisplayInitial.
    void resetRows();
    // The window's open event: page 1 before the first display.
    void showFirstSwitchPage();
    void stopCopyTimer();
    // A device name, program-number offset or SysEx title changed: the MIDI list back
    // to its first row, while the edited half has a type.
    void ChangeDev(qint64 device);

    // --- display and selection ---
    void DisplayInitial();
    void DisplaySw(qint64 n);
    void ActSw(qint64 n);
    void InSwTxf(qint64 n);
    void ActRead(qint64 row);
    void ActWrite(qint64 row);
    void MakeDefault(qint64 n);

    // --- handlers of the switch area ---
    void OvalMouseDown(qint64 n); // Ovl_SwSwNN_MouseDown and Txf_SwSwNN_MouseDown
    void Ovl_SwSw_MouseEnter(qint64 n);
    QStringList Ovl_SwSw_ConstructContextualMenu(qint64 n);
    bool Ovl_SwSw_ContextualMenuAction(qint64 n, const QString& item);
    void TxF_SwPgTtl_KeyUp();
    void Btn_SwPgDw_Action();
    void Btn_SwPgUp_Action();
    void Tmr_CopySw_Action();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Layout();
    void CreateControls();
    void wireSwitchArea();
    // Loads the edited half of AddSw into the working copy.
    void loadWorkingCopy();
    // The page's texts of the shown page: label, page title and nine switch titles.
    void showPageTexts();
    // A page step: shows `page` with its first switch selected.
    void showPage(qint64 page);
    // DisplaySw, DisplayProp, DisplayAud and DisplayMidi of the selected switch.
    void displayPanels();

    PageHost& m_host;
    std::unique_ptr<ui::Form> m_form;
    Controls m_c;
    std::unique_ptr<SwitchEditor> m_editor; // the switch action editor below the switch area
    PendingCopy m_copy;
};
