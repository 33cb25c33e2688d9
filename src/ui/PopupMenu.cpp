#include "ui/PopupMenu.h"

#include "ui/Text.h"

#include <QWheelEvent>

namespace ui {

PopupMenu::PopupMenu(QWidget* parent) : QComboBox(parent) {
    setFocusPolicy(Qt::ClickFocus); // not a tab stop
    setEditable(false);
    connect(this, &QComboBox::currentIndexChanged, this, &PopupMenu::onIndexChanged);
}

void PopupMenu::addRow(const QString& text) {
    const int before = currentIndex();
    m_quiet = true;
    QComboBox::addItem(text);
    // QComboBox selects the first row it gets; this menu keeps what it had.
    if (currentIndex() != before) QComboBox::setCurrentIndex(before);
    m_quiet = false;
}

void PopupMenu::addRows(const QStringList& texts) {
    if (texts.isEmpty()) return;
    const int before = currentIndex();
    m_quiet = true;
    QComboBox::insertItems(count(), texts);
    if (currentIndex() != before) QComboBox::setCurrentIndex(before);
    m_quiet = false;
}

void PopupMenu::removeAll() {
    m_quiet = true;
    QComboBox::clear();
    m_quiet = false;
}

QString PopupMenu::rowText(int row) const {
    return row >= 0 && row < count() ? itemText(row) : QString();
}

QString PopupMenu::selectedText() const {
    return rowText(currentIndex());
}

void PopupMenu::setSelectedRow(int row) {
    if (row == -1) {
        m_quiet = true;
        QComboBox::setCurrentIndex(-1);
        m_quiet = false;
        return;
    }
    if (row < 0 || row >= count()) return;
    QComboBox::setCurrentIndex(row); // signals through onIndexChanged when it changes
}

void PopupMenu::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore(); // passed on to the widgets around the menu
        return;
    }
    QComboBox::wheelEvent(event);
}

void PopupMenu::onIndexChanged(int index) {
    if (m_quiet || index < 0 || index >= count()) return;
    emit selectionChanged(index);
}

void fill(PopupMenu* menu, const QStringList& rows) {
    menu->addRows(rows);
}

void fill(PopupMenu* menu, const std::vector<std::string>& rows) {
    QStringList texts;
    texts.reserve(qsizetype(rows.size()));
    for (const std::string& r : rows)
        texts.append(qs(r));
    menu->addRows(texts);
}

} // namespace ui
