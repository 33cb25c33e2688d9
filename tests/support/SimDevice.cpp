/*
 * Plays the unit behind the HID seam: each handle that open() returns forwards its writes and
 * reads to this one shared device, so protocol state, fault settings and queued replies outlive
 * any handle. handleWrite records the report, builds a reply with answer() from the memory image
 * and the read and write cursors, applies any fault set for that report's index, and queues the
 * reply in inputQueue_, kept sorted by due time. handleRead takes the earliest reply that is due
 * within its wait through takeReply. Replies held back by reads or by time, and the one late
 * reply, stay outside the queue until a read ends, deliverDue runs or the next write arrives.
 */
#include "support/SimDevice.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace sim {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Input reports of the device are 64 bytes long.
constexpr std::size_t InputReportSize = 64;

// Pads with zeros to at least 64 bytes and never cuts a longer reply, so the 3-byte Ack goes out
// as 64 bytes.
Bytes padded(Bytes b) {
    b.resize(std::max(b.size(), InputReportSize), 0);
    return b;
}

const Bytes Ack = {0xF0, 0x06, 0xF7};

// After close() device_ is null, so later writes and reads return -1 and handleClosed runs only
// once per handle. The destructor closes too, so openHandles_ drops even without an explicit
// close.
class SimHandle final : public devlink::HidDevice {
  public:
    explicit SimHandle(std::shared_ptr<SimDevice> device) : device_(std::move(device)) {}
    ~SimHandle() override { close(); }
    void setNonBlocking() override {}
    int write(const devlink::Report& report) override {
        if (!device_ || !device_->handleWrite(report)) return -1;
        return static_cast<int>(report.size());
    }
    int read(std::span<std::uint8_t> buffer, int timeoutMs) override {
        return device_ ? device_->handleRead(buffer, timeoutMs) : -1;
    }
    void close() override {
        if (device_) device_->handleClosed();
        device_.reset();
    }

  private:
    std::shared_ptr<SimDevice> device_;
};

bool starts(std::span<const std::uint8_t> p, std::initializer_list<std::uint8_t> prefix) {
    return std::equal(prefix.begin(), prefix.end(), p.begin());
}

} // namespace

std::shared_ptr<SimDevice> SimDevice::create() {
    // The constructor is private, so std::make_shared cannot reach it.
    return std::shared_ptr<SimDevice>(new SimDevice());
}

std::shared_ptr<SimDevice> SimDevice::install() {
    auto device = create();
    devlink::setTransport(device);
    return device;
}

void SimDevice::uninstall() {
    devlink::setTransport(nullptr);
}

void SimDevice::setSerial(std::uint8_t s3, std::uint8_t s4, std::uint8_t s5, std::uint8_t s6) {
    s3_ = s3;
    s4_ = s4;
    s5_ = s5;
    s6_ = s6;
}

void SimDevice::setFirmware(std::uint8_t major, std::uint8_t minor) {
    major_ = major;
    minor_ = minor;
}

void SimDevice::fillPattern(std::uint8_t seed) {
    for (const auto& info : Module1::Areas)
        for (int e = 0; e < info.entries; ++e) {
            auto bytes = Module1::entryBytes(image_, info.code, e);
            for (std::size_t k = 0; k < bytes.size(); ++k)
                bytes[k] = static_cast<std::uint8_t>(seed + info.code * 31 + e * 7 + k * 3);
        }
}

std::vector<std::uint8_t> SimDevice::payload(std::size_t n) const {
    const auto& r = received_.at(n);
    // The search starts at index 1 to skip the report ID. With no F7, every byte after the ID is
    // returned.
    auto end = std::find(r.begin() + 1, r.end(), 0xF7);
    return {r.begin() + 1, end == r.end() ? r.end() : end + 1};
}

void SimDevice::dropReply(int n) {
    faults_[n] = {Fault::Drop};
}
void SimDevice::delayReply(int n) {
    faults_[n] = {Fault::Delay};
}
void SimDevice::delayReplyReads(int n, int reads) {
    // At least one read holds the reply, so 0 or a negative count still delays it by one read.
    faults_[n] = {Fault::DelayReads, std::max(1, reads)};
}
void SimDevice::delayReplyFor(int n, std::chrono::milliseconds late) {
    faults_[n] = {Fault::DelayFor, static_cast<int>(late.count())};
}
void SimDevice::shortenReply(int n, int length) {
    faults_[n] = {Fault::Shorten, length};
}
void SimDevice::garbleReply(int n) {
    faults_[n] = {Fault::Garble};
}
void SimDevice::replaceReply(int n, std::vector<std::uint8_t> bytes) {
    faults_[n] = {Fault::Replace, 0, std::move(bytes)};
}
void SimDevice::disconnectAfter(int n) {
    disconnectAfter_ = n;
}

