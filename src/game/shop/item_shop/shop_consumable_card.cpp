/*
 * Shows either a coin price or the offer of an ad, never both. `Init` sets the price, and
 * `UpdateInfo` must run after it and whenever the purse changes.
 */
#include "game/shop/item_shop/shop_consumable_card.h"

#include "engine/ui/ui.h"
#include "game/core/data/data_manager.h"
#include "game/services/analytics/analytics.h"
#include "game/ui/kit/kit.h"

namespace wt {

kit::Widget ShopConsumableCard::Layout() {
    using namespace kit;
    return Card(Label("").Into(goldText), Label("Watch an ad").Hidden().Into(adsText));
}

void ShopConsumableCard::Init(int price, bool adWillDo) {
    coin = price;
    canBuyWithAds = adWillDo;
    goldText->sprites = {"coin"};
    goldText->SetText(fmt::format("{}<sprite=0>", coin));
}

void ShopConsumableCard::UpdateInfo() {
    // With a price of 100, a purse of 99 gets the ad and one of 100 the price.
    const bool adInstead = canBuyWithAds && DataManager::InstanceUserData().coin < coin;
    goldText->SetActive(!adInstead);
    adsText->SetActive(adInstead);
    if (!adInstead) return;
    Analytics::LogEvent("AdsReward_ShowButton", {{"Placement", "ShopConsumableCard"}});
    Analytics::SendAttribution("AF_AdsReward_ShowButton", {{"Placement", "ShopConsumableCard"}});
}

}  // namespace wt
