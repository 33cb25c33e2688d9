/*
 * Builds each request as a framed report paired with its reply wait, and runs the exchanges that
 * move area entries over one HID handle. exchange is the single write-then-read step that every
 * other operation goes through. drainInput and releaseInStep keep replies that came too late from
 * being taken as answers to later requests. readEntry and writeEntry walk an entry's 64-byte parts
 * using the area table's part counts. The parse helpers judge a reply only by its length and a few
 * leading bytes.
 */
#include "link/Messages.h"

#include "model/DataImage.h"

#include <algorithm>
#include <chrono>
#include <initializer_list>

namespace devlink {

namespace {

Message make(std::initializer_list<std::uint8_t> payload, int waitMs) {
    return {frame(std::span<const std::uint8_t>(payload.begin(), payload.size())), waitMs};
}

// High byte of a two-byte entry number: entry 300 gives 1 here and 44 from lo, since 1 * 256 + 44
// = 300.
std::uint8_t hi(int entry) {
    return static_cast<std::uint8_t>((entry / 256) & 0xFF);
}
std::uint8_t lo(int entry) {
    return static_cast<std::uint8_t>(entry % 256);
}

} // namespace

Report frame(std::span<const std::uint8_t> payload) {
    // Zero-initialised, so byte 0 stays report ID 0 and every byte past the payload is zero.
    Report report{};
    // One byte is kept back for the report ID, so at most ReportSize - 1 payload bytes fit and any
    // more are dropped.
    const auto n = std::min(payload.size(), ReportSize - 1);
    std::copy_n(payload.begin(), n, report.begin() + 1);
    return report;
}

Message identifyRequest() {
    return make({0xF1, 0x00, 0xF7}, IdentifyWaitMs);
}
Message holdRequest() {
    return make({0xF1, 0x0A, 0xF7}, HoldWaitMs);
}
Message releaseRequest() {
    return make({0xF1, 0x0B, 0xF7}, ReleaseWaitMs);
}
Message resetRequest() {
    return make({0xF1, 0x7F, 0xF7}, 0);
}

Message readRequest(int area, int entry) {
    return make({0xF2, 0x0E, static_cast<std::uint8_t>(area), hi(entry), lo(entry), 0xF7}, AreaWaitMs);
}

Message readNextRequest() {
    return make({0xF2, 0x06, 0xF7}, AreaWaitMs);
}

Message writeHeader(int area, int entry) {
    return make({0xF3, 0x0E, static_cast<std::uint8_t>(area), hi(entry), lo(entry), 0xF7}, AreaWaitMs);
}

Message dataReport(std::span<const std::uint8_t> part) {
    // Exactly one 64-byte part: a short part is padded with zeros by the framing.
    return {frame(part.first(std::min<std::size_t>(part.size(), Module1::PartBytes))), AreaWaitMs};
}

Message recallRequest(int preset) {
    return make({0xF4, 0x0E, 0x00, hi(preset), lo(preset), 0xF7}, RecallWaitMs);
}

Message firmwareLine(std::span<const std::uint8_t> line) {
    return {frame(line), FirmwareWaitMs};
}

Message progressReport(int percent) {
    return make({0xF1, 0x0F, static_cast<std::uint8_t>(percent), 0xF7}, FirmwareWaitMs);
}

Reply exchange(HidDevice& device, const Message& message) {
    Reply reply;
    // A negative write result marks the report as refused, and the reply is returned without any
    // read.
    reply.sent = device.write(message.report) >= 0;
    // A zero wait (the reset request) reads nothing, so no reply can be mistaken for one.
    if (!reply.sent || message.waitMs <= 0) return reply;
    device.setNonBlocking();
    // Taken before the read starts, so releaseInStep can measure how much of the wait is left,
    // however fast the reply came.
    reply.waitEnds = std::chrono::steady_clock::now() + std::chrono::milliseconds(message.waitMs);
    const int n = device.read(reply.bytes, message.waitMs);
    // A negative read result counts as nothing received, and no count can exceed the report
    // buffer.
    reply.length = std::clamp(n, 0, static_cast<int>(ReportSize));
    // A late reply to this request is drained now, within the same wait, instead of answering the
    // next request.
    if (!reply.received()) drainInput(device, message.waitMs);
    return reply;
}

int drainInput(HidDevice& device, int waitMs) {
    // Bounded, so a device that keeps talking cannot hold the editor here.
    constexpr int MostReports = 64;
    Report buffer{};
    device.setNonBlocking();
    int dropped = 0;
    // Each read waits up to waitMs afresh, so the loop ends only after a quiet gap of that length
    // or after 64 reports.
    while (dropped < MostReports && device.read(buffer, waitMs) > 0)
        ++dropped;
    return dropped;
}

bool releaseInStep(HidDevice& device) {
    const Reply release = exchange(device, releaseRequest());
    // Rounded up, so a remainder of 0.3 ms still waits 1 ms rather than skipping the check.
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(release.waitEnds - std::chrono::steady_clock::now());
    Report extra{};
    device.setNonBlocking();
    // A wait end already past clamps to 0, which takes only a report already queued; no report
    // means the replies stayed in step.
    if (device.read(extra, std::max(0, static_cast<int>(left.count()))) <= 0) return true;
    drainInput(device); // whatever else is still waiting, so the next operation starts clean
    return false;
}

bool readEntry(HidDevice& device, int area, int entry, std::span<std::uint8_t> out,
               const std::function<void()>& beforePart) {
    // The entry number is the caller's (a merge read names entry 1 of the global
    // block); only the area decides how many parts travel.
    if (area < 0 || area >= Module1::AreaCount) return false;
    const int parts = Module1::Areas[area].parts;
    // out must hold every part: a preset entry (3 parts) needs 192 bytes.
    if (out.size() < static_cast<std::size_t>(parts) * Module1::PartBytes) return false;
    for (int j = 0; j < parts; ++j) {
        if (beforePart) beforePart();
        // Only the first part names the entry; every later part is asked for with read-next.
        const Reply reply = exchange(device, j == 0 ? readRequest(area, entry) : readNextRequest());
        // A missing or short reply stops the read at once; the parts before it are already in out.
        if (!isAreaReply(reply)) return false;
        std::copy_n(reply.bytes.begin(), Module1::PartBytes, out.begin() + j * Module1::PartBytes);
    }
    return true;
}

EntryWrite writeEntry(HidDevice& device, int area, int entry, std::span<const std::uint8_t> bytes) {
    if (area < 0 || area >= Module1::AreaCount) return EntryWrite::Refused;
    const int parts = Module1::Areas[area].parts;
    if (bytes.size() < static_cast<std::size_t>(parts) * Module1::PartBytes) return EntryWrite::Refused;
    const Reply header = exchange(device, writeHeader(area, entry));
    if (!header.sent) return EntryWrite::Broken;
    // Only a transport refusal stops the sequence; a missing header reply is only recorded here.
    bool answered = header.received();
    for (int j = 0; j < parts; ++j) {
        const Reply reply =
            exchange(device, dataReport(bytes.subspan(j * Module1::PartBytes, Module1::PartBytes)));
        if (!reply.sent) return EntryWrite::Broken;
        // Every part is still sent after a missing reply; one missing reply anywhere, header
        // included, makes the result Unanswered.
        answered = answered && reply.received();
    }
    return answered ? EntryWrite::Answered : EntryWrite::Unanswered;
}

Identify parseIdentify(const Reply& reply) {
    Identify id;
    const auto b = reply.data();
    // Fewer than 8 bytes or a different leading pair leaves form None.
    if (b.size() < 8 || b[0] != 0xF0 || b[1] != 0x0E) return id;
    // Byte 2 selects the form: 0 needs the closing F7 at byte 7, while 1 needs 13 bytes with F7 at
    // byte 12 and carries the version in bytes 7 and 8.
    if (b[2] == 0x00 && b[7] == 0xF7) {
        id.form = Identify::Form::Update;
    } else if (b[2] == 0x01 && b.size() >= 13 && b[12] == 0xF7) {
        id.form = Identify::Form::Normal;
        id.major = b[7];
        id.minor = b[8];
    } else {
        return id;
    }
    id.s3 = b[3];
    id.s4 = b[4];
    id.s5 = b[5];
    id.s6 = b[6];
    return id;
}

bool firmwareCompatible(const Identify& id) {
    // An Update-form reply carries no version, so it always passes; a Normal reply passes with
    // major 1 and a minor byte up to 9.
    return id.form == Identify::Form::Update ||
           (id.form == Identify::Form::Normal && id.major == 1 && id.minor <= 9);
}

bool isAreaReply(const Reply& reply) {
    // Only the length is checked; the bytes of a full-length reply are taken as they come.
    return reply.length >= Module1::PartBytes;
}

bool isUpdateAck(const Reply& reply) {
    const auto b = reply.data();
    return b.size() >= 3 && b[0] == 0xF0 && b[1] == 0x06 && b[2] == 0xF7;
}

} // namespace devlink
