/*
 * Reads and edits one switch record held as a fixed-size byte span. half picks the press or hold
 * offset, and all per-half offsets are added to it. load copies the edited half into the page's
 * working copy, changeType resets a half, and the IA helpers read and set fields of the parameter
 * byte. The title merges move one page's title between the image block and the device block, and
 * copyTargetRow turns a copy-dialog index into a DataSw row.
 */
#include "pages/switch/SwitchRecord.h"

#include "model/Helpers.h"

#include <algorithm>

using namespace Module1;

namespace SwitchRecord {

WorkingCopy load(ConstRecord record, std::int64_t norHld) {
    WorkingCopy w;
    // Any NorHld other than 1 reads the press half, because half maps everything else to Normal.
    const int h = half(norHld);
    w.type = record[std::size_t(h + SwHalf::Type)];
    for (int i = 0; i < SwHalf::AudioCount; ++i) {
        const std::uint8_t v = record[std::size_t(h + SwHalf::Audio + i)];
        // Column 0 gets the assign bits and column 1 gets 1 when the reverse bit is set. Columns
        // and rows past the counts keep their zero start value.
        w.audio[std::size_t(i)][0] = v & AudAssignMask;
        w.audio[std::size_t(i)][1] = BitTest(v, AudBitReverse) ? 1 : 0;
    }
    for (int i = 0; i < SwHalf::MidiCount; ++i)
        for (int j = 0; j < SwHalf::MidiBytes; ++j)
            w.midi[std::size_t(i)][std::size_t(j)] = record[std::size_t(h + SwHalf::midi(i) + j)];
    return w;
}

void changeType(Record record, std::int64_t norHld, int type) {
    const int h = half(norHld);
    record[std::size_t(h + SwHalf::Type)] = std::uint8_t(type);
    // Zeroes from Param to the end of the half, so a new type inherits none of the old type's
    // bytes. The type mark is written after the fill, so the fill cannot clear it.
    std::fill(record.begin() + h + SwHalf::Param, record.begin() + h + SwRec::HalfBytes, std::uint8_t(0));
    record[std::size_t(h + SwHalf::TypeMark)] = SwTypeMarkSet;
}

std::uint8_t audioByte(int assign, int polarity) {
    // The assign is masked, so it can never reach the polarity bit. Any nonzero polarity counts as
    // Reverse.
    return std::uint8_t((assign & AudAssignMask) | (polarity != 0 ? AudReverse : 0));
}

int swActionOf(std::uint8_t param) {
    return BitTest(param, IaBitMomentary) ? 1 : 0;
}

int pstChangeOf(std::uint8_t param) {
    const bool clr = BitTest(param, IaBitFloatClr);
    const bool nc = BitTest(param, IaBitFloatNc);
    // Float.Clr alone gives 1. Both bits set reads as Float.NC (2), the same as NC alone.
    if (!clr && !nc) return 0;
    if (clr && !nc) return 1;
    return 2;
}

int groupOf(std::uint8_t param) {
    return (param & IaGroupMask) >> IaGroupShift;
}

std::uint8_t withSwAction(std::uint8_t param, int row) {
    return std::uint8_t(row != 0 ? BitSet(param, IaBitMomentary) : BitClear(param, IaBitMomentary));
}

std::uint8_t withPstChange(std::uint8_t param, int row) {
    std::int64_t p = param;
    // Each row writes one fixed bit pattern: row 0 clears both bits, row 1 sets Clr only, and any
    // other row sets NC only. A byte with both bits set therefore loses one of them on any write.
    switch (row) {
    case 0:
        p = BitClear(BitClear(p, IaBitFloatClr), IaBitFloatNc);
        break;
    case 1:
        p = BitClear(BitSet(p, IaBitFloatClr), IaBitFloatNc);
        break;
    default:
        p = BitSet(BitClear(p, IaBitFloatClr), IaBitFloatNc);
        break;
    }
    return std::uint8_t(p);
}

std::uint8_t withGroup(std::uint8_t param, int row) {
    // Rows outside 0..3 are clamped. For example, 5 gives group 3 and -1 gives group 0.
    const int group = std::clamp(row, 0, 3);
    return std::uint8_t((param & ~IaGroupMask) | (group << IaGroupShift));
}

void mergeReadTitle(std::span<std::uint8_t, PgTtlRec::Bytes> image,
                    std::span<const std::uint8_t, PgTtlRec::Bytes> device, int page) {
    // A page outside the block's title count leaves both blocks untouched.
    if (page < 0 || page >= PgTtlRec::Count) return;
    const auto from = device.subspan(std::size_t(PgTtlRec::title(page)), TitleBytes);
    std::copy(from.begin(), from.end(), image.begin() + PgTtlRec::title(page));
}

void mergeWriteTitles(std::span<std::uint8_t, PgTtlRec::Bytes> image,
                      std::span<std::uint8_t, PgTtlRec::Bytes> device, int page) {
    if (page < 0 || page >= PgTtlRec::Count) return;
    const auto own = image.subspan(std::size_t(PgTtlRec::title(page)), TitleBytes);
    std::copy(own.begin(), own.end(), device.begin() + PgTtlRec::title(page));
    // The device block now holds the shown page's title from the image. The whole block then
    // replaces the image's, so every other title in the image becomes the device's.
    std::copy(device.begin(), device.end(), image.begin());
}

int copyTargetRow(std::int64_t index) {
    // Valid indexes run from 0 to ShownPages * ShownSwitches - 1. With nine switches per page,
    // index 20 names page 2, switch 2.
    if (index < 0 || index >= SwRec::ShownPages * SwRec::ShownSwitches) return -1;
    return row(copyTargetPage(index), copyTargetSwitch(index));
}

} // namespace SwitchRecord
