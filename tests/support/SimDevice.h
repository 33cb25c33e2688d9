#pragma once
// A simulated ZQK-35M behind the HID seam, written from the device's message
// set. Install it with devlink::setTransport(sim) (SimDevice::install() does
// that); every device operation then talks to it. It keeps its own memory
// image, answers at once (or after a set delay), records every report it
// receives and which reply the first read after it took, and injects faults on
// demand.
#include "link/HidTransport.h"
#include "model/DataImage.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sim {

class SimDevice : public devlink::HidTransport, public std::enable_shared_from_this<SimDevice> {
  public:
    // A plugged-in device in normal mode, serial P010203, firmware 1.05, factory-zero image.
    static std::shared_ptr<SimDevice> create();
    // Creates one and installs it as the link's transport.
    static std::shared_ptr<SimDevice> install();
    // Restores the production transport.
    static void uninstall();

    // --- identity -------------------------------------------------------------
    void setProductString(std::string text) { productString_ = std::move(text); }
    void setSerial(std::uint8_t s3, std::uint8_t s4, std::uint8_t s5, std::uint8_t s6);
    void setFirmware(std::uint8_t major, std::uint8_t minor);
    void setUpdateMode(bool on) { updateMode_ = on; }
    bool updateMode() const { return updateMode_; }
    // Plugging: an unplugged device is not enumerated, cannot be opened, and
    // handles opened earlier read nothing.
    void setPlugged(bool on) { plugged_ = on; }
    bool plugged() const { return plugged_; }
    // Enumerated with the right product string, yet hid_open gives no handle.
    void setOpenFails(bool on) { openFails_ = on; }

    // --- memory ---------------------------------------------------------------
    Module1::DataImage& image() { return image_; }
    const Module1::DataImage& image() const { return image_; }
    // Fills every table with a pattern that differs per area, entry and byte.
    void fillPattern(std::uint8_t seed = 1);

    // --- record ---------------------------------------------------------------
    // Every report written to the device, whole (65 bytes, report ID first).
    const std::vector<devlink::Report>& received() const { return received_; }
    // The payload of report n: bytes 1.. up to and including the first F7, or all
    // 64 bytes when none (a data report).
    std::vector<std::uint8_t> payload(std::size_t n) const;
    // Whether a read followed report n before the next report was written.
    bool replyRead(std::size_t n) const { return replyRead_.at(n); }
    // Reads made on any handle before report n arrived.
    int readsBefore(std::size_t n) const { return readsBefore_.at(n); }
    // What one read took: the reply to report `reply`, counted as received() counts
    // reports (negative for one received before the last clearReceived), or none
    // where it gave up empty-handed; and when it ended. A reply is tied to its
    // report whatever its bytes, so a late, garbled or replaced one still names it.
    struct Taken {
        std::optional<int> reply;
        std::chrono::steady_clock::time_point ended;
    };
    // What the first read after report n took; empty when no read followed it
    // before the next report was written.
    std::optional<Taken> firstReadAfter(std::size_t n) const { return firstRead_.at(n); }
    void clearReceived() {
        received_.clear();
        replyRead_.clear();
        readsBefore_.clear();
        firstRead_.clear();
    }
    // Presets recalled, in order.
    const std::vector<int>& recalls() const { return recalls_; }
    // Update mode: the firmware lines (up to their F7) and progress values received.
    const std::vector<std::vector<std::uint8_t>>& firmwareLines() const { return firmwareLines_; }
    const std::vector<int>& progressValues() const { return progress_; }
    // Handles opened and not yet closed; 0 after every finished operation.
    int openHandles() const { return openHandles_; }
    int opens() const { return opens_; }

