#pragma once
// FILE/TRANSFER page: data file NEW/OPEN/SAVE, whole-image LOAD and DUMP, firmware
// OPEN and UPDATE, and the hidden administrator panel. Page 0 of Main's page panel.
#include "pages/PageHost.h"
#include "pages/transfer/FirmwareImage.h"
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
    qint64 FirmwareLine = 0; // last line of the firmware image; -1 after a file without F7
    qint64 PercentOld = 0;
    qint64 TimeOut = 0;
    qint64 TxCnt = 0;
    qint64 TxTotalCnt = 0;
    QString ErrorString;

    // The lines of the firmware image (FirmwareBuffer, FirmwareRow).
    transfer::FirmwareImage Firmware;

    QTimer* Tmr_Wait = nullptr; // single-shot settle wait; its action sets TimeOut
    void Tmr_Wait_Action();

    // Controls, in creation order.
    ui::Label* Llb_TransBg1() const;
    ui::RoundRect* Rr_Trans1() const;
    ui::Label* Llb_TransBg2() const;
    ui::RoundRect* Rr_Trans2() const;
    ui::Label* Llb_TransBg3() const;
    ui::RoundRect* Rr_Trans3() const;
    ui::Label* Llb_TransBg5() const;
    ui::RoundRect* Rr_Trans5() const;
    ui::Label* Llb_TransMd4() const;
    ui::BevelButton* Btn_TransNew() const;
    ui::Label* Llb_TransMd5() const;
    ui::BevelButton* Btn_TransOpen() const;
    ui::Label* Llb_TransMd6() const;
    ui::BevelButton* Btn_TransLoad() const;
    ui::Label* Llb_TransMd7() const;
    ui::BevelButton* Btn_TransSave() const;
    ui::Label* Llb_TransMd8() const;
    ui::Label* Llb_TransSm1() const;
    ui::Label* Llb_TransSm2() const;
    ui::Label* Llb_TransSm3() const;
    ui::PopupMenu* Dcb_Dump1() const;
    ui::PopupMenu* Dcb_Dump2() const;
    ui::PopupMenu* Dcb_Dump3() const;
    ui::BevelButton* Btn_TransDump() const;
    ui::Label* Llb_TransMd2() const;
    ui::BevelButton* Btn_TransOpenF() const;
    ui::Label* Llb_TransMd3() const;
    ui::BevelButton* Btn_TransUpdate() const;
    ui::Label* Llb_TransPass() const;
    ui::TextField* Tf_TransPassword() const;
    ui::BevelButton* Btn_TransLogin() const;
    ui::Label* Llb_TransSerial() const;
    ui::PopupMenu* Dcb_TransSerial1() const;
    ui::PopupMenu* Dcb_TransSerial2() const;
    ui::PopupMenu* Dcb_TransSerial3() const;
    ui::PopupMenu* Dcb_TransSerial4() const;
    ui::Label* Llb_TransData() const;
    ui::PopupMenu* Dcb_TransData() const;
    ui::Label* Llb_TransHardware() const;
    ui::PopupMenu* Dcb_TransHardware() const;
    ui::BevelButton* Btn_TransData() const;

    // Handlers.
    void Btn_TransLogin_Action();
    void Btn_TransData_Action();
    // The hidden administrator panel comes into view (double-click on Main.Cvs_sec).
    void showAdminPanel();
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

    // Repaints the seven transfer buttons from their flags and sets the dump menus' enabling.
    void ControlBtn();
    // The page's first display, run once by the main window's open event.
    void DisplayInitial();
    // Builds the data file of the data image in BufferOut (service bytes 16 and 17 get the version).
    void FileMake();
    // Checks BufferIn as a data file; takes it into the data image only when every record
    // passed. Leaves ChkBitError 0 (taken) or 1 (refused, ErrorString says why).
    void FileArrange();

  private:
    void settleWait(int ms);
    void setFramesEnabled(bool on);
    void showPercent(int percent);
    void countEntry();
    void closeTransfer();
    void showNotConnected();
    void fillRange(const QString& prefix, int count, int digits, const QString& last);

    PageHost& host_;
    std::unique_ptr<ui::Form> form_;
    std::array<ui::BevelButton*, 7> buttons_{};
    bool firmwareAccepted_ = false; // the image in Firmware passed the reader's checks
};
