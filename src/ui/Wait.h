#pragma once
// The settle wait: the fixed pauses of the device exchanges. The waiting code owns
// a single-shot timer whose action sets a flag to 1; the wait clears the flag, gives
// the timer its period, starts it and processes events until the flag is 1.
// The wait also ends when the timer is stopped by someone else, so a missing or
// stopped timer can never hang the program.
#include <QtGlobal>

class QTimer;

namespace ui {

// Processes all events (user input included) while waiting.
void waitFor(QTimer* timer, int ms, qint64& flag);
// Processes every event except user input (mouse, keys), which waits until the
// next full event processing, so a click cannot change what the waiting code is
// working on.
void waitForExcludingInput(QTimer* timer, int ms, qint64& flag);

// Lets the window process its pending events once (the per-step event processing
// of long transfers).
void processPendingEvents();
// The same without user input, which waits for the next full event processing.
void processPendingEventsExcludingInput();

} // namespace ui
