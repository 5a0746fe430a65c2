/*
 * Gathers what one camera draws in a frame, with meshes and flat triangles in separate lists. The
 * constructor derives six planes from the view's matrix, and the visibility tests measure boxes
 * and spheres against them. Draw lists are moved to world space and culled batch by batch, while
 * meshes and flats added directly are taken untested.
 */
#include "engine/render/render_queue.h"

#include <algorithm>

namespace wt {

void FlatDraw::AddQuad(const std::array<Vec3, 4>& corners, const TextureRegion& region, std::uint32_t packedColor) {
    // Indices count from the vertices already there: a second quad uses 4, 5, 6 and 4, 6, 7.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const std::array<Vec2, 4> points{Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)};
    for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], region.UvAt(points[i]), packedColor});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

std::uint32_t Premultiplied(Color color, bool additive) {
    const float alpha = Clamp01(color.a);
    // Under premultiplied blending, an alpha of zero keeps all of what lies behind, so the colour
    // is added to it.
    return color.Scaled(alpha).WithAlpha(additive ? 0 : alpha).Packed();
}

RenderQueue::RenderQueue(const View& cameraView) : view(cameraView) {
    const Mat4 rows = glm::transpose(view.Matrix());
    for (int i = 0; i < 6; ++i) {
        // Each pair of planes bounds x, y or z between -w and w, with points inside giving zero or
        // more.
        const Vec4 plane = rows[3] + rows[i / 2] * (i % 2 ? 1.0f : -1.0f);
        // Unit normals make the dot products true distances, which the sphere test compares with a
        // radius.
        planes_[i] = plane / glm::length(Vec3(plane));
    }
}

bool RenderQueue::IsVisible(const Bounds& worldBounds) const {
    return InsideEveryPlane(worldBounds, 1);
}

bool RenderQueue::Contains(const Bounds& worldBounds) const {
    return InsideEveryPlane(worldBounds, -1);
}

bool RenderQueue::InsideEveryPlane(const Bounds& worldBounds, float corner) const {
    const Vec4 center(worldBounds.Center(), 1);
    const Vec3 half = worldBounds.Size() / 2.0f;
    // The second term is the box's reach towards the plane. With its centre 1 outside and a reach
    // of 3, the box is visible (2) but not contained (-4).
    return !worldBounds.IsEmpty() && std::ranges::all_of(planes_, [&](Vec4 plane) {
        return glm::dot(plane, center) + corner * glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

bool RenderQueue::IsVisible(Vec3 center, float radius) const {
    return std::ranges::all_of(planes_, [&](Vec4 plane) { return glm::dot(plane, Vec4(center, 1)) >= -radius; });
}

void RenderQueue::Add(const DrawList& list, const Mat4& world, Layering layering) {
    for (const DrawList::Batch& batch : list.Batches()) {
        FlatDraw draw{batch.mode, batch.texture, batch.vertices, batch.indices, view.DistanceTo(world[3]), layering};
        Bounds bounds;
        for (FlatVertex& vertex : draw.vertices) {
            vertex.position = world * Vec4(vertex.position, 1);
            bounds.Add(vertex.position);
        }
        if (IsVisible(bounds)) flats_.push_back(std::move(draw));
    }
}

Mat4 RenderQueue::FacingCamera(const Mat4& world) const {
    // Column lengths carry the scale over without its sign, so a mirrored pose comes out
    // unmirrored.
    return Compose(world[3], view.rotation, {glm::length(world[0]), glm::length(world[1]), glm::length(world[2])});
}

void RenderQueue::Add(MeshDraw draw) {
    meshes_.push_back(std::move(draw));
}

FlatDraw& RenderQueue::AddFlat(TexturePtr texture, Vec3 anchor, Layering layering) {
    const FlatMode mode = texture ? FlatMode::Picture : FlatMode::Solid;
    flats_.push_back(
        {.mode = mode, .texture = std::move(texture), .distance = view.DistanceTo(anchor), .layering = layering});
    return flats_.back();
}

}  // namespace wt
