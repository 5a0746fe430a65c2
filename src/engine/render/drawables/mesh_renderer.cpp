/*
 * Turns a mesh at its owner's pose into draws for one camera. `Submit` culls by the resting box,
 * lets `beforeDraw` pose the joints, picks the full or the distant mesh, and then splits each
 * sub-mesh into runs of indices: first by the pieces in view, then by the fades within them.
 * `WorldBounds` measures the posed shape instead, vertex by vertex. Both rest on a box that is
 * kept until `mesh` points to another mesh.
 */
#include "engine/render/drawables/mesh_renderer.h"

#include <algorithm>

#include "engine/render/render_queue.h"
#include "engine/scene/object.h"

namespace wt {
namespace {

/// How far joints may carry a vertex from the resting shape, as a share of that shape's diagonal.
constexpr float kPoseReach = 0.6f;
/// Water lies under shadows, splashes and everything else that is see-through.
constexpr int kWaterOrder = -2000;

}  // namespace

MeshRenderer::MeshRenderer(MeshPtr shape, Material surface) : mesh(std::move(shape)), material(std::move(surface)) {}

void MeshRenderer::Submit(RenderQueue& queue) {
    if (!mesh || alpha * tint.a <= 0) return;
    const Mat4 world = Owner().WorldMatrix();
    Bounds bounds = RestBounds();
    // The joints are not yet filled here, so the resting box is widened by a guess instead: a
    // diagonal of 2 adds 1.2. A pose that reaches farther can be culled while it still shows.
    if (beforeDraw || !joints.empty()) bounds = bounds.Expanded(glm::length(bounds.Size()) * kPoseReach);

    std::vector<Mat4> visible;
    for (const Mat4& instance : instances) {
        const Mat4 pose = world * instance;
        if (queue.IsVisible(bounds.Transformed(pose))) visible.push_back(pose);
    }
    bounds = bounds.Transformed(world);
    if (instances.empty() ? !queue.IsVisible(bounds) : visible.empty()) return;
    // This comes after culling, so that unseen shapes cost no posing, and before the draws below,
    // which take `joints`.
    if (beforeDraw) beforeDraw();

    const MeshPtr& shown = DetailFor(queue, RestBounds().Transformed(world));
    // Fades that are all at alpha 1 need no splitting, so the mesh keeps its fewer draw calls.
    const bool fading = instances.empty() && std::ranges::any_of(fades, [](const Fade& f) { return f.alpha < 1; });
    for (int subMesh = 0; subMesh < shown->SubMeshCount(); ++subMesh) {
        if (shown->SubMeshAt(subMesh).indexCount == 0) continue;
        const Material& surface = subMesh < std::ssize(subMaterials) ? subMaterials[subMesh] : material;
        const MeshDraw draw{.mesh = shown,
                            .subMesh = subMesh,
                            .material = surface,
                            .world = world,
                            .tint = tint.WithAlpha(tint.a * alpha),
                            .uvScaleOffset = {textureScale, textureOffset},
                            .joints = joints,
                            .instances = visible,
                            .distance = queue.view.DistanceTo(bounds.Center()),
                            .order = sortingOrder + (surface.shading == Shading::Water ? kWaterOrder : 0)};
        for (const SubMesh run : RunsInView(queue, world, bounds, *shown, subMesh)) {
            if (fading) {
                AddWithFades(queue, draw, run);
                continue;
            }
            MeshDraw shown = draw;
            shown.part = run;
            queue.Add(std::move(shown));
        }
    }
}

void MeshRenderer::SetDistant(MeshPtr distant) {
    distant_ = std::move(distant);
    distantOf_ = distant_ ? mesh : nullptr;
}

const MeshPtr& MeshRenderer::DetailFor(const RenderQueue& queue, const Bounds& worldBounds) const {
    // Pieces and fades are runs of the full mesh.
    if (!distant_ || distantOf_ != mesh || !pieces.empty() || !fades.empty()) return mesh;
    const View& view = queue.view;
    const float extent = std::max({worldBounds.Size().x, worldBounds.Size().y, worldBounds.Size().z});
    // The longest side counts, whichever way it points. One unit at 40 pixels per unit in a view
    // 1080 high is a share of 0.037 and gets the distant mesh; at 60 it is 0.056 and stays full.
    const float share = extent * view.PixelsPerUnit(view.DistanceTo(worldBounds.Center())) / view.pixels.y;
    return share < kDistantShare ? distant_ : mesh;
}

std::vector<SubMesh> MeshRenderer::RunsInView(const RenderQueue& queue, const Mat4& world, const Bounds& bounds,
                                              const Mesh& drawn, int subMesh) const {
    const SubMesh whole = drawn.SubMeshAt(subMesh);
    // When the camera holds the entire box no piece could be dropped, so testing them one by one
    // would gain nothing.
    if (pieces.empty() || !instances.empty() || queue.Contains(bounds)) return {whole};
    std::vector<SubMesh> runs;
    for (const Piece& piece : pieces) {
        if (piece.subMesh != subMesh || !queue.IsVisible(piece.bounds.Transformed(world))) continue;
        SubMesh* last = runs.empty() ? nullptr : &runs.back();
        // Runs of 30 indices from 0 and 12 from 30 become one of 42 from 0, while a next one from
        // 60 starts anew. This relies on the pieces being in the order of their runs.
        if (last && last->firstIndex + last->indexCount == piece.run.firstIndex) {
            last->indexCount += piece.run.indexCount;
        } else {
            runs.push_back(piece.run);
        }
    }
    return runs;
}

// Walks the run from front to back, with `next` as the first index not yet dealt with. For a run
// of 90 from 0 and a fade of 15 from 30, it adds solid 0 to 30, the faded part, and solid 45 to
// 90.
void MeshRenderer::AddWithFades(RenderQueue& queue, const MeshDraw& whole, SubMesh run) const {
    const std::uint32_t end = run.firstIndex + run.indexCount;
    std::uint32_t next = run.firstIndex;
    const auto addSolid = [&](std::uint32_t until) {
        if (until <= next) return;
        MeshDraw solid = whole;
        solid.part = SubMesh{next, until - next};
        queue.Add(std::move(solid));
    };
    for (const Fade& fade : fades) {
        // Only the start is tested, as a fade is taken to end in the run where it begins. One
        // whose piece was culled starts in no run and is passed over.
        const bool within = fade.run.firstIndex >= run.firstIndex && fade.run.firstIndex < end;
        if (fade.subMesh != whole.subMesh || fade.alpha >= 1 || !within) continue;
        addSolid(fade.run.firstIndex);
        next = fade.run.firstIndex + fade.run.indexCount;
        const Bounds bounds = fade.bounds.Transformed(whole.world);
        // `next` has already moved past this fade, so a fully clear one leaves a gap and is not
        // drawn solid.
        if (fade.alpha <= 0 || !queue.IsVisible(bounds)) continue;
        MeshDraw faded = whole;
        faded.part = fade.run;
        faded.tint.a *= fade.alpha;
        faded.distance = queue.view.DistanceTo(bounds.Center());
        queue.Add(std::move(faded));
    }
    addSolid(end);
}

Bounds MeshRenderer::WorldBounds() {
    if (!mesh) return {};
    // The joints must be filled before they are measured, even if nothing has been drawn yet.
    if (beforeDraw) beforeDraw();
    Bounds local = joints.empty() ? RestBounds() : Bounds{};
    if (!joints.empty()) {
        for (const Vertex& vertex : mesh->vertices) {
            // A joint number beyond the list uses the last matrix, which keeps the lookup in
            // range.
            local.Add(joints[std::min<std::size_t>(vertex.joint, joints.size() - 1)] * Vec4(vertex.position, 1));
        }
    }
    if (instances.empty()) return local.Transformed(Owner().WorldMatrix());
    Bounds all;
    for (const Mat4& instance : instances) all.Add(local.Transformed(Owner().WorldMatrix() * instance));
    return all;
}

Bounds MeshRenderer::RestWorldBounds() {
    return RestBounds().Transformed(Owner().WorldMatrix());
}

const Bounds& MeshRenderer::RestBounds() {
    // Only a change of pointer measures again; vertices edited in place leave the old box
    // standing.
    if (measured_ != mesh) {
        measured_ = mesh;
        restBounds_ = mesh->CalculateBounds();
    }
    return restBounds_;
}

}  // namespace wt
