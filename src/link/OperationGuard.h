#pragma once
// Only one device or data-file operation runs at a time. Their waits process
// events, so without this a second menu choice, a probe tick or a recall could
// start inside the first one's wait and interleave reports. A second operation
// is refused, never nested or queued.
//
//     devlink::OperationGuard guard;
//     if (!guard) return;  // another operation is running
//
namespace devlink {

class OperationGuard {
  public:
    // Takes the one operation slot if it is free.
    OperationGuard();
    // Gives the slot back if this guard took it.
    ~OperationGuard();
    OperationGuard(const OperationGuard&) = delete;
    OperationGuard& operator=(const OperationGuard&) = delete;

    // True when this guard holds the slot and the operation may run.
    explicit operator bool() const { return m_acquired; }

    // True while any operation holds the slot.
    static bool busy();

  private:
    bool m_acquired = false;
};

} // namespace devlink
