#pragma once

#include "game/ui/kit/fwd.h"

namespace wt {

/// Two banks of cloud that close over the screen and part again, in a second of game time each way.
class CloudTransition : public Component {
public:
    Ref<Object> right;
    Ref<Object> left;
    Ref<ui::Box> bg;

    kit::Widget Layout();

    void FadeIn(Action done = {});
    void FadeOut(Action done = {});

private:
    Tween MoveClouds(float x, float backdropAlpha);
};

}  // namespace wt
