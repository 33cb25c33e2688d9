#include "ui/HelpLine.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>

namespace ui {

namespace {

class HintFilter : public QObject {
  public:
    HintFilter(QWidget* control, QLabel* helpLine, const QString& hint)
        : QObject(control), m_helpLine(helpLine), m_hint(hint) {
        setObjectName(QStringLiteral("ui_hint"));
    }

    void setHint(QLabel* helpLine, const QString& hint) {
        m_helpLine = helpLine;
        m_hint = hint;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (m_helpLine) {
            if (e->type() == QEvent::Enter) m_helpLine->setText(m_hint);
            if (e->type() == QEvent::Leave) m_helpLine->clear();
        }
        return QObject::eventFilter(watched, e);
    }

  private:
    QPointer<QLabel> m_helpLine;
    QString m_hint;
};

} // namespace

void attachHint(QWidget* control, QLabel* helpLine, const QString& hint) {
    if (!control) return;
    for (QObject* child : control->children()) {
        if (child->objectName() == QLatin1String("ui_hint")) {
            if (auto* f = dynamic_cast<HintFilter*>(child)) {
                f->setHint(helpLine, hint);
                return;
            }
        }
    }
    control->installEventFilter(new HintFilter(control, helpLine, hint));
}

} // namespace ui
