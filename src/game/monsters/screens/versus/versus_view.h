#pragma once

#include "engine/engine.h"

namespace wt {

class BaseController;

/// The corner of the preview stage where the player faces an opponent. Its models move while time stands still.
class VersusView : public Component {
public:
    /// A new hidden child of the preview stage, with a camera that draws into the stage's picture.
    static VersusView& Build(Object& stage);

    Ref<Object> playerSpawner, enemySpawner;

    /// With a level below 0, `enemyId` is the look of a person; otherwise a species.
    void Show(int skinId, int enemyId, int enemyLevel);
    void Hide();

private:
    BaseController& Stand(const AnyTemplate& body, Object& spawner);

    Ref<BaseController> player, enemy;
};

}  // namespace wt
