/*
 * A file-wide flag lets one guard claim the slot; only its destructor clears it.
 */
#include "link/OperationGuard.h"

namespace devlink {

namespace {
bool running = false;
}

OperationGuard::OperationGuard() {
    if (!running) running = m_acquired = true;
}

OperationGuard::~OperationGuard() {
    if (m_acquired) running = false;
}

bool OperationGuard::busy() {
    return running;
}

} // namespace devlink
