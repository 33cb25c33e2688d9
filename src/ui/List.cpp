#include "ui/List.h"

#include "ui/Controls.h"
#include "ui/Dialogs.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>

#include <optional>

namespace ui {

// Paints every cell by the list's row rule instead of the style's selection look.
class ListDelegate : public QStyledItemDelegate {
  public:
    explicit ListDelegate(List* list) : QStyledItemDelegate(list), m_list(list) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const RowColours c = m_list->coloursOf(index.row());
        p->save();
        p->fillRect(option.rect, c.back);
        p->setPen(c.text);
        p->setFont(option.font);
        const QRect textRect = option.rect.adjusted(3, 0, -2, 0);
        const QString text = index.data(Qt::DisplayRole).toString();
        p->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                    option.fontMetrics.elidedText(text, Qt::ElideRight, textRect.width()));
        p->restore();
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        m_list->m_openEditor = editor;
        m_list->m_openCell = QPersistentModelIndex(index);
        return editor;
    }

  private:
    List* m_list;
};

List::List(QWidget* parent)
    : QTableWidget(parent), m_heldKeys([this](QKeyEvent* e) { actOnKey(e); }, &List::movesOn) {
    setItemDelegate(new ListDelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setWordWrap(false);
    // Not a tab stop; and Tab inside the list moves the focus on, not the current
    // cell (which would carry the selection with it).
    setFocusPolicy(Qt::ClickFocus);
    setTabKeyNavigation(false);
    setAutoScroll(true);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    QPalette pal = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, Qt::black);
        pal.setColor(group, QPalette::Text, Qt::white);
    }
    setPalette(pal);
    setColumns(1, {});
    verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 6);
    m_scrollTimer = new QTimer(this);
    m_scrollTimer->setInterval(50);
    connect(m_scrollTimer, &QTimer::timeout, this, &List::autoScrollStep);
}

// ---------------------------------------------------------------- columns

QList<int> List::parseWidths(const QString& widths) {
    QList<int> out;
    for (const QString& part : widths.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int w = part.trimmed().toInt(&ok);
        if (ok && w >= 0) out.append(w);
    }
    return out;
}

void List::setColumns(int count, const QList<int>& widths) {
    count = std::max(1, count);
    setColumnCount(count);
    m_widths = widths;
    m_editable.resize(count);
    applyColumnWidths();
}

void List::applyColumnWidths() {
    const int count = columnCount();
    const int total = viewport()->width();
    int used = 0;
    int rest = 0;
    for (int c = 0; c < count; ++c) {
        if (c < m_widths.size()) {
            used += m_widths[c];
        } else {
            ++rest;
        }
    }
    const int share = rest > 0 ? std::max(0, total - used) / rest : 0;
    for (int c = 0; c < count; ++c)
        setColumnWidth(c, c < m_widths.size() ? m_widths[c] : share);
}

void List::changeEvent(QEvent* e) {
    QTableWidget::changeEvent(e);
    // Rows as high as the list's font needs, not the style's roomier default.
    if (e->type() == QEvent::FontChange)
        verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 6);
}

void List::resizeEvent(QResizeEvent* e) {
    QTableWidget::resizeEvent(e);
    applyColumnWidths();
}

// ---------------------------------------------------------------- rows

QTableWidgetItem* List::makeItem(int column, const QString& text) const {
    auto* item = new QTableWidgetItem(text);
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
    if (isColumnEditable(column)) flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    return item;
}

void List::addRow(const QStringList& cells) {
    insertRowAt(rowCount(), cells);
}

void List::addRows(const QList<QStringList>& rows) {
    if (rows.isEmpty()) return;
    const int first = rowCount();
    m_quiet = true;
    setRowCount(first + int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        for (int c = 0; c < columnCount(); ++c)
            setItem(first + r, c, makeItem(c, rows[r].value(c)));
    }
    m_quiet = false;
}

void List::insertRowAt(int row, const QStringList& cells) {
    row = std::clamp(row, 0, rowCount());
    m_quiet = true;
    insertRow(row);
    for (int c = 0; c < columnCount(); ++c)
        setItem(row, c, makeItem(c, cells.value(c)));
    m_quiet = false;
}

