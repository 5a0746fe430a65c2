#pragma once

#include "engine/scene/object.h"

namespace wt {

class BattleMapController;
class IndoorMapController;
class MainMapController;
class RunningMapController;

/// Owns the four map roots (city, room, running track, arena) and shows one of them at a time.
class WorldMapController : public Component {
public:
    Ref<BattleMapController> battleMapController;
    Ref<MainMapController> mainMapController;
    Ref<RunningMapController> runningMapController;
    Ref<IndoorMapController> indoorMapController;

    /// The world whose city is built.
    int CurrentWorldIndex = 0;
    /// The room last asked for; -1 is outdoors.
    int CurrentRoomIndex = -1;

    /// Builds the city afresh, even when it is the one already built. Shows nothing.
    void InitWorld(int currentWorld, int currentRoom);
    void ShowMainMap();
    void ShowIndoorMap(int roomIndex);
    void ShowRunningMap();
    void ShowBattleMap(int mapIndex);

private:
    void HideAllBut(ObjectArg shown);
};

/// Adds the controller and its empty, hidden map roots as a new child of `parent`, which stands at the origin.
WorldMapController& BuildWorldMap(Object& parent);

}  // namespace wt
