/*
 * Runs both slots suites under one styled QApplication and exits 1 if any suite fails.
 */
#include "Suites.h"

#include "ui/Look.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::applyLook(app);
    int failed = 0;
    for (auto run : {runSlotTextTests, runSlotsPageTests})
        failed += run(argc, argv);
    return failed == 0 ? 0 : 1;
}
