#pragma once
// The plain control kinds the windows and pages are built from. Each is a small Qt
// widget with the colours, signals and focus rules the editor's forms expect; the
// list and the pop-up menu have headers of their own.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <functional>

namespace ui {

// A mouse press on a canvas or a shape. A handler that takes the press for itself
// sets `consumed`; an unconsumed press goes on to the parent widget as Qt does.
struct PressEvent {
    QPoint pos; // in the control's own coordinates
    Qt::MouseButton button = Qt::LeftButton;
    bool consumed = false;
};

// Flat button that paints its own background and caption colours (so the transfer
// page can grey an action out while keeping it clickable). It never takes the
// keyboard focus, so a click leaves the focus where it was. Reports `clicked()`.
class BevelButton : public QAbstractButton {
    Q_OBJECT
  public:
    explicit BevelButton(QWidget* parent = nullptr);

    void setBackColor(const QColor& c);
    QColor backColor() const { return m_back; }
    void setCaptionColor(const QColor& c);
    QColor captionColor() const { return m_caption; }

    QSize sizeHint() const override;

  signals:
    void mouseEntered();
    void mouseExited();

  protected:
    void paintEvent(QPaintEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

  private:
    QColor m_back{Qt::black};
    QColor m_caption{Qt::white};
};

// One-line text field. Qt's `textEdited` is what a field that stores its text
// listens to: it reports every change the user makes (a typed character, a
// deletion, a paste, a drop, an undo or redo) and nothing else, so a key that edits
// nothing, a click, a focus change or text set from code stores nothing. A title
// field is filled trimmed and with "*" for the bytes it cannot show; storing it
// back on anything but an edit would rewrite bytes nobody edited. maxLength 0 means
// no limit.
//
// A field with a length limit keeps room for that many of the font's widest
// characters and the cursor after them: Qt scrolls a text that does not fit by a
// pixel or two as soon as the cursor reaches its end, which cuts off its first
// letter. Where the style's padding leaves too little room, the text takes some of
// the padding back.
class TextField : public QLineEdit {
    Q_OBJECT
  public:
    explicit TextField(QWidget* parent = nullptr);

    void setLengthLimit(int maxLength); // 0 = unlimited
    void setPasswordMode(bool on);
    void setColors(const QColor& text, const QColor& back);
    // Draws a ring round the field while it has the keyboard focus.
    void setFocusRing(bool on);
    // Where the text is drawn, in the field's coordinates: inside the border (or the
    // focus ring) and the text margins.
    QRect textArea() const;

  signals:
    void mouseEntered();
    void mouseExited();

  protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

  private:
    QRect contentsArea() const; // the style's text rectangle, before the text margins
    void fitLength();

    bool m_focusRing = false;
};

// Filled shape with a border. A shape that holds other controls (a frame) is their
// Qt parent: hiding or disabling it hides or disables everything on it.
class Shape : public QWidget {
    Q_OBJECT
  public:
    explicit Shape(QWidget* parent = nullptr);

    void setFillColor(const QColor& c);
    QColor fillColor() const { return m_fill; }
    void setBorderColor(const QColor& c);
    QColor borderColor() const { return m_border; }
    void setBorderWidth(qreal w); // 0 draws no border
    qreal borderWidth() const { return m_borderWidth; }

    // Asked for the context menu's items at right-click (after the press has been
    // reported); an empty list shows no menu. The pick is reported by its text.
    using MenuBuilder = std::function<QStringList()>;
    void setContextMenuBuilder(MenuBuilder builder) { m_menuBuilder = std::move(builder); }

  signals:
    void mouseEntered();
    void mouseExited();
    // Emitted on every button press; see PressEvent for `consumed`.
    void mousePressed(ui::PressEvent& event);
    void contextItemChosen(const QString& text);

  protected:
    void paintEvent(QPaintEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    virtual void drawShape(QPainter& p, const QRectF& r) = 0;

  private:
    QColor m_fill{Qt::black};
    QColor m_border{Qt::white};
    qreal m_borderWidth = 1;
    MenuBuilder m_menuBuilder;
};

// Rounded rectangle; also the frame kind that holds controls.
class RoundRect : public Shape {
    Q_OBJECT
  public:
    explicit RoundRect(QWidget* parent = nullptr);
    void setCorner(int widthAndHeight); // corner ellipse size, 16 by default

  protected:
    void drawShape(QPainter& p, const QRectF& r) override;

  private:
    int m_corner = 16;
};

class Rect : public Shape {
    Q_OBJECT
  public:
    explicit Rect(QWidget* parent = nullptr);