void List::removeRowAt(int row) {
    if (row < 0 || row >= rowCount()) return;
    const bool wasSelected = isRowSelected(row);
    m_quiet = true;
    removeRow(row);
    // Qt hands the selection to a neighbour; a row the page never chose must not
    // look chosen.
    if (wasSelected) {
        clearSelection();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    m_quiet = false;
}

void List::removeAll() {
    m_quiet = true;
    clearSelection();
    setRowCount(0);
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    m_quiet = false;
}

QString List::cell(int row, int column) const {
    const QTableWidgetItem* it = (row >= 0 && column >= 0) ? item(row, column) : nullptr;
    return it ? it->text() : QString();
}

void List::setCell(int row, int column, const QString& text) {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return;
    if (QTableWidgetItem* it = item(row, column)) {
        it->setText(text);
    } else {
        setItem(row, column, makeItem(column, text));
    }
}

// ---------------------------------------------------------------- selection

int List::selectedRow() const {
    const QModelIndexList rows = selectionModel() ? selectionModel()->selectedRows() : QModelIndexList();
    return rows.isEmpty() ? -1 : rows.first().row();
}

bool List::isRowSelected(int row) const {
    return row >= 0 && row < rowCount() && selectionModel() &&
           selectionModel()->isRowSelected(row, QModelIndex());
}

void List::selectRow(int row) {
    if (row < 0 || row >= rowCount()) return;
    // Through the selection model, as a click goes, so the change signals the same way.
    setCurrentCell(row, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void List::setRequiresSelection(bool on) {
    m_requiresSelection = on;
}

QItemSelectionModel::SelectionFlags List::selectionCommand(const QModelIndex& index,
                                                           const QEvent* event) const {
    QItemSelectionModel::SelectionFlags cmd = QTableWidget::selectionCommand(index, event);
    if (m_requiresSelection && selectedRow() >= 0) {
        // Anything that would leave no row selected is refused: a click on empty
        // space (a selection of no index), Ctrl-click or Ctrl-Space on the selected
        // row (Toggle / Deselect).
        if (!index.isValid()) return QItemSelectionModel::NoUpdate;
        if (cmd & (QItemSelectionModel::Toggle | QItemSelectionModel::Deselect)) {
            if (isRowSelected(index.row())) return QItemSelectionModel::NoUpdate;
            // Toggling another row in single selection selects it.
            return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
        }
        if ((cmd & QItemSelectionModel::Clear) && !(cmd & QItemSelectionModel::Select))
            return QItemSelectionModel::NoUpdate;
    }
    return cmd;
}

void List::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QTableWidget::selectionChanged(selected, deselected);
    viewport()->update();
    if (m_quiet || selected.isEmpty()) return;
    const int row = selectedRow();
    if (row < 0 || row >= rowCount()) return;
    emit rowSelected(row);
}

// ---------------------------------------------------------------- look

RowColours List::sharedLook(bool selected, QColor selectedBack) {
    return selected ? RowColours{selectedBack, QColor(Qt::black)}
                    : RowColours{QColor(Qt::black), QColor(Qt::white)};
}

RowPainter List::sharedPainter(QColor selectedBack) {
    return [selectedBack](int, bool selected, bool) { return sharedLook(selected, selectedBack); };
}

void List::setRowPainter(RowPainter painter) {
    m_painter = std::move(painter);
    viewport()->update();
}

RowColours List::coloursOf(int row) const {
    const bool selected = isRowSelected(row);
    if (m_painter) return m_painter(row, selected, isDragOver());
    return sharedLook(selected);
}

// ---------------------------------------------------------------- editing

void List::setColumnEditable(int column, bool editable) {
    if (column < 0 || column >= columnCount()) return;
    if (m_editable.size() < columnCount()) m_editable.resize(columnCount());
    m_editable[column] = editable;
    for (int r = 0; r < rowCount(); ++r) {
        if (QTableWidgetItem* it = item(r, column)) {
            it->setFlags(editable ? it->flags() | Qt::ItemIsEditable : it->flags() & ~Qt::ItemIsEditable);
        }
    }
}

int List::editableColumnFrom(int row, int column, int step) const {
    for (int c = column; c >= 0 && c < columnCount(); c += step) {
        const QTableWidgetItem* it = item(row, c);
        if (isColumnEditable(c) && (!it || (it->flags() & Qt::ItemIsEditable))) return c;
    }
    return -1;
}

bool List::isColumnEditable(int column) const {
    return column >= 0 && column < m_editable.size() && m_editable[column];
}

void List::editCell(int row, int column) {
    if (row < 0 || row >= rowCount() || !isColumnEditable(column)) return;
    QTableWidgetItem* it = item(row, column);
    if (!it) {
        setItem(row, column, makeItem(column, QString()));
        it = item(row, column);
    }
    // One cell at a time: the open one ends (and reports) before the next opens,
    // whether or not the window system moved the focus.
    if (QWidget* open = m_openEditor) {
        commitData(open);
        closeEditor(open, QAbstractItemDelegate::NoHint);
    }
    editItem(it);
}

void List::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // Reported once: a second close of the same editor (the focus leaving it after
    // code closed it) says nothing.
    const bool wasOpen = editor && editor == m_openEditor;
    const QPersistentModelIndex cell = m_openCell;
    if (wasOpen) {
        m_openEditor = nullptr;
        m_openCell = QPersistentModelIndex();
    }
    // Tab and Shift+Tab in a cell editor step to the next editable cell of the same
    // row; past the row's last (or first) one the editor just closes. Qt's own step
    // would wrap to the next row and so change the selection.
    const bool step =
        hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem;
    int nextColumn = -1;
    if (step && cell.isValid()) {
        const int dir = hint == QAbstractItemDelegate::EditNextItem ? 1 : -1;
        nextColumn = editableColumnFrom(cell.row(), cell.column() + dir, dir);
    }
    QTableWidget::closeEditor(editor, step ? QAbstractItemDelegate::NoHint : hint);
    QPointer<List> self(this);
    if (wasOpen && cell.isValid()) emit cellEdited(cell.row(), cell.column());
    if (!self || nextColumn < 0 || !cell.isValid() || m_openEditor) return;
    const QModelIndex next = model()->index(cell.row(), nextColumn);
    selectionModel()->setCurrentIndex(next, QItemSelectionModel::NoUpdate);
    editCell(cell.row(), nextColumn);
}

// ---------------------------------------------------------------- keys

int List::rowAfter(CursorAction action) const {
    const int rows = rowCount();
    if (rows == 0) return -1;
    const int current = currentRow();
    if (current < 0) return 0; // nothing current yet: any key starts at the top
    const QHeaderView* header = verticalHeader();
    const auto top = [header](int row) { return header->sectionPosition(row); };
    const auto bottom = [header](int row) {
        return header->sectionPosition(row) + header->sectionSize(row) - 1;
    };
    const int page = viewport()->height();
    const bool rowFillsPage = header->sectionSize(current) >= page;
    switch (action) {
    case MoveUp:
    case MovePrevious:
        return std::max(0, current - 1);
    case MoveDown:
    case MoveNext:
        return std::min(rows - 1, current + 1);
    case MoveLeft:
    case MoveRight:
        return current;
    case MoveHome:
        return 0;
    case MoveEnd:
        return rows - 1;
    case MovePageUp: {
        if (rowFillsPage) return std::max(0, current - 1);
        // The topmost row that still shares a page with the current one.
        int row = current;
        while (row > 0 && top(row - 1) > bottom(current) - page)
            --row;
        return row;
    }
    case MovePageDown: {
        if (rowFillsPage) return std::min(rows - 1, current + 1);
        int row = current;
        while (row < rows - 1 && bottom(row + 1) < top(current) + page)
            ++row;
        return row;
    }
    }
    return current;
}

QModelIndex List::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers) {
    const int row = rowAfter(cursorAction);
    return row < 0 ? QModelIndex() : model()->index(row, 0);
}

