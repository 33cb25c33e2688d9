#pragma once
// GLOBAL page: the MIDI, AUDIO and OTHERS settings of the global block, each list with
// the pop-ups that edit its selected row, and the read and write of one 16-byte
// group of the block from the lists' context menus.
#include "model/Layout.h"
#include "pages/global/GlobalLayout.h"
#include "ui/Controls.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class PageHost;

namespace ui {
class Form;
class List;
class PopupMenu;
} // namespace ui

class Ctn_Glb : public QWidget {
    Q_OBJECT
  public:
    explicit Ctn_Glb(PageHost& host, QWidget* parent = nullptr);
    ~Ctn_Glb() override;

    // --- state (all 0 when the page is created) ---
    qint64 RowMidi = 0;       // MIDI row whose settings the MIDI pop-ups hold, 0..3
    qint64 RowAud = 0;        // AUDIO row of the AUDIO pop-up, 0..9
    qint64 RowOth = 0;        // OTHERS row of the OTHERS pop-up, 0..8
    qint64 GlbDisplaying = 0; // 1 while the page fills its own controls

    // --- controls, in the layout table's order ---
    using Controls = GlobalLayout::Controls;
    const Controls& controls() const { return m_c; }

    // --- display ---
    void DisplayInitial();
    void FillMidiLbx();
    void FillAudLbx();
    void FillOthLbx();
    void FillAudDcb(qint64 row);
    void FillMidiDcb(qint64 row);
    void FillOthDcb(qint64 row);
    // --- device: group 0 MIDI, 1 AUDIO, 2 OTHERS ---
    void ActReadGlb(qint64 group);
    void ActWriteGlb(qint64 group);

    // --- the shell's refreshes of this page ---
    // NEW, OPEN, LOAD and DUMP: every list starts again from its first row.
    void resetRows();
    // A device or SysEx name changed (`device` is not read): the MIDI list and its
    // pop-ups, from row 0.
    void ChangeDev(qint64 device);
    // The title of setlist `setlist` (0..63) changed.
    void ChangeSetTtl(qint64 setlist);

    // --- handlers ---
    bool Lbx_GlbMidi_CellClick(int row);
    void Lbx_GlbMidi_Change();
    QStringList Lbx_GlbMidi_ConstructContextualMenu() const;
    bool Lbx_GlbMidi_ContextualMenuAction(const QString& item);
    void Dcb_GlbMidi1_SelectionChanged();
    void Dcb_GlbMidi2_SelectionChanged();
    void Dcb_GlbMidi3_SelectionChanged();
    void Dcb_GlbMidi4_SelectionChanged();
    bool Lbx_GlbAud_CellClick();
    void Lbx_GlbAud_Change();
    QStringList Lbx_GlbAud_ConstructContextualMenu() const;
    bool Lbx_GlbAud_ContextualMenuAction(const QString& item);
    void Dcb_GlbAud_SelectionChanged();
    bool Lbx_GlbOth_CellClick();
    void Lbx_GlbOth_Change();
    QStringList Lbx_GlbOth_ConstructContextualMenu() const;
    bool Lbx_GlbOth_ContextualMenuAction(const QString& item);
    void Dcb_GlbOth_SelectionChanged();

  private:
    void Layout();
    void CreateControls();
    void wire();
    ui::PopupMenu* midiPopup(int k) const;
    ui::Label* midiCaption(int k) const;
    void midiPopupChanged(int k);
    void listChanged(ui::List* list, qint64& current, void (Ctn_Glb::*fillPopups)(qint64));
    bool menuAction(const QString& item, int group);
    // A group's list rewritten and its pop-ups filled for row 0, as after a read.
    void showGroup(int group);
    // The groups, the routing grid and the song slots redrawn where the global block
    // differs from `shown`, what they showed.
    void showChangedFrom(const std::array<std::uint8_t, Module1::GlbRec::Bytes>& shown);

    PageHost& m_host;
    std::unique_ptr<ui::Form> m_form;
    Controls m_c{};
};
