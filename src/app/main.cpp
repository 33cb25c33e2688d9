/*
 * Hands the command line to runEditor and returns its exit status.
 */
#include "app/Run.h"

int main(int argc, char** argv) {
    return runEditor(argc, argv);
}
