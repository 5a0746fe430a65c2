#pragma once

#include "engine/engine.h"

namespace wt {

class BattleController;

/// A pooled thing in flight, which vanishes when the battle is broken off.
class BattleProp : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    void BattleBallFunc() { Pool::Despawn(this); }

    Ref<BattleController> stage_;
};

}  // namespace wt
