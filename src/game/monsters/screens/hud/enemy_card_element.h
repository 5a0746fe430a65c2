#pragma once

#include "engine/engine.h"
#include "game/ui/kit/fwd.h"

namespace wt {

/// One place in the row of the opponent's monsters.
class EnemyCardElement : public Component {
public:
    static constexpr int kDefeated = -1;
    static constexpr int kVacant = -2;

    Ref<ui::Box> backgroundImg;
    Ref<ui::Image> icon, typeIcon;
    Ref<ui::Text> levelText;
    Ref<Object> iconPanel, diedPanel;
    int id = kVacant;
    int level = -1;

    kit::Widget Layout();

    void Init(int monsterId, int monsterLevel);
};

}  // namespace wt
