#pragma once
// FILE/TRANSFER page: data file NEW/OPEN/SAVE, whole-image LOAD and DUMP, firmware
// OPEN and UPDATE, and the hidden administrator panel. Page 0 of Main's page panel.
#include "file/FirmwareImage.h"
#include "link/HidTransport.h"
#include "link/Transfer.h"
#include "pages/PageHost.h"
#include "pages/transfer/TransferLayout.h"
#include "ui/Controls.h"
#include "ui/PopupMenu.h"

#include <QString>
#include <QWidget>

#include <array>
#include <memory>

class QTimer;

namespace ui {
class Form;
} // namespace ui

class Ctn_Trn : public QWidget {
    Q_OBJECT
  public:
    explicit Ctn_Trn(PageHost& host, QWidget* parent = nullptr);
    ~Ctn_Trn() override;

    using Controls = TransferLayout::Controls;
    const Controls& controls() const { return m_c; }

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
    // The firmware buffer holds an image UPDATE may send.
    bool HaveFirmware = false;

    qint64 FirmwareCnt = 0;
    qint64 FirmwareLine = 0; // last line of the last firmware file read; -1 after a file without F7
    qint64 PercentOld = 0;
    qint64 TimeOut = 0;
    qint64 TxCnt = 0;
    qint64 TxTotalCnt = 0;
    QString ErrorString;

    // The lines of the last accepted firmware image (FirmwareBuffer, FirmwareRow).
    file::FirmwareImage Firmware;

    // Handlers.
    void Btn_TransLogin_Action();
    void Btn_TransData_Action();
    void Dcb_TransSerial1_SelectionChanged(int row);
    void Dcb_TransSerial2_SelectionChanged(int row);
    void Dcb_TransSerial3_SelectionChanged(int row);
    void Dcb_TransSerial4_SelectionChanged(int row);
    void Dcb_TransData_SelectionChanged(int row);
    void Dcb_TransHardware_SelectionChanged(int row);
    void Btn_TransOpenF_Action();
    void Btn_TransUpdate_Action();
    void Btn_TransNew_Action();
    void Btn_TransOpen_Action();
    void Btn_TransLoad_Action();
    void Btn_TransDump_Action();
    void Dcb_Dump1_SelectionChanged(int row);
    void Dcb_Dump3_SelectionChanged(int row);
    void Dcb_Dump2_SelectionChanged(int row);
    void Btn_TransSave_Action();
    void Tmr_Wait_Action();

    // Repaints the seven transfer buttons from their flags and sets the dump menus' enabling.
    void ControlBtn();
    // The page's first display, run once by the main window's open event.
    void DisplayInitial();
    // Builds the data file of the data image in BufferOut (service bytes 16 and 17 get the version).
    void FileMake();
    // Checks BufferIn as a data file; takes it into the data image only when every record
    // passed. Leaves ChkBitError 0 (taken) or 1 (refused, ErrorString says why).
    void FileArrange();

    // The hidden administrator panel comes into view (double-click on Main.Cvs_sec).
    void showAdminPanel();
    // Every probe tick's connection state (devlink::ConnectState): sets the seven
    // button flags as that state has them, then ControlBtn.
    void showConnection(qint64 state);
    // The settle wait of the device link's page reads and writes: user input waits
    // until the exchange ends, so a click cannot change which record a read lands in.
    void linkWait(int ms);

  private:
    void settleWait(int ms);
    void setFramesEnabled(bool on);
    void showPercent(int percent);
    void countEntry();
    std::unique_ptr<devlink::HidDevice> openForTransfer();
    bool confirmTransfer(bool ready, const QString& question);
    void beginTransfer(const QString& status, qint64 total);
    devlink::RunHooks transferHooks();
    void closeTransfer();
    void showNotConnected();
    void forgetDevice(); // no device known until the next probe tick says otherwise
    void fillRange(const QString& prefix, int count, int digits, const QString& last);
    void readFirmwareFile(const QString& path);

    PageHost& m_host;
    std::unique_ptr<ui::Form> m_form;
    Controls m_c;
    bool m_firmwareAccepted = false; // the last firmware file read was accepted
};
