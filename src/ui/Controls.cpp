#include "ui/Controls.h"

#include "ui/Dialogs.h"
#include "ui/ProxyStyle.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace ui {

// ---------------------------------------------------------------- BevelButton

BevelButton::BevelButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setCheckable(false);
}

void BevelButton::setBackColor(const QColor& c) {
    m_back = c;
    update();
}

void BevelButton::setCaptionColor(const QColor& c) {
    m_caption = c;
    update();
}

QSize BevelButton::sizeHint() const {
    const QFontMetrics fm(font());
    return {fm.horizontalAdvance(text()) + 12, fm.height() + 8};
}

void BevelButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    // Pressed: a shade darker, with the bevel turned in.
    p.fillRect(r, isDown() ? m_back.darker(130) : m_back);
    const QColor light = m_back.lighter(160);
    const QColor dark = m_back.darker(200);
    p.setPen(isDown() ? dark : light);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(isDown() ? light : dark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(m_caption);
    p.setFont(font());
    p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, text());
}

void BevelButton::enterEvent(QEnterEvent* e) {
    QAbstractButton::enterEvent(e);
    emit mouseEntered();
}

void BevelButton::leaveEvent(QEvent* e) {
    QAbstractButton::leaveEvent(e);
    emit mouseExited();
}

// ---------------------------------------------------------------- TextField

namespace {

// QLineEdit's own padding between its contents rectangle and the text, each side.
constexpr int LineEditPadding = 2;
// Longer limits are no titles: such a field scrolls as any other.
constexpr int LongestFitted = 64;

} // namespace

TextField::TextField(QWidget* parent) : QLineEdit(parent) {
    setLengthLimit(0);
}

void TextField::setLengthLimit(int maxLength) {
    setMaxLength(maxLength > 0 ? maxLength : std::numeric_limits<int>::max());
    fitLength();
}

void TextField::setFocusRing(bool on) {
    m_focusRing = on;
    update();
}

QRect TextField::contentsArea() const {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    return style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
}

QRect TextField::textArea() const {
    return contentsArea().marginsRemoved(textMargins()).adjusted(LineEditPadding, 0, -LineEditPadding, 0);
}

void TextField::fitLength() {
    const int limit = maxLength();
    int take = 0;
    if (limit > 0 && limit <= LongestFitted) {
        // The widest character a title can hold, `limit` times, the cursor after it,
        // and what the font's glyphs may reach beyond their advance.
        const QFontMetricsF fm(font());
        qreal widest = 0;
        for (char16_t c = 0x20; c < 0x7F; ++c)
            widest = std::max(widest, fm.horizontalAdvance(QChar(c)));
        const QFontMetrics whole(font());
        const int need = qRound(widest * limit) + 1 + std::max(0, -whole.minLeftBearing()) +
                         std::max(0, -whole.minRightBearing());
        const QRect contents = contentsArea();
        const int missing = need - (contents.width() - 2 * LineEditPadding);
        if (missing > 0) {
            // Taken from the padding and the border, both sides alike; the field's
            // outermost pixel stays clear for the focus ring.
            const int most = std::max(0, contents.left() + LineEditPadding - 1);
            take = std::min((missing + 1) / 2, most);
        }
    }
    if (textMargins() != QMargins(-take, 0, -take, 0)) setTextMargins(-take, 0, -take, 0);
}

void TextField::setPasswordMode(bool on) {
    setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal);
}

void TextField::setColors(const QColor& text, const QColor& back) {
    QPalette p = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::Base, back);
    }
    setPalette(p);
}

void TextField::enterEvent(QEnterEvent* e) {
    QLineEdit::enterEvent(e);
    emit mouseEntered();
}

void TextField::leaveEvent(QEvent* e) {
    QLineEdit::leaveEvent(e);
    emit mouseExited();
}

void TextField::paintEvent(QPaintEvent* e) {
    QLineEdit::paintEvent(e);
    if (!m_focusRing || !hasFocus()) return;
    // On a black field without a border the style draws no ring, and its own is too
    // faint on the black pages.
    paintFocusRing(this);
}

void TextField::resizeEvent(QResizeEvent* e) {
    QLineEdit::resizeEvent(e);
    fitLength();
}

void TextField::changeEvent(QEvent* e) {
    QLineEdit::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) fitLength();
}

