#pragma once

#include "game/ui/kit/fwd.h"

namespace wt {

/// Covers the game while the device is offline.
class InternetCheckingScreen : public Component {
public:
    kit::Widget Layout();

    /// Hides it; the state machine shows it again if nothing has changed.
    void OnClick_Retry() { SetActive(false); }
};

}  // namespace wt
