/*
 * Reads, blends, resizes and outlines pictures pixel by pixel in memory. A packed pixel has red in
 * its lowest byte and straight alpha in its highest. Wherever colours are mixed, pixels become
 * premultiplied floats first and are packed again at the end, so that the hidden colour of a clear
 * pixel cannot tint its neighbours. Resizing works out its weights once for each axis and applies
 * them in two passes. Outlining gathers the line's cover in a separate layer, then puts the
 * picture over it.
 */
#include "engine/render/pictures/bitmap.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace wt {
namespace {

// Both run for every pixel of every picture that is resized, so they skip clear ones and avoid the library's rounding.
Vec4 ToPremultiplied(std::uint32_t pixel) {
    constexpr float kPerByte = 1.0f / 255;
    if (pixel >> 24 == 0) return Vec4(0);
    const float alpha = static_cast<float>(pixel >> 24) * kPerByte;
    // One factor both brings a byte to the range 0 to 1 and multiplies it by alpha.
    const float scale = alpha * kPerByte;
    return {static_cast<float>(pixel & 255) * scale, static_cast<float>(pixel >> 8 & 255) * scale,
            static_cast<float>(pixel >> 16 & 255) * scale, alpha};
}

std::uint32_t FromPremultiplied(Vec4 color) {
    // Also keeps the division below from meeting zero.
    if (color.a <= 0) return 0;
    const float scale = 255 / color.a;
    // Weighted sums can overshoot a little, and an unclamped value would spill into the next
    // channel's bits. Adding a half before the cut rounds to the nearest: 127.6 becomes 128.
    const auto byte = [](float value) { return static_cast<std::uint32_t>(std::clamp(value, 0.0f, 255.0f) + 0.5f); };
    return byte(color.r * scale) | byte(color.g * scale) << 8 | byte(color.b * scale) << 16 | byte(color.a * 255) << 24;
}

std::size_t IndexOf(const Bitmap& bitmap, int x, int y) {
    if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height) throw std::out_of_range("pixel outside the picture");
    // Widened before multiplying, so that a large picture does not overflow an int.
    return static_cast<std::size_t>(y) * bitmap.width + x;
}

/// What each pixel of a line scaled to `newLength` takes from the pixels of the line: averages when it shrinks,
/// blends neighbours when it grows.
std::vector<std::vector<std::pair<int, float>>> Taps(int length, int newLength) {
    std::vector<std::vector<std::pair<int, float>>> taps(newLength);
    const float step = static_cast<float>(length) / newLength;
    // At least one source pixel wide, so that growing blends two neighbours instead of sampling a
    // sliver of one.
    const float span = std::max(step, 1.0f);
    for (int x = 0; x < newLength; ++x) {
        // The window is centred on the new pixel's middle. From 4 to 2, pixel 0 covers 0 to 2 and
        // takes half of columns 0 and 1. From 2 to 4, pixel 1 covers 0.25 to 1.25 and takes 0.75
        // of column 0 and 0.25 of column 1.
        const float from = (x + 0.5f) * step - span / 2;
        const float to = from + span;
        for (int column = FloorToInt(from); column < to; ++column) {
            const float weight = (std::min<float>(to, column + 1) - std::max<float>(from, column)) / span;
            // Parts of the window beyond the line fall to its end pixel, so the weights still add
            // up to one and edges do not fade. One column may be listed twice.
            taps[x].emplace_back(std::clamp(column, 0, length - 1), weight);
        }
    }
    return taps;
}

}  // namespace

// Negative sizes count as zero. The pixel count uses the members `width` and `height`, which must
// therefore stay declared before `pixels`.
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
    // Only the overlap is visited: a top 4 wide at corner -2 fills columns 0 and 1 from its own
    // columns 2 and 3. Without an overlap the loops do not run.
    const IVec2 from = glm::max(corner, IVec2(0));
    const IVec2 to = glm::min(corner + top.Size(), Size());
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const Vec4 over = ToPremultiplied(top.pixels[IndexOf(top, x - corner.x, y - corner.y)]);
            std::uint32_t& under = pixels[IndexOf(*this, x, y)];
            // Where the top is clear, the pixel below keeps its exact bytes rather than going
            // through a rounding.
            if (over.a > 0) under = FromPremultiplied(over + ToPremultiplied(under) * (1 - over.a));
        }
    }
}

