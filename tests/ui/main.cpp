/*
 * Applies the shared look, then runs every Qt layer suite in turn and sums their results into one
 * exit status.
 */
#include "Suites.h"

#include "ui/Look.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::applyLook(app);
    const QString showBox = qEnvironmentVariable("ZQK_UI_TEST_SHOW_BOX");
    // A nonempty variable makes this process the dialog suite's child instead of running any
    // suites.
    if (!showBox.isEmpty()) return showBoxForParent(showBox);
    int failed = 0;
    for (auto run : {runPopupMenuTests, runListTests, runListDragTests, runFormTests, runControlTests,
                     runDialogTests, runWaitTests, runHelpLineTests, runRefillTests, runMidiEditorTests}) {
        failed += run(argc, argv);
    }
    return failed == 0 ? 0 : 1;
}
