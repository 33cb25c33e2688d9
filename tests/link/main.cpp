// One executable for the device link's suites.
#include <QCoreApplication>

int runMessageTests(int argc, char** argv);
int runProbeTests(int argc, char** argv);
int runAreaTransferTests(int argc, char** argv);
int runHidapiTests(int argc, char** argv);
int runSimDeviceTests(int argc, char** argv);
int runTransferTests(int argc, char** argv);

int main(int argc, char** argv) {
    // One application object is created before any suite and serves every suite run after it.
    QCoreApplication app(argc, argv);
    int failed = 0;
    // Every suite runs even if an earlier one failed; their results are summed instead of stopping
    // at the first failure.
    failed += runMessageTests(argc, argv);
    failed += runProbeTests(argc, argv);
    failed += runAreaTransferTests(argc, argv);
    failed += runHidapiTests(argc, argv);
    failed += runSimDeviceTests(argc, argv);
    failed += runTransferTests(argc, argv);
    // Any nonzero total becomes exit code 1, so failures in two suites still exit with 1, not
    // their sum.
    return failed == 0 ? 0 : 1;
}
