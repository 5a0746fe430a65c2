#pragma once

#include "game/ui/kit/fwd.h"

namespace wt {

/// Blocks taps, over whichever scene is up, while an ad is being prepared. It starts hidden.
class WaitAdsScreen : public Component {
public:
    kit::Widget Layout();

    /// With `hideBySelf` it goes after five real seconds. `onClose` replaces any stored close action.
    void ShowScreen(bool hideBySelf, Action onClose = {});
    /// Hides it if it is shown, and runs the stored close action once.
    void HideScreen();

private:
    void OnEnable() override;

    Action action_;
    bool autoHide_ = true;
};

}  // namespace wt
