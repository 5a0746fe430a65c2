#pragma once

#include "engine/engine.h"
#include "game/ui/kit/fwd.h"

namespace wt {

/// Opens a battle: the player and the opponent, face to face.
class VersusPanel : public Component {
public:
    Ref<ui::Text> playerNameTxt, enemyNameText;
    Ref<ui::Image> playerIcon, enemyIcon;

    kit::Widget Layout();

private:
    void OnEnable() override;
    void OnDisable() override;
    void SlideIn();

    std::vector<Ref<Object>> banners_;  // The opponent's, then the player's.
};

}  // namespace wt
