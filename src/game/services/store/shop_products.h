#pragma once

#include "vendors/store_service.h"

namespace wt {

/// What the store sells. The names are the store's product ids.
enum class ShopProductNames {
    starter_pack,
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
    Ticket_pack,
    Ticket_pack2,
    diamond_1,
    diamond_2,
    diamond_3,
    diamond_4,
    diamond_5,
    diamond_6,
    Apple1,
    Apple2,
    Apple3,
    Apple4,
    Apple5,
    Apple6,
    Small_Ticket_1,
    Small_Ticket_2,
    Small_Ticket_3,
    Small_Ticket_4,
    Small_Ticket_5,
    Small_Ticket_6,
    Ball_master_special,
    Remove_ads_special,
    Starter_special,
    Diamond_special,
    Apple_special,
    DiceMonopoly,
    DiceMonopoly2,
    RebateCard,
    Energy200,
    Energy2000,
    Count,
};

/// The id, title, picture and price of a product.
const StoreProduct& ProductOf(ShopProductNames name);

}  // namespace wt
