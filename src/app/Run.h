#pragma once
// The program's start, as main() runs it: the application object, the one editor of
// the user on this machine, the main window and the event loop. Returns the exit code.
int runEditor(int& argc, char** argv);
