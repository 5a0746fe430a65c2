#pragma once

#include <string>

#include "engine/scene/object.h"

namespace wt {

/// A preview of a city's ground, tile by tile and with nothing combined. It shares no state with the real builders.
class MapLoader : public Component {
public:
    /// When set, shown in place of the city's layout.
    std::string mapTextSaved;
    float scale = 1;
    bool LoadOnAwake = false;

    float LengthRunningPath = 0;
    Vec3 StartPos{0};
    Vec3 StartEulerAngle{0};

    bool IsLoaded() const { return isLoaded; }

    void Init();
    /// Loads the city of the saved position, the first time only.
    void ShowMap();
    void HideMap() { SetActive(false); }
    void LoadMap(int mapIndex);
    void ClearMap();

    /// Lays the road into that city out, hidden.
    void LoadRunningArea(int mapIndex);
    void ShowRunningArea();
    void HideRunningArea();
    void SetRunningAreaPosition(Vec3 position);
    void ClearRunning() { Destroy(_runningGO); }

private:
    bool isLoaded = false;
    Ref<Object> _runningGO;
    Ref<Object> _layerGO;
    Ref<Object> _colliderGO;
};

}  // namespace wt
