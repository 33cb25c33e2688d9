#pragma once
// PRESET page: preset list, title, tempo, pedal, IA combination, MIDI messages,
// and the loop-routing grid.
#include "pages/PageHost.h"
#include "ui/Controls.h"

#include <QWidget>

#include <array>
#include <memory>

class QTimer;

namespace ui {
class Form;
class List;
class MidiEditor;
class PopupMenu;
} // namespace ui

// Every control of the page, as (kind, name), in no particular order. The page has a
// getter of each control's own name (Lbx_PstPst() and so on).
#define ZQK_PST_CONTROLS(X)                                                                                  \
    X(ui::RoundRect, Rr_PstSw1)                                                                              \
    X(ui::RoundRect, Rr_PstSw2)                                                                              \
    X(ui::RoundRect, Rr_Pst7)                                                                                \
    X(ui::RoundRect, Rr_Rout)                                                                                \
    X(ui::RoundRect, Rr_BpmVol)                                                                              \
    X(ui::RoundRect, Rr_PstMidi)                                                                             \
    X(ui::Oval, Ovl_PstSw01)                                                                                 \
    X(ui::Oval, Ovl_PstSw02)                                                                                 \
    X(ui::Oval, Ovl_PstSw03)                                                                                 \
    X(ui::Oval, Ovl_PstSw04)                                                                                 \
    X(ui::Oval, Ovl_PstSw05)                                                                                 \
    X(ui::Oval, Ovl_PstSw06)                                                                                 \
    X(ui::Oval, Ovl_PstSw07)                                                                                 \
    X(ui::Oval, Ovl_PstSw08)                                                                                 \
    X(ui::Oval, Ovl_PstSw09)                                                                                 \
    X(ui::Label, Lbl_PstSw01)                                                                                \
    X(ui::Label, Lbl_PstSw02)                                                                                \
    X(ui::Label, Lbl_PstSw03)                                                                                \
    X(ui::Label, Lbl_PstSw04)                                                                                \
    X(ui::Label, Lbl_PstSw05)                                                                                \
    X(ui::Label, Lbl_PstSw06)                                                                                \
    X(ui::Label, Lbl_PstSw07)                                                                                \
    X(ui::Label, Lbl_PstSw08)                                                                                \
    X(ui::Label, Lbl_PstSw09)                                                                                \
    X(ui::Label, Lbl_PstPgTtl)                                                                               \
    X(ui::Label, Lbl_PstPg)                                                                                  \
    X(ui::BevelButton, Btn_PstPgDw)                                                                          \
    X(ui::BevelButton, Btn_PstPgUp)                                                                          \
    X(ui::Canvas, Cv_Lp001)                                                                                  \
    X(ui::Canvas, Cv_Lp002)                                                                                  \
    X(ui::Canvas, Cv_Lp003)                                                                                  \
    X(ui::Canvas, Cv_Lp004)                                                                                  \
    X(ui::Canvas, Cv_Lp005)                                                                                  \
    X(ui::Canvas, Cv_Lp006)                                                                                  \
    X(ui::Canvas, Cv_Lp007)                                                                                  \
    X(ui::Canvas, Cv_Lp008)                                                                                  \
    X(ui::Canvas, Cv_Lp009)                                                                                  \
    X(ui::Canvas, Cv_Lp010)                                                                                  \
    X(ui::Canvas, Cv_Lp011)                                                                                  \
    X(ui::Canvas, Cv_Lp012)                                                                                  \
    X(ui::Canvas, Cv_Lp101)                                                                                  \
    X(ui::Canvas, Cv_Lp102)                                                                                  \
    X(ui::Canvas, Cv_Lp103)                                                                                  \
    X(ui::Canvas, Cv_Lp104)                                                                                  \
    X(ui::Canvas, Cv_Lp105)                                                                                  \
    X(ui::Canvas, Cv_Lp106)                                                                                  \
    X(ui::Canvas, Cv_Lp107)                                                                                  \
    X(ui::Canvas, Cv_Lp108)                                                                                  \
    X(ui::Canvas, Cv_Lp109)                                                                                  \
    X(ui::Canvas, Cv_Lp110)                                                                                  \
    X(ui::Canvas, Cv_Lp111)                                                                                  \
    X(ui::Canvas, Cv_Lp112)                                                                                  \
    X(ui::Canvas, Cv_Sg001)                                                                                  \
    X(ui::Canvas, Cv_Sg002)                                                                                  \
    X(ui::Canvas, Cv_Sg003)                                                                                  \
    X(ui::Canvas, Cv_Sg004)                                                                                  \
    X(ui::Canvas, Cv_Sg005)                                                                                  \
    X(ui::Canvas, Cv_Sg006)                                                                                  \
    X(ui::Canvas, Cv_Sg007)                                                                                  \
    X(ui::Canvas, Cv_Sg008)                                                                                  \
    X(ui::Canvas, Cv_Sg009)                                                                                  \
    X(ui::Canvas, Cv_Sg010)                                                                                  \
    X(ui::Canvas, Cv_Sg011)                                                                                  \
    X(ui::Canvas, Cv_Sg101)                                                                                  \
    X(ui::Canvas, Cv_Sg102)                                                                                  \
    X(ui::Canvas, Cv_Sg103)                                                                                  \
    X(ui::Canvas, Cv_Sg104)                                                                                  \
    X(ui::Canvas, Cv_Sg105)                                                                                  \
    X(ui::Canvas, Cv_Sg106)                                                                                  \
    X(ui::Canvas, Cv_Sg107)                                                                                  \
    X(ui::Canvas, Cv_Sg108)                                                                                  \
    X(ui::Canvas, Cv_Sg109)                                                                                  \
    X(ui::Canvas, Cv_Sg110)                                                                                  \
    X(ui::Canvas, Cv_Sg111)                                                                                  \
    X(ui::BevelButton, Btn_PstRtLeft)                                                                        \
    X(ui::BevelButton, Btn_PstRtUp)                                                                          \
    X(ui::BevelButton, Btn_PstRtDown)                                                                        \
    X(ui::BevelButton, Btn_PstRtRight)                                                                       \
    X(ui::BevelButton, Btn_PstRtSplit)                                                                       \
    X(ui::BevelButton, Btn_PstRtCarry)                                                                       \
    X(ui::BevelButton, Btn_PstRtDefault)                                                                     \
    X(ui::Label, Lbl_PstPstTtl)                                                                              \
    X(ui::TextField, Txf_PstPstTtl)                                                                          \
    X(ui::Label, Lbl_PstXpdl1)                                                                               \
    X(ui::PopupMenu, Dcb_PstXpdl)                                                                            \
    X(ui::Label, Lbl_PstBpm)                                                                                 \
    X(ui::PopupMenu, Dcb_PstBpm)                                                                             \
    X(ui::List, Lbx_PstMidi)                                                                                 \
    X(ui::Label, Lbl_PstMidi1)                                                                               \
    X(ui::Label, Lbl_PstMidi2)                                                                               \
    X(ui::Label, Lbl_PstMidi3)                                                                               \
    X(ui::Label, Lbl_PstMidi4)                                                                               \
    X(ui::PopupMenu, Dcb_PstMidi1)                                                                           \
    X(ui::PopupMenu, Dcb_PstMidi2)                                                                           \
    X(ui::PopupMenu, Dcb_PstMidi3)                                                                           \
    X(ui::PopupMenu, Dcb_PstMidi4)                                                                           \
    X(ui::Label, Lbl_PstBg1)                                                                                 \
    X(ui::Label, Lbl_PstBg2)                                                                                 \
    X(ui::Label, Lbl_PstBg3)                                                                                 \
    X(ui::Label, Lbl_PstBg4)                                                                                 \
    X(ui::Label, Lbl_PstBg6)                                                                                 \
    X(ui::List, Lbx_PstPst)                                                                                  \
    X(ui::CheckBox, Cbx_PstKeep)                                                                             \
    X(ui::Label, Lbl_SwIaOnly)                                                                               \
    X(ui::Label, Lbl_SwIaOnly1)                                                                              \
    X(QTimer, Tmr_CopyPst)                                                                                   \
    X(ui::CheckBox, Cbx_PstHldSw)                                                                            \
    X(ui::Label, Lbl_SwIaOnly2)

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
    std::array<std::array<qint64, 8>, 2> DataPstComb{};
    std::array<std::array<qint64, 4>, 16> DataPstMidi{};
    std::array<qint64, 9> PressCanSw{}; // 1 when the IA lamp of switch s can be clicked

    // --- controls ---
