#include "app/Run.h"

#include "app/App.h"
#include "app/Main.h"
#include "app/SingleInstance.h"
#include "ui/Dialogs.h"

int runEditor(int& argc, char** argv) {
    App::prepareProcess();
    SingleInstance::ignoreUnfitFolders();
    App app(argc, argv);
    // The command line is not read: every run starts from the factory image.

    // Settled before the main window exists: its probe timer starts with it. A start
    // that is not the user's editor opens no device and sends nothing.
    SingleInstance guard;
    switch (guard.claim()) {
    case SingleInstance::Start::Editor:
        break;
    case SingleInstance::Start::BroughtForward:
        return 0;
    case SingleInstance::Start::AlreadyRunning:
        ui::msgBox(QStringLiteral("ZQK-35M Editor is already running.\n"
                                  "Only one editor at a time can talk to the ZQK-35M."),
                   ui::MsgWarning);
        return 0;
    }
    guard.setWindow(Main::instance());
    const int code = app.exec();
    Main::destroyInstance();
    return code;
}