void SimDevice::clearFaults() {
    faults_.clear();
    disconnectAfter_.reset();
    delay_ = {};
    kindDelay_ = {};
    outOfOrder_ = false;
}

std::vector<std::string> SimDevice::productStrings(std::uint16_t vendor, std::uint16_t product) {
    if (!plugged_ || vendor != devlink::VendorId || product != devlink::ProductId) return {};
    return {productString_};
}

std::unique_ptr<devlink::HidDevice> SimDevice::open(std::uint16_t vendor, std::uint16_t product) {
    if (!plugged_ || openFails_ || vendor != devlink::VendorId || product != devlink::ProductId)
        return nullptr;
    // openHandles_ counts handles still open, while opens_ counts every open ever made.
    ++openHandles_;
    ++opens_;
    // The unit knows nothing of handles: a write it is still counting parts for and
    // replies still on their way stay as they are.
    return std::make_unique<SimHandle>(shared_from_this());
}

bool SimDevice::handleWrite(const devlink::Report& report) {
    if (!plugged_) return false;
    // n is the all-time index, so faults keyed by it still match after clearReceived.
    const int n = count_++;
    received_.push_back(report);
    replyRead_.push_back(false);
    readsBefore_.push_back(reads_);
    firstRead_.emplace_back();
    deliverDue();
    // The delay is worked out before answer() runs, because answer() clears writeArea_ after the
    // last part. That would let the last part be classified by its bytes instead of as a part.
    const auto delay = delayOf(report);
    auto reply = answer(report);
    const auto now = std::chrono::steady_clock::now();
    // A late reply still waiting for its read's wait to end arrives now at the latest.
    if (late_) {
        // Its due time is set to now, so send() places it ahead of this write's reply, which is
        // due at now or later. As a result late_ never holds more than one reply.
        late_->due = now;
        send(*std::exchange(late_, std::nullopt));
    }
    if (auto f = faults_.find(n); f != faults_.end()) {
        switch (f->second.kind) {
        case Fault::Drop:
            reply.reset();
            break;
        case Fault::Delay:
            if (reply) late_ = Input{std::move(*reply), n};
            reply.reset();
            break;
        case Fault::DelayReads:
            if (reply) held_.push_back({{std::move(*reply), n}, f->second.length});
            reply.reset();
            break;
        case Fault::DelayFor:
            if (reply)
                held_.push_back(
                    {{std::move(*reply), n, now + std::chrono::milliseconds(f->second.length)}, 0});
            reply.reset();
            break;
        case Fault::Shorten:
            // A negative length leaves an empty reply, and a length past the reply's size pads it
            // with zeros.
            if (reply) reply->resize(static_cast<std::size_t>(std::max(0, f->second.length)));
            break;
        case Fault::Garble: {
            Bytes noise(InputReportSize);
            for (std::size_t k = 0; k < noise.size(); ++k)
                noise[k] = static_cast<std::uint8_t>(0x5A ^ (k * 37 + n));
            // Garble and Replace give a reply even to reports the unit leaves unanswered. The
            // noise depends only on n, so reruns see the same bytes.
            reply = noise;
            break;
        }
        case Fault::Replace:
            reply = f->second.bytes;
            break;
        }
    }
    if (reply) {
        // In order, lastDue_ never goes back. For example, report A at t0 with a 100 ms delay is
        // due at t0+100. Report B at t0+10 with no delay is then also due at t0+100; out of order
        // it would be due at t0+10.
        lastDue_ = std::max(now + delay, lastDue_);
        send({std::move(*reply), n, outOfOrder_ ? now + delay : lastDue_});
    }
    // count_ is already incremented, so disconnectAfter(3) unplugs right after the third report.
    // The queue is cleared, so that report's reply is lost as well.
    if (disconnectAfter_ && count_ >= *disconnectAfter_) {
        plugged_ = false;
        inputQueue_.clear();
        late_.reset();
        held_.clear();
        disconnectAfter_.reset(); // plugging it in again brings it back for good
    }
    return true;
}

