#pragma once

#include "engine/scene/component.h"

namespace wt {

/// The events that give a short haptic pop, unless the player has switched vibration off.
class VibrationExtension {
public:
    static void VibrationInit();

    static void VibCollectFood() { Pop(); }
    static void VibCollectBall() { Pop(); }
    static void VibFeedFood() { Pop(); }
    static void VibFeedFoods() { Pop(); }
    static void VibUpgradeMonster() { Pop(); }
    static void VibNotifyTalk() { Pop(); }
    static void VibNotifyFight() { Pop(); }
    static void VibCollectPrize() { Pop(); }
    static void VibGiftBox() { Pop(); }
    static void VibCollideObstacle() { Pop(); }

private:
    static void Pop();
};

/// Starts the haptic engine on its first frame.
class VibrationInit : public Component {
    void Start() override { VibrationExtension::VibrationInit(); }
};

}  // namespace wt
