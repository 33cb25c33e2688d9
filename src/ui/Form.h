#pragma once
// Builds a window's or page's controls from its layout table: one Row per control,
// in creation order, each giving kind, name, parent, left, top, width, height,
// text, colours, font, flags, kind-specific extras and the member of the owner's
// controls struct that the control fills.
//
// Positions in a table are measured from the host's content area, also for a
// control that lies inside a frame; the form converts them to Qt's parent-relative
// geometry. Every control gets its row's name as objectName (tests find controls by
// it); code reaches a control through the struct that `bind` fills, never by name.
//
//   struct Controls {
//       ui::RoundRect* Rr_Btn = nullptr;
//       ui::BevelButton* Btn_MainPst = nullptr;
//   };
//   // clang-format off
//   const ui::Row rows[] = {
//       {.kind = ui::Kind::RoundRect, .name = "Rr_Btn", .left = 27, .top = 15, .width = 630, .height = 41,
//       .back = ui::Black, .bind = &Controls::Rr_Btn},
//       {.kind = ui::Kind::BevelButton, .name = "Btn_MainPst", .parent = "Rr_Btn", .left = 30, .top = 20,
//       .width = 90, .height = 30, .text = "PRESET", .extra = {.hint = "..."}, .bind =
//       &Controls::Btn_MainPst},
//   };
//   // clang-format on
//   ui::Form form(this);
//   form.build(rows);
//   form.attachHints(helpLine); // only a form whose rows carry hints, before bind
//   form.bind(c);               // fatal on a broken table, as below
#include "ui/Controls.h"
#include "ui/List.h"
#include "ui/Look.h"
#include "ui/PopupMenu.h"

#include <QHash>
#include <QString>
#include <QTimer>

#include <array>
#include <functional>
#include <initializer_list>
#include <span>
#include <typeindex>
#include <typeinfo>

namespace ui {

enum class Kind {
    BevelButton, // ui::BevelButton: back = background, fore = caption
    PushButton,  // ui::PushButton
    Label,       // QLabel, one line: fore = text, back = filled background (optional)
    TextField,   // ui::TextField: fore = text, back = field; extra maxLength, password;
                 // a border unless extra border is NoColour
    CheckBox,    // ui::CheckBox: text = caption (often empty), fore = caption; extra checked
    RadioButton, // ui::RadioButton: the radio buttons with one parent form one group; extra checked
    ProgressBar, // QProgressBar without text; extra value, maximum
    RoundRect,   // ui::RoundRect, also a frame: back = fill; extra border, borderWidth, corner
    Rect,        // ui::Rect: back = fill; extra border, borderWidth
    Oval,        // ui::Oval: back = fill; extra border, borderWidth
    Canvas,      // ui::Canvas, no picture
    PagePanel,   // ui::PagePanel; extra pages
    Container,   // a page container: the build's factory makes it, else a plain QWidget;
                 // back = background
    List,        // ui::List: extra columns, columnWidths, dragRows
    PopupMenu,   // ui::PopupMenu, no rows
    Timer        // QTimer (only the name and extra period, timer matter)
};

enum class Align { Left, Centre, Right };

// Keyboard focus by kind of control, which a row changes only where its window
// differs. Tab stops: check boxes, radio buttons, push buttons and text fields.
// Lists and pop-up menus take the focus by a click only; bevel buttons, labels,
// shapes, canvases, progress bars, panels and containers never take it.
enum class TabStop {
    ByKind,
    Yes, // the Tab key stops here (a list or pop-up in a window with a keyboard order)
    No   // a click gives it the focus, the Tab key passes it by
};
// The ring round a control that has the focus. By kind: every kind that takes the
// focus shows one (text fields, check boxes, radio buttons, push buttons, pop-ups)
// but lists, which show one only where their row says so.
enum class FocusRing { ByKind, Shown, Hidden };
enum class TimerMode { Off, Single, Repeating };

inline constexpr qint64 NoColour = -1;

struct FontSpec {
    Family family = Family::Default;
    int size = 0; // 0 = the family's default size
    bool bold = false;
    bool italic = false;
};

struct Extra {
    // TextField
    int maxLength = 0; // 0 = no limit
    bool password = false;
    // Shapes; also a TextField, which has the style's border unless this is NoColour
    qint64 border = White;
    double borderWidth = 1;
    int corner = 16; // RoundRect corner width and height
    // List
    int columns = 1;
    QString columnWidths = {}; // "100,140,230": leading widths; the rest share what is left
    bool dragRows = false;
    // PagePanel: how many pages; a row whose parent is a PagePanel: which page holds it
    int pages = 1;
    int page = 0;
    // ProgressBar
    int value = 0;
    int maximum = 100;
    // CheckBox, RadioButton
    bool checked = false;
    // Timer
    int period = 0;
    TimerMode timer = TimerMode::Off;
    // Any control
    TabStop tab = TabStop::ByKind;
    FocusRing ring = FocusRing::ByKind;
    // The control the keys act on when its page is shown (the page's main list), before
    // the page's first tab stop (see ui::focusShownPage).
    bool keysOnShow = false;
    QString toolTip = {};
    // The help line's text while the mouse is over the control (see attachHints)
    QString hint = {};
    // Draws nothing behind the control's own face, so what lies under it shows
    // (a pop-up or label on a frame); a control is as Qt draws it otherwise.
    bool transparent = false;
};

// Where a row's control goes in its page's struct of typed pointers: a member, or
// one element of an array member (of one or two levels). The row that creates a control names the member
// it fills, so a control's name and its binding stand on one line; `Form::bind`
// fills the struct and fails at once on a kind mismatch, a member filled twice or
// a member no row fills.
class Bind {
  public:
    Bind() = default;
    template <class S, class T> Bind(T* S::*member) : m_owner(typeid(S)) {
        m_set = [member](void* s, QObject* o) -> QObject** {
            T*& slot = static_cast<S*>(s)->*member;
            return fill(slot, o);
        };
    }
    template <class S, class T, std::size_t N>
    Bind(std::array<T*, N> S::*member, std::size_t index) : m_owner(typeid(S)) {
        if (index >= N) qFatal("form: binding index %zu past an array of %zu", index, N);
        m_set = [member, index](void* s, QObject* o) -> QObject** {
            T*& slot = (static_cast<S*>(s)->*member)[index];
            return fill(slot, o);
        };
    }

