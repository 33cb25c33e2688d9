#include "ui/HelpLine.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace ui {

namespace {

class HintFilter : public QObject {
  public:
    HintFilter(QWidget* control, HintLine helpLine, const QString& hint)
        : QObject(control), m_helpLine(std::move(helpLine)), m_hint(hint) {
        setObjectName(QStringLiteral("ui_hint"));
    }

    void setHint(HintLine helpLine, const QString& hint) {
        m_helpLine = std::move(helpLine);
        m_hint = hint;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (m_helpLine) {
            switch (e->type()) {
            case QEvent::Enter:
                m_inside = true;
                m_helpLine(m_hint);
                break;
            case QEvent::Leave:
                m_inside = false;
                m_helpLine(QString());
                break;
            // The pointer leaves the control without a Leave when a dialog opens over
            // it (Qt delivers no Leave to a blocked window), when another window takes
            // over or when the control goes; only the control that showed its hint
            // empties the line, so a page hiding its controls leaves another's hint.
            // A window that goes away whole takes its help line with it, and the line's
            // owner may be part-destroyed by then: QWidget's destructor deactivates and
            // hides the window's children after the window's own destructor has run.
            // So a hide is heeded only while the window shows, and a deactivation
            // empties the line a moment later, which never comes for a window
            // destroyed meanwhile (this filter goes with it).
            case QEvent::WindowBlocked:
            case QEvent::Hide:
                if (m_inside && windowShown(watched)) {
                    m_inside = false;
                    m_helpLine(QString());
                }
                break;
            case QEvent::WindowDeactivate:
                if (m_inside) {
                    m_inside = false;
                    // From the event loop; a posted event goes with this filter.
                    QCoreApplication::postEvent(this, new QEvent(emptyLater()));
                }
                break;
            default:
                break;
            }
        }
        return QObject::eventFilter(watched, e);
    }

    bool event(QEvent* e) override {
        if (e->type() != emptyLater()) return QObject::event(e);
        if (!m_inside && m_helpLine) m_helpLine(QString());
        return true;
    }

  private:
    static QEvent::Type emptyLater() {
        static const auto type = QEvent::Type(QEvent::registerEventType());
        return type;
    }
    static bool windowShown(QObject* watched) {
        const auto* w = qobject_cast<QWidget*>(watched);
        return w && w->window()->isVisible();
    }

    HintLine m_helpLine;
    QString m_hint;
    bool m_inside = false; // entered and not yet left
};

} // namespace

void attachHint(QWidget* control, HintLine helpLine, const QString& hint) {
    if (!control) return;
    for (QObject* child : control->children()) {
        if (child->objectName() == QLatin1String("ui_hint")) {
            if (auto* f = dynamic_cast<HintFilter*>(child)) {
                f->setHint(std::move(helpLine), hint);
                return;
            }
        }
    }
    control->installEventFilter(new HintFilter(control, std::move(helpLine), hint));
}

void attachHint(QWidget* control, QLabel* helpLine, const QString& hint) {
    attachHint(
        control,
        [label = QPointer<QLabel>(helpLine)](const QString& text) {
            if (label) label->setText(text);
        },
        hint);
}

} // namespace ui
