#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/pictures/bitmap.h"

namespace wt {

struct TextureOptions {
    bool repeat = false;   ///< Else the edge is stretched.
    bool mipmaps = false;  ///< For pictures seen from far away.
};

/// A picture that can be drawn. It reaches the graphics device only when a frame needs it.
/// uv (0, 0) is its top left corner; this holds for render textures too.
class Texture {
public:
    enum class Format {
        Color,   ///< Four bytes a texel, premultiplied.
        Mask,    ///< One byte a texel: a distance field for text.
        Target,  ///< Drawn by a camera; has no bytes here.
    };

    /// Blank.
    Texture(Format format, IVec2 size, TextureOptions options = {});

    static std::shared_ptr<Texture> FromBitmap(const Bitmap& bitmap, TextureOptions options = {});
    /// A PNG or SVG content file such as "icons/coin.svg". Throws when it is missing.
    static std::shared_ptr<Texture> Load(std::string_view contentPath, TextureOptions options = {});

    /// Replaces part of a colour texture. Throws when it does not fit.
    void Update(IVec2 corner, const Bitmap& bitmap);
    /// Replaces part of a mask with `size.x * size.y` bytes, rows from the top. Throws when it does not fit.
    void UpdateMask(IVec2 corner, IVec2 size, std::span<const std::uint8_t> values);

    IVec2 Size() const { return size_; }
    Format GetFormat() const { return format_; }
    const TextureOptions& Options() const { return options_; }
    std::span<const std::uint8_t> Bytes() const { return bytes_; }

    /// Rises with each update.
    std::uint32_t Revision() const { return revision_; }
    /// The first row changed after `revision`, and the one past the last.
    IVec2 RowsChangedSince(std::uint32_t revision) const;

protected:
    /// For a texture whose texels live only on the graphics device, which makes its copy afresh.
    void Resize(IVec2 size);

private:
    void Write(Format format, IVec2 corner, IVec2 size, std::span<const std::uint8_t> bytes);

    Format format_;
    IVec2 size_;
    TextureOptions options_;
    std::vector<std::uint8_t> bytes_;
    std::vector<std::uint32_t> rowRevisions_;
    std::uint32_t revision_ = 0;
};

/// What a camera draws into: `std::make_shared<RenderTexture>(512, 512)`. Shown on the interface smaller than
/// that, it is drawn at the size shown, so that a picture on a small screen costs no more than its pixels.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height) : Texture(Format::Target, {width, height}), fullSize_(Size()) {}

    /// The size it was made at: its shape, and the most that it is drawn at.
    IVec2 FullSize() const { return fullSize_; }
    /// Draws it from now on at no less than `pixels`, in steps of a quarter octave below its full size and down to
    /// a quarter of it. It grows at once but shrinks only by two steps or more, so that a showing that wavers over a
    /// step keeps its size.
    void FitTo(Vec2 pixels);

private:
    IVec2 fullSize_;
    int step_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;
using RenderTexturePtr = std::shared_ptr<RenderTexture>;

/// A rectangle of a texture.
struct TextureRegion {
    TexturePtr texture;
    Vec2 uvTopLeft{0};
    Vec2 uvBottomRight{1};

    /// The uv of a point of the region, given from (0, 0) at its bottom left to (1, 1) at its top right.
    Vec2 UvAt(Vec2 point) const { return glm::mix(uvTopLeft, uvBottomRight, Vec2(point.x, 1 - point.y)); }
};

}  // namespace wt
