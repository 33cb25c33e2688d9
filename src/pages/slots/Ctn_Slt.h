#pragma once
// SLOTS page: MIDI device definitions, expression-pedal definitions, SysEx messages.
// Only the page's state and the methods the main window calls exist so far.
#include "pages/PageHost.h"

#include <QWidget>

class Ctn_Slt : public QWidget {
    Q_OBJECT
  public:
    explicit Ctn_Slt(PageHost& host, QWidget* parent = nullptr);

    qint64 ClmSys = 1;
    qint64 RowDev = 0;
    qint64 RowSys = 0;
    qint64 RowXpdl = 0;
    qint64 SltDisplaying = 0;
    qint64 Untitled1 = 0;

    void DisplayInitial() { SltDisplaying = 0; }

    // What the shell asks of the page.
    void resetRows(); // NEW, LOAD: every list back to its first row

  private:
    PageHost& m_host;
};
