#pragma once

#include <functional>
#include <vector>

#include "engine/render/drawables/drawable.h"
#include "engine/render/drawables/material.h"
#include "engine/render/geometry/mesh.h"

namespace wt {

struct MeshDraw;

/// Draws a mesh at its owner's pose, one draw call for each sub-mesh.
class MeshRenderer : public Drawable {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshPtr shape, Material surface = {});

    MeshPtr mesh;
    Material material;
    std::vector<Material> subMaterials;  ///< By sub-mesh; one that has none here uses `material`.

    Color tint = kWhite;  ///< Above 1 it flashes towards white.
    float alpha = 1;      ///< Below 1 the whole shape fades as one.
    Vec2 textureScale{1};
    Vec2 textureOffset{0};

    /// When not empty, each vertex is moved by the matrix of its joint, and then by the owner's pose.
    std::vector<Mat4> joints;
    /// Called just before the mesh is drawn or measured: the cheap place to fill `joints`.
    std::function<void()> beforeDraw;

    /// When not empty, the mesh is drawn once at each of these poses (relative to the owner) in a single call.
    std::vector<Mat4> instances;

    /// A run of triangles, such as one piece of a combined mesh. Not for instances.
    struct Piece {
        int subMesh = 0;
        SubMesh run;    ///< Within that sub-mesh.
        Bounds bounds;  ///< Of those triangles, relative to the owner.
    };
    /// When not empty, only the pieces in view are drawn, those in view next to one another in one call; a mesh that
    /// spreads over several screens then costs only what shows. In the order of their runs, which do not overlap, and
    /// together the whole mesh.
    std::vector<Piece> pieces;

    /// A piece that fades on its own.
    struct Fade : Piece {
        float alpha = 1;
    };
    /// In the order of their runs, which do not overlap. Each one below alpha 1 costs a draw call or two.
    std::vector<Fade> fades;

    /// A shape that stands less than this share of the view's height tall is drawn with its distant mesh.
    static constexpr float kDistantShare = 0.055f;
    /// Gives the mesh shown now a version with fewer triangles on the same joints, drawn in its place where the shape
    /// looks small. Null for none. It goes with that mesh alone: once `mesh` is another, the full mesh is drawn.
    void SetDistant(MeshPtr distant);

    void Submit(RenderQueue& queue) override;
    Bounds WorldBounds() override;
    /// The box of its model unposed, in the world: far cheaper than the posed one, for a rough outline in every frame.
    Bounds RestWorldBounds();

private:
    const Bounds& RestBounds();
    /// The mesh to draw for a view in which the shape, whole, takes up `worldBounds`.
    const MeshPtr& DetailFor(const RenderQueue& queue, const Bounds& worldBounds) const;
    /// The runs of the sub-mesh of `drawn` that `queue`'s camera may see, neighbours joined.
    std::vector<SubMesh> RunsInView(const RenderQueue& queue, const Mat4& world, const Bounds& bounds,
                                    const Mesh& drawn, int subMesh) const;
    /// The run in pieces: solid runs between the faded ones, and each faded one sorted by its own place.
    void AddWithFades(RenderQueue& queue, const MeshDraw& whole, SubMesh run) const;

    MeshPtr measured_;
    Bounds restBounds_;
    MeshPtr distant_;
    MeshPtr distantOf_;
};

}  // namespace wt
