#pragma once
// Multi-column text list (over QTableWidget) with the behaviour the pages are
// written for:
//  - rows painted by the page's rule (RowPainter), by default the shared look:
//    selected row green with black text, other rows black with white text;
//  - "requires selection": once a row is selected the user cannot clear it
//    (Ctrl-click, Ctrl-Space or a click on empty space keep it);
//  - a selection from code (selectRow) signals exactly like a user's, at once,
//    inside the call; `rowSelected` is only ever emitted with a valid row and
//    never by adding or removing rows;
//  - a press hook that runs BEFORE the click changes the selection and can keep
//    it from doing so;
//  - a context menu whose items the page supplies at right-click time, the pick
//    reported by its text (shown through ui::chooseFromMenu, so tests script it);
//  - row drag-reorder that reports (from, to) and always ends its drag state,
//    however the drag ends (dropped outside, Esc, left and came back);
//  - columns that can be edited from code (editCell), reporting the end of editing;
//  - mouse enter/leave for the help line;
//  - keys: every row is one record, so the list moves as a plain one-column list
//    (QListWidget) does, whatever its columns: Up and Down by a row, Page Up/Down by
//    a page, Home and End (with or without Ctrl) to the first and last row, typed
//    letters and digits to the next row a user finds by them (its number or title,
//    see setSearchTexts); Left and Right move nothing, and neither does Space. A row
//    reached by a key is chosen as a click on it is: the press hook runs first (on
//    the row's first cell) and may keep the selection, then one selection change.
//    Of a held key's repeats that queued up while the list was busy with the key's
//    last move (a page waiting for a slow unit) only the newest is acted on, so the
//    list keeps the pace of the slower of the key and the page, and stops when the
//    key is let go (HeldKeyPacing). Tab and Shift+Tab move the focus out of the list
//    (or, with a cell editor open, to the next editable cell of the same row), never
//    the selection; Shift+F10 asks for the context menu, as the Menu key does;
//  - a focus ring, drawn only where the form asks for one (setFocusRing).
#include "ui/HeldKeyPacing.h"
#include "ui/Look.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QStringList>
#include <QTableWidget>

#include <functional>
#include <optional>

class QDrag;
class QTimer;

namespace ui {

struct RowColours {
    QColor back;
    QColor text;
};

// (row, row is selected, a row of this list is being dragged over it) -> colours.
using RowPainter = std::function<RowColours(int row, bool selected, bool dragging)>;

class List : public QTableWidget {
    Q_OBJECT
  public:
    explicit List(QWidget* parent = nullptr);

    // --- columns ---
    // `count` columns; widths of the leading columns in pixels; the columns without a
    // width share what is left of the list's width (so "70" on two columns gives the
    // second one the rest).
    void setColumns(int count, const QList<int>& widths);
    // Parses "100,140,230" (the layout tables' notation).
    static QList<int> parseWidths(const QString& widths);

    // --- rows ---
    void addRow(const QStringList& cells); // missing cells stay empty
    // Many rows at the end at once (one row-count change for a whole fill).
    void addRows(const QList<QStringList>& rows);
    void insertRowAt(int row, const QStringList& cells);
    void removeRowAt(int row); // out of range ignored; no selection signal
    void removeAll();          // no rows, no selection, no signal
    int lastRow() const { return rowCount() - 1; }
    QString cell(int row, int column) const;                // empty when out of range
    void setCell(int row, int column, const QString& text); // out of range ignored

    // --- selection ---
    int selectedRow() const; // -1 when none
    bool isRowSelected(int row) const;
    // Selects `row` as a click would (emits rowSelected when the selection changes);
    // out of range is ignored. Hides QTableView::selectRow on purpose.
    void selectRow(int row);
    void setRequiresSelection(bool on);
    bool requiresSelection() const { return m_requiresSelection; }

    // --- look ---
    void setRowPainter(RowPainter painter); // an empty painter restores the shared look
    // The shared look: selected `selectedBack` with black text, others black with white text.
    static RowColours sharedLook(bool selected, QColor selectedBack = colour(SelectedGreen));
    static RowPainter sharedPainter(QColor selectedBack = colour(SelectedGreen));
    RowColours coloursOf(int row) const; // what the painter gives the row now
    // Draws a ring round the list while it has the keyboard focus; off by default.
    void setFocusRing(bool on);

    // --- editing ---
    void setColumnEditable(int column, bool editable);
    bool isColumnEditable(int column) const;
    // Opens the cell's editor (only in an editable column). When editing ends, by
    // Enter, focus loss or Esc, the cell holds the text and cellEdited is emitted.
    void editCell(int row, int column);

