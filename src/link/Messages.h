#pragma once
// Every message the editor sends to the device, with its framing and the wait
// for its reply, built in this one place; the area read and write, the probe,
// the recall and the transfer page's load, dump and firmware update all use it.
#include "link/HidTransport.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>

namespace devlink {

// A framed report and how long to wait for its reply; waitMs 0 means no read follows.
struct Message {
    Report report{};
    int waitMs = 0;
};

// Replies' waits, in milliseconds.
inline constexpr int IdentifyWaitMs = 100;
inline constexpr int HoldWaitMs = 200;
inline constexpr int ReleaseWaitMs = 200;
inline constexpr int AreaWaitMs = 100; // read, read-next, write header, data report
inline constexpr int RecallWaitMs = 200;
inline constexpr int FirmwareWaitMs = 100; // firmware line and progress report
// The check that ends every read (releaseInStep) knows every reply of the exchange
// has come once the release's own wait has passed, which holds only while no
// request a read exchange sends before its release waits longer than the release.
static_assert(HoldWaitMs <= ReleaseWaitMs, "a read's hold may not wait longer than its release");
static_assert(AreaWaitMs <= ReleaseWaitMs,
              "a read's read and read-next may not wait longer than its release");
// The settle wait before an area read or write (and a load or dump).
inline constexpr int SettleWaitMs = 300;

// Puts a payload of 1 to 64 bytes behind report ID 0; longer payloads are cut at 64.
Report frame(std::span<const std::uint8_t> payload);

Message identifyRequest();                              // F1 00 F7
Message holdRequest();                                  // F1 0A F7
Message releaseRequest();                               // F1 0B F7
Message resetRequest();                                 // F1 7F F7, no reply is read
Message readRequest(int area, int entry);               // F2 0E area hi lo F7: part 0 of the entry
Message readNextRequest();                              // F2 06 F7: the next part
Message writeHeader(int area, int entry);               // F3 0E area hi lo F7
Message dataReport(std::span<const std::uint8_t> part); // the 64 bytes, no command byte
Message recallRequest(int preset);                      // F4 0E 00 hi lo F7
// One line of a firmware image as it is stored (1 to 64 bytes, ending with F7).
Message firmwareLine(std::span<const std::uint8_t> line);
Message progressReport(int percent); // F1 0F p F7

// What one read returned.
struct Reply {
    std::array<std::uint8_t, ReportSize> bytes{};
    int length = 0;   // bytes read; 0 when nothing arrived
    bool sent = true; // false: the transport refused the report (the device is gone)
    // The end of the read's wait, whether or not the read waited that long: a
    // reply to this request that comes within its wait has come by then.
    std::chrono::steady_clock::time_point waitEnds{};
    bool received() const { return length > 0; }
    std::span<const std::uint8_t> data() const {
        return std::span(bytes).first(static_cast<std::size_t>(length));
    }
};

// Writes the message's report, then (unless its wait is 0) switches the handle to
// non-blocking and reads one reply with the message's wait. Nothing is retried.
// When the reply is missing it may still be on its way: whatever arrives within
// another wait is drained, so it can never be taken as the answer to a later
// request.
Reply exchange(HidDevice& device, const Message& message);

// Reads and drops every input report that arrives within `waitMs` of the last
// one (0: only those already there), and answers how many it dropped. Every
// operation drains before its first request, since a reply that came too late for
// an earlier operation may still be waiting.
int drainInput(HidDevice& device, int waitMs = 0);

// Replies are not matched to requests, so one that came too late for an earlier
// request (the probe's identify, an earlier release) shifts every later reply by
// one: each part then holds the answer to the request before it, and the
// release's own reply is left over. releaseInStep ends every read, LOAD's too, and
// answers whether the replies kept in step; a read that did not must be dropped
// whole.
//
// It sends the release request and listens for one report more until the
// release's own wait has passed since its read began. Every request of the
// exchange was sent by then and waits no longer than the release (the
// static_asserts beside the waits), so every reply the unit gives within its wait
// has come: the reads took one report each, and any report still arriving is one
// too many, whatever the reply times and in whatever order the replies came. It
// costs the release's wait less its reply time.
//
// Its known limit: it counts reports, so a stale reply and a lost one in the same
// read cancel. With one report too many and one too few, every read still finds a
// reply and none is left over: the read passes with the parts between the two
// shifted by one.
bool releaseInStep(HidDevice& device);

// One area entry moved part by part, as every read and write of the device does it.
// readEntry sends the read request, then a read-next for each further part, and puts
// the parts into `out` (the entry's bytes); it stops at the first missing or short
// reply. beforePart runs before every request. It answers whether the whole entry
// went through.
bool readEntry(HidDevice& device, int area, int entry, std::span<std::uint8_t> out,
               const std::function<void()>& beforePart = {});

enum class EntryWrite {
    Answered,   // every report sent and answered
    Unanswered, // every report sent, a reply missing: the device's copy may be incomplete
    Broken,     // the transport refused a report: the device is gone
    Refused,    // arguments naming no entry: nothing sent
};
// writeEntry sends the write header and then every data report of the entry
// whatever the replies: once the header is out the device counts the next reports
// as the entry's parts, so stopping early would have it store whatever comes next
// (the release and reset requests, the probe's identify) as the record. Only a
// transport error stops it part-way; no events are processed inside an entry, so
// the program cannot start closing there.
EntryWrite writeEntry(HidDevice& device, int area, int entry, std::span<const std::uint8_t> bytes);

// Replies. A reply shorter than the offsets that are examined counts as none.
struct Identify {
    enum class Form { None, Update, Normal };
    Form form = Form::None;
    std::uint8_t s3 = 0, s4 = 0, s5 = 0, s6 = 0; // serial number: a character code, three numbers
    std::uint8_t major = 0, minor = 0;           // firmware version, normal form only
};
Identify parseIdentify(const Reply& reply);
// Firmware accepted by this editor: 1.00 to 1.09.
bool firmwareCompatible(const Identify& id);
// An area reply carries a whole 64-byte part; anything shorter is no reply.
bool isAreaReply(const Reply& reply);
// The update acknowledge F0 06 F7 (further bytes are ignored).
bool isUpdateAck(const Reply& reply);

} // namespace devlink
