#pragma once

#include "engine/platform/date_time.h"
#include "engine/scene/component.h"

namespace wt {

/// Once a second, takes away the equipment whose time has run out, and tells the player.
class ExpiredManager : public Component {
public:
    void CheckExpiredItem(DateTime now);

private:
    void OnEnable() override;
};

}  // namespace wt
