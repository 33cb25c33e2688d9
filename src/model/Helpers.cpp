/*
 * Bit, digit and title helpers shared by the pages and defaults. Each bit helper checks the bit
 * number before shifting, so out-of-range bits never reach the shift. Typed text enters a title
 * field through storeTitle: UTF-8 is decoded to at most sixteen code points, each becomes one
 * stored byte, and the field is read back through showTitle, so the returned text matches any
 * later display. Device and SysEx titles are fetched by entry number from a given image or from
 * Module1::Image.
 */
#include "model/Helpers.h"

#include "model/Module1.h"

#include <algorithm>

namespace Module1 {

namespace {

constexpr std::int64_t BitCount = 12;

constexpr bool validBit(std::int64_t bit) {
    return bit >= 0 && bit < BitCount;
}
constexpr std::int64_t power(std::int64_t bit) {
    return std::int64_t{1} << bit;
}

// Next code point of UTF-8 text; a byte that does not start a well-formed sequence
// is taken alone, so malformed text still counts one character per stray byte.
char32_t nextCodePoint(std::string_view text, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        extra = 3;
        cp = b0 & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    // The sequence needs bytes i..i+extra, so a lead byte too close to the end counts as one bad
    // character: "\xC3" alone gives i=0, extra=1, 1>=1, so U+FFFD and one byte consumed.
    if (i + static_cast<std::size_t>(extra) >= text.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        // Only the lead byte is consumed, so the non-continuation byte that follows is decoded
        // again on its own.
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

std::uint8_t storedCode(char32_t c) {
    // U+FFFD from bad input is above 122, so it is stored as "*"; 'z' (122) stays, '{' (123)
    // becomes 42.
    return c >= TitleFirstCode && c <= TitleLastCode ? static_cast<std::uint8_t>(c) : TitleUnknown;
}

bool blank(std::uint8_t b) {
    return b <= 32;
}

// Device and SysEx entries keep their title at the same place.
static_assert(DevRec::Title == SysRec::Title);
std::string slotTitle(std::span<const std::uint8_t, SlotBytes> entry) {
    return showTitle(entry.subspan<DevRec::Title, TitleBytes>());
}

} // namespace

bool BitTest(std::int64_t value, std::int64_t bit) {
    if (!validBit(bit)) return false;
    return (value & power(bit)) == power(bit);
}

// OR and AND-NOT give what adding or subtracting the power after the test gives,
// without the overflow an addition could reach on extreme values.
std::int64_t BitSet(std::int64_t value, std::int64_t bit) {
    return validBit(bit) ? (value | power(bit)) : value;
}

std::int64_t BitClear(std::int64_t value, std::int64_t bit) {
    return validBit(bit) ? (value & ~power(bit)) : value;
}

std::int64_t NibCapL(std::int64_t value) {
    for (std::int64_t bit = 4; bit <= 7; ++bit)
        value = BitClear(value, bit);
    return value;
}

// 257 gives 2, 5, 7; hundreds are not capped, so 1234 gives 12, 3, 4.
void BcdConv(std::int64_t n) {
    BcdNum[0] = n / 100;
    BcdNum[1] = (n % 100) / 10;
    BcdNum[2] = (n % 100) % 10;
}

std::string DevTtlRtn(const DataImage& image, std::int64_t n) {
    // Range is checked on the 64-bit number before narrowing to int.
    if (n < 0 || n >= DevRec::Count) return {};
    return slotTitle(slotEntry(image.DataDev, static_cast<int>(n)));
}

std::string SysTtlRtn(const DataImage& image, std::int64_t n) {
    if (n < 0 || n >= SysRec::Count) return {};
    return slotTitle(slotEntry(image.DataSys, static_cast<int>(n)));
}

std::string DevTtlRtn(std::int64_t n) {
    return DevTtlRtn(Image, n);
}
std::string SysTtlRtn(std::int64_t n) {
    return SysTtlRtn(Image, n);
}

std::string storeTitle(std::span<std::uint8_t, TitleBytes> field, std::u32string_view typed) {
    for (std::size_t k = 0; k < field.size(); ++k)
        field[k] = k < typed.size() ? storedCode(typed[k]) : TitlePad;
    return showTitle(field);
}

std::string storeTitle(std::span<std::uint8_t, TitleBytes> field, std::string_view typedUtf8) {
    std::u32string typed;
    // Decoding stops at sixteen code points, as the field holds no more.
    for (std::size_t i = 0; i < typedUtf8.size() && typed.size() < TitleBytes;)
        typed.push_back(nextCodePoint(typedUtf8, i));
    return storeTitle(field, std::u32string_view(typed));
}

std::string showTitle(std::span<const std::uint8_t, TitleBytes> field) {
    auto first = std::find_if_not(field.begin(), field.end(), blank);
    // base() of the reverse hit is one past the last non-blank; an all-blank field gives first at
    // end and last at begin, so the text is empty.
    auto last = std::find_if_not(field.rbegin(), field.rend(), blank).base();
    std::string text;
    for (auto it = first; it < last; ++it)
        text.push_back(*it >= 32 && *it <= 126 ? static_cast<char>(*it) : '*');
    return text;
}

} // namespace Module1