void TextField::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    if (m_focusRing) update();
}

void TextField::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (m_focusRing) update();
}

// ---------------------------------------------------------------- Shapes

Shape::Shape(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground); // corners outside the shape show the parent
}

void Shape::setFillColor(const QColor& c) {
    m_fill = c;
    update();
}

void Shape::setBorderColor(const QColor& c) {
    m_border = c;
    update();
}

void Shape::setBorderWidth(qreal w) {
    m_borderWidth = w < 0 ? 0 : w;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Keep the whole border inside the widget.
    const qreal inset = std::max<qreal>(m_borderWidth, 0.5) / 2;
    const QRectF r = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    p.setBrush(m_fill);
    if (m_borderWidth > 0) {
        p.setPen(QPen(m_border, m_borderWidth));
    } else {
        p.setPen(Qt::NoPen);
    }
    drawShape(p, r);
}

void Shape::enterEvent(QEnterEvent* e) {
    QWidget::enterEvent(e);
    emit mouseEntered();
}

void Shape::leaveEvent(QEvent* e) {
    QWidget::leaveEvent(e);
    emit mouseExited();
}

void Shape::mousePressEvent(QMouseEvent* e) {
    PressEvent ev{e->position().toPoint(), e->button(), false};
    emit mousePressed(ev);
    if (ev.consumed) {
        e->accept();
    } else {
        e->ignore();
    }
}

void Shape::contextMenuEvent(QContextMenuEvent* e) {
    if (!m_menuBuilder) {
        e->ignore();
        return;
    }
    e->accept();
    const QStringList items = m_menuBuilder();
    QPointer<Shape> self(this);
    const QString chosen = chooseFromMenu(items, e->globalPos(), this);
    if (self && !chosen.isEmpty()) emit contextItemChosen(chosen);
}

RoundRect::RoundRect(QWidget* parent) : Shape(parent) {}

void RoundRect::setCorner(int widthAndHeight) {
    m_corner = std::max(0, widthAndHeight);
    update();
}

void RoundRect::drawShape(QPainter& p, const QRectF& r) {
    const qreal radius = m_corner / 2.0;
    p.drawRoundedRect(r, radius, radius);
}

Rect::Rect(QWidget* parent) : Shape(parent) {}

void Rect::drawShape(QPainter& p, const QRectF& r) {
    p.drawRect(r);
}

Oval::Oval(QWidget* parent) : Shape(parent) {
    setCursor(Qt::PointingHandCursor);
}

void Oval::drawShape(QPainter& p, const QRectF& r) {
    p.drawEllipse(r);
}

// ---------------------------------------------------------------- Canvas

Canvas::Canvas(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}

void Canvas::setPicture(const QPixmap& picture) {
    m_picture = picture;
    update();
}

void Canvas::paintEvent(QPaintEvent*) {
    if (m_picture.isNull()) return;
    QPainter p(this);
    p.drawPixmap(0, 0, m_picture);
}

void Canvas::mousePressEvent(QMouseEvent* e) {
    PressEvent ev{e->position().toPoint(), e->button(), false};
    emit mousePressed(ev);
    if (ev.consumed) {
        e->accept();
    } else {
        e->ignore();
    }
}

void Canvas::mouseDoubleClickEvent(QMouseEvent* e) {
    emit doubleClicked(e->position().toPoint());
    e->accept();
}

// ---------------------------------------------------------------- PagePanel

PagePanel::PagePanel(int pages, QWidget* parent) : QWidget(parent) {
    setPageCount(pages);
}

void PagePanel::setPageCount(int pages) {
    pages = std::max(1, pages);
    while (m_pages.size() > pages)
        delete m_pages.takeLast();
    while (m_pages.size() < pages) {
        auto* holder = new QWidget(this);
        holder->setObjectName(QStringLiteral("page%1").arg(m_pages.size()));
        holder->setGeometry(rect());
        m_pages.append(holder);
    }
    if (m_value >= pages) m_value = 0;
    for (int i = 0; i < m_pages.size(); ++i)
        m_pages[i]->setVisible(i == m_value);
}

QWidget* PagePanel::page(int i) const {
    return i >= 0 && i < m_pages.size() ? m_pages[i] : nullptr;
}

