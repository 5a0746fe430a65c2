/*
 * Builds, joins, moves and splits indexed triangle meshes. Building only appends, and a sub-mesh
 * is whatever indices came after the previous one, so triangles have to be added run by run.
 * Whatever moves vertices goes through one helper that also corrects normals and winding; whatever
 * picks out single corners goes through another that renumbers them. Appending leaves the list of
 * sub-meshes as it was.
 */
#include "engine/render/geometry/mesh.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <utility>

namespace wt {
namespace {

/// Unlike `Normalized`, this keeps the direction of the tiny vectors that small triangles give.
Vec3 Direction(Vec3 vector) {
    const float length = glm::length(vector);
    // A vector without length, such as the normal of a vertex that no triangle uses, becomes up
    // instead of dividing by zero.
    return length > 1e-18f ? vector / length : kUp;
}

/// Moves vertices by a matrix that may stretch or mirror.
class VertexMover {
public:
    explicit VertexMover(const Mat4& matrix) : matrix_(matrix) {
        const Vec3 x = matrix[0], y = matrix[1], z = matrix[2];
        mirrors_ = glm::dot(glm::cross(x, y), z) < 0;
        // These cross products are the inverse transpose times the determinant, found without a
        // division, so a matrix that flattens works too. A scale of (2, 1, 1) gives factors (1, 2,
        // 2): the normal (1, 1, 0) turns into (1, 2, 0), still square to the stretched surface. A
        // mirror makes the determinant negative, which the factor -1 undoes.
        normals_ = glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * (mirrors_ ? -1.0f : 1.0f);
    }

    Vertex operator()(Vertex vertex) const {
        vertex.position = matrix_ * Vec4(vertex.position, 1);
        vertex.normal = Direction(normals_ * vertex.normal);
        return vertex;
    }

    /// A mirror turns triangles inside out; this turns those from `first` on back.
    void MendWinding(std::vector<std::uint32_t>& indices, std::size_t first) const {
        if (!mirrors_) return;
        for (std::size_t i = first; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    }

private:
    Mat4 matrix_;
    glm::mat3 normals_;
    bool mirrors_;
};

/// Multiplies packed colours by a tint. Meshes paint runs of vertices alike, so it remembers the last one.
class Tinter {
public:
    explicit Tinter(Color tint) : tint_(tint) {}

