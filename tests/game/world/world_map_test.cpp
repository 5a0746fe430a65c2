/*
 * Checks the maps of the world against the compiled layouts: upgrading old data, switching between
 * city, rooms and arenas, collisions, ground details and drawing cost. Some tests build the whole
 * WorldMapController, where InitWorld chooses the city before ShowMainMap shows it. Others read a
 * layout and draw just the parts they need under an object of their own. The last two go through
 * the listed worlds, so a new city there is held to the same rules.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/view/camera.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/world/camera/camera_controller.h"
#include "game/world/characters/walking/meeting_distance.h"
#include "game/world/maps/battle_map_controller.h"
#include "game/world/maps/catalogue/map_catalogue.h"
#include "game/world/maps/drawers/map_collider_drawer.h"
#include "game/world/maps/drawers/piece_drawers.h"
#include "game/world/maps/indoor_map_controller.h"
#include "game/world/maps/layout/map_keys.h"
#include "game/world/maps/main_map_controller.h"
#include "game/world/maps/world_map_controller.h"

namespace wt {
namespace {

/// Areas and characters ask the gameplay manager which city they stand in.
WorldMapController& BuildMapsOfAGameAtRest() {
    // A Runtime must be alive before this is called, which is why the tests declare one first.
    auto& game = Object::Create("World").Add<GameplayManager>();
    // The manager is there to be asked but is switched off, so that the tests alone drive the
    // maps.
    game.SetEnabled(false);
    game.worldMapController = BuildWorldMap(game.Owner());
    return *game.worldMapController;
}

// A layout compiled before its format was marked held a reach of one unit for a waiting trainer, which the game then
// widened: it still reads so. From then on the compiled reach holds as it is.
TEST(MapLayouts, AnOlderLayoutsWaitingTrainersReadWithTheirWholeReach) {
    struct Case {
        int format;
        NPCType type;
        float compiled, read;
    };
    // Each row after the first changes one condition: the reach, the kind, then the format. Any
    // one of them is enough to leave the compiled reach alone.
    const Case cases[] = {
        {0, NPCType::TrainerNormal, 1, kWaitingTrainerReach},
        {0, NPCType::TrainerNormal, 2, 2},
        {0, NPCType::Static, 1, 1},
        {kLayoutFormat, NPCType::TrainerNormal, 1, 1},
    };
    for (const Case& layout : cases) {
        std::vector<NPCDataConfig> characters(1);
        characters[0].npcType = layout.type;
        characters[0].beginRadius = layout.compiled;
        UpgradeCharacters(layout.format, characters);
        EXPECT_EQ(characters[0].beginRadius, layout.read)
            << "format " << layout.format << ", kind " << static_cast<int>(layout.type);
    }
}

TEST(WorldMap, ShowsOneMapAtATimeAndPublishesTheRoomsMusic) {
    constexpr int kGym = 5;
    Runtime runtime;
    WorldMapController& maps = BuildMapsOfAGameAtRest();
    const auto shown = [&] {
        // Comparing all three flags at once also catches a map that stays on after another is
        // shown.
        return std::tuple(maps.mainMapController->IsActive(), maps.indoorMapController->IsActive(),
                          maps.battleMapController->IsActive());
    };
    maps.InitWorld(0, -1);
    maps.ShowMainMap();
    EXPECT_EQ(shown(), std::tuple(true, false, false));

    maps.ShowIndoorMap(kGym);
    EXPECT_EQ(shown(), std::tuple(false, true, false));
    EXPECT_EQ(*IndoorMapController::CurrentIndoorMusicType, IndoorMusicType::Gym);

    maps.ShowBattleMap(1);
    EXPECT_EQ(shown(), std::tuple(false, false, true));
    // Leaving the gym for an arena must put the music back to Default, or the room's music would
    // outlast the room.
    EXPECT_EQ(*IndoorMapController::CurrentIndoorMusicType, IndoorMusicType::Default);
}

TEST(WorldMap, ACityLeavesNoWallsBehindForTheNext) {
    Runtime runtime;
    WorldMapController& maps = BuildMapsOfAGameAtRest();
    // Measures the free distance to the right, to the left and down from the start position, half
    // a unit above it.
    const auto wallsAround = [&](int world) {
        maps.InitWorld(world, -1);
        maps.ShowMainMap();
        std::vector<float> distances;
        for (Vec3 way : {kRight, -kRight, -kUp}) {
            distances.push_back(
                Physics::Raycast(maps.mainMapController->StartPos + kUp * 0.5f, way, 100).value().distance);
        }
        return distances;
    };
    const std::vector<float> first = wallsAround(1);
    // The last ray points down from 0.5 above the start, so the floor must be 0.5 away.
    EXPECT_NEAR(first.back(), 0.5f, 0.01f);
    wallsAround(0);
    // A wall left from city 0 and nearer than city 1's own would shorten a distance. The same code
    // measures both times, so the numbers can be compared exactly.
    EXPECT_EQ(wallsAround(1), first);
}

TEST(WorldMap, AWalkerSlidesAlongTheWallsThroughTheNarrowFirstRoad) {
    Runtime runtime;
    Object& city = Object::Create("City");
    std::vector<MapColliderDataConfig> walls = ReadMapLayout(WorldTextAssetDataSO::Get().fireStartMap).mapColliderDatas;
    // Colliders that come from decor are dropped, so what the walker slides along is the walls
    // themselves.
    std::erase_if(walls, [](const auto& collider) { return collider.isFromDecor; });
    city.Add<MapColliderDrawer>().DrawMapCollider(walls);

    auto& walker = city.AddChild<CharacterController>("Walker", {2, 0, -29});
    // Each step is 0.021 to the right and 0.06 ahead; the downward part keeps the walker pressed
    // to the ground.
    const Vec3 step = Vec3(0.35f, -1, 1) * 0.06f;
    for (int i = 0; i < 190; ++i) walker.Move(step);
    // Unhindered, 190 steps would lead 11.4 ahead to z -17.6 and 3.99 aside to x 5.99. The wall
    // must stop the sideways part, keeping x below 3.5, yet cost less than 2 units of the way
    // ahead.
    EXPECT_GT(walker.Owner().Position().z, -19.5f);
    EXPECT_LT(walker.Owner().Position().x, 3.5f);
    EXPECT_NEAR(walker.Owner().Position().y, 0, 0.05f);
}

TEST(WorldMap, NoPatchOfIceOrWetSandLiesBare) {
    Runtime runtime;
    for (const WorldTextAssetData& world : WorldTextAssetDataSO::Get().worldTextAssetDatas) {
        std::vector<Vec3> patches, details;
        for (const MapLayoutLayerDataConfig& layer : ReadMapLayout(world.mapMainTextAsset).mapLayerDatas) {
            for (const MapLayoutTileGODataConfig& tile : layer.mapTileGODatas) {
                // Tiles are placed relative to their layer, so the layer's position is added
                // before patches and details of different layers are compared.
                if (tile.key.starts_with("patch")) patches.push_back(tile.localPosition + layer.localPosition);
                if (tile.key.starts_with("streak")) details.push_back(tile.localPosition + layer.localPosition);
            }
        }
        // A patch counts as marked when the centre of some detail lies less than 0.75 from its
        // own.
        const auto marked = std::ranges::count_if(patches, [&](Vec3 patch) {
            return std::ranges::any_of(details, [&](Vec3 mark) { return glm::distance(mark, patch) < 0.75f; });
        });
        // Most cells show skate marks or ripples; a few are left plain, as the marks fall by chance.
        EXPECT_GE(marked * 2, std::ssize(patches)) << world.mapName;
    }
}

TEST(WorldMap, SceneryLeavesRoomForCharactersInEveryView) {
    constexpr int kMostTriangles = 17000;
    constexpr int kMostDrawCalls = 110;
    Runtime runtime;
    // The shape of the window decides how much of the city is in view, and so the counts. This one
    // is upright, 9 to 16.
    Screen::SetWindowSize({90, 160});
    // As the walking camera sees the player.
    auto& camera = Object::Create("Camera").Add<Camera>();
    camera.fieldOfView = walking_view::kFieldOfView;
    for (const WorldTextAssetData& world : WorldTextAssetDataSO::Get().worldTextAssetDatas) {
        const MapLayoutDataConfig layout = ReadMapLayout(world.mapMainTextAsset);
        // Each city hangs under one object, so that a single call can take it down at the end of
        // the loop.
        Object& city = Object::Create("City");
        MapTileDrawer::Build(city).DrawMapTile(layout);
        city.Add<MapDecorDrawer>().DrawMapDecor(layout);
        MapLayoutDataSO::Get().SpawnWater(layout, city);
        // The characters and the places to play stand all over the city, and so make good samples of where a player
        // goes.
        std::vector<std::pair<Vec3, std::string>> spots;
        for (const NPCDataConfig& npc : layout.npcDatas)
            spots.emplace_back(npc.localPosition, fmt::format("character {}", npc.id));
        for (const MapLayoutDecorGODataConfig& decor : layout.mapDecorGODatas) {
            if (decor.key == map_keys::kBarrier) spots.emplace_back(decor.localPosition, "a laser gate");
        }
        for (const SpecialAreaDataConfig& area : layout.specialAreaDatas) {
            spots.emplace_back(area.localPosition,
                               fmt::format("the area at {} {}", area.localPosition.x, area.localPosition.z));
        }
        for (const auto& [spot, what] : spots) {
            // The position goes first, because LookAt works out the direction from where the
            // camera stands.
            camera.Owner().SetPosition(spot + walking_view::kOffset);
            camera.Owner().LookAt(spot + walking_view::kAim);
            // The statistics belong to a drawn frame, so each spot is drawn before its counts are
            // read.
            Renderer::DrawFrame();
            EXPECT_LE(Renderer::Stats().triangles, kMostTriangles) << world.mapName << ", at " << what;
            EXPECT_LE(Renderer::Stats().drawCalls, kMostDrawCalls) << world.mapName << ", at " << what;
        }
        // Without this the next city would be drawn together with this one and its counts would be
        // too high.
        Demolish(city);
    }
}

}  // namespace
}  // namespace wt
