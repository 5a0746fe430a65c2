#pragma once

#include <array>
#include <vector>

#include "engine/engine.h"
#include "game/core/data/assets/data_assets.h"

namespace wt {

/// Recolours the skin of the model beside it.
class PlayerSkinColor : public Component {
public:
    /// An index outside `kSkinColors` gives the nearest.
    void UpdateSkin(int id);
};

/// For a model made of swappable pieces: shows those that the player has equipped.
class SkinController : public Component {
public:
    struct Item {
        int id = 0;
        Ref<Object> obj;
    };

    std::vector<Item> hairs, cloths, shoes;

    void Show();
    void DisableAll();
};

/// Flips the renderer beside it through a strip of faces.
class EmotionFace : public Component {
public:
    int frameCount = 6;
    float frameTime = 1;  ///< Seconds.

    void RunIdle() { Run(1, 2); }
    void RunDie() { Run(3, 6); }

private:
    void OnEnable() override { RunIdle(); }
    void Run(int firstFrame, int lastFrame);
    Routine IEFlip(int firstFrame, int lastFrame);
};

}  // namespace wt
