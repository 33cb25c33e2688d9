#include "pages/preset/PresetRecord.h"

#include <algorithm>

namespace PresetRecord {

IaPlace iaPlace(int layer, int page, int sw) {
    const int low = 16 * layer + 2 * page;
    return sw < 8 ? IaPlace{low, sw} : IaPlace{low + 1, 0};
}

bool iaCapable(std::span<const std::uint8_t, 128> switchRecord, int layer) {
    const int half = layer ? 56 : 0;
    return switchRecord[half] == 2 && (switchRecord[half + 1] & 0x0F) == 0;
}

int iaWord(std::span<const std::uint8_t, RecordBytes> preset, int layer, int page) {
    const int low = 16 * layer + 2 * page;
    return preset[low + 1] * 256 + preset[low];
}

ByteRange copyRange(int part) {
    switch (part) {
    case 0:
        return {0, 191};
    case 1:
        return {0, 103};
    case 2:
        return {104, 175};
    case 3:
        return {176, 191};
    default:
        return {1, 0};
    }
}

bool copyCarriesTitle(int part) {
    return part == 0 || part == 3;
}

void copyPart(Module1::DataImage& image, int source, int target, int part) {
    const auto range = copyRange(part);
    if (source == target) return;
    for (int b = range.first; b <= range.last; ++b)
        image.DataPst[target][b] = image.DataPst[source][b];
}

void movePreset(Module1::DataImage& image, int from, int to) {
    auto& pst = image.DataPst;
    if (from == to) return;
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

void storeTitle(std::span<std::uint8_t, RecordBytes> preset, std::u16string_view typed) {
    for (int i = 0; i < TitleBytes; ++i) {
        const char16_t c = i < static_cast<int>(typed.size()) ? typed[i] : u' ';
        preset[TitleFirst + i] = c >= 32 && c <= 122 ? static_cast<std::uint8_t>(c) : std::uint8_t{'*'};
    }
}

std::string titleOf(std::span<const std::uint8_t, RecordBytes> preset) {
    std::string t(preset.begin() + TitleFirst, preset.begin() + TitleFirst + TitleBytes);
    const auto first = t.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = t.find_last_not_of(' ');
    return t.substr(first, last - first + 1);
}

} // namespace PresetRecord
