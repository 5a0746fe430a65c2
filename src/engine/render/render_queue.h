#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/drawables/material.h"
#include "engine/render/geometry/mesh.h"
#include "engine/render/view/view.h"

namespace wt {

/// Where something see-through goes among the others.
struct Layering {
    int order = 0;             ///< Higher is later; within one order, nearer is later.
    bool alwaysOnTop = false;  ///< Not hidden by solid things.
};

/// One sub-mesh to draw.
struct MeshDraw {
    MeshPtr mesh;
    int subMesh = 0;
    std::optional<SubMesh> part;  ///< Only these of the mesh's indices, which lie within the sub-mesh.
    Material material;
    Mat4 world{1};
    Color tint = kWhite;
    Vec4 uvScaleOffset{1, 1, 0, 0};
    std::span<const Mat4> joints;
    std::vector<Mat4> instances;  ///< World poses, in place of `world`.
    float distance = 0;
    int order = 0;

    bool IsSeeThrough() const { return material.blend != Blend::Opaque || material.color.a * tint.a < 1; }
};

/// Flat triangles in world space.
struct FlatDraw {
    FlatMode mode = FlatMode::Solid;
    TexturePtr texture;
    std::vector<FlatVertex> vertices;
    std::vector<std::uint32_t> indices;
    float distance = 0;
    Layering layering;

    /// Corners run bottom left, top left, top right, bottom right.
    void AddQuad(const std::array<Vec3, 4>& corners, const TextureRegion& region, std::uint32_t packedColor);
};

/// A colour as `FlatVertex` takes it.
std::uint32_t Premultiplied(Color color, bool additive = false);

/// What one camera sees in one frame. Drawables fill it.
class RenderQueue {
public:
    explicit RenderQueue(const View& cameraView);

    const View view;

    bool IsVisible(const Bounds& worldBounds) const;
    /// Wholly in view.
    bool Contains(const Bounds& worldBounds) const;
    bool IsVisible(Vec3 center, float radius) const;

    /// Draws a list whose points lie in the xy plane of `world`: world canvases and world text.
    void Add(const DrawList& list, const Mat4& world, Layering layering = {});
    /// The pose `world`, turned to face the camera squarely.
    Mat4 FacingCamera(const Mat4& world) const;

    void Add(MeshDraw draw);
    /// New triangles to fill, sorted as if they were all at `anchor`. Valid until the next thing is added.
    FlatDraw& AddFlat(TexturePtr texture, Vec3 anchor, Layering layering = {});

    const std::vector<MeshDraw>& Meshes() const { return meshes_; }
    const std::vector<FlatDraw>& Flats() const { return flats_; }

private:
    /// With `corner` 1, the box's corner furthest inside each plane is inside it; with -1, its nearest one is.
    bool InsideEveryPlane(const Bounds& worldBounds, float corner) const;

    std::array<Vec4, 6> planes_;
    std::vector<MeshDraw> meshes_;
    std::vector<FlatDraw> flats_;
};

}  // namespace wt
