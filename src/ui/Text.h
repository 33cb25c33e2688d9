#pragma once
// The model's texts on their way into Qt. The model keeps one byte a character
// (titles show only printable ASCII, every other byte as "*"), so Latin-1 carries
// each byte over as it is and no byte can turn into a replacement character.
#include <QString>

#include <string_view>

namespace ui {

inline QString qs(std::string_view s) {
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

} // namespace ui
