#include <gtest/gtest.h>

#include "engine/render/geometry/primitives.h"

namespace wt {
namespace {

/// Triangles whose winding disagrees with their normals.
int InsideOut(const Mesh& mesh) {
    int count = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vertex &a = mesh.vertices[mesh.indices[i]], &b = mesh.vertices[mesh.indices[i + 1]],
                     &c = mesh.vertices[mesh.indices[i + 2]];
        count += glm::dot(glm::cross(b.position - a.position, c.position - a.position), a.normal) < -1e-6f;
    }
    return count;
}

TEST(Mesh, ShapesFaceOutwardsEvenWhenMirrored) {
    for (const Mesh& shape : {Primitives::Box(), Primitives::Sphere(), Primitives::Cylinder(), Primitives::Quad(),
                              Primitives::Plane(), Primitives::Disc()}) {
        EXPECT_EQ(InsideOut(shape), 0);
        for (const Vertex& vertex : shape.vertices) ASSERT_GE(glm::dot(vertex.normal, vertex.position), 0);

        Mesh both = shape;
        both.Append(both, Compose({3, 0, 0}, Euler(10, 40, 0), {-1, 2, 0.5f}));
        EXPECT_EQ(both.TriangleCount(), 2 * shape.TriangleCount());
        EXPECT_EQ(InsideOut(both), 0);
    }
}

TEST(Mesh, AppendingTintsEachVertexColourAndCopiesAsIsOnTheEnd) {
    Mesh painted = Primitives::Quad();
    const std::uint32_t red = Color(1, 0, 0, 1).Packed(), white = kWhite.Packed();
    for (std::size_t i = 0; i < painted.vertices.size(); ++i) painted.vertices[i].color = i == 1 ? white : red;

    Mesh tinted;
    tinted.Append(painted, Mat4(1), Color(1, 1, 1, 0.5f));
    std::vector<std::uint32_t> colours;
    for (const Vertex& vertex : tinted.vertices) colours.push_back(vertex.color);
    const std::uint32_t halfRed = Color(1, 0, 0, 0.5f).Packed(), halfWhite = Color(1, 1, 1, 0.5f).Packed();
    EXPECT_EQ(colours, (std::vector{halfRed, halfWhite, halfRed, halfRed}));

    Mesh both = painted;
    both.AppendAsIs(tinted);
    ASSERT_EQ(both.vertices.size(), 8u);
    EXPECT_EQ(both.vertices[5].color, halfWhite);
    EXPECT_EQ(both.vertices[6].position, painted.vertices[2].position);
    for (std::size_t i = 0; i < painted.indices.size(); ++i) {
        EXPECT_EQ(both.indices[painted.indices.size() + i], painted.indices[i] + 4);
    }
}

TEST(Mesh, ChunksKeepEveryTriangleInItsSubMesh) {
    Mesh ground;
    ground.Append(Primitives::Plane(), Compose({1, 0, 1}, kNoRotation));
    ground.EndSubMesh();
    ground.Append(Primitives::Box(), Compose({2, 0, 2}, kNoRotation));
    ground.Append(Primitives::Box(), Compose({-2, 0, 2}, kNoRotation));
    ground.EndSubMesh();

    const std::vector<Mesh> chunks = ground.SplitIntoChunks(4);

    ASSERT_EQ(chunks.size(), 2u);
    EXPECT_EQ(chunks[0].SubMeshAt(0).indexCount, 0u);
    EXPECT_EQ(chunks[0].SubMeshAt(1).indexCount, 36u);
    EXPECT_EQ(chunks[0].CalculateBounds().Center(), Vec3(-2, 0, 2));
    EXPECT_EQ(chunks[1].SubMeshAt(0).indexCount, 6u);
    EXPECT_EQ(chunks[1].SubMeshAt(1).indexCount, 36u);
}

}  // namespace
}  // namespace wt
