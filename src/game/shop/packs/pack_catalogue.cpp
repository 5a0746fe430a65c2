// What every pack holds. Prices are the store's: see shop_products.cpp.

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "game/shop/packs/pack.h"
#include "game/ui/theme.h"

namespace wt {

namespace {

using namespace pack_row;
using enum ShopProductNames;
using Rows = std::vector<PackRow>;

// clang-format off
PackRow NormalBoxes(int count) { return Items(ItemID::Normal_Chest, count); }
PackRow RareBoxes(int count) { return Items(ItemID::Epic_Chest, count); }
PackRow LegendBoxes(int count) { return Items(ItemID::Legend_Chest, count); }
PackRow Dice(int count) { return Items(ItemID::Winter_Dice, count); }
// clang-format on

Rows Balls(int teal, int violet, int gold) {
    return {Items(ItemID::Ball_0, teal), Items(ItemID::Ball_1, violet), Items(ItemID::Ball_2, gold)};
}

const PackRow kStarterMonster = {true, 11, 29};
const PackRow kHalloweenMonster = {true, 25, 49};

Pack Starter(int diamonds) {
    return {starter_pack, "Starter pack", "A mighty friend for the road", theme::kOrange,
            Rows{Coins(500), Diamonds(diamonds), LegendBoxes(5), RareBoxes(5), kStarterMonster}};
}

Pack NoAds() {
    return {remove_ads, "No more ads", "Play on without ad breaks", theme::kDanger, Rows{Coins(500), Diamonds(500)}};
}

Pack Supply(ShopProductNames product, int diamonds) {
    return {product, "Supply sale", "A cartload of everything", theme::kGo,
            Rows{NormalBoxes(20), RareBoxes(10), LegendBoxes(5), Coins(3000), Diamonds(diamonds),
                 Items(ItemID::Ball_2, 5)}};
}

Pack Harbour(int coins, int diamonds) {
    return {map_2, "Harbour pack", "Make waves in Coral Quay", theme::kInfo,
            Rows{Coins(coins), Diamonds(diamonds), Monster(18, 49)}};
}

Pack SnowTown(int coins, int diamonds) {
    return {map_3, "Snow town pack", "Bring a legend to Frostpine", theme::kTeal,
            Rows{Coins(coins), Diamonds(diamonds), Monster(22, 59)}};
}

Pack BallMaster() {
    return {ball_master_pack, "Ball master", "Never run out mid-catch", theme::kTeal, Balls(100, 100, 50)};
}

Pack Halloween(int boxes) {
    return {Halloween_nightmare, "Halloween pack", "A legend from the dark", theme::kNight,
            Rows{kHalloweenMonster, Diamonds(800), RareBoxes(boxes), LegendBoxes(boxes)}};
}

Pack Dragon(int diamonds) {
    return {Dragon_ride, "Dragon ride", "Yours to ride for good", theme::kAd,
            Rows{Ride(EquipmentID::RideDragon), Diamonds(diamonds), RareBoxes(10), LegendBoxes(5)}};
}

Pack Fox(Rows rows) {
    return {Christmas_RidingFox, "Winter fox",     "Dash through the snow", theme::kInfo,
            std::move(rows),     "IAP_Noel_2_Fox", "af_xmas_buy_fox"};
}

Pack Reindeer(Rows rows) {
    return {Christmas_RidingRaindeer, "Festive reindeer",    "Jingle down every trail", theme::kPink,
            std::move(rows),          "IAP_Noel_1_Reindeer", "af_xmas_buy_reindeer"};
}

std::vector<Pack> MakeShopPacks() {
    std::vector<Pack> packs = {
        Starter(1000),
        NoAds(),
        Supply(supply_sale1, 1500),
        Supply(supply_sale2, 1500),
        Harbour(500, 2000),
        SnowTown(500, 3000),
        BallMaster(),
        Halloween(10),
        Dragon(1000),
        Fox({Ride(EquipmentID::Christmas_RideFox), Dice(1000), Diamonds(2000)}),
        Reindeer({Ride(EquipmentID::Christmas_RideRaindeer), Dice(2000), Diamonds(3000)}),
        {Ticket_pack2, "Ticket pack", "Ad rewards without the ads", theme::kAd,
         Rows{Items(ItemID::Ads_Ticket, 50), Food(200), Items(ItemID::Ball_2, 10)}, "IAP_Ticket_offer"},
    };
    constexpr int kDiamonds[] = {65, 140, 400, 850, 1750, 3750};
    constexpr int kFood[] = {500, 1200, 3600, 8800, 22000, 64000};
    constexpr int kTickets[] = {5, 15, 45, 110, 250, 550};
    for (int size = 0; size < kPackSizes; ++size) {
        packs.push_back({SizeOf(diamond_1, size), "", "", theme::kInfo, {Diamonds(kDiamonds[size])}});
        packs.push_back({SizeOf(Apple1, size), "", "", theme::kDanger, {Food(kFood[size])}});
        packs.push_back({SizeOf(Small_Ticket_1, size), "", "", theme::kAd,
                         Rows{Items(ItemID::Ads_Ticket, kTickets[size])}, fmt::format("IAP_Ticket_{}", size + 1)});
    }
    return packs;
}

std::vector<Pack> MakeOfferPacks() {
    return {
        Starter(200),
        NoAds(),
        Supply(supply_sale1, 500),
        Supply(supply_sale2, 500),
        Harbour(800, 300),
        SnowTown(2000, 600),
        BallMaster(),
        Halloween(5),
        Dragon(500),
        Fox({Dice(1000), Ride(EquipmentID::Christmas_RideFox), Diamonds(800)}),
        Reindeer({Dice(2000), Ride(EquipmentID::Christmas_RideRaindeer), Diamonds(2000)}),
        {Ball_master_special, "Ball special", "Six hundred throws!", theme::kTeal, Balls(200, 200, 200)},
        {Remove_ads_special, "No ads special", "No ad breaks, and gifts too", theme::kDanger,
         Rows{Coins(1000), Diamonds(100), Food(2000)}},
        {Starter_special, "Starter special", "A head start for your team", theme::kOrange,
         Rows{Coins(1000), Diamonds(300), Food(2000), Items(ItemID::Ball_1, 10), Items(ItemID::Ball_2, 10),
              kStarterMonster}},
        {Diamond_special, "Diamond special", "A sparkling bargain", theme::kInfo, Rows{Diamonds(450)}},
        {Apple_special, "Apple special", "A feast for hungry monsters", theme::kGo, Rows{Food(4000)}},
        {RebateCard, "Rebate card", "Joins you with the card", theme::kPink, Rows{Monster(39, 59)}},
    };
}

const Pack& Find(const std::vector<Pack>& packs, ShopProductNames product) {
    const auto found = std::ranges::find(packs, product, &Pack::product);
    if (found == packs.end()) throw std::out_of_range("no pack of " + std::string(ProductOf(product).id));
    return *found;
}

}  // namespace

const Pack& ShopPack(ShopProductNames product) {
    static const std::vector<Pack> packs = MakeShopPacks();
    return Find(packs, product);
}

const Pack& OfferPack(ShopProductNames product) {
    static const std::vector<Pack> packs = MakeOfferPacks();
    return Find(packs, product);
}

}  // namespace wt
