// The one production transport: hidapi (hidraw backend), linked dynamically.
#include "link/HidTransport.h"

#include <hidapi.h>

#include <QString>

namespace devlink {

namespace {

class HidapiDevice final : public HidDevice {
  public:
    explicit HidapiDevice(hid_device* handle) : m_handle(handle) {}
    // close() nulls m_handle, so destroying a handle that was already closed early does not call
    // hid_close twice.
    ~HidapiDevice() override { close(); }

    void setNonBlocking() override {
        if (m_handle) hid_set_nonblocking(m_handle, 1);
    }
    int write(const Report& report) override {
        // Sends all 65 bytes, report ID 0 first; a closed handle gives -1, the same result as a
        // failed write.
        return m_handle ? hid_write(m_handle, report.data(), report.size()) : -1;
    }
    int read(std::span<std::uint8_t> buffer, int timeoutMs) override {
        // A closed handle gives -1, which callers take as nothing arrived.
        return m_handle ? hid_read_timeout(m_handle, buffer.data(), buffer.size(), timeoutMs) : -1;
    }
    void close() override {
        if (m_handle) hid_close(m_handle);
        m_handle = nullptr;
    }

  private:
    hid_device* m_handle;
};

class HidapiTransport final : public HidTransport {
  public:
    // Every call below returns an empty list or null when hid_init failed, and hid_exit runs only
    // when it succeeded.
    HidapiTransport() { m_ok = hid_init() == 0; }
    ~HidapiTransport() override {
        if (m_ok) hid_exit();
    }

    std::vector<std::string> productStrings(std::uint16_t vendor, std::uint16_t product) override {
        std::vector<std::string> out;
        if (!m_ok) return out;
        hid_device_info* list = hid_enumerate(vendor, product);
        for (auto* info = list; info; info = info->next)
            out.push_back(info->product_string ? QString::fromWCharArray(info->product_string).toStdString()
                                               : std::string());
        hid_free_enumeration(list);
        return out;
    }

    std::unique_ptr<HidDevice> open(std::uint16_t vendor, std::uint16_t product) override {
        if (!m_ok) return nullptr;
        // A null serial number opens the first matching device.
        hid_device* handle = hid_open(vendor, product, nullptr);
        if (!handle) return nullptr;
        return std::make_unique<HidapiDevice>(handle);
    }

  private:
    bool m_ok = false;
};

} // namespace

std::shared_ptr<HidTransport> hidapiTransport() {
    // Created on the first call and kept until program exit, when hid_exit runs.
    static auto t = std::make_shared<HidapiTransport>();
    return t;
}

} // namespace devlink
