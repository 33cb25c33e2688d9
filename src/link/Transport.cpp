/*
 * Keeps one replaceable transport in a function-local static; while it is empty, transport() hands
 * out hidapiTransport() instead.
 */
#include "link/HidTransport.h"

namespace devlink {

namespace {
std::shared_ptr<HidTransport>& installed() {
    static std::shared_ptr<HidTransport> t;
    return t;
}
} // namespace

std::shared_ptr<HidTransport> transport() {
    auto& t = installed();
    return t ? t : hidapiTransport();
}

void setTransport(std::shared_ptr<HidTransport> replacement) {
    installed() = std::move(replacement);
}

} // namespace devlink