bool List::pressLetsSelect(int row, int column) {
    if (!m_pressHook) return true;
    QPointer<List> self(this);
    const bool kept = m_pressHook(row, column);
    return self && !kept;
}

void List::chooseRowByKey(int row) {
    if (row < 0 || row >= rowCount()) return;
    if (!isRowSelected(row) && !pressLetsSelect(row, 0)) return;
    selectRow(row);
}

std::optional<QAbstractItemView::CursorAction> List::movementOf(int key) {
    switch (key) {
    case Qt::Key_Up:
        return MoveUp;
    case Qt::Key_Down:
        return MoveDown;
    case Qt::Key_PageUp:
        return MovePageUp;
    case Qt::Key_PageDown:
        return MovePageDown;
    case Qt::Key_Home:
        return MoveHome;
    case Qt::Key_End:
        return MoveEnd;
    case Qt::Key_Left:
        return MoveLeft;
    case Qt::Key_Right:
        return MoveRight;
    default:
        return std::nullopt;
    }
}

bool List::movesOn(const QKeyEvent* e) {
    if (movementOf(e->key())) return true;
    const bool command = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return !command && !e->text().isEmpty() && e->text().front().isPrint();
}

void List::keyPressEvent(QKeyEvent* e) {
    m_heldKeys.keyPressed(e);
}

