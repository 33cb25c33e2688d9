#include "ui/Wait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace ui {

namespace {

void wait(QTimer* timer, int ms, qint64& flag, QEventLoop::ProcessEventsFlags how) {
    flag = 0;
    if (!timer) return;
    timer->setSingleShot(true);
    timer->start(ms);
    // A single-shot timer is inactive from the moment its timeout is delivered, and
    // its action runs inside that delivery: once it is inactive, waiting longer can
    // only hang (the action is missing, or someone stopped the timer).
    while (flag != 1 && timer->isActive()) {
        QCoreApplication::processEvents(how | QEventLoop::WaitForMoreEvents);
    }
}

} // namespace

void waitFor(QTimer* timer, int ms, qint64& flag) {
    wait(timer, ms, flag, QEventLoop::AllEvents);
}

void waitForExcludingInput(QTimer* timer, int ms, qint64& flag) {
    wait(timer, ms, flag, QEventLoop::ExcludeUserInputEvents);
}

void processPendingEvents() {
    QCoreApplication::processEvents();
}

void processPendingEventsExcludingInput() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace ui
