#pragma once
// PRESET page: preset list, title, tempo, pedal, IA combination, MIDI messages,
// and the loop-routing grid.
#include <QWidget>

class QTimer;

class Ctn_Pst : public QWidget {
    Q_OBJECT
public:
    explicit Ctn_Pst(QWidget* parent = nullptr);

    qint64 RowPst = 0;
    qint64 RowMidi = 0;
    qint64 NrPgOnPst = 0;
    qint64 PstDisplaying = 0;
    qint64 DragPstIng = 0;
    qint64 DragPstRow = 0;
    qint64 DropPstRow = 0;

    QTimer* Tmr_CopyPst = nullptr;
    void Tmr_CopyPst_Action();

    void DisplayInitial(int preset);
    void FillComb();
    void FillMidiLbx();
    void FillMidiDcb();
    void MakeDefault(int preset);

    // --- loop routing: state and methods defined under routing/ ---
    qint64 LoopRow = 0;
    qint64 LoopClm = 0;
    qint64 OrderEnd = 0;
    qint64 RealL12Rtn = 0;
    qint64 SearchRow = 0;
    qint64 SearchClm = 0;
    void LoadPresetOrder();
    void DisplayLoopOrder();
    void CheckMoveBtn();
    void OrderMouseClick(int line, int column);
    // --- end loop routing ---
};
