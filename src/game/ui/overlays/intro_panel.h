#pragma once

#include "game/ui/kit/fwd.h"

namespace wt {

/// A card that names a landmark while the camera shows it.
class IntroPanel : public Component {
public:
    Ref<Object> legendPanel;
    Ref<Object> gymPanel;
    Ref<Object> pvpPanel;

    kit::Widget Layout();

    /// After `delay` seconds shows the card of `mode` (0 legend, 1 gym, 2 PvP) for `show` seconds.
    void Show(int mode, float delay, float show);
};

}  // namespace wt