void PagePanel::setValue(int i) {
    if (i < 0 || i >= m_pages.size()) return;
    const bool switched = i != m_value;
    m_value = i;
    for (int k = 0; k < m_pages.size(); ++k)
        m_pages[k]->setVisible(k == i);
    // Qt moves the focus off a hidden widget only to a tab stop it finds elsewhere;
    // with none, the hidden control keeps the keyboard.
    if (switched) focusShownPage(m_pages[i]);
}

void PagePanel::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    for (QWidget* page : m_pages)
        page->setGeometry(rect());
}

// ---------------------------------------------------------------- helpers

namespace {
constexpr char KeysOnShow[] = "ui_keysOnShow";
} // namespace

void setKeysOnShow(QWidget* control) {
    control->setProperty(KeysOnShow, true);
}

void focusShownPage(QWidget* area) {
    QWidget* window = area->window();
    QWidget* firstTabStop = nullptr;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (!area->isAncestorOf(w) || !w->isVisibleTo(window) || !w->isEnabled()) continue;
        if (w->property(KeysOnShow).toBool()) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
        const bool tabStop = (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
        if (tabStop && !firstTabStop) firstTabStop = w;
    }
    (firstTabStop ? firstTabStop : window)->setFocus(Qt::OtherFocusReason);
}

namespace {

// The ring round a caption-less box or circle: a clear pixel, then the ring's.
constexpr int RingClearance = 2;

// A check box or radio button without a caption (every one the layouts make) shows
// its box alone.
bool boxAlone(const QStyleOption* option) {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    return button && button->text.isEmpty() && button->icon.isNull();
}

// The application's style, but a box alone stands in the middle of its control, and
// no larger than leaves room for the focus ring round it and a clear pixel inside the
// ring: the style puts it at the left edge, where a ring round the control touches
// it. The box's click rectangle is the ring: BoxButton draws the ring on it, so a
// click counts on the box wherever the ring shows it may. (The style finds the box it
// draws, and the one a click hits, by calls to itself that pass a proxy by: both are
// taken over here.)
class IndicatorStyle : public ProxyStyle {
  public:
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override {
        if (!boxAlone(option)) return QProxyStyle::subElementRect(element, option, widget);
        switch (element) {
        case SE_CheckBoxIndicator:
        case SE_RadioButtonIndicator:
            return centredBox(element, option, widget);
        case SE_CheckBoxClickRect:
        case SE_RadioButtonClickRect: {
            const SubElement box =
                element == SE_CheckBoxClickRect ? SE_CheckBoxIndicator : SE_RadioButtonIndicator;
            return centredBox(box, option, widget)
                       .adjusted(-RingClearance, -RingClearance, RingClearance, RingClearance) &
                   option->rect;
        }
        default:
            return QProxyStyle::subElementRect(element, option, widget);
        }
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if ((element != CE_CheckBox && element != CE_RadioButton) || !boxAlone(option)) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        // The box alone: there is no caption, and the focus ring is WithFocusRing's.
        const bool check = element == CE_CheckBox;
        QStyleOptionButton box = *qstyleoption_cast<const QStyleOptionButton*>(option);
        box.rect = subElementRect(check ? SE_CheckBoxIndicator : SE_RadioButtonIndicator, option, widget);
        drawPrimitive(check ? PE_IndicatorCheckBox : PE_IndicatorRadioButton, &box, painter, widget);
    }

  private:
    // The style's box, in the middle of the control, no larger than leaves room for the
    // ring and a pixel outside it. Qt hands a click to the control under the click's
    // nearest whole pixel, so at a fractional scale a click on the far half of the
    // control's last row or column goes to the control below; a ring there could not
    // be clicked all over.
    QRect centredBox(SubElement indicator, const QStyleOption* option, const QWidget* widget) const {
        const QSize styleBox = QProxyStyle::subElementRect(indicator, option, widget).size();
        const QRect& control = option->rect;
        const int room = std::min(control.width(), control.height()) - 2 * (RingClearance + 1);
        const int side = std::max(1, std::min({styleBox.width(), styleBox.height(), room}));
        QRect box(0, 0, side, side);
        box.moveCenter(control.center());
        return box;
    }
};

} // namespace

template <class Button> BoxButton<Button>::BoxButton(QWidget* parent) : WithFocusRing<Button>(parent) {
    this->setStyle(sharedStyle<IndicatorStyle>());
}