void List::keyReleaseEvent(QKeyEvent* e) {
    m_heldKeys.keyReleased(e);
    QTableWidget::keyReleaseEvent(e);
}

void List::actOnKey(QKeyEvent* e) {
    if (const std::optional<CursorAction> action = movementOf(e->key())) {
        const int row = rowAfter(*action);
        if (row < 0 || row == currentRow()) {
            e->ignore(); // nowhere to go: the key goes on to the page, as in a plain list
            return;
        }
        chooseRowByKey(row);
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Space && !(e->modifiers() & Qt::ControlModifier)) {
        // A plain list would choose its current row and search for a space, which
        // finds the next row of the indented lists: a stray Space would recall the
        // next preset, or move the copy's target. Here it chooses nothing; only a
        // search being typed takes it, as a letter that moves nothing. (Ctrl+Space
        // toggles the current row, which the required selection's rule governs.)
        if (movesOn(e)) keyboardSearch(e->text());
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_F10 && e->modifiers() == Qt::ShiftModifier) {
        // The window system turns the Menu key into a context menu for the focused
        // control; Shift+F10, the other key for it, reaches the list as a key only.
        // The menu is asked for where Qt asks for the Menu key's: at the current row.
        const QPoint at = inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, viewport()->mapToGlobal(at), e->modifiers());
        QCoreApplication::sendEvent(this, &menu);
        e->accept();
        return;
    }
    QTableWidget::keyPressEvent(e); // typed letters reach keyboardSearch from here
}

void List::setSearchColumns(const QList<int>& columns) {
    setSearchTexts([this, columns](int row) {
        QStringList texts;
        for (int c : columns)
            texts << cell(row, c);
        return texts;
    });
}

bool List::rowStartsWith(int row, const QString& typed) const {
    const QStringList texts = m_searchTexts ? m_searchTexts(row) : QStringList{cell(row, 0)};
    for (const QString& text : texts) {
        qsizetype indent = 0;
        while (indent < text.size() && text.at(indent) == QLatin1Char(' '))
            ++indent;
        if (QStringView(text).mid(indent).startsWith(typed, Qt::CaseInsensitive)) return true;
    }
    return false;
}

