#pragma once
// The data viewer ("Data Show"): lists the bytes of one record of the data image,
// stores one chosen value into one chosen byte, and has the shell refill every
// editing page from the image. It keeps no copy of any data: it names a record by
// its area code and its index in that area, and reads and writes the image itself.
// Nothing here talks to the device or saves a file.
#include "ui/Controls.h"
#include "viewer/ViewerLayout.h"

#include <QWidget>

#include <memory>

class PageHost;

namespace ui {
class Form;
} // namespace ui

class WindowSecret : public QWidget {
    Q_OBJECT
  public:
    // The viewer, made (controls built, open event run, shown) when none is open.
    // A viewer that is open is returned as it is, choices and list kept.
    static WindowSecret& instance(PageHost& host);
    // The open viewer, or nullptr.
    static WindowSecret* current();
    // Closes the open viewer, if any, and drops it at once; makes none. The shell
    // calls it before it goes away, so no viewer outlives its host.
    static void destroyIfOpen();

    ~WindowSecret() override;

    // Properties: the chosen area code and the record's index in that area.
    qint64 SdArea = 0;
    qint64 SdAddress = 0;

    using Controls = ViewerLayout::Controls;
    const Controls& controls() const { return m_c; }

    // Handlers.
    void Event_Open();
    void Lbx_ShowData_Open();
    void Dcb_SdArea_SelectionChanged();
    void Dcb_SdAddress_SelectionChanged();
    void Dcb_SdData_SelectionChanged();
    void Btn_SdShow_Action();
    void Btn_SdEdit_Action();
    void Btn_SdApply_Action();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    explicit WindowSecret(PageHost& host);
    void CreateControls();
    void wire();
    // Lists every byte of the record that SdArea and SdAddress name.
    void listRecord();
    // True when both the offset and the value have a chosen row.
    bool haveEditChoice() const;

    PageHost& m_host;
    std::unique_ptr<ui::Form> m_form;
    Controls m_c{};
};
