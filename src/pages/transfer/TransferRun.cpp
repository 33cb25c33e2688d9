#include "pages/transfer/TransferRun.h"

#include "link/Messages.h"

#include <algorithm>

namespace transfer {

using namespace devlink;

namespace {
bool quitting(const RunHooks& hooks) {
    return hooks.quit && hooks.quit();
}
void call(const std::function<void()>& f) {
    if (f) f();
}
} // namespace

RunResult loadEntries(HidDevice& device, const TransferPlan& plan, Module1::DataImage& staging,
                      const RunHooks& hooks) {
    exchange(device, holdRequest());
    bool failed = false;
    for (const AreaRange& range : plan.ranges) {
        const int parts = Module1::Areas[range.area].parts;
        for (int entry = range.first; entry <= range.last && !failed; ++entry) {
            if (quitting(hooks)) return RunResult::Quit;
            for (int j = 0; j < parts; ++j) {
                call(hooks.step);
                const Reply reply =
                    exchange(device, j == 0 ? readRequest(range.area, entry) : readNextRequest());
                if (!isAreaReply(reply)) {
                    failed = true;
                    break;
                }
                auto target = Module1::partBytes(staging, range.area, entry, j);
                std::copy_n(reply.bytes.begin(), target.size(), target.begin());
            }
            if (!failed) call(hooks.entryDone);
        }
        if (failed) break;
    }
    exchange(device, releaseRequest());
    return failed ? RunResult::Failed : RunResult::Done;
}

RunResult dumpEntries(HidDevice& device, const TransferPlan& plan, const Module1::DataImage& image,
                      const RunHooks& hooks) {
    exchange(device, holdRequest());
    bool failed = false;
    for (const AreaRange& range : plan.ranges) {
        const int parts = Module1::Areas[range.area].parts;
        for (int entry = range.first; entry <= range.last && !failed; ++entry) {
            if (quitting(hooks)) return RunResult::Quit;
            call(hooks.step);
            if (!exchange(device, writeHeader(range.area, entry)).received()) {
                failed = true;
                break;
            }
            for (int j = 0; j < parts; ++j) {
                if (!exchange(device, dataReport(Module1::partBytes(image, range.area, entry, j)))
                         .received()) {
                    failed = true;
                    break;
                }
            }
            if (!failed) call(hooks.entryDone);
        }
        if (failed) break;
    }
    exchange(device, releaseRequest());
    exchange(device, resetRequest());
    return failed ? RunResult::Failed : RunResult::Done;
}

RunResult sendFirmware(HidDevice& device, const FirmwareImage& image, const RunHooks& hooks) {
    const std::int64_t last = image.FirmwareLine;
    const std::int64_t step = last / 100;
    for (std::int64_t k = 0; k <= last; ++k) {
        if (quitting(hooks)) return RunResult::Quit;
        call(hooks.step);
        const auto& row = (*image.FirmwareBuffer)[static_cast<std::size_t>(k)];
        const auto length = std::min<std::size_t>(
            static_cast<std::size_t>((*image.FirmwareRow)[static_cast<std::size_t>(k)] + 1), row.size());
        if (!isUpdateAck(exchange(device, firmwareLine(std::span(row).first(length)))))
            return RunResult::Failed;
        if (step >= 1 && k >= 1 && k % step == 0) {
            const std::int64_t p = k / step;
            if (p <= 100) {
                if (hooks.progress) hooks.progress(static_cast<int>(p));
                if (!isUpdateAck(exchange(device, progressReport(static_cast<int>(p)))))
                    return RunResult::Failed;
            }
        }
    }
    return RunResult::Done;
}

} // namespace transfer
