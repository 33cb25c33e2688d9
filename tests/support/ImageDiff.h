#pragma once
// Where two data images first differ, for a failed comparison's message.
#include "model/DataImage.h"

#include <QString>

namespace imagediff {

// "area a entry e byte i: <found> instead of <wanted>", or empty when they are equal.
inline QString firstDifference(const Module1::DataImage& wanted, const Module1::DataImage& found) {
    using namespace Module1;
    for (int area = 0; area < AreaCount; ++area)
        for (int e = 0; e < Areas[std::size_t(area)].entries; ++e) {
            const auto x = entryBytes(wanted, area, e);
            const auto y = entryBytes(found, area, e);
            for (std::size_t i = 0; i < x.size(); ++i)
                if (x[i] != y[i])
                    return QStringLiteral("area %1 entry %2 byte %3: %4 instead of %5")
                        .arg(area)
                        .arg(e)
                        .arg(i)
                        .arg(y[i])
                        .arg(x[i]);
        }
    return {};
}

} // namespace imagediff
