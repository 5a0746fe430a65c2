#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/world/maps/layout/layout_enums.h"

namespace wt {

/// What a battle needs of the world character who started it.
class BattleOpponent : public Component {
public:
    /// Its key in the saves, such as "3_0_-1".
    virtual std::string ID_NAME() const = 0;
    /// Its name in the analytics.
    virtual std::string EventFirebaseNameID() const = 0;
    /// How often the player has beaten it.
    virtual int WinCount() const = 0;
    /// `None` once its gift has been claimed.
    virtual GiftType UnclaimedGift() const = 0;
    /// Writes what beating it earns into the records, in the same frame as the result panel pays its rewards, so
    /// that no save can hold the one without the other. `AfterBattle` then only shows it. Once a battle at most.
    virtual void RecordWin() {}
    /// Called once the player is back in the world. On a win it records the win itself when nothing did before.
    virtual void AfterBattle(bool isWin) = 0;
};

}  // namespace wt
