#include "engine/render/pictures/bitmap.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace wt {
namespace {

Vec4 ToPremultiplied(std::uint32_t pixel) {
    const Vec4 color = Vec4(pixel & 255, pixel >> 8 & 255, pixel >> 16 & 255, pixel >> 24) / 255.0f;
    return {Vec3(color) * color.a, color.a};
}

std::uint32_t FromPremultiplied(Vec4 color) {
    return color.a <= 0 ? 0 : Color{color.r / color.a, color.g / color.a, color.b / color.a, color.a}.Packed();
}

std::size_t IndexOf(const Bitmap& bitmap, int x, int y) {
    if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height) throw std::out_of_range("pixel outside the picture");
    return static_cast<std::size_t>(y) * bitmap.width + x;
}

/// Scales each row to `newWidth` and turns rows into columns, so that two passes scale both ways.
std::vector<Vec4> ScaleRowsAndTranspose(const std::vector<Vec4>& source, int width, int height, int newWidth) {
    std::vector<Vec4> result(static_cast<std::size_t>(newWidth) * height, Vec4(0));
    const float step = static_cast<float>(width) / newWidth;
    const float span = std::max(step, 1.0f);
    for (int x = 0; x < newWidth; ++x) {
        const float from = (x + 0.5f) * step - span / 2;
        const float to = from + span;
        for (int column = FloorToInt(from); column < to; ++column) {
            const float weight = (std::min<float>(to, column + 1) - std::max<float>(from, column)) / span;
            const int inside = std::clamp(column, 0, width - 1);
            for (int y = 0; y < height; ++y) result[x * height + y] += source[y * width + inside] * weight;
        }
    }
    return result;
}

}  // namespace

Bitmap::Bitmap(int columns, int rows, Color fill)
    : width(std::max(columns, 0)),
      height(std::max(rows, 0)),
      pixels(static_cast<std::size_t>(width) * height, fill.Packed()) {}

Color Bitmap::At(int x, int y) const {
    const Vec4 color = glm::unpackUnorm4x8(pixels[IndexOf(*this, x, y)]);
    return {color.r, color.g, color.b, color.a};
}

void Bitmap::Set(int x, int y, Color color) {
    pixels[IndexOf(*this, x, y)] = color.Packed();
}

void Bitmap::Draw(const Bitmap& top, IVec2 corner) {
    const IVec2 from = glm::max(corner, IVec2(0));
    const IVec2 to = glm::min(corner + top.Size(), Size());
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const Vec4 over = ToPremultiplied(top.pixels[IndexOf(top, x - corner.x, y - corner.y)]);
            std::uint32_t& under = pixels[IndexOf(*this, x, y)];
            if (over.a > 0) under = FromPremultiplied(over + ToPremultiplied(under) * (1 - over.a));
        }
    }
}

Bitmap Bitmap::Resized(IVec2 size) const {
    if (size == Size()) return *this;
    Bitmap result(size.x, size.y);
    if (pixels.empty() || result.pixels.empty()) return result;
    std::vector<Vec4> colors(pixels.size());
    std::ranges::transform(pixels, colors.begin(), ToPremultiplied);
    colors = ScaleRowsAndTranspose(ScaleRowsAndTranspose(colors, width, height, size.x), height, size.x, size.y);
    std::ranges::transform(colors, result.pixels.begin(), FromPremultiplied);
    return result;
}

Bitmap Bitmap::Outlined(float thickness, Color color) const {
    const auto alphaAt = [this](int x, int y) {
        return x < 0 || y < 0 || x >= width || y >= height ? 0.0f : (pixels[y * width + x] >> 24) / 255.0f;
    };
    const int reach = CeilToInt(thickness) + 1;
    std::vector<float> ink(pixels.size(), 0);
    const auto stamp = [&](int x, int y, float radius) {
        for (int row = std::max(y - reach, 0); row <= std::min(y + reach, height - 1); ++row) {
            for (int column = std::max(x - reach, 0); column <= std::min(x + reach, width - 1); ++column) {
                float& cover = ink[row * width + column];
                cover = std::max(cover, Clamp01(radius - glm::length(Vec2(column - x, row - y))));
            }
        }
    };

    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (alphaAt(x, y) == 0) continue;
            const bool onEdge =
                std::min({alphaAt(x - 1, y), alphaAt(x + 1, y), alphaAt(x, y - 1), alphaAt(x, y + 1)}) < 0.5f;
            if (onEdge) stamp(x, y, thickness + alphaAt(x, y));
        }
    }

    Bitmap result(width, height);
    std::ranges::transform(ink, result.pixels.begin(),
                           [&](float cover) { return color.WithAlpha(color.a * cover).Packed(); });
    result.Draw(*this, {0, 0});
    return result;
}

}  // namespace wt
