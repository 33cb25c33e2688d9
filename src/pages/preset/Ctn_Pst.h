#pragma once
// PRESET page: preset list, title, tempo, pedal, IA combination, MIDI messages,
// and the loop-routing grid.
#include "pages/PageHost.h"
#include "pages/PendingCopy.h"
#include "pages/preset/PresetLayout.h"
#include "pages/preset/routing/LoopOrder.h"
#include "ui/Refill.h"

#include <QWidget>

#include <array>

namespace ui {
class MidiEditor;
} // namespace ui

class Ctn_Pst : public QWidget {
    Q_OBJECT
  public:
    explicit Ctn_Pst(PageHost& host, QWidget* parent = nullptr);
    ~Ctn_Pst() override;

    // --- state (all 0 when the page is created) ---
    qint64 RowPst = 0;        // preset shown, 0..800 (800 the global preset)
    qint64 PstDisplaying = 0; // 1 while the page fills its own controls or a row is dragged
    qint64 RowMidi = 0;       // selected MIDI message, 0..15
    qint64 NrPgOnPst = 0;     // switch page shown in the IA combination, 0..7
    qint64 DragPstIng = 0;
    qint64 DragPstRow = 0;
    qint64 DropPstRow = 0;
    // Working copies of the shown preset: IA words [layer][page], MIDI bytes [message][byte].
    std::array<std::array<qint64, Module1::PstRec::IaPages>, 2> DataPstComb{};
    std::array<std::array<qint64, Module1::PstRec::MidiBytes>, Module1::PstRec::MidiCount> DataPstMidi{};
    std::array<qint64, Module1::PstRec::IaSwitches> PressCanSw{}; // 1: the IA lamp of switch s can be clicked

    // --- controls, by their names (filled once when the page is built) ---
    using Controls = PresetLayout::Controls;
    const Controls& controls() const { return m_c; }

    // --- display ---
    void DisplayInitial(qint64 preset);
    void FillPstLbx(qint64 preset);
    void ConvPstData(qint64 preset);
    void FillBpmXpdl();
    void FillComb();
    void MouseEnterSw(qint64 s);
    void MouseDownSw(qint64 s);
    void FillMidiLbx();
    void FillMidiDcb();
    void PartMidiLbx(qint64 row);
    void MakeDefault(qint64 preset);
    void Part2MidiDcb();

    // --- what the shell asks of the page ---
    void resetRows();           // NEW, LOAD: first preset, first message, first switch page
    void showFirstSwitchPage(); // the window's open event
    void stopCopyTimer();
    void ChangeDev(qint64 device); // device or SysEx names: the MIDI list back to its first row
    void ChangeSwTtl(qint64 row);  // a switch title or type of the shown switch page
    void ChangePgTtl();            // the page titles: the IA area's titles, HOLD box kept
    void ChangePstOdr();           // loop enables: the routing grid from its first cell
    void ChangeXpdl(qint64 pedal); // pedal titles: the pedal pop-up

    // --- handlers ---
    void Lbx_PstPst_Change();
    QStringList Lbx_PstPst_ConstructContextualMenu();
    bool Lbx_PstPst_ContextualMenuAction(const QString& item);
    bool Lbx_PstPst_DragRow(int row);
    bool Lbx_PstPst_DragEnter();
    void Lbx_PstPst_DragExit();
    bool Lbx_PstPst_DragReorderRows(int position);
    void Lbx_PstPst_DropObjectOnRow();
    void Tmr_CopyPst_Action();
    void Txf_PstPstTtl_KeyUp();
    void Dcb_PstBpm_SelectionChanged();
    void Dcb_PstXpdl_SelectionChanged();
    void Btn_PstPgDw_Action();
    void Btn_PstPgUp_Action();
    void Cbx_PstHldSw_Action();

    // --- loop routing: state and methods defined under routing/ ---
    qint64 LoopRow = 0;
    qint64 LoopClm = 0;
    qint64 OrderEnd = 0;
    qint64 RealL12Rtn = 0;
    qint64 SearchRow = 0;
    qint64 SearchClm = 0;
    std::array<qint64, routing::ButtonCount> EnBtnOrder{}; // 1 = can act: LEFT RIGHT UP DOWN SPRIT CARRY-OVER
    void LoadPresetOrder();
    void DisplayLoopOrder();
    void CheckMoveBtn();
    void OrderMouseClick(int line, int column);
    void Btn_PstRtLeft_Action();
    void Btn_PstRtRight_Action();
    void Btn_PstRtUp_Action();
    void Btn_PstRtDown_Action();
    void Btn_PstRtSplit_Action();
    void Btn_PstRtCarry_Action();
    void Btn_PstRtDefault_Action();
    // --- end loop routing ---

  private:
    void Layout();
    void CreateControls();
    void wire();
    void wireRouting();
    int shownLayer() const;
    void showPresetAgain();
    void readPreset();
    void endDrag();
    void repaintPresetList();
    void fillPedals();
    void reloadRouting();
    // The routing grid (routing/Routing.cpp).
    void drawGrid();
    void paintRouteButtons();
    void publishOrder();
    void syncCursor();
    void pressRoute(routing::Button button);
    bool orderRecordShown() const;

    PageHost& m_host;
    Controls m_c;
    ui::MidiEditor* m_midi = nullptr; // the MIDI list and its four pop-ups
    routing::LoopOrder m_order;       // the loop order being edited
    // Held from a row drag's start until it leaves the list or ends.
    ui::HeldRefill m_dragRefill{PstDisplaying};
    PendingCopy m_copy;
    bool m_dropPending = false;
};
