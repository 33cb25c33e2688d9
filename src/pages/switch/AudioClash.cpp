/*
 * Decides whether an audio assignment is already used by another Link-mode IA half among the
 * checked switch rows. Every half of every checked row is scanned except the edited one.
 */
#include "pages/switch/AudioClash.h"

using namespace Module1;

namespace AudioClash {

bool isLinkIa(const SwitchTable& sw, int row, int half) {
    const auto& rec = sw[std::size_t(row)];
    // A half is in Link mode when the masked parameter bits are zero.
    return rec[std::size_t(half + SwHalf::Type)] == SwIa &&
           (rec[std::size_t(half + SwHalf::Param)] & IaLinkMask) == 0;
}

int CheckAud(const SwitchTable& sw, std::int64_t addSw, std::int64_t norHld, std::int64_t assign) {
    int result = 1;
    for (int r = 0; r < CheckedRows; ++r) {
        for (const int h : {SwRec::Normal, SwRec::Hold}) {
            // The edited half is passed over; the other half of its switch is not.
            const bool edited = r == addSw && (h == SwRec::Normal ? norHld != 1 : norHld != 0);
            if (edited || !isLinkIa(sw, r, h)) continue;
            for (int k = 0; k < SwHalf::AudioCount; ++k) {
                // The mask removes the polarity bit, so only the assignment number is compared.
                const int a = sw[std::size_t(r)][std::size_t(h + SwHalf::Audio + k)] & AudAssignMask;
                // A match does not stop the scan; the result simply stays 0.
                if (a != AudNone && a == assign) result = 0;
            }
        }
    }
    return result;
}

} // namespace AudioClash
