#pragma once
// The device link's operations. Main's methods delegate to these:
//   Main::Tmr_Connect_Action()      -> devlink::probeTick(host)
//   Main::DeviceRead(area, entry)   -> devlink::deviceRead(host, area, entry)
//   Main::DeviceWrite(area, entry, after) -> devlink::deviceWrite(host, area, entry, after)
//   Main::RecallPst(preset)         -> devlink::recallPst(host, preset)
// Each opens its own handle through devlink::transport(), takes the
// OperationGuard, and closes the handle before it returns on every path.
// They read and write Module1's globals (ConnectDevice, ConnectDeviceOld,
// OutOfFw, the data image, BufferData, Version).
#include "link/LinkHost.h"
#include "link/Transfer.h"

#include <QString>

#include <span>

namespace devlink {

// Status texts and box texts of the link.
inline const QString NotConnectedText = QStringLiteral("Not Connected");
inline const QString ReadingCompletedText = QStringLiteral("Reading completed.");
inline const QString ReadingFailedText = QStringLiteral("Reading failed.");
inline const QString WritingCompletedText = QStringLiteral("Writing completed.");
inline const QString WritingFailedText = QStringLiteral("Writing failed.");
inline const QString IncompatibleFirmwareText =
    QStringLiteral("ZQK-35M firmware is not compatible with the current editor.");
inline const QString ReadFailedBoxText =
    QStringLiteral("The ZQK-35M did not answer. Nothing was read and nothing in the editor was changed.");
inline const QString WriteFailedBoxText =
    QStringLiteral("The ZQK-35M did not answer every report. Its copy of the record may be incomplete: "
                   "write it again.");
inline const QString NothingWrittenBoxText =
    QStringLiteral("The ZQK-35M did not answer. Nothing was written to it.");
// The page-title write that ends a switch write failed: the unit already took the switch.
inline const QString SwitchTitlesNotWrittenBoxText = QStringLiteral(
    "The switch was written to the ZQK-35M, but its page titles were not. Write the switch again.");
// A read that got one reply more than it asked for may have stored another
// request's reply, so it is dropped whole; the same words for every kind of read.
inline const QString OutOfStepText = QStringLiteral("The ZQK-35M's replies were out of step.");
inline const QString ReadOutOfStepBoxText =
    OutOfStepText + QStringLiteral(" Nothing was read and nothing in the editor was changed.");
inline const QString NothingWrittenOutOfStepBoxText =
    OutOfStepText + QStringLiteral(" Nothing was written to it.");
// LOAD's own two failures, side by side: no reply, and a reply too many.
inline const QString LoadUnansweredBoxText =
    QStringLiteral("Data Load failed: the ZQK-35M did not answer.\nNothing in the editor was changed.");
inline const QString LoadOutOfStepBoxText = QStringLiteral(
    "Data Load failed: the ZQK-35M's replies were out of step.\nNothing in the editor was changed.");

// The connection probe's tick: decides ConnectDevice (ConnectState), fills the
// lamp, writes the status line, hands the state to the host for the transfer
// page's buttons, then ConnectDeviceOld = ConnectDevice. Shows the incompatible-firmware box once per
// incompatible period. Skipped entirely while another operation holds the guard.
void probeTick(LinkHost& host);

// The status text for an identify reply of either form.
QString connectedText(int state, int s3, int s4, int s5, int s6, int major, int minor);

// Reads one area entry (areas 5 to 7: the whole table) from the device.
// Areas 4 and 8 land in Module1::BufferData, 9 in DataSec (then bytes 16 and
// 17 from Version), the others in the data image. The parts are staged and
// committed only when every part arrived and no reply too many followed: on
// failure nothing changes, the status line reads "Reading failed." and a style-48
// box says whether the device did not answer or its replies were out of step. Returns true
// when the read was complete; false when it failed, the device could not be
// opened, the arguments name no entry, or another operation was running
// (refused: nothing sent, nothing shown).
bool deviceRead(LinkHost& host, int area, int index);

// What a read serves: the editor's own read, or the read of the device's copy
// that a write merges into before sending it. A failed read for a write says that
// the write failed and nothing was written; a successful one leaves the status
// line to the write.
enum class ReadFor { Editing, Writing };

// Several reads as one operation, in order, each its own exchange: the image (and
// BufferData) takes them only when every one came whole, otherwise nothing
// changes, the later reads are not sent and the failure is shown once. A report
// waiting when a later exchange opens came after the earlier one's check: that
// one was out of step, and so is the operation. The one-entry form above is this
// with one entry, for editing.
bool deviceRead(LinkHost& host, std::span<const EntryRef> entries, ReadFor purpose);

// What a write follows in its operation: nothing, or the completed read for
// writing whose bytes the page merged into what it sends (the global and switch
// writes).
enum class WriteAfter { Nothing, ReadForWriting };
// How a write ended: every report answered; failed (told by its box); or nothing
// sent because the read for writing before it was out of step, so that what the
// page merged from that read is not the unit's and goes back out of the image.
enum class Written { Whole, Failed, OutOfStep };

// Writes one area entry (areas 5 to 7: the whole table) to the device. A write of
// area 3 ends without release and reset (the caller follows it with area 4).
// Every report of the entry is sent whatever the replies (a table stops after the
// entry in which one went missing); a missing reply makes it end with "Writing
// failed." and a style-48 box saying the device's copy may be incomplete, or
// `failedBoxText` when given (a write that ends an exchange whose first write the
// unit already took: the switch's page titles). When the device cannot be opened
// the box says nothing was written. After a read for writing, a report waiting at
// the write's opening came after that read's check: the read was out of step, so
// what the page merged from it is not the unit's, and nothing is sent ("Writing
// failed.", the out-of-step box, OutOfStep). Bad arguments and a refused call
// count as Failed, with nothing sent and nothing shown.
Written deviceWrite(LinkHost& host, int area, int index, WriteAfter after = WriteAfter::Nothing,
                    const QString& failedBoxText = {});

// Makes the device recall a preset (0 to 800) when ConnectDevice is NormalMode and a
// handle can be opened; an unanswered recall sets HidError to 1. Processes no
// events, leaves the probe and the status line alone. Refused while another
// operation runs.
void recallPst(LinkHost& host, int preset);

} // namespace devlink
