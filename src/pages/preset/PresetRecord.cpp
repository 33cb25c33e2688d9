/*
 * Byte arithmetic over one preset record and over the preset array of a Module1::DataImage.
 * Callers must pass valid preset numbers and switch places, since only copyPart tests its
 * arguments.
 */
#include "pages/preset/PresetRecord.h"

namespace PresetRecord {

using namespace Module1;

IaPlace iaPlace(int layer, int page, int sw) {
    const int low = PstRec::iaWord(layer, page);
    // Switches 0..7 are bits 0..7 of the low byte, and switch 8 is bit 0 of the next byte, which
    // is bit 8 of the word iaWord returns.
    return sw < 8 ? IaPlace{low, sw} : IaPlace{low + 1, 0};
}

bool iaCapable(std::span<const std::uint8_t, SwRec::Bytes> switchRecord, int layer) {
    const int half = layer ? SwRec::Hold : SwRec::Normal;
    return switchRecord[half + SwHalf::Type] == SwIa &&
           (switchRecord[half + SwHalf::Param] & IaPresetMask) == 0;
}

int iaWord(std::span<const std::uint8_t, PstRec::Bytes> preset, int layer, int page) {
    const int low = PstRec::iaWord(layer, page);
    return preset[low + 1] * 256 + preset[low];
}

bool copyCarriesTitle(int part) {
    return part == PstRec::CopyAll || part == PstRec::CopyTitle;
}

void copyPart(DataImage& image, int source, int target, int part) {
    if (part < 0 || part >= static_cast<int>(PstRec::CopyRanges.size()) || source == target) return;
    const auto range = PstRec::CopyRanges[part];
    for (int b = range.first; b <= range.last; ++b)
        image.DataPst[target][b] = image.DataPst[source][b];
}

void movePreset(DataImage& image, int from, int to) {
    auto& pst = image.DataPst;
    if (from == to) return;
    // Kept by value because the shift overwrites pst[from]. Moving 2 to 5 copies presets 3..5 down
    // to 2..4, then puts the old 2 at 5.
    const auto kept = pst[from];
    if (from < to) {
        for (int m = from + 1; m <= to; ++m)
            pst[m - 1] = pst[m];
    } else {
        for (int j = from - 1; j >= to; --j)
            pst[j + 1] = pst[j];
    }
    pst[to] = kept;
}

} // namespace PresetRecord