    template <class S, class T, std::size_t M, std::size_t N>
    Bind(std::array<std::array<T*, N>, M> S::*member, std::size_t outer, std::size_t inner)
        : m_owner(typeid(S)) {
        if (outer >= M || inner >= N)
            qFatal("form: binding index [%zu][%zu] past an array of [%zu][%zu]", outer, inner, M, N);
        m_set = [member, outer, inner](void* s, QObject* o) -> QObject** {
            T*& slot = (static_cast<S*>(s)->*member)[outer][inner];
            return fill(slot, o);
        };
    }

    bool bound() const { return bool(m_set); }
    std::type_index owner() const { return m_owner; }
    // Stores `control` into the struct at `controls`; false when it is not of the
    // member's kind or the member was already filled.
    bool into(void* controls, QObject* control) const { return m_set(controls, control) != nullptr; }

  private:
    template <class T> static QObject** fill(T*& slot, QObject* o) {
        T* t = qobject_cast<T*>(o);
        if (!t || slot) return nullptr;
        slot = t;
        return reinterpret_cast<QObject**>(&slot);
    }

    std::function<QObject**(void*, QObject*)> m_set;
    std::type_index m_owner = typeid(void);
};

struct Row {
    Kind kind = Kind::Label;
    QString name = {};
    QString parent = {}; // "" = the host; else the name of an earlier row
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    QString text = {};
    qint64 back = NoColour; // 0xRRGGBB
    qint64 fore = NoColour; // 0xRRGGBB
    FontSpec font = {};
    bool visible = true;
    bool enabled = true;
    Align align = Align::Left;
    Extra extra = {};
    Bind bind = {}; // the control-struct member this row's control fills
};

class Form {
  public:
    // Makes a Container row's widget (an instance of a page class); returning nullptr
    // falls back to a plain QWidget. The form positions, names and colours it.
    using Factory = std::function<QWidget*(const Row& row)>;

    explicit Form(QWidget* host);

    // Creates the rows in order. A parent must come before its children; an unknown
    // parent or a duplicate name is a fatal error (a broken layout table).
    void build(std::span<const Row> rows, const Factory& make = {});
    void build(std::initializer_list<Row> rows, const Factory& make = {}) {
        build(std::span<const Row>(rows.begin(), rows.size()), make);
    }
    // Creates one row (or, with `existing`, places that widget as the row says).
    QObject* add(const Row& row, QWidget* existing = nullptr);

    // Fills `controls`, a struct of nothing but control pointers, from the rows built
    // so far that bind into it. Fatal unless every pointer in it is filled exactly once
    // by a control of its kind, and unless the hints of the rows built so far have been
    // attached (a broken layout table, or a hint no help line would ever show).
    template <class S> void bind(S& controls) const {
        const QString why = tryBind(controls);
        if (!why.isEmpty()) qFatal("%s", qPrintable(why));
    }
    // The same, saying what is wrong instead of stopping ("" when all is bound).
    template <class S> QString tryBind(S& controls) const {
        static_assert(sizeof(S) % sizeof(void*) == 0, "a control struct holds only pointers");
        controls = S{};
        return bindInto(&controls, typeid(S), sizeof(S) / sizeof(void*));
    }

    // The control named `name`; fatal when there is none or it is not a T.
    template <class T> T* get(const QString& name) const {
        T* t = find<T>(name);
        if (!t) missing(name);
        return t;
    }
    // The control named `name`, or nullptr.
    template <class T> T* find(const QString& name) const {
        return qobject_cast<T*>(m_controls.value(name, nullptr));
    }
    QStringList names() const { return m_order; } // in creation order

    // Shows each row's hint on `helpLine` while the mouse is over its control, also for
    // rows added later. A form whose rows carry hints calls it before `bind`, which
    // refuses the form otherwise.
    void attachHints(const std::function<void(const QString&)>& helpLine);

    // The control's top-left corner as the table gives it (host coordinates).
    QPoint tablePosition(const QString& name) const { return m_tablePos.value(name); }

  private:
    [[noreturn]] void missing(const QString& name) const;
    QString bindInto(void* controls, std::type_index owner, std::size_t pointers) const;
    QWidget* create(const Row& row, QWidget* parent);
    void apply(const Row& row, QWidget* w);

    QWidget* m_host;
    QHash<QString, QObject*> m_controls;
    QHash<QString, QPoint> m_tablePos;
    QStringList m_order;
    QHash<QString, Bind> m_binds;
    QHash<QString, QString> m_hints;
    std::function<void(const QString&)> m_helpLine;
};

} // namespace ui
