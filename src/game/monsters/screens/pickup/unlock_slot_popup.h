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
    /// Hides while the popup is up, as the mark between the teams, which would peek out round its ribbon.
    Ref<Object> givesWay;

    kit::Widget Layout();

    void Close();
    void OnClick_UsingGold();
    void OnClick_UsingDiamond();
    void OnClick_WatchAds();

private:
    void OnEnable() override;
    void OnDisable() override;
    void CountAd();
};

}  // namespace wt
