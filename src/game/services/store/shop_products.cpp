#include "game/services/store/shop_products.h"

#include <iterator>

namespace wt {

const StoreProduct& ProductOf(ShopProductNames name) {
    static const StoreProduct products[] = {
        {"starter_pack", "Starter pack", "gift", 299},
        {"remove_ads", "No more ads", "ad", 499},
        {"supply_sale1", "Supply sale", "gift", 199},
        {"supply_sale2", "Big supply sale", "gift", 699},
        {"ball_master_pack", "Ball master pack", "ball_gold", 499},
        {"map_2", "Harbour pack", "gift", 599},
        {"map_3", "Snow town pack", "gift", 899},
        {"Halloween_nightmare", "Halloween pack", "gift", 999},
        {"Dragon_ride", "Dragon mount", "mount_dragon", 999},
        {"Christmas_RidingFox", "Fox mount", "mount_fox", 699},
        {"Christmas_RidingRaindeer", "Reindeer mount", "mount_reindeer", 699},
        {"Ticket_pack", "Ticket pack", "ticket_ad", 499},
        {"Ticket_pack2", "Big ticket pack", "ticket_ad", 999},
        {"diamond_1", "Handful of diamonds", "diamond", 99},
        {"diamond_2", "Pouch of diamonds", "diamond", 299},
        {"diamond_3", "Basket of diamonds", "diamond", 499},
        {"diamond_4", "Barrel of diamonds", "diamond", 999},
        {"diamond_5", "Cart of diamonds", "diamond", 1999},
        {"diamond_6", "Mountain of diamonds", "diamond", 4999},
        {"Apple1", "Handful of apples", "food", 99},
        {"Apple2", "Pouch of apples", "food", 299},
        {"Apple3", "Basket of apples", "food", 499},
        {"Apple4", "Barrel of apples", "food", 999},
        {"Apple5", "Cart of apples", "food", 1999},
        {"Apple6", "Mountain of apples", "food", 4999},
        {"Small_Ticket_1", "Handful of tickets", "ticket_ad", 99},
        {"Small_Ticket_2", "Pouch of tickets", "ticket_ad", 299},
        {"Small_Ticket_3", "Basket of tickets", "ticket_ad", 499},
        {"Small_Ticket_4", "Barrel of tickets", "ticket_ad", 999},
        {"Small_Ticket_5", "Cart of tickets", "ticket_ad", 1999},
        {"Small_Ticket_6", "Mountain of tickets", "ticket_ad", 4999},
        {"Ball_master_special", "Ball master special", "ball_gold", 399},
        {"Remove_ads_special", "No more ads special", "ad", 399},
        {"Starter_special", "Starter special", "gift", 199},
        {"Diamond_special", "Diamond special", "diamond", 699},
        {"Apple_special", "Apple special", "food", 299},
        {"DiceMonopoly", "Dice pack", "winter_dice", 199},
        {"DiceMonopoly2", "Daily dice pack", "winter_dice", 499},
        {"RebateCard", "Rebate card", "diamond", 799},
        {"Energy200", "Energy pack", "energy", 99},
        {"Energy2000", "Big energy pack", "energy", 599},
    };
    static_assert(std::size(products) == static_cast<size_t>(ShopProductNames::Count));
    return products[static_cast<size_t>(name)];
}

}  // namespace wt
