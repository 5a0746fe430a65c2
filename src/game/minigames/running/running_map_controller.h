#pragma once

#include "engine/scene/object.h"
#include "game/minigames/running/running_level_data.h"

namespace wt {

class Food;

/// Builds and shows the road that is run on the first journey to a city. Every run starts at its own pose.
class RunningMapController : public Component {
public:
    /// A new hidden child of `parent`.
    static RunningMapController& Build(Object& parent);

    float LengthRunningPath = 0;

    Vec3 StartPosition() const { return Owner().Position(); }
    Quat StartRotation() const { return Owner().Rotation(); }

    /// A road that has been completed before has no apples.
    void Init(int worldMap, bool completeRunning);
    void ClearMap();
    void ShowMap();
    void HideMap();

private:
    void LoadMap(const std::string& textAsset);
    void LoadTileDecorIntro(const std::string& textAsset);
    void DespawnFood(Food& food);
    void DespawnAllFood();

    Ref<Object> moduleHolder, objectHolder, introHolder;
    std::vector<RunningFoodData> _runningFoodDatas;
    std::vector<Ref<Food>> _listFood;
    std::vector<Ref<Object>> _listWater;
    bool _completeRunning = false;
};

}  // namespace wt