    std::uint32_t operator()(std::uint32_t packed) {
        if (tint_ == kWhite) return packed;
        // 0 is a packed colour like any other, so the flag has to tell whether anything is
        // remembered yet.
        if (packed != from_ || !used_) {
            const Vec4 color = glm::unpackUnorm4x8(packed);
            from_ = packed;
            to_ = (Color{color.r, color.g, color.b, color.a} * tint_).Packed();
            used_ = true;
        }
        return to_;
    }

private:
    Color tint_;
    std::uint32_t from_ = 0;
    std::uint32_t to_ = 0;
    bool used_ = false;
};

/// Copies single corners from one mesh to another, each vertex only once.
class CornerCopier {
public:
    void Copy(const Mesh& from, std::uint32_t index, Mesh& to) {
        // The size is the index the vertex gets if it is new; for a known one the earlier index
        // stays. The map holds source indices only, so a copier must keep to one pair of meshes.
        const auto [entry, isNew] = copies_.try_emplace(index, static_cast<std::uint32_t>(to.vertices.size()));
        if (isNew) to.vertices.push_back(from.vertices.at(index));
        to.indices.push_back(entry->second);
    }

private:
    std::unordered_map<std::uint32_t, std::uint32_t> copies_;
};

}  // namespace

SubMesh Mesh::SubMeshAt(int index) const {
    // Without a list, index 0 stands for all indices. Any other index that has no sub-mesh makes
    // at() throw.
    if (subMeshes.empty() && index == 0) return {0, static_cast<std::uint32_t>(indices.size())};
    return subMeshes.at(index);
}

Bounds Mesh::CalculateBounds() const {
    Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.Add(vertex.position);
    return bounds;
}

bool Mesh::IsCrossedBy(Vec3 from, Vec3 to, SubMesh run) const {
    // Where the segment's line meets each triangle's plane, as the corner weights u, v and the share t of the way.
    const Vec3 way = to - from;
    const std::uint32_t end = run.firstIndex + run.indexCount;
    // An incomplete triangle at the end of the run is skipped. Nothing here checks the indices, so
    // the run must lie within the mesh.
    for (std::uint32_t i = run.firstIndex; i + 3 <= end; i += 3) {
        const Vec3 a = vertices[indices[i]].position;
        const Vec3 b = vertices[indices[i + 1]].position;
        const Vec3 c = vertices[indices[i + 2]].position;
        const Vec3 ab = b - a;
        const Vec3 ac = c - a;
        const Vec3 across = glm::cross(way, ac);
        const float det = glm::dot(ab, across);
        // Near zero, the segment runs along the triangle's plane or the triangle has hardly any
        // area. The sign only tells which side is hit, so hits from behind count too.
        if (std::abs(det) < 1e-10f) continue;
        const Vec3 fromA = from - a;
        const float u = glm::dot(fromA, across) / det;
        if (u < 0 || u > 1) continue;
        const Vec3 up = glm::cross(fromA, ab);
        const float v = glm::dot(way, up) / det;
        if (v < 0 || u + v > 1) continue;
        const float t = glm::dot(ac, up) / det;
        if (t >= 0 && t <= 1) return true;
    }
    return false;
}

std::uint32_t Mesh::AddVertex(const Vertex& vertex) {
    vertices.push_back(vertex);
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
}

void Mesh::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

void Mesh::EndSubMesh() {
    // If the runs so far cover 12 of 18 indices, the new one is {12, 6}. With nothing added since,
    // it is an empty run, which SplitIntoChunks relies on.
    const std::uint32_t first = subMeshes.empty() ? 0 : subMeshes.back().firstIndex + subMeshes.back().indexCount;
    subMeshes.push_back({first, static_cast<std::uint32_t>(indices.size()) - first});
}

void Mesh::Append(const Mesh& other, const Mat4& matrix, Color tint) {
    // A mesh added to itself is copied first, because growing the vertices could move the ones
    // still being read.
    if (&other == this) return Append(Mesh(other), matrix, tint);
    const VertexMover move(matrix);
    const auto firstVertex = static_cast<std::uint32_t>(vertices.size());
    const std::size_t firstIndex = indices.size();
    Tinter tinted(tint);
    for (const Vertex& source : other.vertices) {
        Vertex& vertex = vertices.emplace_back(move(source));
        vertex.color = tinted(vertex.color);
    }
    for (const std::uint32_t index : other.indices) indices.push_back(firstVertex + index);
    move.MendWinding(indices, firstIndex);
}

void Mesh::AppendAsIs(const Mesh& other) {
    if (&other == this) return AppendAsIs(Mesh(other));
    const auto firstVertex = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    const std::size_t firstIndex = indices.size();
    indices.resize(firstIndex + other.indices.size());
    std::ranges::transform(other.indices, indices.begin() + firstIndex,
                           [firstVertex](std::uint32_t index) { return firstVertex + index; });
}

void Mesh::AppendSubMesh(const Mesh& other, int subMesh, const Mat4& matrix) {
    const SubMesh run = other.SubMeshAt(subMesh);
    // The run is gathered in a mesh of its own, so only the vertices it uses are moved and added,
    // and `other` may be this very mesh.
    Mesh piece;
    CornerCopier copier;
    for (std::uint32_t i = 0; i < run.indexCount; ++i) copier.Copy(other, other.indices.at(run.firstIndex + i), piece);
    Append(piece, matrix);
}

void Mesh::Transform(const Mat4& matrix) {
    const VertexMover move(matrix);
    for (Vertex& vertex : vertices) vertex = move(vertex);
    move.MendWinding(indices, 0);
}

void Mesh::Paint(Color color) {
    const std::uint32_t packed = color.Packed();
    for (Vertex& vertex : vertices) vertex.color = packed;
}

void Mesh::RecalculateNormals() {
    for (Vertex& vertex : vertices) vertex.normal = kZero;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex& a = vertices.at(indices[i]);
        Vertex& b = vertices.at(indices[i + 1]);
        Vertex& c = vertices.at(indices[i + 2]);
        // Its length is twice the triangle's area, so large triangles weigh more in a shared
        // normal.
        const Vec3 weighted = glm::cross(b.position - a.position, c.position - a.position);
        for (Vertex* corner : {&a, &b, &c}) corner->normal += weighted;
    }
    for (Vertex& vertex : vertices) vertex.normal = Direction(vertex.normal);
}

void Mesh::Facet() {
    // The old vertices step aside because AddVertex fills the emptied list while they are still
    // read. A quad's 4 vertices become 6, one for each index, so the normals summed afterwards
    // come from a single triangle each.
    const std::vector<Vertex> shared = std::exchange(vertices, {});
    for (std::uint32_t& index : indices) index = AddVertex(shared.at(index));
    RecalculateNormals();
}

std::vector<Mesh> Mesh::SplitIntoChunks(float chunkSize) const {
    struct Chunk {
        Mesh mesh;
        CornerCopier copier;
    };
    std::map<std::pair<int, int>, Chunk> chunks;
    const auto closeSubMeshes = [](Mesh& mesh, std::size_t count) {
        while (mesh.subMeshes.size() < count) mesh.EndSubMesh();
    };

    for (int subMesh = 0; subMesh < SubMeshCount(); ++subMesh) {
        const SubMesh run = SubMeshAt(subMesh);
        for (std::uint32_t i = run.firstIndex; i + 2 < run.firstIndex + run.indexCount; i += 3) {
            Vec3 center{0};
            for (int corner = 0; corner < 3; ++corner) center += vertices.at(indices.at(i + corner)).position / 3.0f;
            // A triangle goes whole to the square its centre is in, so a chunk may reach beyond
            // its square. With a chunkSize of 10, a centre at x 12 and z 25 belongs to cell (1,
            // 2).
            Chunk& chunk = chunks[{FloorToInt(center.x / chunkSize), FloorToInt(center.z / chunkSize)}];
            // Ends the runs before this one. A chunk that first meets a triangle in sub-mesh 2
            // gets empty runs 0 and 1, so its numbering still matches this mesh.
            closeSubMeshes(chunk.mesh, subMesh);
            for (int corner = 0; corner < 3; ++corner) chunk.copier.Copy(*this, indices[i + corner], chunk.mesh);
        }
    }

    std::vector<Mesh> meshes;
    for (auto& [cell, chunk] : chunks) {
        // Ends the last run and fills up with empty ones, so that each chunk has as many
        // sub-meshes as this mesh. If this mesh has no list, neither have its chunks.
        closeSubMeshes(chunk.mesh, subMeshes.size());
        meshes.push_back(std::move(chunk.mesh));
    }
    return meshes;
}

MeshPtr Share(Mesh mesh) {
    return std::make_shared<const Mesh>(std::move(mesh));
}

}  // namespace wt
