/*
 * Photographs the game's places: cities, rooms and arenas. Each rendered picture builds its own
 * Stage, fills it with a map, and captures it through a camera added to the same root. The work
 * sits inside the painters given to Folder::Add, so a place that the filter leaves out is never
 * built.
 */
#include "engine/io/storage/content.h"
#include "engine/render/studio/studio.h"
#include "engine/render/view/camera.h"
#include "gallery/gallery.h"
#include "game/world/maps/battle_map_controller.h"
#include "game/world/maps/catalogue/map_catalogue.h"
#include "game/world/maps/drawers/piece_drawers.h"

namespace wt::gallery {
namespace {

// Fixed here, so the gallery's --size has no effect on these pictures.
constexpr IVec2 kPhoneSize{540, 960};
constexpr IVec2 kOverviewSize{1100, 1560};

// Where the camera stands relative to the point it looks at, and how wide it sees.
struct Framing {
    Vec3 offset;
    float fieldOfView;
};

const Framing kWalking{{0, 9.5f, -9}, 42};
const Framing kFighting{{2.2f, 3.2f, -7}, 50};

/// A scene of its own for one picture.
class Stage {
public:
    Stage() = default;
    // A copy would share the root, and both destructors would demolish it.
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage() { Demolish(root); }

    Object& root = Object::Create("Stage");

    void ShowOutdoors(const std::string& file) {
        const MapLayoutDataConfig layout = ReadMapLayout(file);
        MapTileDrawer::Build(root).DrawMapTile(layout);
        root.AddChild<MapDecorDrawer>("Decor").DrawMapDecor(layout);
        MapLayoutDataSO::Get().SpawnWater(layout, root);
        // Set on the shared layout object and not under the root, so each scene has to choose its
        // own sky.
        MapLayoutDataSO::Get().ShowSky(SkyBoxType::MidDay);
    }

    Bitmap Look(Vec3 at, const Framing& framing) {
        // The camera hangs under the root, so it goes when the stage does.
        auto& camera = root.AddChild<Camera>("Camera", at + framing.offset);
        camera.fieldOfView = framing.fieldOfView;
        camera.Owner().LookAt(at);
        return Studio::Capture(camera, kPhoneSize);
    }

    // `height` is the stretch of world to fit from top to bottom, and the orthographic size is
    // half of it. The camera looks at the origin from 60 up and 20 back, so the view is steep but
    // not vertical.
    Bitmap LookDown(float height) {
        auto& camera = root.AddChild<Camera>("Camera", {0, 60, -20});
        camera.orthographic = true;
        camera.orthographicSize = height / 2;
        camera.atmosphere = Atmosphere{};
        camera.Owner().LookAt(kZero);
        return Studio::Capture(camera, kOverviewSize);
    }
};

void AddOutdoors(Folder& folder, const std::string& name, const std::string& file, Vec3 at, const Framing& framing) {
    folder.Add(name, [=] {
        Stage stage;
        stage.ShowOutdoors(file);
        return stage.Look(at, framing);
    });
}

void AddCity(Folder& folder, int world) {
    const CityData& city = MapCatalogue().cities[world];
    // Shares its index with the catalogue's cities, so both must list the worlds in the same
    // order.
    const WorldTextAssetData& files = WorldTextAssetDataSO::Get().worldTextAssetDatas[world];
    // Capturing by reference works because Add paints before it returns.
    folder.Add(fmt::format("city-{}-above", world), [&] {
        Stage stage;
        stage.ShowOutdoors(files.mapMainTextAsset);
        return stage.LookDown(city.pictureSize.y);
    });
    folder.Add(fmt::format("city-{}-bag", world),
               [=] { return Bitmap::FromPng(Content::Read(map_files::Picture(world))); });
    for (const ViewData& view : city.views) {
        AddOutdoors(folder, fmt::format("city-{}-{}", world, view.name), files.mapMainTextAsset, view.position,
                    kWalking);
    }
    // From over the grid's south row, where the road ends in the game; further south the camera sees bare ground.
    AddOutdoors(folder, fmt::format("intro-{}", world), files.mapIntroTextAsset, {0, 0.5f, 12}, {{0, 3, -12}, 66});
}

void AddRoom(Folder& folder, int room) {
    folder.Add(fmt::format("room-{:02}", room), [=] {
        Stage stage;
        stage.root.Add<IndoorGameObjectDrawer>().DrawIndoorGameObject(ReadIndoorLayout(map_files::Room(room)));
        // Same angle as the walking view, but 1.35 times as far away: 12.825 up and 12.15 back.
        MapLayoutDataSO::Get().ShowSky(SkyBoxType::Gym);
        return stage.Look(kZero, {kWalking.offset * 1.35f, kWalking.fieldOfView});
    });
}

void AddArena(Folder& folder, int id) {
    // Padded to three digits, so that names sort by number: arena-007 comes before arena-010.
    folder.Add(fmt::format("arena-{:03}", id), [=] {
        Stage stage;
        BattleMapController::Build(stage.root).ShowMap(id);
        return stage.Look({0, 0.5f, 0}, kFighting);
    });
}

// Names no runtime, so it gets the default fresh one. The catalogue is read when painting starts,
// not at registration.
const Section kMaps("maps", [](Folder& folder) {
    const MapCatalogueData& catalogue = MapCatalogue();
    for (int world = 0; world < std::ssize(catalogue.cities); ++world) AddCity(folder, world);
    for (int room = 0; room < std::ssize(catalogue.rooms); ++room) AddRoom(folder, room);
    for (int id = 0; id < catalogue.arenaCount; ++id) AddArena(folder, id);
    // Tower arenas have ids of their own but share the "arena-" names, so the two ranges must not
    // overlap or pictures would replace each other.
    for (int tower = 0; tower < kTowerArenaCount; ++tower) AddArena(folder, kFirstTowerArena + tower);
});

}  // namespace
}  // namespace wt::gallery
