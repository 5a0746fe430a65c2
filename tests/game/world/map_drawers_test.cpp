/*
 * Checks how map tiles merge into meshes, how drawn tiles are spread over reusable objects, how
 * arenas and furnished rooms come out, and what the errors say. The GreedyMesh tests hand tiles
 * straight to the mesher. The MapDrawers tests share a fixture that registers its own "heavy" tile
 * in the MapLayoutDataSO catalogue, then draws layouts through MapTileDrawer and reads the result
 * back from the visible renderers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/render/geometry/primitives.h"
#include "game/world/maps/battle_map_controller.h"
#include "game/world/maps/catalogue/map_catalogue.h"
#include "game/world/maps/catalogue/room_object.h"
#include "game/world/maps/drawers/greedy_mesh_generator.h"
#include "game/world/maps/drawers/piece_drawers.h"

namespace wt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Tile = MapLayoutTileGODataConfig;

// The height is the third argument, not the second: TileAt(1.1f, 0, 5) lies at x 1.1, y 5, z 0.
// The yaw is in degrees.
Tile TileAt(float x, float z, float y = 0, float yaw = 0) {
    return {.key = "ground", .localPosition = {x, y, z}, .localEulerAngles = {0, yaw, 0}};
}

// GreedyMesh takes pointers, which here point into the caller's vector, so that vector must
// outlive the call.
Mesh Merged(const std::vector<Tile>& tiles) {
    std::vector<const Tile*> pointers;
    pointers.reserve(tiles.size());
    for (const Tile& tile : tiles) pointers.push_back(&tile);
    return GreedyMesh(pointers);
}

TEST(GreedyMesh, MergesNeighboursOfOneTurnAndHeight) {
    const struct {
        const char* name;
        std::vector<Tile> tiles;
        // The rectangles left after merging. In "the earlier tile decides" the third tile falls
        // into the cell of the second, and its height of 5 must not add a quad.
        int quads;
    } cases[] = {
        {"block", {TileAt(0, 0), TileAt(1, 0), TileAt(2, 0), TileAt(0, 1), TileAt(1, 1), TileAt(2, 1)}, 1},
        {"L shape", {TileAt(0, 0), TileAt(0, 1), TileAt(1, 1)}, 2},
        {"gap", {TileAt(0, 0), TileAt(2, 0)}, 2},
        {"nearly level", {TileAt(0, 0, 0.25f), TileAt(1, 0, 0.25004f)}, 1},
        {"step", {TileAt(0, 0, 0.25f), TileAt(1, 0, 0.2502f)}, 2},
        {"45 degrees snaps to 0", {TileAt(0, 0), TileAt(1, 0, 0, 45)}, 1},
        {"quarter turn", {TileAt(0, 0), TileAt(1, 0, 0, 90)}, 2},
        {"the earlier tile decides", {TileAt(0, 0), TileAt(1, 0), TileAt(1.1f, 0, 5)}, 1},
        {"between cells", {TileAt(0, 0), TileAt(1.45f, 0.45f)}, 1},
    };
    // A quad is two triangles, so the L shape, with 2 quads, expects 4.
    for (const auto& [name, tiles, quads] : cases) EXPECT_EQ(Merged(tiles).TriangleCount(), 2 * quads) << name;
}

TEST(GreedyMesh, CoversItsOwnTilesAndFacesUp) {
    const Mesh mesh = Merged({TileAt(2, 5, 1), TileAt(3, 5, 1), TileAt(2, 6, 1), TileAt(3, 6, 1)});
    // Tiles are one unit wide and centred on their positions: x runs from 2 - 0.5 to 3 + 0.5.
    EXPECT_EQ(mesh.CalculateBounds().min, Vec3(1.5f, 1, 4.5f));
    EXPECT_EQ(mesh.CalculateBounds().max, Vec3(3.5f, 1, 6.5f));
    const auto corner = [&](int i) { return mesh.vertices[mesh.indices[i]]; };
    // The cross product of two edges of the first triangle points up only with the right winding;
    // the reverse order would give a negative y.
    EXPECT_GT(glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position).y, 0);
    // The texture repeats once per tile, so a merged quad of 2 by 2 tiles spans 2 in both
    // directions instead of stretching one image.
    EXPECT_EQ(glm::abs(corner(2).uv - corner(0).uv), Vec2(2));
}

class MapDrawers : public testing::Test {
protected:
    MapDrawers() {
        const auto materials = std::make_shared<MapMaterials>(MapMaterials{{Material::Toon()}});
        MapLayoutDataSO::Get().mapTileLayoutDictionary[MapLayoutType::Map1]["heavy"] = {
            "heavy", [=](Object& tile) {
                Mesh mesh = Primitives::Plane();
                // The extra vertices make a tile heavy without adding triangles, so a few tiles
                // fill a bucket while the triangles still tell how many were drawn.
                mesh.vertices.resize(1000);
                tile.Add<MapLayoutTileGameObject>().AddPart(Share(mesh), materials);
            }};
    }

    /// How many heavy tiles each visible object holds.
    std::vector<int> Draw(const std::vector<std::vector<int>>& chunksByLayer) {
        MapLayoutDataConfig layout;
        for (const auto& chunks : chunksByLayer) {
            auto& tiles = layout.mapLayerDatas.emplace_back().mapTileGODatas;
            for (int chunk : chunks) tiles.push_back({.key = "heavy", .chunk = chunk});
        }
        // Clearing first keeps the previous layout's tiles out of the counts.
        drawer.ClearMapTile();
        drawer.DrawMapTile(layout);
        std::vector<int> counts;
        for (auto* shown : root.FindAllInChildren<MeshRenderer>()) counts.push_back(shown->mesh->TriangleCount() / 2);
        return counts;
    }

    // Members are built in the order they are declared, so the runtime exists before the objects
    // below are created, and all three before the constructor body runs.
    Runtime runtime;
    Object& root = Object::Create("Maps");
    MapTileDrawer& drawer = MapTileDrawer::Build(root);
};

TEST_F(MapDrawers, GroupsByChunkLayerAndBucketAndReusesItsObjects) {
    EXPECT_THAT(Draw({{0, 0, 0, 0, 0, 0, 0, 0}}), ElementsAre(3, 4, 1));
    // The first bucket holds 3 tiles. The first layer's 2 still count, so the second layer's first
    // tile fills that bucket and its next one opens another: 2, 1, 1.
    EXPECT_THAT(Draw({{0, 0}, {0, 0}}), ElementsAre(2, 1, 1)) << "a layer goes on with the last one's counts";
    const int objects = drawer.Owner().ChildCount();
    // The two tiles of chunk 1 share an object although one of chunk 23 stands between them. Fewer
    // objects are needed than before, yet the child count must stay as it was.
    EXPECT_THAT(Draw({{1, 23, 1}}), ElementsAre(2, 1));
    EXPECT_EQ(drawer.Owner().ChildCount(), objects);
}

TEST_F(MapDrawers, AnArenaStandsTheSameAfterOthers) {
    const auto corners = [](BattleMapController& arena) {
        // A multiset makes the order of the renderers irrelevant but still notices a piece drawn
        // twice or left over.
        std::multiset<std::pair<float, float>> found;
        for (auto* shown : arena.Owner().FindAllInChildren<MeshRenderer>()) {
            found.emplace(shown->WorldBounds().min.x, shown->WorldBounds().min.z);
        }
        return found;
    };
    auto& fresh = BattleMapController::Build(root);
    fresh.ShowMap(0);
    auto& used = BattleMapController::Build(root);
    for (int id : {2, 100, 105, 1, 0}) used.ShowMap(id);
    EXPECT_EQ(corners(used), corners(fresh));
}

TEST_F(MapDrawers, FurnitureBeyondARoomsWallsStandsOnItsYard) {
    // The room spans -2 to 2 on both axes, so the first lamp is inside, the second is beyond it in
    // z and the third in x.
    const RoomData room{.key = "hall",
                        .size = {4, 4},
                        .yard = "harbour",
                        .furniture = {{"lamp", {1, 0, 1.5f}}, {"lamp", {1, 0, -4}}, {"lamp", {-3, 0, 0}}}};
    std::map<std::pair<float, float>, float> heights;
    for (const Object* part : RoomTemplate(room).Instantiate(root).Owner().Children()) {
        const Vec3 at = part->LocalPosition();
        // The first part found at a spot gives its height. A lamp that is not placed leaves no
        // entry, and the lookup below then throws.
        heights.try_emplace({at.x, at.z}, at.y);
    }
    EXPECT_EQ(heights.at({1, 1.5f}), 0) << "indoors, on the floor";
    EXPECT_LT(heights.at({1, -4}), -0.1f) << "in front of the house, down on the yard";
    EXPECT_EQ(heights.at({-3, 0}), heights.at({1, -4})) << "beside the house";
}

TEST_F(MapDrawers, ErrorsNameWhatIsMissing) {
    using Error = std::runtime_error;
    EXPECT_THAT([] { ReadMapLayout(map_files::kGroundTexture); }, ThrowsMessage<Error>(HasSubstr("maps/ground.png")));
    EXPECT_THAT([] { MapLayoutDataSO::Get().Tile({.key = "lava"}); }, ThrowsMessage<Error>(HasSubstr("lava")));
    EXPECT_THAT([&] { BattleMapController::Build(root).ShowMap(50); }, ThrowsMessage<Error>(HasSubstr("arena 50")));
}

}  // namespace
}  // namespace wt
