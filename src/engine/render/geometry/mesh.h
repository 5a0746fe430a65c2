#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/geometry/bounds.h"

namespace wt {

/// The most joints that one mesh can hang on.
inline constexpr int kMaxJoints = 64;

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};                        ///< (0, 0) is the top left of a picture.
    std::uint32_t color = 0xFFFFFFFF;  ///< `Color::Packed()`.
    std::uint8_t joint = 0;            ///< Index into the renderer's joint palette, if it has one.
    std::uint8_t glow = 0;             ///< 255 ignores the light. On water: 255 at the shore, 0 in the open.
    std::uint8_t shine = 0;            ///< 255 has a full glossy highlight.
};

/// A run of a mesh's indices that has its own material.
struct SubMesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// Triangles as plain data. The front of a triangle is the side that cross(b - a, c - a) points to: seen from there,
/// its corners run clockwise.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> subMeshes;  ///< None means one that holds everything.

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    int SubMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
    SubMesh SubMeshAt(int index) const;
    Bounds CalculateBounds() const;
    /// Whether the segment from `from` to `to` passes through a triangle of that run, from either side.
    bool IsCrossedBy(Vec3 from, Vec3 to, SubMesh run) const;

    /// Returns its index.
    std::uint32_t AddVertex(const Vertex& vertex);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    /// Makes a sub-mesh of the triangles added since the last one.
    void EndSubMesh();

    /// Adds all triangles of `other`, moved by `matrix` (which may mirror) and multiplied by `tint`.
    void Append(const Mesh& other, const Mat4& matrix = Mat4(1), Color tint = kWhite);
    /// Adds all triangles of `other` as they stand.
    void AppendAsIs(const Mesh& other);
    /// The same for one sub-mesh of `other`.
    void AppendSubMesh(const Mesh& other, int subMesh, const Mat4& matrix = Mat4(1));
    void Transform(const Mat4& matrix);
    void Paint(Color color);
    /// Smooth normals across triangles that share vertices.
    void RecalculateNormals();
    /// Gives each triangle its own vertices and one normal, for a cut-gem look.
    void Facet();
    /// Cuts a wide mesh into squares of ground, so that those out of view are not drawn. Sub-meshes are kept.
    std::vector<Mesh> SplitIntoChunks(float chunkSize) const;
};

/// A finished mesh. It never changes: to alter a shape, share a new one.
using MeshPtr = std::shared_ptr<const Mesh>;

MeshPtr Share(Mesh mesh);

}  // namespace wt