template <class Button> QRect BoxButton<Button>::clickRect() const {
    QStyleOptionButton option;
    this->initStyleOption(&option);
    if (!boxAlone(&option)) return this->rect();
    constexpr auto click =
        std::is_same_v<Button, QCheckBox> ? QStyle::SE_CheckBoxClickRect : QStyle::SE_RadioButtonClickRect;
    return this->style()->subElementRect(click, &option, this);
}

namespace {

// `r` as the screen pixels whose corner lies inside it: the window system puts a
// click at the corner of the pixel it lands on, so these are the pixels a click in
// `r` comes from. (The painter would fill the pixels whose middle lies inside, which
// at a fractional scale is another set by a pixel.)
QRectF onScreenPixels(const QPainter& p, const QRectF& r) {
    const QTransform toScreen = p.deviceTransform();
    const QRectF screen = toScreen.mapRect(r);
    // Within rounding of a whole pixel is that pixel.
    const auto up = [](qreal v) { return std::ceil(v - 1e-6); };
    const QRectF whole(QPointF(up(screen.left()), up(screen.top())),
                       QPointF(up(screen.right()), up(screen.bottom())));
    return toScreen.inverted().mapRect(whole);
}

} // namespace

template <class Button> void BoxButton<Button>::drawFocusRing() {
    QPainter p(this);
    const QRectF outer = onScreenPixels(p, QRectF(clickRect()));
    const QRectF inner = onScreenPixels(p, QRectF(clickRect().adjusted(1, 1, -1, -1)));
    const QColor colour = this->palette().color(QPalette::Active, QPalette::Highlight);
    p.fillRect(QRectF(outer.topLeft(), QPointF(outer.right(), inner.top())), colour);
    p.fillRect(QRectF(QPointF(outer.left(), inner.bottom()), outer.bottomRight()), colour);
    p.fillRect(QRectF(QPointF(outer.left(), inner.top()), inner.bottomLeft()), colour);
    p.fillRect(QRectF(inner.topRight(), QPointF(outer.right(), inner.bottom())), colour);
}

template <class Button> bool BoxButton<Button>::event(QEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        // Qt hands a button a click from the window system rounded to the nearest
        // whole pixel of the control and tests the hit there: at a fractional scale
        // that moves it by up to half a pixel from where it landed, onto or off the
        // ring. Where it lies in the window is kept exact; the click belongs to the
        // control's pixel it lies in, as the ring is drawn. An event whose place is
        // not the window's rounded was made another way, and keeps its own.
        auto* mouse = static_cast<QMouseEvent*>(e);
        const QPointF exact = mouse->scenePosition() - this->mapTo(this->window(), QPointF(0, 0));
        if (exact.toPoint() != mouse->position().toPoint()) return Button::event(e);
        QMouseEvent whole(mouse->type(), QPointF(std::floor(exact.x()), std::floor(exact.y())),
                          mouse->scenePosition(), mouse->globalPosition(), mouse->button(), mouse->buttons(),
                          mouse->modifiers(), mouse->pointingDevice());
        whole.setTimestamp(mouse->timestamp());
        whole.setAccepted(mouse->isAccepted());
        const bool handled = Button::event(&whole);
        mouse->setAccepted(whole.isAccepted());
        return handled;
    }
    default:
        return Button::event(e);
    }
}

template class BoxButton<QCheckBox>;
template class BoxButton<QRadioButton>;

void paintFocusRing(QWidget* w, int width) {
    // Filled bands, not a pen: at a fractional scale a one-pixel pen on the edge may
    // fall outside the widget and vanish.
    QPainter p(w);
    const QColor ring = w->palette().color(QPalette::Active, QPalette::Highlight);
    const QRect r = w->rect();
    p.fillRect(QRect(r.left(), r.top(), r.width(), width), ring);
    p.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), ring);
    p.fillRect(QRect(r.left(), r.top(), width, r.height()), ring);
    p.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), ring);
}

void setTextColor(QWidget* w, const QColor& c) {
    if (!w) return;
    QPalette p = w->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::WindowText, c);
        p.setColor(group, QPalette::ButtonText, c);
        p.setColor(group, QPalette::Text, c);
    }
    w->setPalette(p);
}

void setBackgroundColor(QWidget* w, const QColor& c) {
    if (!w) return;
    QPalette p = w->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Window, c);
    }
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace ui