int SimDevice::handleRead(std::span<std::uint8_t> buffer, int timeoutMs) {
    // The latest report counts as read-after even when this read fails or finds nothing.
    if (!replyRead_.empty()) replyRead_.back() = true;
    // `from`: the report whose reply the read took, as the unit counts them; none
    // where it took none.
    const auto record = [this](std::optional<int> from) {
        // Only the first read after the latest report is recorded.
        if (firstRead_.empty() || firstRead_.back()) return;
        // received() counts from the last clearReceived.
        if (from) *from -= count_ - static_cast<int>(received_.size());
        firstRead_.back() = Taken{from, std::chrono::steady_clock::now()};
    };
    if (!plugged_) {
        record(std::nullopt);
        return -1;
    }
    ++reads_;
    const auto reply = takeReply(timeoutMs);
    // Replies held back by reads land once this read has ended.
    for (auto it = held_.begin(); it != held_.end();) {
        // Only read-held replies count down. They land due now, after this read has ended, so the
        // next read finds them.
        if (it->reads > 0 && --it->reads == 0) {
            it->reply.due = std::chrono::steady_clock::now();
            send(std::move(it->reply));
            it = held_.erase(it);
        } else {
            ++it;
        }
    }
    if (!reply) {
        record(std::nullopt);
        return 0;
    }
    record(reply->from);
    // A reply longer than the buffer is cut to fit. The return value is the number of bytes
    // copied.
    const auto n = std::min(reply->bytes.size(), buffer.size());
    std::copy_n(reply->bytes.begin(), n, buffer.begin());
    return static_cast<int>(n);
}

std::optional<SimDevice::Input> SimDevice::takeReply(int timeoutMs) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    deliverDue();
    // The next reply to arrive, whether already on its way or held until a time, is
    // waited for as the real read would, up to its wait.
    std::optional<std::chrono::steady_clock::time_point> next;
    if (!inputQueue_.empty()) next = inputQueue_.front().due;
    for (const Held& h : held_)
        if (h.reads == 0 && (!next || h.reply.due < *next)) next = h.reply.due;
    // The queue is sorted, so its front is its earliest reply; any time-held reply that is earlier
    // replaces it. If no reply is pending and waitsOut_ is off, the read returns at once.
    if (next && *next <= giveUp)
        std::this_thread::sleep_until(*next);
    else if (next || waitsOut_)
        std::this_thread::sleep_until(giveUp);
    deliverDue();
    // The sleep may have let time-held replies in, and the front may still not be due if it lay
    // past giveUp.
    if (inputQueue_.empty() || inputQueue_.front().due > std::chrono::steady_clock::now()) {
        // The read gives up; the late reply lands right after.
        if (late_) {
            late_->due = std::chrono::steady_clock::now();
            send(*std::exchange(late_, std::nullopt));
        }
        return std::nullopt;
    }
    Input reply = std::move(inputQueue_.front());
    inputQueue_.pop_front();
    return reply;
}

void SimDevice::send(Input reply) {
    // The unit sends one report at a time: one due earlier arrives first.
    const auto at = std::upper_bound(inputQueue_.begin(), inputQueue_.end(), reply.due,
                                     [](const auto& t, const Input& in) { return t < in.due; });
    inputQueue_.insert(at, std::move(reply));
}

bool SimDevice::allArrived() const {
    const auto now = std::chrono::steady_clock::now();
    return std::none_of(inputQueue_.begin(), inputQueue_.end(),
                        [now](const Input& in) { return in.due > now; }) &&
           std::none_of(held_.begin(), held_.end(), [](const Held& h) { return h.reads == 0; });
}

void SimDevice::deliverDue() {
    const auto now = std::chrono::steady_clock::now();
    // The stable sort hands held replies over in due order, and ties keep their order in held_.
    std::stable_sort(held_.begin(), held_.end(),
                     [](const Held& a, const Held& b) { return a.reply.due < b.reply.due; });
    for (auto it = held_.begin(); it != held_.end();) {
        if (it->reads == 0 && it->reply.due <= now) {
            send(std::move(it->reply));
            it = held_.erase(it);
        } else {
            ++it;
        }
    }
}

std::span<std::uint8_t> SimDevice::target(int area, int entry) {
    // These three areas are single blocks, so any entry number maps to entry 0.
    const bool block = area == Module1::AreaPgTtl || area == Module1::AreaGlb || area == Module1::AreaSec;
    return Module1::entryBytes(image_, area, block ? 0 : entry);
}

