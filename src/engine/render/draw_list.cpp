/*
 * Collects flat shapes, sprites, triangles and glyphs as vertices and indices, grouped into
 * batches that share a mode, a texture and a clip. The Add methods work out the area they cover
 * and ask BatchFor for a batch, which may be an earlier one if the drawing order still looks the
 * same; it returns null when the clip leaves nothing to see. Along the way the list notes the
 * largest opaque rectangle and how large some pictures are shown, for Hides and ShownSize to
 * answer from. The colour flags are read as vertices are made, so they must be set before anything
 * is added.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>

#include "engine/render/render_queue.h"

namespace wt {
namespace {

/// How many batches back a thing looks for one to join.
constexpr std::size_t kBatchLookBack = 24;
/// A region narrower than this, in uv, counts as this wide when working out how large its whole picture is shown.
constexpr float kLeastUvSpan = 1e-3f;
// Bottom left, top left, top right, bottom right, with y going up. The indices in AddQuad rely on
// this order.
const std::array<Vec2, 4> kCorners{Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)};

Area Union(const Area& a, const Area& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

// Areas that do not meet give a minimum above the maximum.
Area Intersection(const Area& a, const Area& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

Area AreaOf(const Quad& quad) {
    Area area{quad.bottomLeft, quad.bottomLeft};
    for (const Vec2& corner : {quad.topLeft, quad.topRight, quad.bottomRight}) area = Union(area, {corner, corner});
    return area;
}

float Surface(const Area& area) {
    return area.IsEmpty() ? 0 : (area.max.x - area.min.x) * (area.max.y - area.min.y);
}

/// Adds a quad whose vertices `vertexAt` makes from each of `kCorners`.
template <class VertexAt>
void AddQuad(DrawList::Batch& batch, VertexAt vertexAt) {
    const auto first = static_cast<std::uint32_t>(batch.vertices.size());
    for (const Vec2& corner : kCorners) batch.vertices.push_back(vertexAt(corner));
    // Two triangles share the diagonal from the first corner to the third.
    batch.indices.insert(batch.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

}  // namespace

// Points outside 0 to 1 extrapolate past the edges, which AddBox uses to pad its quad.
Vec2 Quad::At(Vec2 point) const {
    return glm::mix(glm::mix(bottomLeft, bottomRight, point.x), glm::mix(topLeft, topRight, point.x), point.y);
}

Quad Quad::Piece(Vec2 min, Vec2 max) const {
    return {At(min), At({min.x, max.y}), At(max), At({max.x, min.y})};
}

// Lengths are measured along the sides, so a turned quad keeps its true size, unlike its AreaOf.
Vec2 Quad::Size() const {
    return {glm::distance(bottomLeft, bottomRight), glm::distance(bottomLeft, topLeft)};
}

void DrawList::PushClip(const Area& area) {
    // A clip is stored already cut by those around it, so the last one alone decides what shows.
    clips_.push_back(clips_.empty() ? area : Intersection(clips_.back(), area));
}

void DrawList::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

void DrawList::AddFill(const Quad& quad, Color color) {
    AddRegion(quad, {}, color);
    if (color.a >= 1) NoteOpaque(quad, 0);
}

void DrawList::AddBox(const Quad& quad, Vec2 size, const BoxStyle& style) {
    const Vec2 drawn = quad.Size();
    // Both sizes divide below, so neither may be 0.
    if (std::min({size.x, size.y, drawn.x, drawn.y}) <= 0) return;
    const Color bottom = style.bottomColor.value_or(style.color);
    if (std::max({style.color.a, bottom.a, style.outlineWidth > 0 ? style.outlineColor.a : 0}) <= 0) return;

    // The soft edge reaches a little past the box.
    const Vec2 margin = style.softness / 2 / size + 1.0f / drawn;
    // The margin is a fraction of the box. With a softness of 4, a size of 100 and a drawn width
    // of 200 it is 4 / 2 / 100 + 1 / 200 = 0.025, or 5 drawn units on each side.
    const Quad padded = quad.Piece(-margin, 1.0f + margin);
    Batch* batch = BatchFor(FlatMode::Box, nullptr, AreaOf(padded));
    if (!batch) return;

    // A radius above half the shorter side would make the rounded corners overlap.
    const float radius = std::clamp(style.radius, 0.0f, std::min(size.x, size.y) / 2);
    AddQuad(*batch, [&](Vec2 corner) {
        // Measured in the box's own units and out to the padded edge: for a size of 100 and a
        // margin of 0.025 it runs from -52.5 to 52.5, while the shape keeps the true half size of
        // 50.
        const Vec2 fromCenter = (corner - 0.5f) * (1.0f + 2.0f * margin) * size;
        FlatVertex vertex = MakeVertex(padded.At(corner), fromCenter, corner.y > 0 ? style.color : bottom);
        vertex.outlineColor = Pack(style.outlineColor);
        vertex.shape = {size / 2.0f, radius, style.outlineWidth};
        vertex.softness = style.softness;
        return vertex;
    });
    if (std::min(style.color.a, bottom.a) >= 1) {
        // Corners, soft edge and outline may let things show through, so they are left out. The
        // inset is scaled to drawn units: 8 + 4 + 2 = 14 on a box drawn at twice its size becomes
        // 28, and the larger of the two scales is used for both axes.
        NoteOpaque(quad, (radius + style.softness + style.outlineWidth) * std::max(drawn.x / size.x, drawn.y / size.y));
    }
}

void DrawList::AddSprite(const Quad& quad, const Sprite& sprite, Color color) {
    if (!sprite || color.a <= 0) return;
    const Area area = AreaOf(quad);
    // The sprite is resolved only when some of it can show, at the size it is drawn.
    if (clips_.empty() || clips_.back().Overlaps(area)) return AddRegion(quad, sprite.Resolve(quad.Size()), color);
    // Cut off by a scroll view's mask, it may well scroll into view soon.
    sprite.PaintAhead(quad.Size(), area.DistanceTo(clips_.back()));
}

void DrawList::AddSliced(const Quad& quad, Vec2 size, const Sprite& sprite, Color color, float borderScale) {
    const SpriteBorders& borders = sprite.Borders();
    // Without borders there is nothing to keep in shape, and one stretched quad does.
    if (borders == SpriteBorders{}) return AddSprite(quad, sprite, color);
    if (!sprite || size.x <= 0 || size.y <= 0) return;

    const Vec2 low(borders.left, borders.bottom), high(borders.right, borders.top);
    // Borders that do not fit shrink together, so that corners keep their shape.
    const Vec2 room = size / glm::max(low + high, Vec2(1e-6f));
    // One scale serves both axes. Borders of 30 and 30 in a size of 30 have room for a scale of
    // 0.5, so each takes 30 * 0.5 / 30 = half of the box and the middle shrinks to nothing.
    const Vec2 share = std::min({borderScale, room.x, room.y}) / size;
    const Vec2 native = sprite.NativeSize();
    // The picture is resolved for the scale of its corners, not for the stretched box: 64 wide, at
    // a border scale of 1 in a size of 100 drawn 200 wide, it asks for 64 / 100 * 200 = 128.
    const TextureRegion whole = sprite.Resolve(native * share * quad.Size());

    // The same four lines on each axis, as fractions of the box here and of the picture below.
    // Borders of 10 at scale 1 in a size of 100 cut at 0, 0.1, 0.9 and 1; in a picture 40 wide
    // they lie at 0, 0.25, 0.75 and 1.
    const std::array<Vec2, 4> cuts{Vec2(0), low * share, 1.0f - high * share, Vec2(1)};
    const std::array<Vec2, 4> source{Vec2(0), low / native, 1.0f - high / native, Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            AddRegion(
                quad.Piece({cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}),
                {whole.texture, whole.UvAt({source[x].x, source[y + 1].y}), whole.UvAt({source[x + 1].x, source[y].y})},
                color);
        }
    }
}

void DrawList::AddRegion(const Quad& quad, const TextureRegion& region, Color color) {
    if (color.a <= 0) return;
    Batch* batch = BatchFor(region.texture ? FlatMode::Picture : FlatMode::Solid, region.texture, AreaOf(quad));
    // Noted only when there is a batch, so a picture that is clipped away does not count as shown.
    if (batch && region.texture && region.texture->GetFormat() == Texture::Format::Target) NotePicture(quad, region);
    if (batch) AddQuad(*batch, [&](Vec2 corner) { return MakeVertex(quad.At(corner), region.UvAt(corner), color); });
}

void DrawList::AddTriangles(const TexturePtr& texture, std::span<const DrawVertex> vertices,
                            std::span<const std::uint32_t> indices) {
    if (vertices.empty()) return;
    // The area starts at a real vertex, as starting at the origin would stretch it and block joins
    // for nothing.
    Area area{vertices[0].position, vertices[0].position};
    for (const DrawVertex& vertex : vertices) area = Union(area, {vertex.position, vertex.position});
    Batch* batch = BatchFor(texture ? FlatMode::Picture : FlatMode::Solid, texture, area);
    if (!batch) return;
    const auto first = static_cast<std::uint32_t>(batch->vertices.size());
    for (const DrawVertex& vertex : vertices)
        batch->vertices.push_back(MakeVertex(vertex.position, vertex.uv, vertex.color));
    // The caller's indices count from its own first vertex. In a batch that already holds 4
    // vertices, index 2 becomes 6.
    for (const std::uint32_t index : indices) batch->indices.push_back(first + index);
}

void DrawList::AddGlyphs(const TexturePtr& field, std::span<const GlyphQuad> glyphs, const GlyphStyle& style) {
    if (glyphs.empty() || !field) return;
    Area area = AreaOf(glyphs[0].quad);
    for (const GlyphQuad& glyph : glyphs) area = Union(area, AreaOf(glyph.quad));
    Batch* batch = BatchFor(FlatMode::Text, field, area);
    if (!batch) return;
    // All outlines go in before any fill, so the outline of one letter cannot cover its neighbour.
    if (style.outlineWidth > 0) AddGlyphLayer(*batch, glyphs, style, true);
    AddGlyphLayer(*batch, glyphs, style, false);
}

void DrawList::AddGlyphLayer(Batch& batch, std::span<const GlyphQuad> glyphs, const GlyphStyle& style,
                             bool outline) const {
    // The outline layer is the same glyphs made heavier by the outline's width.
    const Vec4 shape(Vec2(batch.texture->Size()), 2 * style.spread, style.weight + (outline ? style.outlineWidth : 0));
    for (const GlyphQuad& glyph : glyphs) {
        // The outline fades with its glyph: 0.5 on a glyph of 0.5 gives 0.25.
        const Color color = outline ? style.outlineColor.WithAlpha(style.outlineColor.a * glyph.color.a) : glyph.color;
        const TextureRegion cell{nullptr, glyph.uvTopLeft, glyph.uvBottomRight};
        AddQuad(batch, [&](Vec2 corner) {
            FlatVertex vertex = MakeVertex(glyph.quad.At(corner), cell.UvAt(corner), color);
            vertex.shape = shape;
            vertex.softness = style.softness;
            return vertex;
        });
    }
}

// Open clips and the colour flags go back to their defaults too, so set the flags again before
// adding more.
void DrawList::Clear() {
    *this = {};
}

bool DrawList::Hides(const Area& area) const {
    // True only if one noted rectangle holds the whole area; two that cover it together do not
    // count.
    return Intersection(largestOpaque_, area) == area;
}

Vec2 DrawList::ShownSize(const Texture& picture) const {
    const auto noted = std::ranges::find(shownPictures_, &picture, &ShownPicture::first);
    return noted == shownPictures_.end() ? Vec2(0) : noted->second;
}

void DrawList::NotePicture(const Quad& quad, const TextureRegion& region) {
    // A quad 100 wide that shows the uv range 0.25 to 0.75 stands for a whole picture 200 wide.
    // The absolute value lets mirrored regions count alike.
    const Vec2 whole = quad.Size() / glm::max(glm::abs(region.uvBottomRight - region.uvTopLeft), Vec2(kLeastUvSpan));
    const auto noted = std::ranges::find(shownPictures_, region.texture.get(), &ShownPicture::first);
    if (noted == shownPictures_.end()) {
        shownPictures_.emplace_back(region.texture.get(), whole);
    } else {
        // Each axis keeps its own maximum, so the result may mix two showings.
        noted->second = glm::max(noted->second, whole);
    }
}

DrawList::Batch* DrawList::BatchFor(FlatMode mode, const TexturePtr& texture, Area area) {
    std::optional<Area> clip;
    if (!clips_.empty()) {
        clip = clips_.back();
        // Only the visible part counts, so things hidden by a clip do not keep batches apart.
        area = Intersection(area, *clip);
    }
    if (area.IsEmpty()) return nullptr;

    // Joining an earlier batch draws this under everything since, which is fine as long as it touches none of that.
    Batch* chosen = nullptr;
    // The search goes from the newest batch back. A match is tested before overlap, since joining
    // a batch puts the new shape on top of what that batch holds. A batch that does not match but
    // touches the area ends the search, because the new shape must be drawn after it.
    for (std::size_t back = 1; back <= std::min(batches_.size(), kBatchLookBack) && !chosen; ++back) {
        Batch& batch = batches_[batches_.size() - back];
        if (batch.mode == mode && batch.texture == texture && batch.clip == clip) {
            chosen = &batch;
        } else if (std::ranges::any_of(batch.covered, [&](const Area& other) { return other.Overlaps(area); })) {
            break;
        }
    }
    if (!chosen) chosen = &batches_.emplace_back(Batch{mode, texture, clip});
    // Each part is kept as its own area; one box around them all would report overlaps in the gaps
    // between them.
    chosen->covered.push_back(area);
    return chosen;
}

FlatVertex DrawList::MakeVertex(Vec2 position, Vec2 uv, Color color) const {
    // A picture's texels are toned on the device: its shape carries the ink, and its colour the paper.
    const Vec4 shape = greyscale ? Vec4(1, greyTones.ink.Rgb()) : Vec4(0);
    return {.position = {position, 0}, .uv = uv, .color = Pack(color), .shape = shape};
}

std::uint32_t DrawList::Pack(Color color) const {
    if (greyscale) {
        const float lightness = glm::dot(color.Rgb(), Vec3(0.3f, 0.59f, 0.11f));
        // Black becomes paper times ink, white becomes plain paper, and greys lie between. Alpha
        // is left as it was.
        const Vec3 toned = greyTones.paper.Rgb() * glm::mix(greyTones.ink.Rgb(), Vec3(1), lightness);
        color = {toned.r, toned.g, toned.b, color.a};
    }
    return Premultiplied(color, additive);
}

void DrawList::NoteOpaque(const Quad& quad, float inset) {
    const bool upright = quad.bottomLeft.x == quad.topLeft.x && quad.bottomLeft.y == quad.bottomRight.y;
    // A turned quad does not fill its bounding area, an additive one lets what is below shine
    // through, and a clip may cut it, so none of these can hide anything.
    if (!upright || additive || !clips_.empty()) return;
    const Area whole = AreaOf(quad);
    const Area solid{whole.min + inset, whole.max - inset};
    // An inset larger than the quad leaves an empty area with a surface of 0, which never replaces
    // the noted one.
    if (Surface(solid) > Surface(largestOpaque_)) largestOpaque_ = solid;
}

}  // namespace wt
