#pragma once
// The seam between the editor and the USB HID device: the few calls the editor
// makes, as a small interface. The shipped program uses the hidapi transport;
// tests install the simulated device instead.
//
// Note: the namespace is `devlink`, not `link`: a namespace called `link`
// collides with the POSIX function ::link that <unistd.h> declares (and Qt pulls
// that header in).
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace devlink {

// The device's identity; nothing is configurable.
inline constexpr std::uint16_t VendorId = 0x04D8;
inline constexpr std::uint16_t ProductId = 0xE67F;
inline constexpr const char* ProductString = "ZQK-35M Controller";

// Every message travels in one output report of exactly this size: report ID 0,
// then the payload, then zeros. Replies are read into a buffer of the same size.
inline constexpr std::size_t ReportSize = 65;
using Report = std::array<std::uint8_t, ReportSize>;

// One open device handle. Destroying it closes it, so a handle cannot outlive
// the operation that opened it on any path.
class HidDevice {
  public:
    virtual ~HidDevice() = default;
    HidDevice() = default;
    HidDevice(const HidDevice&) = delete;
    HidDevice& operator=(const HidDevice&) = delete;

    virtual void setNonBlocking() = 0;
    // Writes one whole report; the result is the byte count or -1.
    virtual int write(const Report& report) = 0;
    // Reads one input report into `buffer`, waiting at most `timeoutMs`.
    // Returns the number of bytes read; 0 or less means nothing arrived.
    virtual int read(std::span<std::uint8_t> buffer, int timeoutMs) = 0;
    // Closes the handle early; later calls do nothing.
    virtual void close() = 0;
};

class HidTransport {
  public:
    virtual ~HidTransport() = default;
    // The product strings of every attached device with these numbers.
    virtual std::vector<std::string> productStrings(std::uint16_t vendor, std::uint16_t product) = 0;
    // Opens the first device with these numbers (no serial number); null when none can be opened.
    virtual std::unique_ptr<HidDevice> open(std::uint16_t vendor, std::uint16_t product) = 0;
};

// The transport every device operation uses. Without an installed one it is the
// hidapi transport.
std::shared_ptr<HidTransport> transport();
// Installs another transport (tests: the simulated device); null restores hidapi.
void setTransport(std::shared_ptr<HidTransport> replacement);
// The production transport, created on first use.
std::shared_ptr<HidTransport> hidapiTransport();

} // namespace devlink
