/*
 * Turns a row of world points into a strip of triangles, two vertices to a point, that is widened
 * across the line of sight. `LineRenderer` passes its own points on, while `TrailRenderer` gathers
 * marks in `LateUpdate` and joins them to the owner's present position when drawn. Width, colour
 * and texture follow the distance along the band, so uneven spacing of points does not distort
 * them.
 */
#include "engine/render/drawables/line_renderer.h"

#include <algorithm>

#include "engine/core/run/time.h"
#include "engine/render/render_queue.h"
#include "engine/scene/object.h"

namespace wt {

void Ribbon::SubmitBand(RenderQueue& queue, std::span<const Vec3> worldPoints) const {
    const std::size_t count = worldPoints.size();
    Bounds bounds;
    std::vector<float> along(count, 0);
    for (std::size_t i = 0; i < count; ++i) {
        bounds.Add(worldPoints[i]);
        if (i > 0) along[i] = along[i - 1] + glm::distance(worldPoints[i - 1], worldPoints[i]);
    }
    // A single point or a band of no length has no direction, and the total length is a divisor
    // below.
    if (count < 2 || along.back() <= 0 || !queue.IsVisible(bounds.Expanded(std::max(startWidth, endWidth)))) return;

    const TextureRegion region = sprite.Resolve(sprite.NativeSize());
    FlatDraw& draw = queue.AddFlat(region.texture, bounds.Center(), {sortingOrder});
    for (std::uint32_t i = 0; i < count; ++i) {
        const Vec3 point = worldPoints[i];
        // Inner points take the direction from the point before to the point after, which shares a
        // bend between its two segments; the ends have one neighbour only.
        const Vec3 heading =
            Normalized(worldPoints[std::min<std::size_t>(i + 1, count - 1)] - worldPoints[i > 0 ? i - 1 : 0]);
        const Vec3 sight = queue.view.orthographic ? queue.view.Forward() : point - queue.view.position;
        const float t = along[i] / along.back();
        const Vec3 side = Normalized(glm::cross(heading, sight)) * Lerp(startWidth, endWidth, t) / 2.0f;
        const std::uint32_t color = Premultiplied(Lerp(startColor, endColor, t), additive);
        draw.vertices.push_back({point - side, region.UvAt({0, 1 - t}), color});
        draw.vertices.push_back({point + side, region.UvAt({1, 1 - t}), color});
        // Two triangles join this pair of vertices to the one before: at i = 1 they are 0, 1, 2
        // and 2, 1, 3.
        if (i > 0) draw.indices.insert(draw.indices.end(), {2 * i - 2, 2 * i - 1, 2 * i, 2 * i, 2 * i - 1, 2 * i + 1});
    }
}

void LineRenderer::Submit(RenderQueue& queue) {
    std::vector<Vec3> worldPoints = points;
    if (!worldSpace) {
        for (Vec3& point : worldPoints) point = Owner().ToWorld(point);
    }
    SubmitBand(queue, worldPoints);
}

TrailRenderer::TrailRenderer() {
    startWidth = 0.15f;
    endWidth = 0;
    endColor = kWhite.WithAlpha(0);
}

void TrailRenderer::Submit(RenderQueue& queue) {
    std::vector<Vec3> worldPoints;
    if (emitting) worldPoints.push_back(Owner().Position());
    for (const Mark& mark : marks_) {
        // A mark just left at the owner's position would repeat the first point, and a first
        // segment of no length has no heading.
        if (worldPoints.empty() || mark.position != worldPoints.back()) worldPoints.push_back(mark.position);
    }
    SubmitBand(queue, worldPoints);
}

void TrailRenderer::LateUpdate() {
    while (!marks_.empty() && Time::Now() - marks_.back().time > seconds) marks_.pop_back();
    const Vec3 position = Owner().Position();
    // At the default 0.05, an owner that moves 0.02 a frame leaves a mark every third frame.
    if (emitting && (marks_.empty() || glm::distance(marks_.front().position, position) >= minDistance)) {
        marks_.push_front({position, Time::Now()});
    }
}

// Without the clearing, a trail switched on again elsewhere could stretch back to its old marks.
void TrailRenderer::OnDisable() {
    Drawable::OnDisable();
    Clear();
}

}  // namespace wt
