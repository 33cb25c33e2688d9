#pragma once
// GLOBAL page: MIDI, AUDIO and OTHERS settings of the global block.
// Only the page's state and the methods the main window calls exist so far.
#include <QWidget>

namespace ui {
class List;
class PopupMenu;
} // namespace ui

class Ctn_Glb : public QWidget {
    Q_OBJECT
  public:
    explicit Ctn_Glb(QWidget* parent = nullptr);

    qint64 ClmSys = 1;
    qint64 GlbDisplaying = 0;
    qint64 RowAud = 0;
    qint64 RowMidi = 0;
    qint64 RowOth = 0;

    // The OTHERS list and pop-up the setlist-title refresh rewrites; null until the
    // page builds them.
    ui::List* Lbx_GlbOth() const { return nullptr; }
    ui::PopupMenu* Dcb_GlbOth() const { return nullptr; }

    void DisplayInitial() {}
    void FillMidiLbx() {}
    void FillMidiDcb(qint64) {}
};
