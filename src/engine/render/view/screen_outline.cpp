/*
 * Works out on the processor which part of the screen a mesh covers. Both entry points project the
 * vertices, cut their box to the screen and go through the triangles. OutlineOf marks the cells of
 * a grid, which Covers and Bands then read; BandsOf needs no grid and widens horizontal strips by
 * the box of each triangle, which is coarser.
 */
#include "engine/render/view/screen_outline.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/drawables/mesh_renderer.h"
#include "engine/render/view/camera.h"
#include "engine/render/view/view.h"
#include "engine/scene/object.h"

namespace wt {
namespace {

// Positive when b points to the left of a, with y upwards; zero when they are parallel.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// The first and last cells whose middles lie inside `area`; the first is past the last when there are none.
std::pair<IVec2, IVec2> CellsIn(const ScreenOutline& outline, const Area& area) {
    // The middle of cell x lies at origin + cell * (x + 0.5), and this solves for x. With origin 0
    // and cells of 4, an area from 3 to 11 gives cells 1 to 2, whose middles are 6 and 10.
    const IVec2 first = glm::max(IVec2(glm::ceil((area.min - outline.origin) / outline.cell - 0.5f)), 0);
    const IVec2 last = glm::min(IVec2(glm::floor((area.max - outline.origin) / outline.cell - 0.5f)), outline.size - 1);
    return {first, last};
}

// A cell is inked when its middle lies on the inner side of all three edges. A middle right on an
// edge counts, so two triangles that share the edge leave no gap between them.
void Ink(ScreenOutline& outline, const Vec2 (&corners)[3]) {
    const Area box{glm::min(corners[0], glm::min(corners[1], corners[2])),
                   glm::max(corners[0], glm::max(corners[1], corners[2]))};
    const auto [first, last] = CellsIn(outline, box);
    // Either way round: a mirrored part winds the other way.
    const float turn = Cross(corners[1] - corners[0], corners[2] - corners[0]) >= 0 ? 1.0f : -1.0f;
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const Vec2 middle = outline.origin + outline.cell * (Vec2(x, y) + 0.5f);
            bool inside = true;
            for (int i = 0; i < 3 && inside; ++i)
                inside = turn * Cross(corners[(i + 1) % 3] - corners[i], middle - corners[i]) >= 0;
            if (inside) outline.inked[static_cast<std::size_t>(y * outline.size.x + x)] = true;
        }
    }
}

}  // namespace

// Only cells whose middles lie in the area are looked at. With cells of 4 from 0, an area from 3
// to 5 holds no middle and so covers nothing.
bool ScreenOutline::Covers(const Area& area) const {
    const auto [first, last] = CellsIn(*this, area);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            if (inked[static_cast<std::size_t>(y * size.x + x)]) return true;
        }
    }
    return false;
}

