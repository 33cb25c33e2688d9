#pragma once
// The base of the few styles that change one detail of how the application's style
// draws a kind of control, and the one instance each such style has.
#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

namespace ui {

class ProxyStyle : public QProxyStyle {
  public:
    // Built on the application's style by name: left to itself, a proxy would take the
    // desktop's style, or one a user forces on every Qt program.
    ProxyStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
};

// One style of the kind for every control that uses it; it goes with the application.
template <class Style> QStyle* sharedStyle() {
    static QPointer<Style> style;
    if (!style) {
        style = new Style;
        style->setParent(qApp);
    }
    return style;
}

} // namespace ui
