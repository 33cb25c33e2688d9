#pragma once
// Pop-up menu (drop-down choice) with the behaviour the pages are written for:
//  - adding rows never selects one by itself (QComboBox selects row 0 on its first
//    addItem and signals);
//  - removeAll() leaves no row selected and signals nothing (QComboBox signals -1);
//  - a selection made from code signals exactly like the user's choice, at once,
//    inside the call; `selectionChanged` is only ever emitted with a valid row;
//  - the mouse wheel steps the menu only while it has the keyboard focus; over an
//    unfocused menu it scrolls what lies around it (QComboBox steps whatever menu
//    lies under the pointer, and every step stores a byte at once);
//  - the open list has the program's own colours (ui::popupListPalette), whatever
//    the platform's menus look like;
//  - the open list shows its chosen row whole, clear of the list's scroll arrows,
//    wherever the row lies and however tall the screen;
//  - a focus ring while it has the keyboard focus (setFocusRing, as on the other
//    controls: WithFocusRing), as the arrow keys then step it and every step stores
//    a byte.
// QComboBox's own filling and selecting calls are hidden: use the ones below.
#include "ui/Controls.h"

#include <QComboBox>

#include <string>
#include <vector>

namespace ui {

class PopupMenu : public WithFocusRing<QComboBox> {
    Q_OBJECT
  public:
    explicit PopupMenu(QWidget* parent = nullptr);

    void addRow(const QString& text);
    // Many rows at once (a whole fill is one model insert rather than one per row);
    // like addRow, it selects nothing by itself.
    void addRows(const QStringList& texts);
    void removeAll();
    int rowCount() const { return count(); }
    QString rowText(int row) const; // empty when out of range

    // -1 when no row is selected.
    int selectedRow() const { return currentIndex(); }
    QString selectedText() const; // empty when none
    // Selects a row as the user would: emits selectionChanged(row) when the
    // selection changes. A row out of range is ignored; -1 clears the selection
    // without a signal.
    void setSelectedRow(int row);

    void showPopup() override;

    // Hidden on purpose: they bypass the rules above.
    void addItem(const QString&, const QVariant& = QVariant()) = delete;
    void addItems(const QStringList&) = delete;
    void insertItem(int, const QString&, const QVariant& = QVariant()) = delete;
    void clear() = delete;
    void setCurrentIndex(int) = delete;
    void setCurrentText(const QString&) = delete;

  signals:
    // The selected row changed, by the user or by setSelectedRow; always 0..rowCount-1.
    void selectionChanged(int row);

  protected:
    void wheelEvent(QWheelEvent* event) override;

  private:
    void onIndexChanged(int index);
    void showChosenRowWhole();
    bool m_quiet = false;
};

// A whole fill in one go, after whatever rows the menu holds; selects nothing.
void fill(PopupMenu* menu, const QStringList& rows);
void fill(PopupMenu* menu, const std::vector<std::string>& rows);

} // namespace ui
