#include "link/OperationGuard.h"

namespace devlink {

namespace {
bool running = false;
}

OperationGuard::OperationGuard() {
    if (!running) running = acquired_ = true;
}

OperationGuard::~OperationGuard() {
    if (acquired_) running = false;
}

bool OperationGuard::busy() {
    return running;
}

} // namespace devlink
