/*
 * Turns the fields of each graphic into quads and triangles on the brush's draw list. A painter
 * leaves early when nothing would show, narrows its area to the filled part where it supports one,
 * and then maps the result through the brush, which also multiplies the alpha of the groups above
 * into the colour. Until then areas are in the graphic's own coordinates, and parts and texture
 * positions are fractions of a whole. `DimLayer` differs: its hole is measured in world space and
 * goes to the list without the brush's matrix.
 */
#include "engine/ui/graphics/graphic.h"

#include <cmath>

namespace wt::ui {
namespace {

/// The part that a straight fill shows, from (0, 0) to (1, 1).
Area FilledPart(Fill fill, float amount) {
    // Clamping keeps the part inside the whole: 1.5 shows all of it. With 0.25, `FromRight` gives
    // x from 0.75 to 1. The round kinds land in the default and count as `FromLeft`.
    amount = Clamp01(amount);
    switch (fill) {
        case Fill::FromRight: return {{1 - amount, 0}, {1, 1}};
        case Fill::FromBottom: return {{0, 0}, {1, amount}};
        case Fill::FromTop: return {{0, 1 - amount}, {1, 1}};
        default: return {{0, 0}, {amount, 1}};
    }
}

// `part` is in fractions of `whole`: 0 to 0.25 of x from -50 to 50 is -50 to -25.
Area PartOf(const Area& whole, const Area& part) {
    return {glm::mix(whole.min, whole.max, part.min), glm::mix(whole.min, whole.max, part.max)};
}

Area Fitted(const Area& area, Vec2 shape) {
    const Vec2 room = area.max - area.min;
    // The smaller ratio is the scale at which both sides fit, and the rest is split evenly. A 50
    // by 50 shape in a room of 200 by 100 doubles, with margins of 50 and 0. Both sides of `shape`
    // must be above 0.
    const Vec2 margin = (room - shape * std::min(room.x / shape.x, room.y / shape.y)) / 2.0f;
    return {area.min + margin, area.max - margin};
}

void AddPart(const Brush& brush, const Quad& whole, const Area& part, const Sprite& sprite, Color color) {
    // Resolved for the size of the whole, not of the part, so a fill that grows does not change
    // the size asked for.
    const TextureRegion region = sprite.Resolve(whole.Size());
    // The region wants its top left corner first and its bottom right second, while an area runs
    // from bottom left to top right; hence the swapped y.
    brush.list.AddRegion(whole.Piece(part.min, part.max),
                         {region.texture, region.UvAt({part.min.x, part.max.y}), region.UvAt({part.max.x, part.min.y})},
                         brush.Faded(color));
}

}  // namespace

void Box::Paint(const Brush& brush) {
    // Narrowing the area before styling it makes a half-filled bar a shorter box, with its corners
    // and outline intact, rather than a cut one.
    const Area area = PartOf(brush.area, FilledPart(fill, fillAmount));
    if (area.IsEmpty() || color.a <= 0) return;
    const Vec2 size = area.max - area.min;
    // The alpha of `color` also scales the shadow, the outline and the gradient's end, so fading
    // that one field fades the whole box.
    const auto faded = [&](Color part) { return brush.Faded(part.WithAlpha(part.a * color.a)); };
    if (shadowColor.a > 0) {
        brush.list.AddBox(brush.QuadOf({area.min + shadowOffset, area.max + shadowOffset}), size,
                          {.color = faded(shadowColor), .radius = radius, .softness = shadowSoftness});
    }
    if (radius == 0 && outlineWidth == 0 && softness == 0 && !bottomColor) {
        return brush.list.AddFill(brush.QuadOf(area), brush.Faded(color));
    }
    BoxStyle style{hollow ? kClear : brush.Faded(color), {}, radius, outlineWidth, faded(outlineColor), softness};
    // A hollow box skips the gradient too, since a bottom colour would bring back some of the
    // fill.
    if (bottomColor && !hollow) style.bottomColor = faded(*bottomColor);
    brush.list.AddBox(brush.QuadOf(area), size, style);
}

void Image::SetNativeSize() {
    Owner().Get<Rect>().SetSize(sprite.NativeSize());
}

void Image::Paint(const Brush& brush) {
    if (!sprite || color.a <= 0 || fillAmount <= 0 || brush.area.IsEmpty()) return;
    // Tiles ignore the fill: at any amount above 0 they cover the whole area.
    if (mode == Mode::Tiled) return PaintTiles(brush);
    if (mode == Mode::Sliced) {
        // The picture is sliced anew to the narrowed area, so it is not cropped as a simple one
        // is.
        const Area area = PartOf(brush.area, FilledPart(fill, fillAmount));
        return brush.list.AddSliced(brush.QuadOf(area), area.max - area.min, sprite, brush.Faded(color), borderScale);
    }
    const Quad quad = brush.QuadOf(PaintedArea(brush.area));
    if (fillAmount >= 1) return brush.list.AddSprite(quad, sprite, brush.Faded(color));
    if (fill == Fill::Clockwise || fill == Fill::Anticlockwise) return PaintSector(brush, quad);
    AddPart(brush, quad, FilledPart(fill, fillAmount), sprite, color);
}

void Image::PaintAhead(const Brush& brush, float distance) {
    if (!sprite || mode != Mode::Simple || color.a <= 0) return;
    // Uses the same painted area as `Paint`, so that what is made ready has the size that will be
    // asked for.
    sprite.PaintAhead(brush.QuadOf(PaintedArea(brush.area)).Size(), distance);
}

Area Image::PaintedArea(const Area& area) const {
    // The size checks guard the divisions in `Fitted`.
    const bool fitted = mode == Mode::Simple && keepAspect && sprite.NativeSize().x > 0 && sprite.NativeSize().y > 0;
    return fitted ? Fitted(area, sprite.NativeSize()) : area;
}

void Image::PaintTiles(const Brush& brush) const {
    // Only the fraction of the offset matters, which puts the first tile less than one tile before
    // the corner: 1.25 tiles of 256 start 64 units before it. The loops need a `tileSize` above 0
    // both ways to advance.
    const Vec2 first = brush.area.min - glm::fract(tileOffset) * tileSize;
    for (float y = first.y; y < brush.area.max.y; y += tileSize.y) {
        for (float x = first.x; x < brush.area.max.x; x += tileSize.x) {
            const Vec2 corner(x, y);
            // Cuts the tile to the area, in fractions of the tile. One that starts 64 units
            // outside with a width of 256 shows from 0.25 on.
            const Area part{glm::max((brush.area.min - corner) / tileSize, 0.0f),
                            glm::min((brush.area.max - corner) / tileSize, 1.0f)};
            AddPart(brush, brush.QuadOf({corner, corner + tileSize}), part, sprite, color);
        }
    }
}

// A fan whose rim runs along the square's edge, an eighth of a turn at a time.
void Image::PaintSector(const Brush& brush, const Quad& quad) const {
    const TextureRegion region = sprite.Resolve(quad.Size());
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    const auto add = [&](Vec2 point) { vertices.push_back({quad.At(point), region.UvAt(point), brush.Faded(color)}); };
    add(Vec2(0.5f));
    // The extra step lets the last rim point land exactly on the fill amount. At 0.3 the steps run
    // from 0 to 3, at 0, 0.125, 0.25 and 0.3 of a turn. Every eighth is a corner or the middle of
    // a side, so straight lines between the points follow the square's edge.
    for (std::uint32_t step = 0; static_cast<float>(step) < fillAmount * 8 + 1; ++step) {
        const float angle = std::min(static_cast<float>(step) / 8, fillAmount) * 2 * kPi;
        const Vec2 ray(fill == Fill::Clockwise ? std::sin(angle) : -std::sin(angle), std::cos(angle));
        // Dividing by the longer component pushes the ray out to the edge: at 45 degrees it
        // reaches the corner (1, 1).
        add(0.5f + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y))));
        // Vertex 0 is the centre and this step's point is vertex `step + 1`, so each triangle
        // joins the centre, the previous point and this one.
        if (step > 0) indices.insert(indices.end(), {0, step, step + 1});
    }
    brush.list.AddTriangles(region.texture, vertices, indices);
}

