#pragma once

#include <vector>

#include "game/ui/kit/fwd.h"

namespace wt {

class PinchZoom;

/// The cities along their road, with a pin where the player stands. Those not yet reached lie under clouds.
class BagMapPanel : public Component {
public:
    struct MapInfo {
        Ref<ui::RawImage> mapRoot;
        Ref<Object> mapFog;
        Ref<Object> labels;  ///< The names of its places, which the clouds hide until it is reached.
    };

    std::vector<MapInfo> mapInfos;  ///< By world.
    Ref<Object> playerPos;
    Ref<Object> playerGlow;  ///< Under the names, where the pin stands over them.
    Ref<ui::Image> playerPin;
    Ref<ui::Image> playerAvatar;  ///< In the pin's head: the player's own look.
    Ref<PinchZoom> mapTramsform;

    kit::Widget Layout(Action onClose);

    /// Call it while the panel is shown. It loads the city pictures, which the panel lets go once it is hidden.
    void SetupMap();

private:
    void OnDisable() override;
    void LoadPictures();
    void PlaceLabels(int world);

    kit::Widget City(int world);
    kit::Widget Names(int world);
};

}  // namespace wt
