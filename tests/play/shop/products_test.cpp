#include <gtest/gtest.h>

#include <map>

#include "game/core/data/data_manager.h"
#include "game/services/store/store.h"
#include "game/shop/pack_shop/shop_screen_iap.h"
#include "game/ui/gui_manager.h"
#include "playtest/screens/tours.h"

namespace wt::playtest {
namespace {

using enum ShopProductNames;

/// Amounts by "coins", "diamonds", "food", "dice", an item's id, "ride ID" or "SPECIES at LEVEL".
using Goods = std::map<std::string, int>;
using Products = std::vector<std::pair<ShopProductNames, Goods>>;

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

void ExpectEachToGrantForKeeps(const Products& products, void (*buy)(ShopProductNames)) {
    Driver game{{.profile = "first-badge"}};
    BootToHome(game);
    game.Tap("HomeScreen/Shop");
    game.Device("store", "buy");
    for (const auto& [product, goods] : products) {
        const Goods before = Belongings();
        buy(product);
        game.TapWhenReady("CollectRewardPopup/Continue");
        game.Gone("CollectRewardPopup");
        EXPECT_EQ(GainsSince(before), goods) << ProductOf(product).id;
        EXPECT_TRUE(Store::IsOwned(product)) << ProductOf(product).id;
    }
    const Goods bought = Belongings();
    game.KillAndRestart();
    game.Boot();
    EXPECT_EQ(GainsSince(bought), Goods());
}

TEST(StoreProducts, EachPackOfTheShopGrantsExactlyItsGoodsForKeeps) {
    Products products = {
        {starter_pack, {{"coins", 500}, {"diamonds", 1000}, {"136", 5}, {"135", 5}, {"11 at 29", 1}}},
        {supply_sale1, {{"coins", 3000}, {"diamonds", 1500}, {"134", 20}, {"135", 10}, {"136", 5}, {"72", 5}}},
        {map_2, {{"coins", 500}, {"diamonds", 2000}, {"18 at 49", 1}}},
        {map_3, {{"coins", 500}, {"diamonds", 3000}, {"22 at 59", 1}}},
        {ball_master_pack, {{"70", 100}, {"71", 100}, {"72", 50}}},
        {Ticket_pack2, {{"192", 50}, {"food", 200}, {"72", 10}}},
        {Halloween_nightmare, {{"25 at 49", 1}, {"diamonds", 800}, {"135", 10}, {"136", 10}}},
        {Dragon_ride, {{"ride 9", 1}, {"diamonds", 1000}, {"135", 10}, {"136", 5}}},
        {Christmas_RidingFox, {{"ride 10", 1}, {"diamonds", 2000}, {"dice", 1000}}},
        {Christmas_RidingRaindeer, {{"ride 11", 1}, {"diamonds", 3000}, {"dice", 2000}}},
    };
    const auto addSizes = [&](ShopProductNames smallest, const char* name, std::array<int, kPackSizes> amounts) {
        for (int size = 0; size < kPackSizes; ++size)
            products.emplace_back(SizeOf(smallest, size), Goods{{name, amounts[size]}});
    };
    addSizes(diamond_1, "diamonds", {65, 140, 400, 850, 1750, 3750});
    addSizes(Apple1, "food", {500, 1200, 3600, 8800, 22000, 64000});
    addSizes(Small_Ticket_1, "192", {5, 15, 45, 110, 250, 550});
    ExpectEachToGrantForKeeps(
        products, [](ShopProductNames product) { GuiManager::Instance()->shopScreenIAP->OnClick_BuyPack(product); });
}

TEST(StoreProducts, EachOfferAndSpecialGrantsExactlyItsGoodsForKeeps) {
    const Goods supplies = {{"coins", 3000}, {"diamonds", 500}, {"134", 20}, {"135", 10}, {"136", 5}, {"72", 5}};
    const Products products = {
        {starter_pack, {{"coins", 500}, {"diamonds", 200}, {"136", 5}, {"135", 5}, {"11 at 29", 1}}},
        {remove_ads, {{"coins", 500}, {"diamonds", 500}}},
        {supply_sale1, supplies},
        {supply_sale2, supplies},
        {ball_master_pack, {{"70", 100}, {"71", 100}, {"72", 50}}},
        {map_2, {{"coins", 800}, {"diamonds", 300}, {"18 at 49", 1}}},
        {map_3, {{"coins", 2000}, {"diamonds", 600}, {"22 at 59", 1}}},
        {Halloween_nightmare, {{"25 at 49", 1}, {"diamonds", 800}, {"135", 5}, {"136", 5}}},
        {Dragon_ride, {{"ride 9", 1}, {"diamonds", 500}, {"135", 10}, {"136", 5}}},
        {Christmas_RidingFox, {{"ride 10", 1}, {"dice", 1000}, {"diamonds", 800}}},
        {Christmas_RidingRaindeer, {{"ride 11", 1}, {"dice", 2000}, {"diamonds", 2000}}},
        {Ball_master_special, {{"70", 200}, {"71", 200}, {"72", 200}}},
        {Remove_ads_special, {{"coins", 1000}, {"diamonds", 100}, {"food", 2000}}},
        {Starter_special,
         {{"11 at 29", 1}, {"coins", 1000}, {"diamonds", 300}, {"food", 2000}, {"71", 10}, {"72", 10}}},
        {Diamond_special, {{"diamonds", 450}}},
        {Apple_special, {{"food", 4000}}},
        {RebateCard, {{"39 at 59", 1}}},
    };
    ExpectEachToGrantForKeeps(products, [](ShopProductNames product) { BuyPack(OfferPack(product)); });
}

}  // namespace
}  // namespace wt::playtest
