#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/math/math.h"

namespace wt {

/// An sRGB colour with straight alpha. Channels are 0..1, and may exceed 1 in a tint.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// `Color::Hex(0x5CC84A)`.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {static_cast<float>(rgb >> 16 & 255) / 255, static_cast<float>(rgb >> 8 & 255) / 255,
                static_cast<float>(rgb & 255) / 255, alpha};
    }

    /// Reads "#rgb", "#rrggbb", "#rrggbbaa" or a plain name such as "red".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Brighter or darker by a factor, with the same alpha.
    constexpr Color Scaled(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    Vec3 Rgb() const { return {r, g, b}; }
    Vec4 Rgba() const { return {r, g, b, a}; }
    /// Clamped bytes, red in the lowest.
    std::uint32_t Packed() const;

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color Lerp(Color from, Color to, float t) {
    return from + (to - from) * Clamp01(t);
}

}  // namespace wt
