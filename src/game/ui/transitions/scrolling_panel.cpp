/*
 * Runs both tile offsets from 0 to 1 in an endless linear loop, where the jump back is a whole
 * tile and so doesn't show.
 */
#include "game/ui/transitions/scrolling_panel.h"

#include "engine/ui/ui.h"

namespace wt {

void ScrollingPanel::OnEnable() {
    constexpr float kTileSeconds = 30;
    rawBg->tileOffset = {0, 0};
    Tweens::Value(this, 0.0f, 1.0f, kTileSeconds,
                  [this](float v) {
                      rawBg->tileOffset = {v, v};
                  })
        .Ease(Ease::Linear)
        .Loops(kLoopForever);
}

void ScrollingPanel::OnDisable() {
    Tweens::Kill(this);
}

}  // namespace wt
