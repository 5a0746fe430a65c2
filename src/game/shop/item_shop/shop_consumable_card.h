#pragma once

#include "game/ui/kit/fwd.h"

namespace wt {

/// A price tag in coins that turns into the offer of an ad for a player who cannot pay.
class ShopConsumableCard : public Component {
public:
    Ref<ui::Text> goldText, adsText;
    int coin = 0;
    bool canBuyWithAds = false;

    kit::Widget Layout();
    void Init(int price, bool adWillDo);
    void UpdateInfo();
};

}  // namespace wt
