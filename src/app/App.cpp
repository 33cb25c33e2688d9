#include "app/App.h"

#include "ui/Dialogs.h"
#include "ui/Look.h"

const char* const App::LongVersion = "VELQUOR LAB";
const char* const App::ShortVersion = "1.05";
const char* const App::PackageInfo = "";

void App::prepareProcess() {
    // Positions and sizes are logical pixels; every monitor draws at its own scale.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

App* App::instance() {
    return qobject_cast<App*>(QCoreApplication::instance());
}

App::App(int& argc, char** argv) : QApplication(argc, argv) {
    // What the desktop shows of the program: its name, maker and version, and the
    // .desktop file that carries its name and icon. No display name: Qt would append it
    // to every window title on Linux, and the titles are to read exactly as set.
    setApplicationName(QStringLiteral("zqk35m-editor"));
    setOrganizationName(QString::fromLatin1(LongVersion));
    setApplicationVersion(QString::fromLatin1(ShortVersion));
    setDesktopFileName(QStringLiteral("zqk35m-editor"));
    ui::setProgramTitle(QStringLiteral("ZQK-35M Editor"));
    // The program's colours are fixed; a dark desktop theme must not change them.
    ui::applyLook(*this);
}

App::~App() = default;
