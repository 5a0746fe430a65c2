#pragma once

#include "engine/engine.h"
#include "game/ui/kit/fwd.h"

namespace wt {

class MonsterCardPickup;

/// Sells the next slot of the line-up.
class UnlockSlotPopUp : public Component {
public:
    Ref<ui::Text> description;
    Ref<ui::Button> unlockWithGoldButton, unlockWithDiamondButton, unlockWithAdsButton;
    Ref<ui::Text> adsWatched, goldCostText, diamondCostText;
    Ref<MonsterCardPickup> curData;  ///< Set before showing it.

    kit::Widget Layout();

    void Close();
    void OnClick_UsingGold();
    void OnClick_UsingDiamond();
    void OnClick_WatchAds();

private:
    void OnEnable() override;
    void CountAd();
};

}  // namespace wt
