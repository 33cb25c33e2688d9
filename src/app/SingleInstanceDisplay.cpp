// Apart from the rest of the guard: the X library's header defines names such as
// None and Bool as macros.
#include "app/SingleInstance.h"

#include <QGuiApplication>

#if QT_CONFIG(xcb)
#include <X11/Xlib.h>
#endif

// Asked on the X platform only, where the application is made.
QString SingleInstance::connectedXDisplay() {
#if QT_CONFIG(xcb)
    // The name the connection was opened with is the one the X library read: Qt's
    // "-display" option, which Qt takes out of the command line, or else DISPLAY.
    if (const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        if (Display* display = x11->display()) return QString::fromLocal8Bit(XDisplayString(display));
    }
#endif
    return qEnvironmentVariable("DISPLAY");
}
