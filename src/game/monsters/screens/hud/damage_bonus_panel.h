#pragma once

#include "engine/engine.h"
#include "game/ui/kit/fwd.h"

namespace wt {

class Animator;

/// The timing bar: an attack takes the bonus of the zone that the sweeping cursor is in.
class DamageBonusPanel : public Component {
public:
    Ref<Animator> animator;
    std::vector<Ref<Object>> elements;  ///< The highlights of the five zones.

    kit::Widget Layout();

    /// The cursor has entered a zone.
    void OnTick_Event(int zone);
    void OnPlayAndShow();
    void OnPauseAndHide();

private:
    void OnAnimationEvent(std::string_view, int zone) override { OnTick_Event(zone); }
};

}  // namespace wt
