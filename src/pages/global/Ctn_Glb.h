#pragma once
// GLOBAL page: MIDI, AUDIO and OTHERS settings of the global block.
// Only the page's state and the methods the main window calls exist so far.
#include "pages/PageHost.h"

#include <QWidget>

namespace ui {
class List;
class PopupMenu;
} // namespace ui

class Ctn_Glb : public QWidget {
    Q_OBJECT
  public:
    explicit Ctn_Glb(PageHost& host, QWidget* parent = nullptr);

    qint64 ClmSys = 1;
    qint64 GlbDisplaying = 0;
    qint64 RowAud = 0;
    qint64 RowMidi = 0;
    qint64 RowOth = 0;

    void DisplayInitial() {}
    void FillMidiLbx() {}
    void FillMidiDcb(qint64) {}

    // What the shell asks of the page.
    void resetRows();                  // NEW, LOAD: every list back to its first row
    void ChangeDev(qint64 device);     // device or SysEx names: the MIDI list back to its first row
    void ChangeSetTtl(qint64) {}       // a setlist title: the operation mode's row and pop-up

  private:
    PageHost& m_host;
};