void List::keyboardSearch(const QString& search) {
    // As a plain list searches: letters typed in quick succession add up and are
    // looked for from the current row on; a new search, or one letter typed over
    // and over, starts at the row after it; the search wraps round. A row is found
    // by its search texts. A space moves nothing: it only goes on a search being
    // typed ("Tempo C"), and alone it is no search at all.
    const int rows = rowCount();
    if (rows == 0) return;
    const int current = currentRow();
    const bool fresh = search.isEmpty() || !m_typedAt.isValid() ||
                       m_typedAt.elapsed() > QApplication::keyboardInputInterval();
    if (search.trimmed().isEmpty()) {
        if (!fresh && !search.isEmpty()) {
            m_typed += search;
            m_typedAt.start();
        }
        return;
    }
    m_typedAt.start();
    bool skip = false;
    if (fresh) {
        m_typed = search;
        skip = current >= 0;
    } else {
        m_typed += search;
    }
    const bool sameKey = m_typed.size() > 1 && m_typed.count(m_typed.back()) == m_typed.size();
    if (sameKey) skip = true;
    const QString wanted = sameKey ? QString(m_typed.front()) : m_typed;
    const int start = current < 0 ? 0 : (skip ? (current + 1) % rows : current);
    for (int i = 0; i < rows; ++i) {
        const int row = (start + i) % rows;
        if (rowStartsWith(row, wanted)) {
            chooseRowByKey(row);
            return;
        }
    }
}

// ---------------------------------------------------------------- focus ring

void List::setFocusRing(bool on) {
    m_focusRing = on;
    update();
}

bool List::event(QEvent* e) {
    const bool handled = QTableWidget::event(e);
    // The frame is painted here (the rows in the viewport's own paint), so the ring
    // goes on top of the frame, where no row covers it.
    if (e->type() == QEvent::Paint && m_focusRing && hasFocus())
        paintFocusRing(this, std::max(1, frameWidth()));
    return handled;
}

void List::focusInEvent(QFocusEvent* e) {
    QTableWidget::focusInEvent(e);
    if (m_focusRing) update();
}

void List::focusOutEvent(QFocusEvent* e) {
    m_heldKeys.dropKept(); // the keys go elsewhere now
    QTableWidget::focusOutEvent(e);
    if (m_focusRing) update();
}

// ---------------------------------------------------------------- mouse

void List::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        const QPoint pos = e->position().toPoint();
        const int row = rowAt(pos.y());
        const int column = columnAt(pos.x());
        if (row >= 0 && column >= 0 && !pressLetsSelect(row, column)) {
            e->accept();
            return;
        }
    }
    QTableWidget::mousePressEvent(e);
}

void List::mouseDoubleClickEvent(QMouseEvent* e) {
    QTableWidget::mouseDoubleClickEvent(e);
    const QPoint pos = e->position().toPoint();
    const int row = rowAt(pos.y());
    const int column = columnAt(pos.x());
    if (row >= 0 && column >= 0) emit rowDoubleClicked(row, column);
}

void List::contextMenuEvent(QContextMenuEvent* e) {
    e->accept();
    if (!m_menuBuilder) return;
    const int row = rowAt(e->pos().y());
    const QStringList items = m_menuBuilder(row);
    if (items.isEmpty()) return;
    QPointer<List> self(this);
    const QString chosen = chooseFromMenu(items, e->globalPos(), this);
    if (!self || chosen.isEmpty()) return;
    emit contextItemChosen(chosen, row);
}

void List::enterEvent(QEnterEvent* e) {
    QTableWidget::enterEvent(e);
    emit mouseEntered();
}

void List::leaveEvent(QEvent* e) {
    QTableWidget::leaveEvent(e);
    emit mouseExited();
}

// ---------------------------------------------------------------- drag reorder

QString List::dragMimeType() {
    return QStringLiteral("application/x-zqk-list-row");
}

void List::setDragReorder(bool on) {
    m_dragReorder = on;
    setDragEnabled(on);
    setAcceptDrops(on);
    viewport()->setAcceptDrops(on);
    setDragDropMode(on ? QAbstractItemView::DragDrop : QAbstractItemView::NoDragDrop);
    setDropIndicatorShown(false); // the list draws its own
}

bool List::ownsDrag(const QMimeData* mime) const {
    if (!m_dragging || !mime || !mime->hasFormat(dragMimeType())) return false;
    return mime->data(dragMimeType()) == QByteArray::number(quintptr(this));
}

int List::dropTarget(const QPoint& viewportPos) const {
    if (rowCount() == 0) return -1;
    const int row = rowAt(viewportPos.y());
    if (row >= 0) return row;
    return viewportPos.y() < 0 ? 0 : lastRow(); // empty space below the rows: the end
}

