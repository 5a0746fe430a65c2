#pragma once

#include <functional>

#include "game/ui/kit/fwd.h"

namespace wt {

/// What the local ad service shows in the place of an ad: a play tip, and a short countdown.
class AdCard : public Component {
public:
    /// `tip` counts up through the tips, and round again. `answer` hears whether the countdown had run out.
    kit::Widget Layout(int tip, bool rewarded, std::function<void(bool watched)> answer);

private:
    void Update() override;

    Ref<Object> countdown_;
    Ref<Object> continue_;
    Ref<ui::Text> secondsText_;
    Ref<kit::Meter> meter_;
    float secondsShown_ = 0;
};

}  // namespace wt
