#pragma once
// One executable holds the slots page's suites; each runs as its own Qt Test object.
int runSlotTextTests(int argc, char** argv);
int runSlotsPageTests(int argc, char** argv);
