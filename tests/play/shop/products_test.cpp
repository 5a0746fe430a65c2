#include <gtest/gtest.h>

#include <map>
#include <span>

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
void ExpectEachToGrantForKeeps(std::span<const ShopProductNames> products, const Pack& (*pack)(ShopProductNames),
                               void (*buy)(ShopProductNames)) {
    Driver game{{.profile = "first-badge"}};
    BootToHome(game);
    game.Tap("HomeScreen/Shop");
    game.Device("store", "buy");
    for (const ShopProductNames product : products) {
        const Goods before = Belongings();
        buy(product);
        game.TapWhenReady("CollectRewardPopup/Continue");
        game.Gone("CollectRewardPopup");
        EXPECT_EQ(GainsSince(before), GoodsOf(pack(product))) << ProductOf(product).id;
        EXPECT_TRUE(Store::IsOwned(product)) << ProductOf(product).id;
    }
    const Goods bought = Belongings();
    game.KillAndRestart();
    game.Boot();
    EXPECT_EQ(GainsSince(bought), Goods());
}

TEST(StoreProducts, EachPackOfTheShopGrantsExactlyItsGoodsForKeeps) {
    std::vector<ShopProductNames> products = {starter_pack,
                                              supply_sale1,
                                              map_2,
                                              map_3,
                                              ball_master_pack,
                                              Ticket_pack2,
                                              Halloween_nightmare,
                                              Dragon_ride,
                                              Christmas_RidingFox,
                                              Christmas_RidingRaindeer};
    for (const ShopProductNames smallest : {diamond_1, Apple1, Small_Ticket_1}) {
        for (int size = 0; size < kPackSizes; ++size) products.push_back(SizeOf(smallest, size));
    }
    ExpectEachToGrantForKeeps(products, ShopPack, [](ShopProductNames product) {
        GuiManager::Instance()->shopScreenIAP->OnClick_BuyPack(product);
    });
}

TEST(StoreProducts, EachOfferAndSpecialGrantsExactlyItsGoodsForKeeps) {
    const ShopProductNames products[] = {starter_pack,
                                         remove_ads,
                                         supply_sale1,
                                         supply_sale2,
                                         ball_master_pack,
                                         map_2,
                                         map_3,
                                         Halloween_nightmare,
                                         Dragon_ride,
                                         Christmas_RidingFox,
                                         Christmas_RidingRaindeer,
                                         Ball_master_special,
                                         Remove_ads_special,
                                         Starter_special,
                                         Diamond_special,
                                         Apple_special,
                                         RebateCard};
    ExpectEachToGrantForKeeps(products, OfferPack, [](ShopProductNames product) { BuyPack(OfferPack(product)); });
}

}  // namespace
}  // namespace wt::playtest
