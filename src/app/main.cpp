#include "app/Main.h"
#include "app/App.h"

int main(int argc, char** argv) {
    App::prepareProcess();
    App app(argc, argv);
    // The command line is not read: every run starts from the factory image.
    Main::instance();
    const int code = app.exec();
    Main::destroyInstance();
    return code;
}
