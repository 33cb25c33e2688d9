#pragma once
// SONG/SETLIST page: the songs and the presets in them with each slot's tempo, the
// setlists and the songs in them, their titles, copy, defaults, device read and
// write, and reordering by drag and drop. Page 2 of Main's page panel.
#include "pages/PendingCopy.h"
#include "pages/song/SongLayout.h"
#include "ui/Controls.h"
#include "ui/Refill.h"

#include <QWidget>

#include <array>
#include <memory>

class PageHost;
class QTimer;

namespace ui {
class Form;
class List;
class PopupMenu;
} // namespace ui

class Ctn_Ss : public QWidget {
    Q_OBJECT
  public:
    explicit Ctn_Ss(PageHost& host, QWidget* parent = nullptr);
    ~Ctn_Ss() override;

    // --- selection (all 0 when the page is created) ---
    qint64 RowSng = 0;      // selected song, 0..799
    qint64 RowPstInSng = 0; // selected preset slot of that song
    qint64 RowAvPst = 0;    // available preset last double-clicked
    qint64 RowSet = 0;      // selected setlist, 0..63
    qint64 RowSngInSet = 0; // selected song slot of that setlist, 0..119
    qint64 RowAvSng = 0;    // available song last double-clicked
    // Preset index of each listed preset slot, song index of each listed song slot.
    std::array<qint64, 10> NrPstInSng{};
    std::array<qint64, 121> NrSngInSet{};
    // 1 while the page fills its own controls or one of its rows is dragged: the
    // lists', the tempo pop-up's and the double-click handlers do nothing then.
    qint64 SsDisplaying = 0;
    // Row drag state of the four reorderable lists: dragging, origin row, drop row.
    qint64 DragSngIng = 0, DragSngRow = 0, DropSngRow = 0;
    qint64 DragPisIng = 0, DragPisRow = 0, DropPisRow = 0;
    qint64 DragSetIng = 0, DragSetRow = 0, DropSetRow = 0;
    qint64 DragSisIng = 0, DragSisRow = 0, DropSisRow = 0;

    // --- controls, in creation order ---
    using Controls = SongLayout::Controls;
    const Controls& controls() const { return m_c; }

    // --- what the main window calls ---
    void DisplayInitial();
    void DisplaySng(qint64 song);
    void DisplayPis(qint64 slot);
    void DisplaySet(qint64 setlist);
    void DisplaySis(qint64 slot);
    void MakeDefaultSng(qint64 song);
    void MakeDefaultSet(qint64 setlist);
    // A preset's title changed: its row among the available presets and the listed
    // slots that hold it.
    void ChangePstTtl(qint64 preset);
    // The whole-image refresh: every selection property back to 0.
    void resetRows();
    // The main window's open event: no copy waits for a dialog yet.
    void stopCopyTimers();

    // --- handlers ---
    void Lbx_SsSng_Change();
    QStringList Lbx_SsSng_ConstructContextualMenu() const; // also the setlist list's
    bool Lbx_SsSng_ContextualMenuAction(const QString& item);
    void Lbx_SsSng_DropObjectOnRow();
    void Txf_SsSngTtl_KeyUp();
    void Lbx_SsPstInSng_Change();
    void Dcb_SngBpm_SelectionChanged();
    void Lbx_SsAvPst_DoubleClick();
    void Lbx_SsPstInSng_DropObjectOnRow();
    void Lbx_SsSet_Change();
    bool Lbx_SsSet_ContextualMenuAction(const QString& item);
    void Lbx_SsSet_DropObjectOnRow();
    void Txf_SsSetTtl_KeyUp();
    void Lbx_SsSngInSet_Change();
    void Lbx_SsAvSng_DoubleClick();
    void Lbx_SsSngInSet_DropObjectOnRow();
    void Tmr_CopySng_Action();
    void Tmr_CopySet_Action();

  private:
    struct Drag; // one reorderable list's drag state and drop
    void CreateControls();
    void wire();
    void wireDrag(Drag& drag);
    bool dropMoves(Drag& drag);
    void endDrag(Drag& drag);

    int shownSlots() const;
    void fillSongs();
    void fillAvailablePresets();
    void fillPresetSlots(qint64 song);
    void fillSetlists();
    void fillSongSlots(qint64 setlist);
    void fillBpm();
    void selectBpm(int code);
    void selectAvailablePreset(qint64 preset);
    void selectAvailableSong(qint64 song);
    void showSlotsOf(qint64 song);
    void retitleSongSlots(qint64 song);
    void readSetlistSlots(qint64 setlist, bool titlesFromCache);
    void followRead(ui::List* list, qint64& row, qint64 read);
    void readSong();
    void readSetlist();

    PageHost& m_host;
    Controls m_c;
    std::unique_ptr<ui::Form> m_form;
    std::array<std::unique_ptr<Drag>, 4> m_drags;
    // Held from a row drag's start until it ends or leaves its list, whichever list it is.
    ui::HeldRefill m_dragRefill{SsDisplaying};
    PendingCopy m_copySng;
    PendingCopy m_copySet;
};
