#pragma once
// SLOTS page: the 16 MIDI device definitions, the 64 expression-pedal definitions
// and the 64 SysEx messages that presets and switches refer to by number, each
// table read from and written to the unit whole from its list's context menu.
#include "pages/slots/SlotsLayout.h"
#include "ui/Controls.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class PageHost;

namespace ui {
class Form;
class List;
class PopupMenu;
} // namespace ui

class Ctn_Slt : public QWidget {
    Q_OBJECT
  public:
    explicit Ctn_Slt(PageHost& host, QWidget* parent = nullptr);
    ~Ctn_Slt() override;

    // --- state ---
    qint64 ClmSys = 1;        // byte position 0..15 of the SysEx cell last clicked for editing
    qint64 RowDev = 0;        // device entry 0..15 the DEVICE editors show and write
    qint64 RowSys = 0;        // SysEx entry 0..63 whose title the title field writes
    qint64 RowXpdl = 0;       // pedal entry 0..63 the XPDL editors show and write
    qint64 SltDisplaying = 0; // 1 while code refills a section; handlers then do nothing

    // --- controls, filled once when the form is built ---
    using Controls = SlotsLayout::Controls;
    const Controls& controls() const { return m_c; }
    ui::Form& form() const { return *m_form; }

    // --- what the main window calls ---
    // The whole page from the data image; every section ends on its first entry.
    void DisplayInitial();
    // Before a whole-image refresh: every section's remembered entry back to the first.
    void resetRows();

    // --- sections ---
    void FillDevLbx();
    void FillDevDcb(qint64 n);
    void FillXpdlLbx();
    void FillXpdlDcb(qint64 n);
    void FillSysLbx();
    void FillSysTxf(qint64 n);

    // --- handlers ---
    void Txf_SltDevTtl_KeyUp();
    void Dcb_SltDev1_SelectionChanged();
    void Dcb_SltDev2_SelectionChanged();
    void Dcb_SltDev3_SelectionChanged();
    void Dcb_SltDev4_SelectionChanged();
    void Lbx_SltDev_Change();
    QStringList Lbx_SltDev_ConstructContextualMenu() const;
    bool Lbx_SltDev_ContextualMenuAction(const QString& item);

    void Txf_SltXpdlTtl_KeyUp();
    void Dcb_SltXpdl1_SelectionChanged();
    void Dcb_SltXpdl2_SelectionChanged();
    void Dcb_SltXpdl3_SelectionChanged();
    void Dcb_SltXpdl4_SelectionChanged();
    void Dcb_SltXpdl5_SelectionChanged();
    void Dcb_SltXpdl6_SelectionChanged();
    void Lbx_SltXpdl_Change();
    QStringList Lbx_SltXpdl_ConstructContextualMenu() const;
    bool Lbx_SltXpdl_ContextualMenuAction(const QString& item);

    void Lbx_SltSys_Open();
    void Lbx_SltSys_Change();
    bool Lbx_SltSys_CellClick(int row, int column);
    void Lbx_SltSys_CellAction(int row, int column);
    void Txf_SltSysTtl_KeyUp();
    QStringList Lbx_SltSys_ConstructContextualMenu() const;
    bool Lbx_SltSys_ContextualMenuAction(const QString& item);

  private:
    // The three tables, as the device link and the context menus number them.
    enum class Table { Dev, Xpdl, Sys };

    void CreateControls();
    void wire();
    void devChoice(int k);
    void xpdlChoice(int k);
    void showDeviceName(int device);
    QStringList menuItems(Table t) const;
    bool menuAction(Table t, const QString& item);
    void readTable(Table t);
    void writeTable(Table t);

    PageHost& m_host;
    Controls m_c;
    std::unique_ptr<ui::Form> m_form;
};
