#pragma once

#include <string>

#include "game/ui/kit/fwd.h"

// Both start over each time they are shown, and run on real time.

namespace wt {

class Animator;

/// Plays an entrance, then a loop.
class SpashAnim : public Component {
public:
    std::string anim1 = "Enter";
    std::string anim2 = "Idle";
    float timeBetween = 0.6f;
    Ref<Animator> skeletonAnimation;

    /// `emblem` bursts in over turning rays.
    kit::Widget Layout(const kit::Widget& emblem);

private:
    void OnEnable() override;
    Routine IEPlay();
};

/// Plays an entrance, a loop, and an exit.
class VersusAnim : public Component {
public:
    std::string anim1 = "Enter";
    std::string anim2 = "Idle";
    std::string anim3 = "Leave";
    float timeBetween1 = 0.6f;
    float timeBetween2 = 1.6f;
    Ref<Animator> skeletonAnimation;

    /// The "VS" between two opponents.
    kit::Widget Layout();

private:
    void OnEnable() override;
    Routine IEPlay();
};

}  // namespace wt
