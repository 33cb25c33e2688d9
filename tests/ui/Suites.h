#pragma once
#include <QString>
// One executable holds every suite of the Qt layer; each runs as its own Qt Test object.
int runPopupMenuTests(int argc, char** argv);
int runListTests(int argc, char** argv);
int runListDragTests(int argc, char** argv);
int runFormTests(int argc, char** argv);
int runControlTests(int argc, char** argv);
int runDialogTests(int argc, char** argv);
int runWaitTests(int argc, char** argv);
int runHelpLineTests(int argc, char** argv);
int runRefillTests(int argc, char** argv);
int runMidiEditorTests(int argc, char** argv);
// Child mode of the dialog suite: shows a box the way a forgotten script would.
int showBoxForParent(const QString& what);
