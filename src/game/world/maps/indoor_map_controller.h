#pragma once

#include <string>

#include "engine/core/run/runtime.h"
#include "engine/render/geometry/bounds.h"
#include "engine/scene/object.h"
#include "game/world/maps/layout/layout_enums.h"

namespace wt {

class FakePVPZoomController;
class IndoorGameObjectDrawer;
class MapColliderDrawer;
class MoveOutdoorAreaController;
struct IndoorDataRuntime;
struct IndoorLayoutDataConfig;
struct MapDataRuntime;

/// Marks where a room's special areas are held; the room's builder places them (`IndoorMapController`).
class IndoorSpecialAreaCreator : public Component {};

/// Builds and shows one room at the world's origin. It stays built until another is asked for.
class IndoorMapController : public Component {
public:
    /// The music of the room on show; `Default` when none is.
    static inline PerRun<IndoorMusicType> CurrentIndoorMusicType;
    /// The inside of the room on show, from wall to wall across and deep, centred on the origin; zero when none is.
    static inline PerRun<Vec2> CurrentRoomSize;
    /// What the room camera frames of the room on show (`RoomShellBounds`); empty when none is.
    static inline PerRun<Bounds> CurrentRoomBounds;

    /// A new child of `parent`, empty and hidden.
    static IndoorMapController& Build(Object& parent);

    Ref<IndoorGameObjectDrawer> indoorGameObjectDrawer;
    Ref<MapColliderDrawer> mapColliderDrawer;
    Ref<FakePVPZoomController> fakePVPZoomController;
    Ref<Object> npcHolder;
    Ref<Object> specialAreaHolder;
    Ref<Object> collectableBallHolder;
    Ref<Object> collectableChestHolder;

    /// The built room's exit, on which the player also arrives.
    Ref<MoveOutdoorAreaController> MoveOutDoorAreaController;

    /// Builds the room, unless it is the one already built for that world.
    void Init(int worldIndex, int indoorIndex, MapDataRuntime& mapDataRuntime);
    /// Throws, naming `textAsset`, when that layout cannot be read.
    void LoadMap(const std::string& textAsset);
    void ClearMap();
    void ShowMap();
    void HideMap();

private:
    IndoorMusicType _currentIndoorMusicType = IndoorMusicType::Default;
    Vec2 _currentRoomSize{0};
    Bounds _currentRoomBounds;
    int _currentWorldIndex = -1;
    int _currentIndoorIndex = -1;
    IndoorDataRuntime* _currentIndoorDataRuntime = nullptr;
};

}  // namespace wt
