#pragma once
// SONG/SETLIST page: songs and the presets in them, setlists and the songs in them.
// Only the page's state and the methods the main window calls exist so far.
#include "pages/PageHost.h"

#include <QWidget>

#include <array>

class QTimer;
namespace ui {
class List;
}

class Ctn_Ss : public QWidget {
    Q_OBJECT
  public:
    explicit Ctn_Ss(PageHost& host, QWidget* parent = nullptr);

    qint64 DragPisIng = 0;
    qint64 DragPisRow = 0;
    qint64 DragSetIng = 0;
    qint64 DragSetRow = 0;
    qint64 DragSisIng = 0;
    qint64 DragSisRow = 0;
    qint64 DragSngIng = 0;
    qint64 DragSngRow = 0;
    qint64 DropPisRow = 0;
    qint64 DropSetRow = 0;
    qint64 DropSisRow = 0;
    qint64 DropSngRow = 0;
    qint64 RowAvPst = 0;
    qint64 RowAvSng = 0;
    qint64 RowPstInSng = 0;
    qint64 RowSet = 0;
    qint64 RowSng = 0;
    qint64 RowSngInSet = 0;
    qint64 SsDisplaying = 0;

    // Preset held by each shown preset slot of the selected song (a song has at most
    // seven slots on show).
    std::array<qint64, 7> NrPstInSng{};

    QTimer* Tmr_CopySng = nullptr;
    QTimer* Tmr_CopySet = nullptr;
    void Tmr_CopySng_Action() {}
    void Tmr_CopySet_Action() {}

    void DisplayInitial() {}
    void DisplayPis(qint64) {}

    // What the shell asks of the page.
    void resetRows();             // NEW, LOAD: every list back to its first row
    void stopCopyTimers();        // the window's open event
    void ChangePstTtl(qint64) {}  // a preset title: the preset lists that show it

  private:
    PageHost& m_host;
};
