#pragma once
// The copy dialog: asks where a preset, song, setlist or switch is to be copied
// and, for a preset, which part. It copies nothing itself: it leaves its answer in
// Module1::CopyDone, CopyAdd and CopyArea, which Main hands back to the page that
// asked once the dialog has closed.
#include "app/CopyLayout.h"
#include "ui/Controls.h"

#include <QDialog>

#include <array>
#include <memory>

namespace ui {
class Form;
class List;
} // namespace ui

class WindowCopy : public QDialog {
    Q_OBJECT
  public:
    // The dialog, created (controls built, open event run for the current CopyWhat)
    // when none exists. Every closed dialog is dropped, so the next call builds a new one.
    static WindowCopy& instance();
    static bool exists();
    // Closes the dialog if one is open (shutdown); creates none.
    static void closeIfOpen();

    ~WindowCopy() override;

    // Shows the dialog modally; returns when it has closed. The dialog is gone then:
    // do not touch it after this call.
    void showModal();

    ui::List* Lbx_Copy() const;
    ui::RoundRect* Rr_PstOnly() const;
    ui::RadioButton* Rb_All() const;
    ui::RadioButton* Rb_Aud() const;
    ui::RadioButton* Rb_Midi() const;
    ui::RadioButton* Rb_Ttl() const;
    ui::Label* Label1() const;
    ui::Label* Label2() const;
    ui::Label* Label3() const;
    ui::Label* Label4() const;
    ui::BevelButton* Btn_Copy() const;
    ui::BevelButton* Btn_Cancel() const;

    void Event_Open();
    void Rb_All_Action();
    void Rb_Aud_Action();
    void Rb_Midi_Action();
    void Rb_Ttl_Action();
    void Label1_MouseDown();
    void Label2_MouseDown();
    void Label3_MouseDown();
    void Label4_MouseDown();
    void Btn_Copy_Action();
    void Btn_Cancel_Action();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit WindowCopy(QWidget* parent = nullptr);
    void chooseArea(int area);
    void markCancelled();

    std::unique_ptr<ui::Form> m_form;
    CopyLayout::Controls m_c;
};
