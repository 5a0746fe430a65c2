#include <gtest/gtest.h>

#include <map>

#include "game/core/data/data_manager.h"
#include "game/services/store/store.h"
#include "game/shop/pack_shop/shop_screen_iap.h"
#include "game/shop/packs/pack.h"
#include "game/ui/gui_manager.h"
#include "playtest/screens/tours.h"

namespace wt::playtest {
namespace {

using enum ShopProductNames;

/// Amounts by "coins", "diamonds", "food", "dice", an item's id, "ride ID" or "SPECIES at LEVEL".
using Goods = std::map<std::string, int>;

Goods Belongings() {
    UserDataRuntime& user = DataManager::InstanceUserData();
    Goods goods = {{"coins", user.coin},
                   {"diamonds", user.diamond},
                   {"food", user.food},
                   {"dice", user.xmasEventData.monopolyDice}};
    for (int id = 0; id <= ItemID::Ads_Ticket; ++id) goods[std::to_string(id)] = user.bag.GetItemCount(id);
    for (const int id : {9, 10, 11}) goods[fmt::format("ride {}", id)] = user.bag.IsOwnEquipment(id);
    for (const auto& monster : user.unlockedMonsters) ++goods[fmt::format("{} at {}", monster.id, monster.level)];
    return goods;
}

Goods GainsSince(const Goods& before) {
    Goods gains = Belongings();
    for (const auto& [name, amount] : before) gains[name] -= amount;
    std::erase_if(gains, [](const auto& gain) { return gain.second == 0; });
    return gains;
}

/// What a pack's rows say it gives, named as `Belongings` names it.
Goods GoodsOf(const Pack& pack) {
    Goods goods;
    for (const PackRow& row : pack.rows) {
        if (row.isMonster) {
            ++goods[fmt::format("{} at {}", row.data0, row.data1)];
            continue;
        }
        switch (row.bagAssetType) {
            case BagAssetType::Coin: goods["coins"] += row.data1; break;
            case BagAssetType::Diamond: goods["diamonds"] += row.data1; break;
            case BagAssetType::Food: goods["food"] += row.data1; break;
            case BagAssetType::Equipment: goods[fmt::format("ride {}", row.data0)] = 1; break;
            default: goods[row.data0 == ItemID::Winter_Dice ? "dice" : std::to_string(row.data0)] += row.data1;
        }
    }
    return goods;
}

/// Buys each product through `buy`, and checks that it grants exactly what its pack lists, and keeps it.
void ExpectEachToGrantForKeeps(const std::vector<Pack>& packs, void (*buy)(const Pack&)) {
    Driver game{{.profile = "first-badge"}};
    BootToHome(game);
    game.Tap("HomeScreen/Shop");
    game.Device("store", "buy");
    for (const Pack& pack : packs) {
        const Goods before = Belongings();
        buy(pack);
        game.TapWhenReady("CollectRewardPopup/Continue");
        game.Gone("CollectRewardPopup");
        EXPECT_EQ(GainsSince(before), GoodsOf(pack)) << ProductOf(pack.product).id;
        EXPECT_TRUE(Store::IsOwned(pack.product)) << ProductOf(pack.product).id;
    }
    const Goods bought = Belongings();
    game.KillAndRestart();
    game.Boot();
    EXPECT_EQ(GainsSince(bought), Goods());
}

TEST(StoreProducts, EachPackOfTheShopGrantsExactlyItsGoodsForKeeps) {
    // The shop's button for no ads opens that offer, and the second supply sale is bought through the first's button
    // while it is on.
    std::vector<Pack> packs = ShopPacks();
    std::erase_if(packs, [](const Pack& pack) { return pack.product == remove_ads || pack.product == supply_sale2; });
    ExpectEachToGrantForKeeps(
        packs, [](const Pack& pack) { GuiManager::Instance()->shopScreenIAP->OnClick_BuyPack(pack.product); });
}

TEST(StoreProducts, EachOfferAndSpecialGrantsExactlyItsGoodsForKeeps) {
    ExpectEachToGrantForKeeps(OfferPacks(), [](const Pack& pack) { BuyPack(pack); });
}

}  // namespace
}  // namespace wt::playtest
