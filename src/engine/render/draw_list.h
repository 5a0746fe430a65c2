#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/pictures/sprite.h"

namespace wt {

/// A rectangle after any move, turn or scale; y is up.
struct Quad {
    Vec2 bottomLeft{0};
    Vec2 topLeft{0};
    Vec2 topRight{0};
    Vec2 bottomRight{0};

    static Quad FromCorners(Vec2 min, Vec2 max) { return {min, {min.x, max.y}, max, {max.x, min.y}}; }
    /// From (0, 0) at the bottom left to (1, 1) at the top right, and beyond.
    Vec2 At(Vec2 point) const;
    /// The piece between two such points.
    Quad Piece(Vec2 min, Vec2 max) const;
    /// The lengths of its sides.
    Vec2 Size() const;
};

/// An upright rectangle.
struct Area {
    Vec2 min{0};
    Vec2 max{0};

    bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
    bool Overlaps(const Area& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    /// The gap between the two along the axis where it is widest; 0 when they touch or overlap.
    float DistanceTo(const Area& o) const {
        const Vec2 gap = glm::max(glm::max(o.min - max, min - o.max), Vec2(0));
        return std::max(gap.x, gap.y);
    }
    bool operator==(const Area&) const = default;
};

/// A rounded box that is computed for each pixel, so it is sharp at any size. Lengths are in the units of its size.
struct BoxStyle {
    Color color = kWhite;
    std::optional<Color> bottomColor;  ///< Makes the fill a gradient.
    float radius = 0;                  ///< At most half the shorter side is used.
    float outlineWidth = 0;            ///< Inside the edge. With a clear fill it makes a ring or a hole.
    Color outlineColor = kBlack;
    float softness = 0;  ///< Width of the blur across the edge, for shadows and glows.
};

/// One letter: where it goes, and its cell in a distance-field texture.
struct GlyphQuad {
    Quad quad;
    Vec2 uvTopLeft{0};
    Vec2 uvBottomRight{0};
    Color color = kWhite;
};

/// Lengths are in texels of the distance field. Together they must stay below `spread`.
struct GlyphStyle {
    float spread = 8;  ///< The field is 128 on a letter's edge, 0 this far outside and 255 this far inside.
    float weight = 0;  ///< Thickens the letters.
    float outlineWidth = 0;
    Color outlineColor = kBlack;  ///< Its alpha is multiplied by each letter's.
    float softness = 0;
};

/// The tones that a greyed piece is painted in: a colour's lightness picks between `ink` and white, which `paper`
/// then tints, so that the darkest parts take ink times paper and the lightest paper. Black and white give plain grey.
struct GreyTones {
    Color ink = kBlack;
    Color paper = kWhite;
};

/// A corner of a free-form triangle.
struct DrawVertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color color = kWhite;
};

/// Which shader draws a flat triangle.
enum class FlatMode : std::uint8_t { Solid, Picture, Box, Text };

/// A corner of a flat triangle as the graphics device takes it.
struct FlatVertex {
    Vec3 position{0};
    Vec2 uv{0};
    std::uint32_t color = 0;  ///< Premultiplied; alpha 0 adds light.
    std::uint32_t outlineColor = 0;
    Vec4 shape{0};  ///< Depends on the mode.
    float softness = 0;
};

/// Flat things in painting order, in screen pixels or in a world canvas's units. Things that share a texture are
/// gathered into one draw call whenever that cannot change the picture.
class DrawList {
public:
    struct Batch {
        FlatMode mode = FlatMode::Solid;
        TexturePtr texture;
        std::optional<Area> clip;
        std::vector<FlatVertex> vertices;
        std::vector<std::uint32_t> indices;
        std::vector<Area> covered;
    };

    /// Drains the colour from what is added while it is set, down to `greyTones`.
    bool greyscale = false;
    GreyTones greyTones{};
    /// What is added while it is set adds light to what is behind it.
    bool additive = false;

    /// Cuts what follows to `area`, within the clip already in force. It has no effect in the world.
    void PushClip(const Area& area);
    void PopClip();

    void AddFill(const Quad& quad, Color color);
    /// `size` is the box's own size, which `quad` shows scaled or turned.
    void AddBox(const Quad& quad, Vec2 size, const BoxStyle& style);
    void AddSprite(const Quad& quad, const Sprite& sprite, Color color = kWhite);
    /// Stretches only the middle. `size` is the quad's own size, in which a border is `borderScale` times its native
    /// one.
    void AddSliced(const Quad& quad, Vec2 size, const Sprite& sprite, Color color = kWhite, float borderScale = 1);
    void AddRegion(const Quad& quad, const TextureRegion& region, Color color = kWhite);
    /// Any shape, such as a radial fill. Without a texture it has the vertices' colours.
    void AddTriangles(const TexturePtr& texture, std::span<const DrawVertex> vertices,
                      std::span<const std::uint32_t> indices);
    /// A run of letters from a mask texture. All outlines go under all fills.
    void AddGlyphs(const TexturePtr& field, std::span<const GlyphQuad> glyphs, const GlyphStyle& style);

    void Clear();
    const std::vector<Batch>& Batches() const { return batches_; }
    /// Whether one opaque fill or box hides all of `area`, so that nothing behind the list need be drawn.
    bool Hides(const Area& area) const;
    /// The most pixels along each side that a whole camera's picture would cover at the largest that the list shows
    /// of it; zero where the list does not show it.
    Vec2 ShownSize(const Texture& picture) const;

private:
    Batch* BatchFor(FlatMode mode, const TexturePtr& texture, Area area);
    FlatVertex MakeVertex(Vec2 position, Vec2 uv, Color color) const;
    std::uint32_t Pack(Color color) const;
    void AddGlyphLayer(Batch& batch, std::span<const GlyphQuad> glyphs, const GlyphStyle& style, bool outline) const;
    void NoteOpaque(const Quad& quad, float inset);
    void NotePicture(const Quad& quad, const TextureRegion& region);

    std::vector<Batch> batches_;
    std::vector<Area> clips_;
    Area largestOpaque_;
    using ShownPicture = std::pair<const Texture*, Vec2>;
    std::vector<ShownPicture> shownPictures_;
};

}  // namespace wt