#define ZQK_PST_GETTER(T, N)                                                                                 \
    T* N() const {                                                                                           \
        return m_##N;                                                                                        \
    }
    ZQK_PST_CONTROLS(ZQK_PST_GETTER)
#undef ZQK_PST_GETTER
    // The layout table's form (positions as the table gives them, controls by name).
    ui::Form& form() const {
        return *m_form;
    }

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
    void Lbx_PstPst_MouseEnter();
    void Tmr_CopyPst_Action();
    void Txf_PstPstTtl_KeyUp();
    void Txf_PstPstTtl_MouseEnter();
    void Dcb_PstBpm_SelectionChanged();
    void Dcb_PstXpdl_SelectionChanged();
    void Lbx_PstMidi_MouseEnter();
    void Btn_PstPgDw_Action();
    void Btn_PstPgUp_Action();
    void Cbx_PstHldSw_Action();
    // The mouse-leave handler of every control with a hint: empties the help line.
    void MouseExitHelp();

    // --- loop routing: state and methods defined under routing/ ---
    qint64 LoopRow = 0;
    qint64 LoopClm = 0;
    qint64 OrderEnd = 0;
    qint64 RealL12Rtn = 0;
    qint64 SearchRow = 0;
    qint64 SearchClm = 0;
    std::array<qint64, 6> EnBtnOrder{}; // 1 = can act: LEFT RIGHT UP DOWN SPRIT CARRY-OVER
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
    // Connects the grid's cells and route buttons once the form has built them. Any
    // routing call does it too; calling it again does nothing.
    void setupRouting();
    struct Routing; // the order being edited and the grid's controls
    Routing& routing();
    Routing* m_routing = nullptr;
    // --- end loop routing ---

  private:
    void Layout();
    void CreateControls();
    void wire();
    ui::Oval* switchOval(int s) const;
    ui::Label* switchLabel(int s) const;
    int shownLayer() const;
    void setHelp(const QString& text);
    void showPresetAgain();
    void endDrag();
    void repaintPresetList();

#define ZQK_PST_MEMBER(T, N) T* m_##N = nullptr;
    ZQK_PST_CONTROLS(ZQK_PST_MEMBER)
#undef ZQK_PST_MEMBER
    PageHost& m_host;
    std::unique_ptr<ui::Form> m_form;
    ui::MidiEditor* m_midi = nullptr; // the MIDI list and its four pop-ups
    bool m_dropPending = false;
};