void List::startDrag(Qt::DropActions) {
    const int row = currentRow() >= 0 ? currentRow() : selectedRow();
    startRowDrag(row);
}

void List::startRowDrag(int row) {
    if (!m_dragReorder || m_dragging || row < 0 || row >= rowCount()) return;
    m_dragging = true;
    m_dragOver = true;
    m_dropped = false;
    m_dragFrom = row;
    m_dropRow = -1;
    QPointer<List> self(this);
    emit dragStarted(row);
    if (!self) return;
    viewport()->update();

    auto* mime = new QMimeData;
    mime->setData(dragMimeType(), QByteArray::number(quintptr(this)));
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    if (m_dragExec) {
        m_dragExec(drag);
    } else {
        drag->exec(Qt::MoveAction);
    }
    if (!self) return;
    drag->deleteLater();

    // However the drag ended (dropped here, dropped elsewhere, Esc, the window lost
    // the mouse), the list leaves its drag state and says so.
    const bool dropped = m_dropped;
    stopAutoScroll();
    m_dragging = false;
    m_dragOver = false;
    m_dropped = false;
    m_dragFrom = -1;
    m_dropRow = -1;
    viewport()->update();
    emit dragEnded(dropped);
}

void List::dragEnterEvent(QDragEnterEvent* e) {
    if (!ownsDrag(e->mimeData())) {
        e->ignore();
        return;
    }
    e->setDropAction(Qt::MoveAction);
    e->accept();
    m_dragOver = true;
    viewport()->update();
    emit dragEntered();
}

void List::dragMoveEvent(QDragMoveEvent* e) {
    if (!ownsDrag(e->mimeData())) {
        e->ignore();
        return;
    }
    e->setDropAction(Qt::MoveAction);
    e->accept();
    m_lastDragPos = e->position().toPoint();
    const int target = dropTarget(m_lastDragPos);
    if (target != m_dropRow) {
        m_dropRow = target;
        viewport()->update();
    }
    // A long list scrolls while the drag rests near its top or bottom edge, so every
    // row can be reached.
    const int margin = 16;
    m_scrollDirection = m_lastDragPos.y() < margin                           ? -1
                        : m_lastDragPos.y() >= viewport()->height() - margin ? 1
                                                                             : 0;
    if (m_scrollDirection == 0) {
        m_scrollTimer->stop();
    } else if (!m_scrollTimer->isActive()) {
        m_scrollTimer->start();
    }
}

void List::autoScrollStep() {
    if (!m_dragging || !m_dragOver || m_scrollDirection == 0) {
        stopAutoScroll();
        return;
    }
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(bar->value() + m_scrollDirection * bar->singleStep());
    m_dropRow = dropTarget(m_lastDragPos);
    viewport()->update();
}

void List::stopAutoScroll() {
    m_scrollDirection = 0;
    m_scrollTimer->stop();
}

void List::dragLeaveEvent(QDragLeaveEvent* e) {
    e->accept();
    stopAutoScroll();
    if (!m_dragging) return;
    m_dragOver = false;
    m_dropRow = -1;
    viewport()->update();
    emit dragLeft();
}

void List::dropEvent(QDropEvent* e) {
    if (!ownsDrag(e->mimeData())) {
        e->ignore();
        return;
    }
    stopAutoScroll();
    const int to = dropTarget(e->position().toPoint());
    e->setDropAction(Qt::MoveAction);
    e->accept();
    m_dropRow = -1;
    if (to < 0) return;
    m_dropped = true;
    emit rowMoved(m_dragFrom, to);
}

void List::paintEvent(QPaintEvent* e) {
    QTableWidget::paintEvent(e);
    if (!m_dragging || !m_dragOver || m_dropRow < 0 || m_dropRow == m_dragFrom) return;
    // Where the row will land: a line above the target row when moving up, below
    // it when moving down.
    const int y = m_dropRow < m_dragFrom ? rowViewportPosition(m_dropRow)
                                         : rowViewportPosition(m_dropRow) + rowHeight(m_dropRow) - 1;
    QPainter p(viewport());
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(0, y, viewport()->width(), y);
}

} // namespace ui
