#include "link/DeviceLink.h"

#include "link/Messages.h"
#include "link/OperationGuard.h"
#include "link/Transfer.h"
#include "model/Module1.h"

#include <algorithm>
#include <vector>

namespace devlink {

namespace {

constexpr int StyleExclamation = 48;

bool deviceFound(HidTransport& t) {
    const auto strings = t.productStrings(VendorId, ProductId);
    return std::find(strings.begin(), strings.end(), ProductString) != strings.end();
}

// Areas 4, 8 and 9 are single blocks: the entry number only goes on the wire.
bool isBlock(int area) {
    return area == Module1::AreaPgTtl || area == Module1::AreaGlb || area == Module1::AreaSec;
}
bool isWholeTable(int area) {
    return area >= Module1::AreaDev && area <= Module1::AreaSys;
}

bool validArguments(int area, int index) {
    if (area < 0 || area >= Module1::AreaCount) return false;
    if (isWholeTable(area)) return true;
    if (isBlock(area)) return index >= 0 && index <= 0xFFFF;
    return Module1::validEntry(area, index);
}

// The entries one call moves: every row of a slot table, or the one entry named
// (for a single block, the number that goes on the wire).
AreaRange rangeOf(int area, int index) {
    if (isWholeTable(area)) return {area, 0, Module1::Areas[area].entries - 1};
    return {area, index, index};
}

std::span<std::uint8_t> readTarget(int area, int entry) {
    switch (area) {
    case Module1::AreaPgTtl:
        return std::span(Module1::BufferData);
    case Module1::AreaGlb:
        return std::span(Module1::BufferData).first(Module1::PartBytes);
    default:
        return Module1::entryBytes(Module1::Image, area, isBlock(area) ? 0 : entry);
    }
}

std::span<const std::uint8_t> writeSource(int area, int entry) {
    const Module1::DataImage& image = Module1::Image;
    return Module1::entryBytes(image, area, isBlock(area) ? 0 : entry);
}

// A later exchange of an operation opens after the one before it checked for a
// reply too many. A report waiting now came later still: the earlier exchange's
// replies were out of step, whatever its check saw, and what it read is not the
// unit's.
bool shiftedBefore(HidDevice& device) {
    return drainInput(device) > 0;
}

} // namespace

QString connectedText(int state, int s3, int s4, int s5, int s6, int major, int minor) {
    const QString serial =
        QString(QChar(static_cast<char16_t>(s3 & 0xFF))) + QString::asprintf("%02d%02d%02d", s4, s5, s6);
    if (state == UpdateMode)
        return QStringLiteral("Connected   SN:") + serial + QStringLiteral("  Update Mode");
    return QStringLiteral("Connected  SN:") + serial + QStringLiteral("  FW: ") +
           QString::asprintf("%d.%02d", major, minor);
}

void probeTick(LinkHost& host) {
    bool warn = false;
    Identify id;
    {
        OperationGuard guard;
        if (!guard) return; // another operation owns the device; the next tick looks again

        Module1::ConnectDevice = NotConnected;
        auto t = transport();
        const bool found = deviceFound(*t);
        auto device = t->open(VendorId, ProductId);
        if (found && device) {
            drainInput(*device);
            id = parseIdentify(exchange(*device, identifyRequest()));
            if (id.form == Identify::Form::Update) {
                Module1::ConnectDevice = UpdateMode;
                Module1::OutOfFw = 0;
            } else if (id.form == Identify::Form::Normal) {
                if (firmwareCompatible(id)) {
                    Module1::ConnectDevice = NormalMode;
                    Module1::OutOfFw = 0;
                } else if (Module1::OutOfFw == 0) {
                    Module1::OutOfFw = 1;
                    warn = true;
                }
            }
        }
        device.reset();
    }

    const auto state = Module1::ConnectDevice;
    if (state == UpdateMode) {
        host.setLamp(LampRed);
        if (Module1::ConnectDeviceOld != UpdateMode)
            host.setStatus(connectedText(UpdateMode, id.s3, id.s4, id.s5, id.s6, 0, 0));
    } else if (state == NormalMode) {
        host.setLamp(LampBlue);
        if (Module1::ConnectDeviceOld != NormalMode)
            host.setStatus(connectedText(NormalMode, id.s3, id.s4, id.s5, id.s6, id.major, id.minor));
    } else {
        host.setLamp(LampBlack);
        host.setStatus(NotConnectedText);
    }
    host.showConnection(state);
    Module1::ConnectDeviceOld = state;

    // Last, once the state is decided and shown: the box runs an event loop.
    if (warn) host.showBox(StyleExclamation, IncompatibleFirmwareText);
}

namespace {

enum class Staged { Whole, Unanswered, OutOfStep };

// One read exchange of its own (handle, settle wait, hold, the entries, release),
// its bytes staged in `staged`. Each exchange checks its own stream after its
// release (releaseInStep): the next one's opening drain would otherwise swallow a
// reply too many unseen. A later exchange of the operation (`continues`) that finds
// one waiting anyway sends nothing.
Staged stageRead(LinkHost& host, const EntryRef& ref, std::vector<std::uint8_t>& staged, bool continues) {
    const AreaRange range = rangeOf(ref.area, ref.entry);
    const auto bytesPerEntry = static_cast<std::size_t>(Module1::Areas[ref.area].bytesPerEntry);
    staged.assign(static_cast<std::size_t>(range.last - range.first + 1) * bytesPerEntry, 0);
    auto device = transport()->open(VendorId, ProductId);
    host.stopProbe();
    if (!device) return Staged::Unanswered;
    host.settleWait(SettleWaitMs);
    if (continues && shiftedBefore(*device)) return Staged::OutOfStep;
    RunHooks hooks;
    hooks.step = [&host] { host.processEventsExcludingUserInput(); };
    const bool complete =
        readEntries(
            *device, std::span(&range, 1),
            [&](int, int entry) {
                return std::span(staged).subspan(
                    static_cast<std::size_t>(entry - range.first) * bytesPerEntry, bytesPerEntry);
            },
            hooks) == RunResult::Done;
    if (!complete) {
        exchange(*device, releaseRequest());
        return Staged::Unanswered;
    }
    return releaseInStep(*device) ? Staged::Whole : Staged::OutOfStep;
}

void commitRead(const EntryRef& ref, const std::vector<std::uint8_t>& staged) {
    const AreaRange range = rangeOf(ref.area, ref.entry);
    const auto bytesPerEntry = static_cast<std::ptrdiff_t>(Module1::Areas[ref.area].bytesPerEntry);
    auto in = staged.cbegin();
    for (int e = range.first; e <= range.last; ++e) {
        auto target = readTarget(ref.area, e);
        std::copy_n(in, target.size(), target.begin());
        in += bytesPerEntry;
    }
    if (ref.area == Module1::AreaSec) {
        Module1::DataSec[Module1::SecRec::EditorVersion0] = static_cast<std::uint8_t>(Module1::Version[0]);
        Module1::DataSec[Module1::SecRec::EditorVersion1] = static_cast<std::uint8_t>(Module1::Version[1]);
    }
}

// Reads of the page-title block and merge reads of the global block leave the
// status line to the operation they serve.
bool showsReadStatus(const EntryRef& ref) {
    return ref.area != Module1::AreaPgTtl && !(ref.area == Module1::AreaGlb && ref.entry != 0);
}

} // namespace

bool deviceRead(LinkHost& host, int area, int index) {
    const EntryRef ref{area, index};
    return deviceRead(host, std::span(&ref, 1), ReadFor::Editing);
}

bool deviceRead(LinkHost& host, std::span<const EntryRef> entries, ReadFor purpose) {
    OperationGuard guard;
    if (!guard || entries.empty()) return false;
    for (const EntryRef& ref : entries)
        if (!validArguments(ref.area, ref.entry)) return false;

    // Every exchange is staged, and the image takes them only when all of them
    // came whole: a record is never stitched from old and new bytes, and an
    // operation made of several exchanges never lands half.
    std::vector<std::vector<std::uint8_t>> staged(entries.size());
    Staged result = Staged::Whole;
    for (std::size_t k = 0; k < entries.size() && result == Staged::Whole; ++k)
        result = stageRead(host, entries[k], staged[k], k > 0);

    const bool complete = result == Staged::Whole;
    const bool editing = purpose == ReadFor::Editing;
    if (complete) {
        for (std::size_t k = 0; k < entries.size(); ++k)
            commitRead(entries[k], staged[k]);
        if (editing && std::any_of(entries.begin(), entries.end(), showsReadStatus))
            host.setStatus(ReadingCompletedText);
    } else {
        host.setStatus(editing ? ReadingFailedText : WritingFailedText);
    }
    Module1::ConnectDeviceOld = 0;
    host.startProbe();
    if (result == Staged::Unanswered)
        host.showBox(StyleExclamation, editing ? ReadFailedBoxText : NothingWrittenBoxText);
    else if (result == Staged::OutOfStep)
        host.showBox(StyleExclamation, editing ? ReadOutOfStepBoxText : NothingWrittenOutOfStepBoxText);
    return complete;
}

Written deviceWrite(LinkHost& host, int area, int index, WriteAfter after, const QString& failedBoxText) {
    OperationGuard guard;
    if (!guard || !validArguments(area, index)) return Written::Failed;

    auto device = transport()->open(VendorId, ProductId);
    host.stopProbe();

    const bool opened = device != nullptr;
    bool complete = false;
    bool shifted = false;
    if (device) {
        host.settleWait(SettleWaitMs);
        // The bytes merged from a read whose replies were out of step are not the
        // unit's: nothing goes out.
        shifted = after == WriteAfter::ReadForWriting && shiftedBefore(*device);
    }
    if (device && !shifted) {
        RunHooks hooks;
        hooks.step = [&host] { host.processEventsExcludingUserInput(); };
        const AreaRange range = rangeOf(area, index);
        complete = writeEntries(*device, std::span(&range, 1), writeSource, hooks) == RunResult::Done;
        // A switch write is closed by the page-title write that follows it; a
        // failed one is closed here, as its caller stops.
        if (area != Module1::AreaSw || !complete) {
            exchange(*device, releaseRequest());
            exchange(*device, resetRequest());
        }
    }
    device.reset();

    host.setStatus(complete ? WritingCompletedText : WritingFailedText);
    Module1::ConnectDeviceOld = 0;
    host.startProbe();
    if (complete) return Written::Whole;
    if (shifted) {
        host.showBox(StyleExclamation, NothingWrittenOutOfStepBoxText);
        return Written::OutOfStep;
    }
    const QString& box = opened ? WriteFailedBoxText : NothingWrittenBoxText;
    host.showBox(StyleExclamation, failedBoxText.isEmpty() ? box : failedBoxText);
    return Written::Failed;
}

void recallPst(LinkHost& host, int preset) {
    OperationGuard guard;
    if (!guard || preset < 0 || preset >= Module1::Areas[Module1::AreaPst].entries) return;
    if (Module1::ConnectDevice != NormalMode) return;
    auto device = transport()->open(VendorId, ProductId);
    if (!device) return;
    drainInput(*device);
    if (!exchange(*device, recallRequest(preset)).received()) host.setHidError(1);
}

} // namespace devlink