  protected:
    void drawShape(QPainter& p, const QRectF& r) override;
};

// Oval (the switch ovals): shows the pointing-hand cursor.
class Oval : public Shape {
    Q_OBJECT
  public:
    explicit Oval(QWidget* parent = nullptr);

  protected:
    void drawShape(QPainter& p, const QRectF& r) override;
};

// Transparent area that shows one picture at its top-left corner, or nothing.
// It never takes the focus.
class Canvas : public QWidget {
    Q_OBJECT
  public:
    explicit Canvas(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture); // a null pixmap shows nothing
    QPixmap picture() const { return m_picture; }

  signals:
    void mousePressed(ui::PressEvent& event);
    void doubleClicked(QPoint pos);

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

  private:
    QPixmap m_picture;
};

// Panel that shows one of several pages. Unlike QStackedWidget it leaves each
// page's contents where the layout table put them (a page container may be placed
// off the panel's origin and be taller than the panel; the panel clips it).
class PagePanel : public QWidget {
    Q_OBJECT
  public:
    explicit PagePanel(int pages = 1, QWidget* parent = nullptr);

    void setPageCount(int pages); // existing pages and what they hold are kept
    int pageCount() const { return int(m_pages.size()); }
    // The holder of page i, covering the whole panel; nullptr when out of range.
    QWidget* page(int i) const;
    // Shows page i alone. Out of range changes nothing. Showing another page takes
    // the keyboard focus off the one it hides (see focusShownPage), so no key
    // reaches a control the user cannot see; showing the same page leaves it.
    void setValue(int i);
    int value() const { return m_value; }

  protected:
    void resizeEvent(QResizeEvent* e) override;

  private:
    QList<QWidget*> m_pages;
    int m_value = 0;
};

// Paints the focus ring in the palette's focus colour: `width` pixels round the inside
// of the widget's edge. Call from the widget's own paint event.
void paintFocusRing(QWidget* w, int width = 1);

// One of Qt's own controls (a button, a pop-up's combo box) that draws the focus ring
// while it has the keyboard focus: the style draws none round a box without a caption,
// and on the black windows its own marks are hard to see, so a key would act on a
// control that seems idle.
template <class Button> class WithFocusRing : public Button {
  public:
    using Button::Button;
    void setFocusRing(bool on) {
        m_focusRing = on;
        this->update();
    }

  protected:
    // Draws the ring, round the inside of the control's edge.
    virtual void drawFocusRing() { paintFocusRing(this); }

    void paintEvent(QPaintEvent* e) override {
        Button::paintEvent(e);
        if (m_focusRing && this->hasFocus()) drawFocusRing();
    }

  private:
    bool m_focusRing = false;
};

// Qt's check box or radio button with the ring. Without a caption it shows its box or
// circle in the middle of the control, small enough to leave a clear pixel, the ring
// round it and a pixel outside the ring, and a click counts on the box on the ring or
// inside it and nowhere else, at every scale and wherever the control stands.
template <class Button> class BoxButton : public WithFocusRing<Button> {
  public:
    explicit BoxButton(QWidget* parent = nullptr);

  protected:
    // The ring on the rectangle a click counts in, on the screen's whole pixels.
    void drawFocusRing() override;
    bool event(QEvent* e) override;

  private:
    QRect clickRect() const;
};
extern template class BoxButton<QCheckBox>;
extern template class BoxButton<QRadioButton>;

// Qt's check box, radio button and push button, with the ring. Radio buttons on one
// frame (one Qt parent) form one group.
class CheckBox : public BoxButton<QCheckBox> {
    Q_OBJECT
  public:
    using BoxButton::BoxButton;
};
class RadioButton : public BoxButton<QRadioButton> {
    Q_OBJECT
  public:
    using BoxButton::BoxButton;
};
class PushButton : public WithFocusRing<QPushButton> {
    Q_OBJECT
  public:
    using WithFocusRing::WithFocusRing;
};

// Label and progress bar are Qt's own.
using Label = QLabel;
using ProgressBar = QProgressBar;

// Marks the control the keys act on when its page is shown (the page's main list):
// focusShownPage gives it the focus before any tab stop of the page.
void setKeysOnShow(QWidget* control);
// Gives the keyboard focus to the control inside `area` that the keys act on: the one
// marked with setKeysOnShow, else the first the Tab key stops at, in tab order, else
// area's window itself.
void focusShownPage(QWidget* area);

// Sets a label's (or check box's, radio button's) text colour.
void setTextColor(QWidget* w, const QColor& c);
// Paints a widget's background in one colour.
void setBackgroundColor(QWidget* w, const QColor& c);

} // namespace ui
