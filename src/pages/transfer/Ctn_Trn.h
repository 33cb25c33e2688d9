#pragma once
// FILE/TRANSFER page: data file, whole-image load and dump, firmware update,
// administrator panel.
#include <QString>
#include <QWidget>

class QTimer;

class Ctn_Trn : public QWidget {
    Q_OBJECT
  public:
    explicit Ctn_Trn(QWidget* parent = nullptr);

    // Button flags, in the order of the transfer buttons: set means painted as available.
    bool EnBtnOpenF = false;
    bool EnBtnUpdate = false;
    bool EnBtnNew = false;
    bool EnBtnOpen = false;
    bool EnBtnLoad = false;
    bool EnBtnSave = false;
    bool EnBtnDump = false;
    bool EnBtnConnect = false;
    bool HaveData = false;
    bool HaveFirmware = false;

    qint64 FirmwareCnt = 0;
    qint64 FirmwareLine = 0;
    qint64 PercentOld = 0;
    qint64 TimeOut = 0;
    qint64 TxCnt = 0;
    qint64 TxTotalCnt = 0;
    QString ErrorString;

    QTimer* Tmr_Wait = nullptr; // single-shot settle wait
    void Tmr_Wait_Action();

    void ControlBtn();
    void DisplayInitial();
};