std::chrono::milliseconds SimDevice::delayOf(const devlink::Report& report) const {
    const auto p = std::span(report).subspan(1);
    std::optional<ReplyKind> kind;
    // Inside a write every report is a part, whatever it holds.
    if (writeArea_ < 0 && !updateMode_) {
        if (starts(p, {0xF1, 0x0A, 0xF7})) kind = ReplyKind::Hold;
        if (starts(p, {0xF1, 0x0B, 0xF7})) kind = ReplyKind::Release;
        if (starts(p, {0xF2, 0x0E}) || starts(p, {0xF2, 0x06, 0xF7})) kind = ReplyKind::Area;
    }
    if (!kind) return delay_;
    return kindDelay_[static_cast<std::size_t>(*kind)].value_or(delay_);
}

std::optional<std::vector<std::uint8_t>> SimDevice::answer(const devlink::Report& report) {
    const auto p = std::span(report).subspan(1);

    // Inside a write, the reports after the header are the entry's parts, whatever their bytes.
    if (writeArea_ >= 0) {
        auto bytes = target(writeArea_, writeEntry_);
        // Each part fills its PartBytes slot at offset writePart_ * PartBytes in the entry.
        std::copy_n(p.begin(), Module1::PartBytes, bytes.begin() + writePart_ * Module1::PartBytes);
        // After the area's last part the write ends; every part, including the last, is acked.
        if (++writePart_ >= Module1::Areas[writeArea_].parts) writeArea_ = -1;
        return padded(Ack);
    }

    if (starts(p, {0xF1, 0x00, 0xF7})) {
        // In update mode the identify reply carries the serial but no firmware version.
        if (updateMode_) return padded({0xF0, 0x0E, 0x00, s3_, s4_, s5_, s6_, 0xF7});
        return padded({0xF0, 0x0E, 0x01, s3_, s4_, s5_, s6_, major_, minor_, 0, 0, 0, 0xF7});
    }

    if (updateMode_) {
        if (starts(p, {0xF1, 0x0F}) && p[3] == 0xF7) {
            progress_.push_back(p[2]);
            return padded(Ack);
        }
        auto end = std::find(p.begin(), p.end(), 0xF7);
        // An update-mode line without an F7 gets no reply and is not stored.
        if (end == p.end()) return std::nullopt;
        firmwareLines_.emplace_back(p.begin(), end + 1);
        return padded(Ack);
    }

    // The entry is big-endian: payload bytes 3 and 4 of 0x01 0x02 give 258.
    const int entry = p[3] * 256 + p[4];
    if (starts(p, {0xF1, 0x0A, 0xF7}) || starts(p, {0xF1, 0x0B, 0xF7})) return padded(Ack);
    if (starts(p, {0xF1, 0x7F, 0xF7})) {
        // A reset drops both cursors and gets no reply.
        readArea_ = writeArea_ = -1;
        return std::nullopt;
    }
    if (starts(p, {0xF2, 0x0E}) && p[5] == 0xF7) {
        // The cursor is cleared first, so after a failed read header a read-next gets no reply
        // either.
        readArea_ = -1;
        if (p[2] >= Module1::AreaCount || target(p[2], entry).empty()) return std::nullopt;
        readArea_ = p[2];
        readEntry_ = entry;
        readPart_ = 0;
        auto bytes = target(readArea_, readEntry_).first(Module1::PartBytes);
        return Bytes(bytes.begin(), bytes.end());
    }
    if (starts(p, {0xF2, 0x06, 0xF7})) {
        // A read-next without a header or past the last part gets no reply and leaves readPart_
        // unchanged.
        if (readArea_ < 0 || readPart_ + 1 >= Module1::Areas[readArea_].parts) return std::nullopt;
        ++readPart_;
        auto bytes =
            target(readArea_, readEntry_).subspan(readPart_ * Module1::PartBytes, Module1::PartBytes);
        return Bytes(bytes.begin(), bytes.end());
    }
    if (starts(p, {0xF3, 0x0E}) && p[5] == 0xF7) {
        if (p[2] >= Module1::AreaCount || target(p[2], entry).empty()) return std::nullopt;
        writeArea_ = p[2];
        writeEntry_ = entry;
        writePart_ = 0;
        return padded(Ack);
    }
    if (starts(p, {0xF4, 0x0E, 0x00}) && p[5] == 0xF7) {
        // Recalls are bounded by the number of preset entries.
        if (entry >= Module1::Areas[Module1::AreaPst].entries) return std::nullopt;
        recalls_.push_back(entry);
        return padded(Ack);
    }
    return std::nullopt;
}

} // namespace sim
