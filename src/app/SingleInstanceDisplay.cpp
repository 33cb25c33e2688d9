#include "app/SingleInstanceDisplay.h"

#include <QGuiApplication>
#include <QRegularExpression>

// Last: the X library's header defines names such as None and Bool as macros.
#if QT_CONFIG(xcb)
#include <X11/Xlib.h>
#endif

namespace {

const QString Xcb = QStringLiteral("xcb ");

// The X display name the application's connection was opened with; asked on the X
// platform only, where the application is made.
QString connectedXDisplay() {
#if QT_CONFIG(xcb)
    // The name the connection was opened with is the one the X library read: Qt's
    // "-display" option, which Qt takes out of the command line, or else DISPLAY.
    if (const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        if (Display* display = x11->display()) return QString::fromLocal8Bit(XDisplayString(display));
    }
#endif
    return qEnvironmentVariable("DISPLAY");
}

} // namespace

namespace startdisplay {

QString ofThisStart() {
    QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb")) return Xcb + canonicalX(connectedXDisplay());
    if (platform.startsWith(QLatin1String("wayland"))) {
        return QStringLiteral("wayland ") +
               qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    }
    return platform;
}

QString canonicalX(const QString& name) {
    // Read as the X library reads it: "[protocol/][host]:number[.screen]", the
    // protocol up to the last "/" and the host up to the last ":". A name that does
    // not read so reaches no server, and stays as written.
    static const QRegularExpression xName(QStringLiteral("^(?:(.*)/)?([^/]*):([0-9]+)(?:\\.[0-9]+)?$"));
    const QRegularExpressionMatch read = xName.match(name);
    bool isNumber = false;
    const uint number = read.captured(3).toUInt(&isNumber);
    if (!isNumber) return name;
    const bool hasProtocol = read.capturedStart(1) >= 0;
    const QString protocol = read.captured(1);
    const QString host = read.captured(2);
    // Through this machine's local socket: no host or the host "unix", or the protocol
    // "unix" whatever the host.
    const bool localSocket =
        hasProtocol ? protocol == QLatin1String("unix") : host.isEmpty() || host == QLatin1String("unix");
    if (localSocket) return QLatin1Char(':') + QString::number(number);
    // Any other host, a DECnet node ("node::number", the host "node:") among them, is
    // reached by the network, which can lead anywhere.
    return (hasProtocol ? protocol + QLatin1Char('/') : QString()) + host.toLower() + QLatin1Char(':') +
           QString::number(number);
}

QString canonical(const QString& display) {
    return display.startsWith(Xcb) ? Xcb + canonicalX(display.mid(Xcb.size())) : display;
}

} // namespace startdisplay
