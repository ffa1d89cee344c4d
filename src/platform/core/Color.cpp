/*
 * Turns hexadecimal colour text into a `Color`, or gives nothing for other text.
 */
#include "platform/core/Color.h"

#include <charconv>

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // "#ff000080" shifts down to 0xff0000, with alpha 128 / 255.
    return text.size() == 7 ? Hex(bits) : Hex(bits >> 8, float(bits & 0xff) / 255);
}
