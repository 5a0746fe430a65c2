/*
 * Reads colours from text and packs them into 32 bits. Parse sends text with a leading '#' to the
 * digit reader and looks up the rest, case and all, in a fixed table.
 */
#include "engine/math/color.h"

#include <charconv>
#include <cmath>
#include <string>
#include <utility>

namespace wt {
namespace {

// Softened to sit well with the game's palette.
constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"white", 0xFFFFFF}, {"black", 0x2B2D4A},  {"red", 0xF2594B},    {"green", 0x5CC84A},
    {"blue", 0x3FA9F5},  {"yellow", 0xFFC83D}, {"orange", 0xFF9838}, {"purple", 0x9B6BF2},
    {"cyan", 0x5FD8EE},  {"grey", 0x9496AD},   {"gray", 0x9496AD},   {"brown", 0x9A6440},
};

// Short forms are widened to eight digits, so one conversion serves all: "f80" becomes "ff8800ff",
// an opaque orange.
std::optional<Color> ParseDigits(std::string_view text) {
    std::string digits(text);
    if (text.size() == 3) digits = {text[0], text[0], text[1], text[1], text[2], text[2]};
    if (digits.size() == 6) digits += "ff";
    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // The conversion stops at the first character that is no hex digit, so `end` is reached only
    // when all eight are good.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
    return Color::Hex(rgba >> 8, static_cast<float>(rgba & 255) / 255);
}

std::uint32_t Byte(float channel) {
    return static_cast<std::uint32_t>(std::lround(Clamp01(channel) * 255));
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) return ParseDigits(text.substr(1));
    for (const auto& [name, rgb] : kNamedColors) {
        if (name == text) return Hex(rgb);
    }
    return std::nullopt;
}

std::uint32_t Color::Packed() const {
    // Opaque red gives 0xFF0000FF: alpha on top, red at the bottom.
    return Byte(r) | Byte(g) << 8 | Byte(b) << 16 | Byte(a) << 24;
}

}  // namespace wt
