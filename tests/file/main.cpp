// One executable for the file formats' suites.
#include <QCoreApplication>

int runDataFileTests(int argc, char** argv);
int runFirmwareTests(int argc, char** argv);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int failed = 0;
    failed += runDataFileTests(argc, argv);
    failed += runFirmwareTests(argc, argv);
    return failed == 0 ? 0 : 1;
}
