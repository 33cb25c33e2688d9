#pragma once
// The image that both the seed writer and the fuzz target start from: every
// table filled from a fixed pattern so a misplaced byte changes the result.
#include "model/DataImage.h"

#include <cstdint>

namespace fuzzimage {

inline void fill(Module1::DataImage& image) {
    std::uint32_t x = 0x2545F491u;
    for (const auto& info : Module1::Areas)
        for (int e = 0; e < info.entries; ++e)
            for (auto& b : Module1::entryBytes(image, info.code, e)) {
                x ^= x << 13;
                x ^= x >> 17;
                x ^= x << 5;
                b = static_cast<std::uint8_t>(x);
            }
}

} // namespace fuzzimage
