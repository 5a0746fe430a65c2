#pragma once

#include "engine/ui/layout/rect.h"

namespace wt::ui {

/// What a graphic paints with.
struct Brush {
    DrawList& list;
    Mat4 toList;  ///< From the graphic's own coordinates.
    Area area;    ///< Its rectangle, in its own coordinates.
    float alpha;  ///< Of the groups above it.

    Vec2 Point(Vec2 local) const { return toList * Vec4(local, 0, 1); }
    Quad QuadOf(const Area& a) const {
        return {Point(a.min), Point({a.min.x, a.max.y}), Point(a.max), Point({a.max.x, a.min.y})};
    }
    Color Faded(Color color) const { return color.WithAlpha(color.a * alpha); }
};

/// Something drawn in its object's `Rect`, under the object's children. Fields may be changed at any time.
class Graphic : public Component {
public:
    Color color = kWhite;
    bool blocksHits = true;  ///< Stops taps, however transparent it is.
    bool greyscale = false;
    bool additive = false;
    /// A glow, rays or a sparkle around something: text may cross it.
    bool decoration = false;

    virtual void Paint(const Brush& brush) = 0;
    /// Instead of painting, when a mask hides it: gets ready for being painted, since it may soon scroll into view.
    /// `distance` is how far it is from view, in pixels.
    virtual void PaintAhead(const Brush& /*brush*/, float /*distance*/) {}
    /// For a screen point inside its rectangle.
    virtual bool Blocks(Vec2 /*point*/) const { return blocksHits; }
};

/// Which part of a graphic shows while its `fillAmount` is below 1.
enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

/// A rounded box, sharp at any size.
class Box : public Graphic {
public:
    float radius = 0;
    std::optional<Color> bottomColor;  ///< Makes the fill a gradient. Its alpha is multiplied by the colour's.
    float outlineWidth = 0;            ///< Inside the edge.
    Color outlineColor = kBlack;
    bool hollow = false;  ///< Only the outline is drawn.
    float softness = 0;
    Color shadowColor = kClear;
    Vec2 shadowOffset{0, -10};
    float shadowSoftness = 16;
    float fillAmount = 1;
    Fill fill = Fill::FromLeft;  ///< One of the straight kinds.

    void Paint(const Brush& brush) override;
};

class Image : public Graphic {
public:
    enum class Mode { Simple, Sliced, Tiled };

    Sprite sprite;  ///< Nothing is drawn while it is empty.
    Mode mode = Mode::Simple;
    bool keepAspect = true;  ///< When simple.
    float borderScale = 1;   ///< When sliced.
    Vec2 tileSize{256};
    Vec2 tileOffset{0};  ///< In tiles.
    float fillAmount = 1;
    Fill fill = Fill::FromLeft;  ///< The round kinds start at the top.

    /// Gives the rectangle the size that the picture declares.
    void SetNativeSize();
    /// The part of its rectangle's `area` that the picture covers when it is whole.
    Area PaintedArea(const Area& area) const;
    void Paint(const Brush& brush) override;
    void PaintAhead(const Brush& brush, float distance) override;

private:
    void PaintTiles(const Brush& brush) const;
    void PaintSector(const Brush& brush, const Quad& quad) const;
};

/// Shows a texture, such as a camera's.
class RawImage : public Graphic {
public:
    TexturePtr texture;
    Vec2 uvOffset{0};
    Vec2 uvScale{1};

    void Paint(const Brush& brush) override;
};

/// Darkens its rectangle, all but a rounded hole where `hole` is.
class DimLayer : public Graphic {
public:
    Ref<Rect> hole;  ///< No hole while it is empty or inactive.
    float holeRadius = 10000;
    bool tapsGoThroughHole = false;

    void Paint(const Brush& brush) override;
    bool Blocks(Vec2 point) const override;
};

}  // namespace wt::ui
