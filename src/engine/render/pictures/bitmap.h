#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace wt {

/// A picture in memory: rows from the top, straight alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  ///< `Color::Packed()`.

    Bitmap() = default;
    Bitmap(int columns, int rows, Color fill = kClear);

    /// Decodes the bytes of a PNG file. Throws when they are not one.
    static Bitmap FromPng(std::string_view bytes);
    /// Draws SVG text as large as fits in `size`, keeping its shape; zero means its own size. Throws on bad text.
    static Bitmap FromSvg(std::string_view svg, IVec2 size = {0, 0});
    /// Makes the folder when needed. Throws when the file cannot be written.
    void SavePng(const std::string& path) const;

    IVec2 Size() const { return {width, height}; }
    /// Both throw outside the picture.
    Color At(int x, int y) const;
    void Set(int x, int y, Color color);

    /// Lays `top` over this picture with its top left corner at `corner`.
    void Draw(const Bitmap& top, IVec2 corner);
    /// Averages when it shrinks and blends when it grows.
    Bitmap Resized(IVec2 size) const;
    /// With a line of `color` around everything opaque. The size stays, so leave room.
    Bitmap Outlined(float thickness, Color color) const;
};

}  // namespace wt