Bitmap Bitmap::Resized(IVec2 size) const {
    if (size == Size()) return *this;
    Bitmap result(size.x, size.y);
    // With no pixels to read or to write, the result is a clear picture of the size asked for.
    if (pixels.empty() || result.pixels.empty()) return result;
    // Across each row, then down: both passes read and write whole rows, which keeps them in the cache.
    const auto across = Taps(width, size.x), down = Taps(height, size.y);
    // New width, old height. It stays in premultiplied floats, so nothing is rounded between the
    // passes.
    std::vector<Vec4> wide(static_cast<std::size_t>(size.x) * height);
    std::vector<Vec4> line(width);
    for (int y = 0; y < height; ++y) {
        std::transform(pixels.begin() + y * width, pixels.begin() + (y + 1) * width, line.begin(), ToPremultiplied);
        Vec4* out = &wide[static_cast<std::size_t>(y) * size.x];
        for (int x = 0; x < size.x; ++x) {
            for (const auto& [column, weight] : across[x]) out[x] += line[column] * weight;
        }
    }
    std::vector<Vec4> row(size.x);
    for (int y = 0; y < size.y; ++y) {
        // The row is reused for each line and summed into, so it has to start from zero.
        std::ranges::fill(row, Vec4(0));
        for (const auto& [source, weight] : down[y]) {
            const Vec4* in = &wide[static_cast<std::size_t>(source) * size.x];
            for (int x = 0; x < size.x; ++x) row[x] += in[x] * weight;
        }
        std::ranges::transform(row, result.pixels.begin() + y * size.x, FromPremultiplied);
    }
    return result;
}

Bitmap Bitmap::Outlined(float thickness, Color color) const {
    const auto alphaAt = [this](int x, int y) {
        // Outside counts as clear, so a shape that touches the border has an edge there.
        return x < 0 || y < 0 || x >= width || y >= height ? 0.0f : (pixels[y * width + x] >> 24) / 255.0f;
    };
    // A stamp's radius is the thickness plus at most 1 for alpha, so a 2.5 line needs a reach of 4
    // and a table 9 wide.
    const int reach = CeilToInt(thickness) + 1;
    const int side = 2 * reach + 1;
    std::vector<float> distances(static_cast<std::size_t>(side) * side);
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column)
            distances[row * side + column] = glm::length(Vec2(column - reach, row - reach));
    }
    std::vector<float> ink(pixels.size(), 0);
    const auto stamp = [&](int x, int y, float radius) {
        for (int row = std::max(y - reach, 0); row <= std::min(y + reach, height - 1); ++row) {
            const float* distance = &distances[(row - y + reach) * side + reach - x];
            float* cover = &ink[row * width];
            // Taking the larger cover keeps overlapping stamps from piling up. The last pixel of
            // the radius fades out: at radius 3, a distance of 2.4 gives 0.6.
            for (int column = std::max(x - reach, 0); column <= std::min(x + reach, width - 1); ++column)
                cover[column] = std::max(cover[column], Clamp01(radius - distance[column]));
        }
    };

    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (alphaAt(x, y) == 0) continue;
            // Inner pixels are skipped, which saves drawing a disc for each of them.
            const bool onEdge =
                std::min({alphaAt(x - 1, y), alphaAt(x + 1, y), alphaAt(x, y - 1), alphaAt(x, y + 1)}) < 0.5f;
            // Alpha lengthens the radius, so a smooth edge gives a smooth line: at thickness 2, a
            // half covered pixel reaches 2.5.
            if (onEdge) stamp(x, y, thickness + alphaAt(x, y));
        }
    }

    // The ink's colour is the same throughout; only its cover changes.
    constexpr std::uint32_t kAlphaBits = 0xFF000000;
    const std::uint32_t rgb = color.WithAlpha(1).Packed() & ~kAlphaBits;
    Bitmap result(width, height);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const std::uint32_t top = pixels[i];
        if ((top & kAlphaBits) == kAlphaBits) {
            result.pixels[i] = top;
        } else if (ink[i] > 0) {
            // The line's own alpha thins the cover: 0.5 at full ink gives 128.
            const std::uint32_t under = rgb | static_cast<std::uint32_t>(std::lround(Clamp01(color.a * ink[i]) * 255))
                                                  << 24;
            // Half clear pixels are laid over the ink, which fills in behind a smooth edge without
            // a gap.
            result.pixels[i] =
                top == 0
                    ? under
                    : FromPremultiplied(ToPremultiplied(top) + ToPremultiplied(under) * (1 - (top >> 24) / 255.0f));
        } else {
            result.pixels[i] = top;
        }
    }
    return result;
}

}  // namespace wt
