/*
 * Tests mesh building and the geometry questions asked of meshes: outward winding, tinting,
 * appending, segment crossing and splitting into chunks. Shapes come from Primitives or are put
 * together by hand, and the results are checked on the raw vertices and indices. Expected numbers
 * follow from the small sizes and round positions used.
 */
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
        // The cross product gives the side a triangle faces by its winding, and a negative dot
        // product means the normal of its first corner points the other way. The small tolerance
        // lets triangles with next to no area pass.
        count += glm::dot(glm::cross(b.position - a.position, c.position - a.position), a.normal) < -1e-6f;
    }
    return count;
}

TEST(Mesh, ShapesFaceOutwardsEvenWhenMirrored) {
    for (const Mesh& shape : {Primitives::Box(), Primitives::Sphere(), Primitives::Cylinder(), Primitives::Quad(),
                              Primitives::Plane(), Primitives::Disc()}) {
        EXPECT_EQ(InsideOut(shape), 0);
        // The shapes are convex and centred, so an outward normal does not point back towards the
        // origin; on a flat shape through the origin the product is 0.
        for (const Vertex& vertex : shape.vertices) ASSERT_GE(glm::dot(vertex.normal, vertex.position), 0);

        Mesh both = shape;
        // The scale of -1 mirrors the shape, which reverses its winding unless Append turns the
        // triangles round. Source and target are the same mesh, so Append must also cope with its
        // source growing under it.
        both.Append(both, Compose({3, 0, 0}, Euler(10, 40, 0), {-1, 2, 0.5f}));
        EXPECT_EQ(both.TriangleCount(), 2 * shape.TriangleCount());
        EXPECT_EQ(InsideOut(both), 0);
    }
}

TEST(Mesh, AppendingTintsEachVertexColourAndCopiesAsIsOnTheEnd) {
    Mesh painted = Primitives::Quad();
    const std::uint32_t red = Color(1, 0, 0, 1).Packed(), white = kWhite.Packed();
    // One white corner among red ones shows that the tint multiplies each colour and does not
    // replace it.
    for (std::size_t i = 0; i < painted.vertices.size(); ++i) painted.vertices[i].color = i == 1 ? white : red;

    Mesh tinted;
    tinted.Append(painted, Mat4(1), Color(1, 1, 1, 0.5f));
    std::vector<std::uint32_t> colours;
    colours.reserve(tinted.vertices.size());
    for (const Vertex& vertex : tinted.vertices) colours.push_back(vertex.color);
    const std::uint32_t halfRed = Color(1, 0, 0, 0.5f).Packed(), halfWhite = Color(1, 1, 1, 0.5f).Packed();
    // The tint is white at half alpha, so the colours stay and alpha drops to a half.
    EXPECT_EQ(colours, (std::vector{halfRed, halfWhite, halfRed, halfRed}));

    Mesh both = painted;
    both.AppendAsIs(tinted);
    ASSERT_EQ(both.vertices.size(), 8u);
    // The second quad starts at vertex 4, so 5 is its white corner and 6 matches corner 2 of the
    // first.
    EXPECT_EQ(both.vertices[5].color, halfWhite);
    EXPECT_EQ(both.vertices[6].position, painted.vertices[2].position);
    for (std::size_t i = 0; i < painted.indices.size(); ++i) {
        // Indices must move on by the four vertices already there, or the copy would draw the
        // first quad again.
        EXPECT_EQ(both.indices[painted.indices.size() + i], painted.indices[i] + 4);
    }
}

TEST(Mesh, SegmentsCrossBoxesAndTrianglesFromEitherSide) {
    Mesh slanted;  // One triangle at z = 0 whose box holds a corner that the triangle does not.
    slanted.AddTriangle(slanted.AddVertex({.position = {0, 0, 0}}), slanted.AddVertex({.position = {0, 2, 0}}),
                        slanted.AddVertex({.position = {1, 0, 0}}));
    const SubMesh all = slanted.SubMeshAt(0);
    // Flat in z and spanning 0 to 1 by 0 to 2. The point (0.9, 1.8) is inside it but beyond the
    // slanted edge x + y/2 = 1, as 0.9 + 0.9 = 1.8.
    const Bounds box = slanted.CalculateBounds();
    struct Case {
        const char* name;
        Vec3 from;
        Vec3 to;
        bool crossesBox;
        bool crossesTriangle;
    };
    // A segment lying in the triangle's plane crosses the box but does not count as crossing the
    // triangle.
    const Case cases[] = {
        {"straight through", {0.2f, 0.2f, -1}, {0.2f, 0.2f, 1}, true, true},
        {"from behind", {0.2f, 0.2f, 1}, {0.2f, 0.2f, -1}, true, true},
        {"through the empty corner", {0.9f, 1.8f, -1}, {0.9f, 1.8f, 1}, true, false},
        {"stops short", {0.2f, 0.2f, -1}, {0.2f, 0.2f, -0.1f}, false, false},
        {"beside", {2, 0.2f, -1}, {2, 0.2f, 1}, false, false},
        {"along its plane", {-1, 0.5f, 0}, {2, 0.5f, 0}, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(box.IsCrossedBy(c.from, c.to), c.crossesBox) << c.name;
        EXPECT_EQ(slanted.IsCrossedBy(c.from, c.to, all), c.crossesTriangle) << c.name;
    }
    EXPECT_TRUE(Primitives::Box().CalculateBounds().IsCrossedBy(kZero, kZero)) << "a segment within the box";
    // Bounds that hold nothing are not crossed, even by a segment through the origin.
    EXPECT_FALSE(Bounds{}.IsCrossedBy({-1, 0, 0}, {1, 0, 0}));
}

TEST(Mesh, ChunksKeepEveryTriangleInItsSubMesh) {
    Mesh ground;
    ground.Append(Primitives::Plane(), Compose({1, 0, 1}, kNoRotation));
    ground.EndSubMesh();
    ground.Append(Primitives::Box(), Compose({2, 0, 2}, kNoRotation));
    ground.Append(Primitives::Box(), Compose({-2, 0, 2}, kNoRotation));
    ground.EndSubMesh();

    // With cells of 4, the plane at (1, 1) and the box at (2, 2) share a chunk, and the box at x =
    // -2 gets its own.
    const std::vector<Mesh> chunks = ground.SplitIntoChunks(4);

    ASSERT_EQ(chunks.size(), 2u);
    // A chunk keeps an empty submesh in its place, so submesh 1 means the same in each chunk. A
    // box has 12 triangles, hence 36 indices.
    EXPECT_EQ(chunks[0].SubMeshAt(0).indexCount, 0u);
    EXPECT_EQ(chunks[0].SubMeshAt(1).indexCount, 36u);
    // The box was moved over whole, not cut or shifted.
    EXPECT_EQ(chunks[0].CalculateBounds().Center(), Vec3(-2, 0, 2));
    EXPECT_EQ(chunks[1].SubMeshAt(0).indexCount, 6u);
    EXPECT_EQ(chunks[1].SubMeshAt(1).indexCount, 36u);
}

}  // namespace
}  // namespace wt
