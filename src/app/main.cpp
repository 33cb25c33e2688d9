#include "app/Main.h"
#include "app/App.h"

int main(int argc, char** argv) {
    App::prepareProcess();
    App app(argc, argv);
    Main::instance();
    return app.exec();
}
