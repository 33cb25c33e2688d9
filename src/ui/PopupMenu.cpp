#include "ui/PopupMenu.h"

#include "ui/Controls.h"
#include "ui/Look.h"
#include "ui/ProxyStyle.h"
#include "ui/Text.h"

#include <QAbstractItemView>
#include <QWheelEvent>

namespace ui {

namespace {

// The application's style, but for the text field of a closed menu: the style keeps
// two pixels between its one-pixel frame line and the text, above and below; one is
// enough, and the tables' 18-pixel menus then show a 14-pixel entry with the tails of
// its g, p and y.
class MenuStyle : public ProxyStyle {
  public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        QRect r = QProxyStyle::subControlRect(control, option, part, widget);
        if (control == CC_ComboBox && part == SC_ComboBoxEditField)
            r = r.adjusted(0, -1, 0, 1) & option->rect.adjusted(0, 1, 0, -1);
        return r;
    }
};

} // namespace

PopupMenu::PopupMenu(QWidget* parent) : WithFocusRing(parent) {
    setFocusPolicy(Qt::ClickFocus); // not a tab stop
    setEditable(false);
    setStyle(sharedStyle<MenuStyle>());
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

void PopupMenu::showPopup() {
    // QComboBox hands its list the platform's menu palette again on every style or
    // palette change, so the program's colours are put back each time it opens.
    const QPalette look = popupListPalette();
    QAbstractItemView* list = view();
    list->setPalette(look);
    list->setFont(font()); // the entries in the face and size of the closed menu
    if (QWidget* frame = list->parentWidget()) frame->setPalette(look);
    QComboBox::showPopup();
    showChosenRowWhole();
}

// Qt scrolls the chosen row into a list the screen has cut short before the list's
// scroll arrows show: the arrow below (rows lie below) or above (rows lie above)
// takes its height off the list only when the frame's layout next runs, after the
// row was placed, and a row near either end is left under an arrow, a sliver of it
// showing. The layout is run here at once and a cut row brought to the middle of
// the rest, where it stays whole whichever arrow the scroll shows or hides: each
// takes its height off its own end of the list only.
void PopupMenu::showChosenRowWhole() {
    QAbstractItemView* list = view();
    QWidget* frame = list->parentWidget();
    const QModelIndex chosen = list->currentIndex();
    if (!frame || !chosen.isValid()) return;
    QCoreApplication::sendPostedEvents(frame, QEvent::LayoutRequest);
    // Rows are drawn wider than the list, so only their height is measured.
    const QRect row = list->visualRect(chosen);
    const QRect shown = list->viewport()->rect();
    if (row.top() < shown.top() || row.bottom() > shown.bottom())
        list->scrollTo(chosen, QAbstractItemView::PositionAtCenter);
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
