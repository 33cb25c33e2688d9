/*
 * Builds a window's controls from a table of rows, in table order. Each row's control is created
 * under the host, under the frame it names, or under a page of a PagePanel. It is then placed by
 * table coordinates made relative to that parent, and given its text, colours, font, focus policy
 * and visibility. The form records every control by name in table order, with its table position,
 * bind entry and hint. Later, bindInto fills a struct of control pointers from the bind entries,
 * and attachHints connects the hints to a help line. A parent row must precede its children, and
 * names must be unique.
 */
#include "ui/Form.h"

#include "ui/HelpLine.h"

#include <QCursor>

namespace ui {

namespace {

// Align::Left breaks out of the switch and shares the fallback of left, vertically centred.
Qt::Alignment alignment(Align a) {
    switch (a) {
    case Align::Centre:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case Align::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Align::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Passes only the low 32 bits of the row's colour field; callers check NoColour first.
QColor rowColour(qint64 c) {
    return colour(quint32(c));
}

// Whether a kind takes the keyboard focus at all, and whether Tab stops at it.
Qt::FocusPolicy focusPolicy(Kind kind, TabStop tab) {
    // Example: a Label with TabStop::Yes becomes StrongFocus. A List with TabStop::No gets
    // ClickFocus. With any other tab value a List gets ClickFocus, because it takes the focus but
    // is no tab stop, and a PushButton gets StrongFocus.
    bool takesFocus = false;
    bool tabStop = false;
    switch (kind) {
    case Kind::PushButton:
    case Kind::TextField:
    case Kind::CheckBox:
    case Kind::RadioButton:
        takesFocus = tabStop = true;
        break;
    case Kind::List:
    case Kind::PopupMenu:
        takesFocus = true;
        break;
    case Kind::BevelButton:
    case Kind::Label:
    case Kind::ProgressBar:
    case Kind::RoundRect:
    case Kind::Rect:
    case Kind::Oval:
    case Kind::Canvas:
    case Kind::PagePanel:
    case Kind::Container:
    case Kind::Timer:
        break;
    }
    if (tab == TabStop::Yes) return Qt::StrongFocus;
    if (tab == TabStop::No) return takesFocus ? Qt::ClickFocus : Qt::NoFocus;
    if (!takesFocus) return Qt::NoFocus;
    return tabStop ? Qt::StrongFocus : Qt::ClickFocus;
}

// ByKind takes the kind's default, which is false only for List among the callers below; otherwise
// the ring shows only for FocusRing::Shown.
bool ringShown(FocusRing ring, bool byKind) {
    return ring == FocusRing::ByKind ? byKind : ring == FocusRing::Shown;
}

} // namespace

Form::Form(QWidget* host) : m_host(host) {}

// Returns an empty string on success, else one message naming the host and the row. The hint check
// only fails before attachHints, because that call sets m_helpLine.
QString Form::bindInto(void* controls, std::type_index owner, std::size_t pointers) const {
    const QString host = m_host ? m_host->objectName() : QString();
    if (!m_helpLine) {
        for (const QString& name : m_order) {
            if (m_hints.contains(name)) {
                return QStringLiteral(
                           "form of %1: \"%2\" has a hint, but no help line was attached to show it")
                    .arg(host, name);
            }
        }
    }
    std::size_t filled = 0;
    for (const QString& name : m_order) {
        auto it = m_binds.constFind(name);
        // Rows bound to another struct type are skipped, so one form can fill several control
        // structs.
        if (it == m_binds.cend() || it->owner() != owner) continue;
        if (!it->into(controls, m_controls.value(name))) {
            return QStringLiteral(
                       "form of %1: \"%2\" is not of its member's kind, or its member is filled twice")
                .arg(host, name);
        }
        ++filled;
    }
    // Example: a struct of 3 pointers with 2 matching rows gives "rows bind 2 of the control
    // struct's 3 pointers".
    if (filled != pointers) {
        return QStringLiteral("form of %1: rows bind %2 of the control struct's %3 pointers")
            .arg(host)
            .arg(filled)
            .arg(pointers);
    }
    return {};
}

// Keeps the help line so that rows added later get their hint straight away in add(). Rows already
// added are attached here, in table order.
void Form::attachHints(const std::function<void(const QString&)>& helpLine) {
    m_helpLine = helpLine;
    for (const QString& name : m_order) {
        auto it = m_hints.constFind(name);
        if (it != m_hints.cend()) attachHint(get<QWidget>(name), helpLine, *it);
    }
}

void Form::missing(const QString& name) const {
    qFatal("form of %s: no control \"%s\" of the asked kind",
           qPrintable(m_host ? m_host->objectName() : QString()), qPrintable(name));
}

// Only Container rows ask the factory. A null result, or no factory, makes add create a plain
// QWidget.
void Form::build(std::span<const Row> rows, const Factory& make) {
    for (const Row& row : rows) {
        QWidget* existing = nullptr;
        if (row.kind == Kind::Container && make) existing = make(row);
        add(row, existing);
    }
}

QObject* Form::add(const Row& row, QWidget* existing) {
    // A duplicate name is fatal before anything is created, so the first control stays the one
    // found by name.
    if (m_controls.contains(row.name)) {
        qFatal("form: control \"%s\" is listed twice", qPrintable(row.name));
    }

    // A timer is parented to the host whatever its row names, gets no geometry or table position,
    // and its hint is ignored. Off leaves it stopped; any other mode starts it at once.
    if (row.kind == Kind::Timer) {
        auto* timer = new QTimer(m_host);
        timer->setObjectName(row.name);
        timer->setSingleShot(row.extra.timer == TimerMode::Single);
        // A period of 0 or less keeps the default interval of QTimer.
        if (row.extra.period > 0) timer->setInterval(row.extra.period);
        if (row.extra.timer != TimerMode::Off) timer->start();
        m_controls.insert(row.name, timer);
        m_order.append(row.name);
        if (row.bind.bound()) m_binds.insert(row.name, row.bind);
        return timer;
    }

    // Resolve the Qt parent and the table position of that parent's origin.
    QWidget* parent = m_host;
    QPoint origin(0, 0);
    if (!row.parent.isEmpty()) {
        QObject* p = m_controls.value(row.parent, nullptr);
        auto* pw = qobject_cast<QWidget*>(p);
        // The parent must already be added and be a widget; a timer's name fails here too.
        if (!pw) {
            qFatal("form: control \"%s\" needs its parent \"%s\" created before it", qPrintable(row.name),
                   qPrintable(row.parent));
        }
        // Example: a parent at (100, 50) and a child at (110, 60) in the table place the child at
        // (10, 10) inside the parent. A page covers the whole panel, so a page child uses the
        // panel's origin.
        origin = m_tablePos.value(row.parent);
        parent = pw;
        if (auto* panel = qobject_cast<PagePanel*>(pw)) {
            // Asking for page 2 on a 1-page panel grows it to 3 pages; a negative page clamps to
            // page 0.
            if (row.extra.page >= panel->pageCount()) panel->setPageCount(row.extra.page + 1);
            parent = panel->page(std::max(0, row.extra.page));
        }
    }

    QWidget* w = existing;
    if (w) {
        w->setParent(parent);
    } else {
        w = create(row, parent);
    }
    w->setObjectName(row.name);
    w->setGeometry(row.left - origin.x(), row.top - origin.y(), row.width, row.height);
    apply(row, w);

    m_controls.insert(row.name, w);
    // Absolute table coordinates are stored, so a grandchild subtracts its own parent's table
    // position rather than a chain of offsets.
    m_tablePos.insert(row.name, QPoint(row.left, row.top));
    m_order.append(row.name);
    if (row.bind.bound()) m_binds.insert(row.name, row.bind);
    if (!row.extra.hint.isEmpty()) {
        m_hints.insert(row.name, row.extra.hint);
        // Once attachHints has run, a row's hint is attached as soon as the row is added.
        if (m_helpLine) attachHint(w, m_helpLine, row.extra.hint);
    }
    return w;
}

QWidget* Form::create(const Row& row, QWidget* parent) {
    switch (row.kind) {
    case Kind::BevelButton:
        return new BevelButton(parent);
    case Kind::PushButton:
        return new PushButton(parent);
    case Kind::Label:
        return new QLabel(parent);
    case Kind::TextField:
        return new TextField(parent);
    case Kind::CheckBox:
        return new CheckBox(parent);
    case Kind::RadioButton:
        return new RadioButton(parent);
    case Kind::ProgressBar:
        return new QProgressBar(parent);
    case Kind::RoundRect:
        return new RoundRect(parent);
    case Kind::Rect:
        return new Rect(parent);
    case Kind::Oval:
        return new Oval(parent);
    case Kind::Canvas:
        return new Canvas(parent);
    case Kind::PagePanel:
        return new PagePanel(row.extra.pages, parent);
    case Kind::List:
        return new List(parent);
    case Kind::PopupMenu:
        return new PopupMenu(parent);
    case Kind::Container:
    case Kind::Timer:
        break;
    }
    // Container rows, and any row not handled above, get a plain QWidget.
    return new QWidget(parent);
}

void Form::apply(const Row& row, QWidget* w) {
    const Extra& x = row.extra;
    // The font is replaced only when some field differs from the default, so other rows keep the
    // inherited font.
    if (row.font.family != Family::Default || row.font.size > 0 || row.font.bold || row.font.italic) {
        w->setFont(makeFont(row.font.family, row.font.size, row.font.bold, row.font.italic));
    }
    if (!x.toolTip.isEmpty()) w->setToolTip(x.toolTip);

    switch (row.kind) {
    case Kind::BevelButton: {
        auto* b = static_cast<BevelButton*>(w);
        b->setText(row.text);
        // Each colour is set only when given; otherwise the button keeps its own defaults.
        if (row.back != NoColour) b->setBackColor(rowColour(row.back));
        if (row.fore != NoColour) b->setCaptionColor(rowColour(row.fore));
        break;
    }
    case Kind::PushButton: {
        auto* b = static_cast<PushButton*>(w);
        b->setText(row.text);
        b->setFocusRing(ringShown(x.ring, true));
        if (row.fore != NoColour) setTextColor(b, rowColour(row.fore));
        break;
    }
    case Kind::Label: {
        auto* l = static_cast<QLabel*>(w);
        l->setText(row.text);
        // Plain text, no wrap and no selection, so the row's text shows exactly as written, even
        // if it looks like markup.
        l->setWordWrap(false);
        l->setTextFormat(Qt::PlainText);
        l->setTextInteractionFlags(Qt::NoTextInteraction);
        l->setAlignment(alignment(row.align));
        if (row.fore != NoColour) setTextColor(l, rowColour(row.fore));
        if (row.back != NoColour) setBackgroundColor(l, rowColour(row.back));
        break;
    }
    case Kind::TextField: {
        auto* t = static_cast<TextField*>(w);
        t->setLengthLimit(x.maxLength);
        t->setPasswordMode(x.password);
        t->setText(row.text);
        t->setAlignment(alignment(row.align));
        // The frame is drawn whenever a border colour is given; the colour itself is not passed to
        // the field.
        t->setFrame(x.border != NoColour);
        t->setFocusRing(ringShown(x.ring, true));
        // With no colours in the row, a field shows black text on white.
        const QColor text = row.fore != NoColour ? rowColour(row.fore) : colour(Black);
        const QColor back = row.back != NoColour ? rowColour(row.back) : colour(White);
        t->setColors(text, back);
        break;
    }
    case Kind::CheckBox:
    case Kind::RadioButton: {
        auto* b = static_cast<QAbstractButton*>(w);
        if (row.kind == Kind::CheckBox) {
            static_cast<CheckBox*>(w)->setFocusRing(ringShown(x.ring, true));
        } else {
            static_cast<RadioButton*>(w)->setFocusRing(ringShown(x.ring, true));
        }
        b->setText(row.text);
        b->setChecked(x.checked);
        if (row.fore != NoColour) setTextColor(b, rowColour(row.fore));
        break;
    }
    case Kind::ProgressBar: {
        auto* p = static_cast<QProgressBar*>(w);
        p->setTextVisible(false);
        p->setRange(0, x.maximum);
        p->setValue(x.value);
        break;
    }
    case Kind::RoundRect:
    case Kind::Rect:
    case Kind::Oval: {
        auto* s = static_cast<Shape*>(w);
        s->setFillColor(row.back != NoColour ? rowColour(row.back) : colour(Black));
        if (x.border != NoColour) s->setBorderColor(rowColour(x.border));
        // With no border colour the width is 0, which draws no border whatever borderWidth says.
        s->setBorderWidth(x.border == NoColour ? 0 : x.borderWidth);
        if (row.kind == Kind::RoundRect) static_cast<RoundRect*>(s)->setCorner(x.corner);
        break;
    }
    case Kind::List: {
        auto* l = static_cast<List*>(w);
        // A column count below 1 is raised to 1.
        l->setColumns(std::max(1, x.columns), List::parseWidths(x.columnWidths));
        l->setDragReorder(x.dragRows);
        l->setFocusRing(ringShown(x.ring, false));
        break;
    }
    case Kind::PopupMenu:
        static_cast<PopupMenu*>(w)->setFocusRing(ringShown(x.ring, true));
        break;
    case Kind::Canvas:
    case Kind::PagePanel:
        break;
    case Kind::Container:
        if (row.back != NoColour) setBackgroundColor(w, rowColour(row.back));
        break;
    case Kind::Timer:
        break;
    }

    // Set after the kind-specific steps, so it replaces whatever focus policy the control's
    // constructor chose.
    w->setFocusPolicy(focusPolicy(row.kind, x.tab));
    if (x.keysOnShow) setKeysOnShow(w);

    // Without WA_NoSystemBackground and auto-fill off, the widget would paint over what lies
    // beneath it.
    if (x.transparent) {
        w->setAutoFillBackground(false);
        w->setAttribute(Qt::WA_NoSystemBackground);
    }

    // Disabling a frame also disables the controls it holds, because they are its Qt children.
    w->setEnabled(row.enabled);
    // Only the control's own flag: one shown inside a hidden frame appears with it.
    w->setVisible(row.visible);
}

} // namespace ui
