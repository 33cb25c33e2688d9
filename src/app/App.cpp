#include "app/App.h"

const char* const App::LongVersion = "VELQUOR LAB";
const char* const App::ShortVersion = "1.05";
const char* const App::PackageInfo = "";

void App::prepareProcess() {}

App* App::instance() {
    return qobject_cast<App*>(QCoreApplication::instance());
}

App::App(int& argc, char** argv) : QApplication(argc, argv) {}

App::~App() = default;