std::vector<Area> ScreenOutline::Bands(int count) const {
    std::vector<Area> bands;
    for (int band = 0; band < count && !IsEmpty(); ++band) {
        // Rounding both ends alike gives each row to exactly one band: 10 rows in 4 bands split at
        // 0, 2, 5, 7 and 10. With more bands than rows some are left without any.
        const int low = band * size.y / count, high = (band + 1) * size.y / count;
        int left = size.x, right = -1;
        for (int y = low; y < high; ++y) {
            for (int x = 0; x < size.x; ++x) {
                if (!inked[static_cast<std::size_t>(y * size.x + x)]) continue;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        // Bands without ink are left out, so the result may be shorter than `count`. It runs from
        // the bottom up.
        if (right < left) continue;
        // The right edge is that of the last inked cell, hence the added 1.
        bands.push_back({origin + cell * Vec2(left, low), origin + cell * Vec2(right + 1, high)});
    }
    return bands;
}

namespace {

/// The renderer's vertices, posed on its joints, in screen pixels; none when some lie behind the camera.
std::vector<Vec2> ShownVertices(const Camera& camera, MeshRenderer& renderer) {
    if (!renderer.mesh) return {};
    // Called before the joints are read, so that a pose it sets is the one measured.
    if (renderer.beforeDraw) renderer.beforeDraw();
    const Mesh& mesh = *renderer.mesh;
    const View view = camera.ToView();
    // Each joint's pose as the camera sees it, worked out once rather than for each of its vertices.
    const Mat4 seen =
        glm::translate(glm::mat4_cast(glm::conjugate(view.rotation)), -view.position) * renderer.Owner().WorldMatrix();
    // Without joints the palette still has one entry, the plain pose, and the clamped index below
    // leads every vertex to it.
    std::vector<Mat4> palette(std::max<std::size_t>(renderer.joints.size(), 1), seen);
    for (std::size_t joint = 0; joint < renderer.joints.size(); ++joint) palette[joint] = seen * renderer.joints[joint];
    const Vec2 middle = Vec2(view.pixels) / 2.0f;
    // In perspective the scale falls with distance, so the scale at 1 divided by the depth serves
    // every vertex; an orthographic scale stays the same.
    const float pixelsAtOne = view.PixelsPerUnit(1);
    std::vector<Vec2> points;
    points.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices) {
        const Mat4& pose = palette[std::min<std::size_t>(vertex.joint, palette.size() - 1)];
        const Vec3 local(pose * Vec4(vertex.position, 1));
        // One vertex behind the camera empties the whole result. Dropping just that one would
        // shift the others away from the mesh's indices.
        if (local.z <= 0) return {};
        points.push_back(middle + Vec2(local) * (view.orthographic ? pixelsAtOne : pixelsAtOne / local.z));
    }
    return points;
}

/// The box round `points`, cut to the screen.
Area OnScreen(const Camera& camera, const std::vector<Vec2>& points) {
    Area box{Vec2(1e9f), Vec2(-1e9f)};
    for (const Vec2& point : points) box = {glm::min(box.min, point), glm::max(box.max, point)};
    // For points wholly off the screen the cut leaves the minimum past the maximum, and the
    // callers then return nothing.
    return {glm::max(box.min, Vec2(0)), glm::min(box.max, Vec2(camera.PixelSize()))};
}

}  // namespace

ScreenOutline OutlineOf(const Camera& camera, MeshRenderer& renderer, float cell) {
    const std::vector<Vec2> points = ShownVertices(camera, renderer);
    if (points.empty()) return {};
    const Area box = OnScreen(camera, points);
    if (box.IsEmpty()) return {};
    ScreenOutline outline{.origin = box.min, .cell = cell};
    // Rounded up to cover the whole box: 100 x 30 pixels in cells of 8 make 13 x 4. `cell` must be
    // above zero.
    outline.size = glm::max(IVec2(glm::ceil((box.max - box.min) / cell)), 1);
    outline.inked.assign(static_cast<std::size_t>(outline.size.x * outline.size.y), false);
    const std::vector<std::uint32_t>& indices = renderer.mesh->indices;
    // Three indices make a triangle; the condition passes over an incomplete one at the end and
    // copes with an empty list.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        Ink(outline, {points[indices[i]], points[indices[i + 1]], points[indices[i + 2]]});
    return outline;
}

std::vector<Area> BandsOf(const Camera& camera, MeshRenderer& renderer, int count) {
    const std::vector<Vec2> points = ShownVertices(camera, renderer);
    if (points.empty() || count <= 0) return {};
    const Area box = OnScreen(camera, points);
    if (box.IsEmpty()) return {};
    const float height = (box.max.y - box.min.y) / static_cast<float>(count);
    const float bandsPerPixel = 1 / height;
    // Each band starts inside out, which also marks those that no triangle reaches.
    std::vector<Area> bands(static_cast<std::size_t>(count), Area{Vec2(1e9f), Vec2(-1e9f)});
    const std::vector<std::uint32_t>& indices = renderer.mesh->indices;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec2 a = points[indices[i]], b = points[indices[i + 1]], c = points[indices[i + 2]];
        // Cut to the visible box, so that parts off the screen do not widen a band. A triangle
        // wholly outside it ends up inside out and is skipped.
        const Area triangle{glm::max(glm::min(a, glm::min(b, c)), box.min),
                            glm::min(glm::max(a, glm::max(b, c)), box.max)};
        if (triangle.min.x > triangle.max.x || triangle.min.y > triangle.max.y) continue;
        // In a box 200 high with 4 bands, a triangle from 60 to 120 reaches bands 1 and 2. The
        // very top, 200, would give 4 and is held to 3.
        const int first = std::clamp(static_cast<int>((triangle.min.y - box.min.y) * bandsPerPixel), 0, count - 1);
        const int last = std::clamp(static_cast<int>((triangle.max.y - box.min.y) * bandsPerPixel), 0, count - 1);
        for (int band = first; band <= last; ++band) {
            Area& into = bands[static_cast<std::size_t>(band)];
            // The triangle's full width goes into every band it reaches, even where it is narrower
            // there, so a band never falls short of the shape.
            into.min.x = std::min(into.min.x, triangle.min.x);
            into.max.x = std::max(into.max.x, triangle.max.x);
        }
    }
    std::vector<Area> reached;
    for (int band = 0; band < count; ++band) {
        const Area& found = bands[static_cast<std::size_t>(band)];
        if (found.min.x > found.max.x) continue;
        const float low = box.min.y + height * static_cast<float>(band);
        reached.push_back({{found.min.x, low}, {found.max.x, low + height}});
    }
    return reached;
}

}  // namespace wt
