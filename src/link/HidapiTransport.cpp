// The one production transport: hidapi (hidraw backend), linked dynamically.
#include "link/HidTransport.h"

#include <hidapi.h>

#include <QString>

namespace devlink {

namespace {

class HidapiDevice final : public HidDevice {
  public:
    explicit HidapiDevice(hid_device* handle) : handle_(handle) {}
    ~HidapiDevice() override { close(); }

    void setNonBlocking() override {
        if (handle_) hid_set_nonblocking(handle_, 1);
    }
    int write(const Report& report) override {
        return handle_ ? hid_write(handle_, report.data(), report.size()) : -1;
    }
    int read(std::span<std::uint8_t> buffer, int timeoutMs) override {
        return handle_ ? hid_read_timeout(handle_, buffer.data(), buffer.size(), timeoutMs) : -1;
    }
    void close() override {
        if (handle_) hid_close(handle_);
        handle_ = nullptr;
    }

  private:
    hid_device* handle_;
};

class HidapiTransport final : public HidTransport {
  public:
    HidapiTransport() { ok_ = hid_init() == 0; }
    ~HidapiTransport() override {
        if (ok_) hid_exit();
    }

    std::vector<std::string> productStrings(std::uint16_t vendor, std::uint16_t product) override {
        std::vector<std::string> out;
        if (!ok_) return out;
        hid_device_info* list = hid_enumerate(vendor, product);
        for (auto* info = list; info; info = info->next)
            out.push_back(info->product_string ? QString::fromWCharArray(info->product_string).toStdString()
                                               : std::string());
        hid_free_enumeration(list);
        return out;
    }

    std::unique_ptr<HidDevice> open(std::uint16_t vendor, std::uint16_t product) override {
        if (!ok_) return nullptr;
        hid_device* handle = hid_open(vendor, product, nullptr);
        if (!handle) return nullptr;
        return std::make_unique<HidapiDevice>(handle);
    }

  private:
    bool ok_ = false;
};

} // namespace

std::shared_ptr<HidTransport> hidapiTransport() {
    static auto t = std::make_shared<HidapiTransport>();
    return t;
}

} // namespace devlink
