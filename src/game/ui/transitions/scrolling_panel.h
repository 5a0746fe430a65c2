#pragma once

#include "game/ui/kit/fwd.h"

namespace wt {

/// Slides the tiling picture on its object diagonally, by one tile every 30 seconds.
class ScrollingPanel : public Component {
public:
    Ref<ui::Image> rawBg;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace wt
