#pragma once
// SWITCH page: switch pages, switch titles and the switch action editor.
// Only the page's state and the methods the main window calls exist so far.
#include "pages/PageHost.h"

#include <QWidget>

class QTimer;

class Ctn_Sw : public QWidget {
    Q_OBJECT
  public:
    explicit Ctn_Sw(PageHost& host, QWidget* parent = nullptr);

    qint64 AddSw = 0;
    qint64 NorHld = 0;
    qint64 NrPgOnSw = 0;
    qint64 PressSw = 0;
    qint64 RowAud = 0;
    qint64 RowMidi = 0;
    qint64 SwDisplaying = 0;
    qint64 TypeSw = 0;

    QTimer* Tmr_CopySw = nullptr;
    void Tmr_CopySw_Action() {}

    void DisplayInitial() {}
    void FillMidiLbx() {}
    void FillMidiDcb() {}

    // What the shell asks of the page.
    void resetRows();           // NEW, LOAD: first switch page, first message and audio rows
    void showFirstSwitchPage(); // the window's open event
    void stopCopyTimer();
    void ChangeDev(qint64 device); // device or SysEx names: the MIDI list back to its first row

  private:
    PageHost& m_host;
};
