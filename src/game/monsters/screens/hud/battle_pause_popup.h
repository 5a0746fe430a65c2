#pragma once

#include "engine/engine.h"
#include "game/ui/kit/fwd.h"

namespace wt {

/// Stops time for as long as it shows, and offers the way out of the battle.
class BattlePausePopup : public Component {
public:
    Ref<Object> runAwayBtn;
    Ref<Object> surrenderBtn;  ///< In its place in a PvP battle.

    kit::Widget Layout();

    void OnClick_Continue();
    void OnClick_RunAway();
    void OnClick_Surrender();

private:
    void OnEnable() override;
};

}  // namespace wt
