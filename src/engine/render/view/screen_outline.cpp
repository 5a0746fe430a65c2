#include "engine/render/view/screen_outline.h"

#include <algorithm>

#include "engine/render/drawables/mesh_renderer.h"
#include "engine/render/view/camera.h"
#include "engine/render/view/view.h"
#include "engine/scene/object.h"

namespace wt {
namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// The first and last cells whose middles lie inside `area`; the first is past the last when there are none.
std::pair<IVec2, IVec2> CellsIn(const ScreenOutline& outline, const Area& area) {
    const IVec2 first = glm::max(IVec2(glm::ceil((area.min - outline.origin) / outline.cell - 0.5f)), 0);
    const IVec2 last = glm::min(IVec2(glm::floor((area.max - outline.origin) / outline.cell - 0.5f)), outline.size - 1);
    return {first, last};
}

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
        const int low = band * size.y / count, high = (band + 1) * size.y / count;
        int left = size.x, right = -1;
        for (int y = low; y < high; ++y) {
            for (int x = 0; x < size.x; ++x) {
                if (!inked[static_cast<std::size_t>(y * size.x + x)]) continue;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        if (right < left) continue;
        bands.push_back({origin + cell * Vec2(left, low), origin + cell * Vec2(right + 1, high)});
    }
    return bands;
}

ScreenOutline OutlineOf(const Camera& camera, MeshRenderer& renderer, float cell) {
    if (!renderer.mesh) return {};
    if (renderer.beforeDraw) renderer.beforeDraw();
    const Mesh& mesh = *renderer.mesh;
    const Mat4 world = renderer.Owner().WorldMatrix();
    const View view = camera.ToView();
    // Each joint's pose in the world, worked out once rather than for each of its vertices.
    std::vector<Mat4> palette(std::max<std::size_t>(renderer.joints.size(), 1), world);
    for (std::size_t joint = 0; joint < renderer.joints.size(); ++joint)
        palette[joint] = world * renderer.joints[joint];
    std::vector<Vec2> points;
    points.reserve(mesh.vertices.size());
    Area box{Vec2(1e9f), Vec2(-1e9f)};
    for (const Vertex& vertex : mesh.vertices) {
        const Mat4& pose = palette[std::min<std::size_t>(vertex.joint, palette.size() - 1)];
        const Vec3 shown = view.ToScreen(Vec3(pose * Vec4(vertex.position, 1)));
        if (shown.z <= 0) return {};
        points.emplace_back(shown);
        box = {glm::min(box.min, points.back()), glm::max(box.max, points.back())};
    }
    box = {glm::max(box.min, Vec2(0)), glm::min(box.max, Vec2(camera.PixelSize()))};
    if (box.IsEmpty()) return {};
    ScreenOutline outline{.origin = box.min, .cell = cell};
    outline.size = glm::max(IVec2(glm::ceil((box.max - box.min) / cell)), 1);
    outline.inked.assign(static_cast<std::size_t>(outline.size.x * outline.size.y), false);
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        Ink(outline, {points[mesh.indices[i]], points[mesh.indices[i + 1]], points[mesh.indices[i + 2]]});
    return outline;
}

}  // namespace wt