void RawImage::Paint(const Brush& brush) {
    if (!texture || color.a <= 0) return;
    brush.list.AddRegion(brush.QuadOf(brush.area), {texture, uvOffset, uvOffset + uvScale}, brush.Faded(color));
}

void DimLayer::Paint(const Brush& brush) {
    if (color.a <= 0) return;
    const Quad whole = brush.QuadOf(brush.area);
    if (!hole || !hole->IsActive()) return brush.list.AddFill(whole, brush.Faded(color));
    // The dim is the very wide outline of a clear box around the hole.
    const Area gap = hole->WorldArea();
    // The diagonal is at least as long as the way from a hole inside the rectangle to its farthest
    // corner, so the outline covers everything around it. With a reach of 100, a hole 20 wide gets
    // a box 220 wide.
    const float reach = glm::length(whole.Size());
    const Vec2 gapSize = gap.max - gap.min;
    // Half the shorter side is the limit, so the large default radius gives a hole of 100 by 60
    // round ends of 30. Below, `reach` is added because the box's radius is that of its outer
    // edge.
    const float radius = std::min(holeRadius * hole->Owner().WorldScale().x, std::min(gapSize.x, gapSize.y) / 2);
    brush.list.AddBox(
        Quad::FromCorners(gap.min - reach, gap.max + reach), gapSize + 2 * reach,
        {.color = kClear, .radius = radius + reach, .outlineWidth = reach, .outlineColor = brush.Faded(color)});
}

bool DimLayer::Blocks(Vec2 point) const {
    // Taps pass through the hole's full rectangle, its rounded-off corners included.
    return blocksHits && !(tapsGoThroughHole && hole && hole->IsActive() && hole->Contains(point));
}

}  // namespace wt::ui