    // --- typed search ---
    // The texts a typed search finds a row by: what a user reads the row as, its
    // number and its title. Each is read without its leading spaces (the pages
    // indent their rows) and whatever the case. By default the row's first cell.
    using SearchTexts = std::function<QStringList(int row)>;
    void setSearchTexts(SearchTexts texts) { m_searchTexts = std::move(texts); }
    // The search reads these cells of each row.
    void setSearchColumns(const QList<int>& columns);

    // --- hooks ---
    // Runs on a left-button press on a cell, before the selection changes. Returning
    // true keeps the click from selecting the row.
    using PressHook = std::function<bool(int row, int column)>;
    void setPressHook(PressHook hook) { m_pressHook = std::move(hook); }
    // Asked for the items of the context menu on right-click; `row` is the row under
    // the mouse (-1 over empty space). An empty list shows no menu.
    using MenuBuilder = std::function<QStringList(int row)>;
    void setContextMenuBuilder(MenuBuilder builder) { m_menuBuilder = std::move(builder); }

    // --- drag reorder ---
    void setDragReorder(bool on);
    bool isDragging() const { return m_dragging; } // between dragStarted and dragEnded
    bool isDragOver() const { return m_dragging && m_dragOver; }
    int dragRow() const { return m_dragging ? m_dragFrom : -1; }
    // Runs the drag. The default runs QDrag::exec; tests install one that delivers
    // the drag events they want and returns how the drag ended.
    using DragExecutor = std::function<Qt::DropAction(QDrag* drag)>;
    void setDragExecutor(DragExecutor exec) { m_dragExec = std::move(exec); }
    // Starts a drag of `row` as the mouse would (what the mouse's drag calls).
    void startRowDrag(int row);
    // MIME type of the drag data; its payload names the list the drag came from.
    static QString dragMimeType();

  signals:
    void rowSelected(int row); // 0..lastRow(), by the user or by selectRow
    void rowDoubleClicked(int row, int column);
    void contextItemChosen(const QString& text, int row);
    void cellEdited(int row, int column);
    void dragStarted(int row);
    void dragEntered();
    void dragLeft();
    void rowMoved(int from, int to); // the dragged row is to end at `to`
    void dragEnded(bool dropped);    // always, once per dragStarted
    void mouseEntered();
    void mouseExited();

  protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dragLeaveEvent(QDragLeaveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void keyboardSearch(const QString& search) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    bool event(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    friend class ListDelegate;
    QTableWidgetItem* makeItem(int column, const QString& text) const;
    bool ownsDrag(const QMimeData* mime) const;
    int dropTarget(const QPoint& viewportPos) const;
    void applyColumnWidths();
    // The next editable column of `row` from `column` in steps of `step` (+1 or -1),
    // or -1 when the row has none that way.
    int editableColumnFrom(int row, int column, int step) const;
    void autoScrollStep();
    void stopAutoScroll();
    // The row a movement key leads to from the current row, as a one-column list moves;
    // -1 when the list has no rows.
    int rowAfter(CursorAction action) const;
    // Selects `row` for a key as a click on its first cell would.
    void chooseRowByKey(int row);
    // What a key press does to the list; m_heldKeys paces it while a key is held.
    void actOnKey(QKeyEvent* e);
    // The movement a key asks for, if it is a movement key.
    static std::optional<CursorAction> movementOf(int key);
    // Whether the list moves on the key: a movement key or a typed character.
    static bool movesOn(const QKeyEvent* e);
    // Runs the press hook on a cell before a click or key selects its row: true when
    // the selection may go ahead; false when the hook kept it, or took the list away.
    bool pressLetsSelect(int row, int column);
    // Whether a row's search texts start with `typed`.
    bool rowStartsWith(int row, const QString& typed) const;

    RowPainter m_painter;
    PressHook m_pressHook;
    SearchTexts m_searchTexts;
    MenuBuilder m_menuBuilder;
    DragExecutor m_dragExec;
    QList<int> m_widths;
    QList<bool> m_editable;
    bool m_requiresSelection = false;
    bool m_focusRing = false;
    bool m_quiet = false;
    bool m_dragReorder = false;
    bool m_dragging = false;
    bool m_dragOver = false;
    bool m_dropped = false;
    int m_dragFrom = -1;
    int m_dropRow = -1;
    QPointer<QWidget> m_openEditor; // the cell editor open now, if any, and its cell
    QPersistentModelIndex m_openCell;
    QTimer* m_scrollTimer = nullptr; // scrolls while a drag hovers near the top or bottom edge
    int m_scrollDirection = 0;
    QPoint m_lastDragPos;
    QString m_typed; // the letters of the search being typed, and when the last came
    QElapsedTimer m_typedAt;
    HeldKeyPacing m_heldKeys;
};

} // namespace ui
