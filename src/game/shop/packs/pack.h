#pragma once

#include <string>
#include <vector>

#include "engine/core/lifetime/signal.h"
#include "engine/math/color.h"
#include "game/services/store/shop_products.h"
#include "game/ui/rewards/collect_reward_popup.h"

namespace wt {

/// One thing in a pack, as the reward popup shows it.
using PackRow = CollectRewardPopup::Item;

/// What a store product holds, and how it is presented.
struct Pack {
    ShopProductNames product;
    std::string title;
    std::string blurb;
    Color color;
    std::vector<PackRow> rows;
    std::string analyticsEvent{};    ///< Sent on a purchase, unless empty.
    std::string attributionEvent{};  ///< Likewise.
};

// The shop and the offers fill the same product differently. Both throw for a product that they do not sell.
const Pack& ShopPack(ShopProductNames product);
const Pack& OfferPack(ShopProductNames product);
/// Every pack of each seller, in the table's order.
const std::vector<Pack>& ShopPacks();
const std::vector<Pack>& OfferPacks();

/// Diamonds, food, tickets and coins are each sold in this many sizes.
inline constexpr int kPackSizes = 6;

/// The product that is `size` steps larger than the smallest of its kind.
constexpr ShopProductNames SizeOf(ShopProductNames smallest, int size) {
    return static_cast<ShopProductNames>(static_cast<int>(smallest) + size);
}

namespace pack_row {
PackRow Coins(int amount);
PackRow Diamonds(int amount);
PackRow Food(int amount);
PackRow Items(int itemId, int count);
PackRow Monster(int species, int level);
PackRow Ride(int equipmentId);
}  // namespace pack_row

/// Whether the player already has what a pack sells only once: the starter pack, or a mount for good.
bool IsSoldOut(const Pack& pack);

/// Gives the player the rows and shows them in the reward popup. A ride is mounted at once.
void GrantRows(const std::vector<PackRow>& rows);

/// Asks the store for the pack; once it is paid, grants it and runs `then`.
void BuyPack(const Pack& pack, Action then = {});

}  // namespace wt
