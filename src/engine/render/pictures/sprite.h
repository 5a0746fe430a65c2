#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/pictures/texture.h"

namespace wt {

/// The edges of a nine-slice picture that do not stretch, in the units of its native size.
struct SpriteBorders {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool operator==(const SpriteBorders&) const = default;
};

/// A handle to a picture, cheap to copy. It is painted only when drawn, at the size drawn, so it is always sharp.
class Sprite {
public:
    /// Paints a picture of the given size in pixels.
    using Painter = std::function<Bitmap(IVec2 size)>;
    struct Source;

    Sprite() = default;
    /// "coin" is the content file icons/coin.svg or icons/coin.png; "flags/se" may also be flags/se.svg or .png.
    /// A missing picture is a logged error and gives an empty sprite; an empty name gives one silently.
    Sprite(std::string_view name);
    Sprite(const char* name) : Sprite(std::string_view(name)) {}
    Sprite(const std::string& name) : Sprite(std::string_view(name)) {}

    static bool Exists(std::string_view name);
    /// The same text gives the same sprite.
    static Sprite FromSvg(std::string_view svg);
    static Sprite FromBitmap(Bitmap bitmap);
    /// `paint` is called when a larger picture is needed, and may use the studio. Each call makes a new sprite.
    static Sprite FromPainter(std::string name, Vec2 nativeSize, Painter paint);
    static Sprite FromTexture(TexturePtr texture);
    static Sprite FromRegion(TextureRegion region);

    explicit operator bool() const { return source_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const;
    /// The size that its file declares; zero when empty.
    Vec2 NativeSize() const;
    const SpriteBorders& Borders() const { return borders_; }
    Sprite WithBorders(SpriteBorders borders) const;

    /// Where to find it, sharp enough to be drawn `pixels` large. Most sprites share a few atlas textures.
    /// A slow picture may be drawn from another size of it, or left clear, for a few frames: see `SpriteAtlas`.
    TextureRegion Resolve(Vec2 pixels) const;
    /// Asks for it to be painted, when a frame has time to spare, as it would be drawn `pixels` large. `distance`
    /// says how far it is from view, in pixels, and the nearest go first.
    void PaintAhead(Vec2 pixels, float distance) const;
    /// Paints it at once as it would be drawn `pixels` large, whatever the frame has spent: for a large picture of a
    /// hidden screen, behind a loading screen, so that the tap that shows it waits on nothing.
    void PaintNow(Vec2 pixels) const;
    /// Painted afresh, as large as fits in `size`. Blank for a sprite made from a texture.
    Bitmap ToBitmap(IVec2 size) const;
    /// A small copy, painted once and kept, that shows where the picture is bare, as checks of a layout need. Empty
    /// for a picture that is slow to paint, such as a portrait, or one made from a texture.
    const Bitmap& Outline() const;

private:
    static Sprite From(std::shared_ptr<const Source> source);

    std::shared_ptr<const Source> source_;
    SpriteBorders borders_;
};

}  // namespace wt