    // --- faults (n counts reports received, from 0, across clearReceived) -----
    // Like the real unit, a write header makes it take the next N reports as the
    // entry's parts whatever they hold (release, reset and identify requests
    // included), and its input reports wait in one queue that outlives handles,
    // so a late reply is what the next read returns.
    void dropReply(int n);  // no reply to report n
    void delayReply(int n); // reply to report n comes just after its wait
    // The reply to report n lands just after `reads` more reads have ended (the one
    // that waited for it first, on any handle), so the read after them returns it:
    // one that outlasts its operation lands inside the next.
    void delayReplyReads(int n, int reads);
    // The reply to report n lands `late` after the report arrived; a read waiting
    // for input then gets it, a read that has not begun finds it waiting.
    void delayReplyFor(int n, std::chrono::milliseconds late);
    void shortenReply(int n, int length);                      // reply to report n cut to `length` bytes
    void garbleReply(int n);                                   // reply to report n is 64 bytes of noise
    void replaceReply(int n, std::vector<std::uint8_t> bytes); // reply to report n is exactly these bytes
    void disconnectAfter(int n);                               // unplugged once n reports have arrived
    // Every reply comes this long after its request, in the order they were made.
    // A read that gives up before one arrives leaves it on its way, as on the real
    // unit: a later read (or drain) takes it.
    void setReplyDelay(std::chrono::milliseconds delay) { delay_ = delay; }
    // The replies to one kind of request take this long instead, the others the delay
    // above. In order (the default) the unit answers its requests in the order they
    // came, so a reply behind a slow one comes no earlier than that one.
    enum class ReplyKind { Hold, Area, Release }; // Area: to a read or read-next request
    void setReplyDelay(ReplyKind kind, std::chrono::milliseconds delay) {
        kindDelay_[static_cast<std::size_t>(kind)] = delay;
    }
    // Out of order, each reply is readable at its own time after its request, in
    // whatever order that makes: a later request's quick reply comes before an
    // earlier slow one's. Each reply is still within its delay, as the waits allow.
    void setOutOfOrder(bool on) { outOfOrder_ = on; }
    // A read that finds nothing waits out its whole wait, as on the real unit, rather
    // than returning at once (for benchmarks: what the editor's waits cost).
    void setWaitsOutEmptyReads(bool on) { waitsOut_ = on; }
    void clearFaults();
    // No reply is still on its way or held until a time: all the unit has sent can
    // be read now, as it can by the next probe tick, two seconds on.
    bool allArrived() const;
    // Reports received in all (not reset by clearReceived).
    int reportCount() const { return count_; }

    // --- HidTransport ---------------------------------------------------------
    std::vector<std::string> productStrings(std::uint16_t vendor, std::uint16_t product) override;
    std::unique_ptr<devlink::HidDevice> open(std::uint16_t vendor, std::uint16_t product) override;

    // Used by the handles.
    // False once the device is gone (a transport write error).
    bool handleWrite(const devlink::Report& report);
    int handleRead(std::span<std::uint8_t> buffer, int timeoutMs);
    void handleClosed() { --openHandles_; }

  private:
    SimDevice() = default;
    std::optional<std::vector<std::uint8_t>> answer(const devlink::Report& report);
    // How long the reply to `report` takes: its kind's delay, else the unit's.
    std::chrono::milliseconds delayOf(const devlink::Report& report) const;
    // A reply on its way: its bytes, the report it answers (counted as reportCount()
    // counts them) and when it can be read.
    struct Input {
        std::vector<std::uint8_t> bytes;
        int from = 0;
        std::chrono::steady_clock::time_point due{};
    };
    // The reply a read takes within `timeoutMs`, or none.
    std::optional<Input> takeReply(int timeoutMs);
    // Puts a reply on its way to the editor, readable from `reply.due` on.
    void send(Input reply);
    // Moves held replies whose time has come into the input queue.
    void deliverDue();
    std::span<std::uint8_t> target(int area, int entry);

    std::string productString_ = devlink::ProductString;
    std::uint8_t s3_ = 'P', s4_ = 1, s5_ = 2, s6_ = 3;
    std::uint8_t major_ = 1, minor_ = 5;
    bool updateMode_ = false;
    bool plugged_ = true;
    bool openFails_ = false;

    Module1::DataImage image_{};

    // protocol state
    int readArea_ = -1, readEntry_ = 0, readPart_ = 0;
    int writeArea_ = -1, writeEntry_ = 0, writePart_ = 0;

    std::vector<devlink::Report> received_;
    std::vector<bool> replyRead_;
    std::vector<int> recalls_;
    std::vector<std::vector<std::uint8_t>> firmwareLines_;
    std::vector<int> progress_;
    // Replies on their way, in the order they arrive; each readable from its `due` on.
    std::deque<Input> inputQueue_;
    // A late reply, queued once the read that waited for it has given up.
    std::optional<Input> late_;
    // Replies held back by a number of reads or until a time (`reply.due`).
    struct Held {
        Input reply;
        int reads = 0; // reads still to end; 0 when it waits for `reply.due`
    };
    std::vector<Held> held_;
    std::vector<int> readsBefore_;
    std::vector<std::optional<Taken>> firstRead_;
    int reads_ = 0;
    int openHandles_ = 0;
    int opens_ = 0;
    int count_ = 0;

    enum class Fault { Drop, Delay, DelayReads, DelayFor, Shorten, Garble, Replace };
    struct FaultSpec {
        Fault kind;
        int length = 0; // Shorten: bytes kept; DelayReads: reads; DelayFor: milliseconds
        std::vector<std::uint8_t> bytes{};
    };
    std::map<int, FaultSpec> faults_;
    std::optional<int> disconnectAfter_;
    std::chrono::milliseconds delay_{0};
    std::array<std::optional<std::chrono::milliseconds>, 3> kindDelay_{};
    // When the latest answer is due: in order, the next one comes no earlier.
    std::chrono::steady_clock::time_point lastDue_{};
    bool outOfOrder_ = false;
    bool waitsOut_ = false;
};

} // namespace sim
