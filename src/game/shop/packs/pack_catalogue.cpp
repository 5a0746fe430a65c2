// How every pack is presented; what it holds is in the pack table. Prices are the store's: see shop_products.cpp.

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "game/core/data/tables/table.h"
#include "game/shop/packs/pack.h"
#include "game/ui/theme.h"

namespace wt {

namespace {

using enum ShopProductNames;

/// A row of the pack table.
struct PackContents {
    // RowOf ignores `id` for coins, diamonds and food, and ignores `amount` for a ride.
    struct Give {
        std::string kind;
        int amount = 0;  ///< A count, or a monster's level from 0.
        int id = 0;      ///< The item, the ride's equipment or the monster's species.

        void Fields(auto& field) {
            field("kind", kind);
            field("amount", amount);
            field("id", id);
        }
    };

    // The store's id for the product, which ProductNamed turns into the enum value.
    std::string product;
    // Either "shop" or "offer"; a row with another seller ends up in neither list.
    std::string seller;
    std::vector<Give> rows;

    void Fields(auto& field) {
        field("product", product);
        field("seller", seller);
        field("rows", rows);
    }
};

// Translates the table's wording into a reward row. The order of arguments changes on the way: a
// monster with amount 4 and id 7 becomes Monster(7, 4), species first and level second. An unknown
// kind throws, so a misspelt one shows when the seller's list is first loaded, not when a player
// buys the pack.
PackRow RowOf(const PackContents::Give& give) {
    using namespace pack_row;
    if (give.kind == "Coin") return Coins(give.amount);
    if (give.kind == "Diamond") return Diamonds(give.amount);
    if (give.kind == "Food") return Food(give.amount);
    if (give.kind == "Item") return Items(give.id, give.amount);
    if (give.kind == "Ride") return Ride(give.id);
    if (give.kind == "Monster") return Monster(give.id, give.amount);
    throw std::out_of_range("a pack gives an unknown kind: " + give.kind);
}

ShopProductNames ProductNamed(const std::string& id) {
    // Count marks the end of the enum and is not itself a product, so the search stops before it.
    for (int product = 0; product < static_cast<int>(ShopProductNames::Count); ++product) {
        if (ProductOf(static_cast<ShopProductNames>(product)).id == id) return static_cast<ShopProductNames>(product);
    }
    throw std::out_of_range("the pack table names no product of the store: " + id);
}

/// How a product's pack looks, whoever sells it.
Pack LookOf(ShopProductNames product) {
    // Only the looks are filled in here; the rows stay empty until PacksSoldBy adds them. Products
    // without event names are bought without those events being sent.
    switch (product) {
        case starter_pack: return {product, "Starter pack", "A mighty friend for the road", theme::kOrange};
        case remove_ads: return {product, "No more ads", "Play on without ad breaks", theme::kDanger};
        case supply_sale1:
        case supply_sale2: return {product, "Supply sale", "A cartload of everything", theme::kGo};
        case map_2: return {product, "Harbour pack", "Make waves in Coral Quay", theme::kInfo};
        case map_3: return {product, "Snow town pack", "Bring a legend to Frostpine", theme::kTeal};
        case ball_master_pack: return {product, "Ball master", "Never run out mid-catch", theme::kTeal};
        case Halloween_nightmare: return {product, "Halloween pack", "A legend from the dark", theme::kNight};
        case Dragon_ride: return {product, "Dragon ride", "Yours to ride for good", theme::kAd};
        case Christmas_RidingFox:
            // The empty braces hold the place of the rows, so that the two strings after them land
            // in analyticsEvent and attributionEvent.
            return {product, "Winter fox",     "Dash through the snow", theme::kInfo,
                    {},      "IAP_Noel_2_Fox", "af_xmas_buy_fox"};
        case Christmas_RidingRaindeer:
            return {product, "Festive reindeer",    "Jingle down every trail", theme::kPink,
                    {},      "IAP_Noel_1_Reindeer", "af_xmas_buy_reindeer"};
        case Ticket_pack2:
            return {product, "Ticket pack", "Ad rewards without the ads", theme::kAd, {}, "IAP_Ticket_offer"};
        case Ball_master_special: return {product, "Ball special", "Six hundred throws!", theme::kTeal};
        case Remove_ads_special: return {product, "No ads special", "No ad breaks, and gifts too", theme::kDanger};
        case Starter_special: return {product, "Starter special", "A head start for your team", theme::kOrange};
        case Diamond_special: return {product, "Diamond special", "A sparkling bargain", theme::kInfo};
        case Apple_special: return {product, "Apple special", "A feast for hungry monsters", theme::kGo};
        case RebateCard: return {product, "Rebate card", "Joins you with the card", theme::kPink};
        // Leaves the switch for the loop below, where the sized products are recognised by their
        // distance from the smallest.
        default: break;
    }
    // The sizes of diamonds, food and tickets are shown by their amount alone.
    for (int size = 0; size < kPackSizes; ++size) {
        if (product == SizeOf(diamond_1, size)) return {product, "", "", theme::kInfo};
        if (product == SizeOf(Apple1, size)) return {product, "", "", theme::kDanger};
        // Event names count from 1: for the third ticket size, `size` is 2 and the event is
        // IAP_Ticket_3.
        if (product == SizeOf(Small_Ticket_1, size))
            return {product, "", "", theme::kAd, {}, fmt::format("IAP_Ticket_{}", size + 1)};
    }
    throw std::out_of_range("no pack looks like " + std::string(ProductOf(product).id));
}

std::vector<Pack> PacksSoldBy(std::string_view seller) {
    std::vector<Pack> packs;
    for (const PackContents& contents : LoadTable<PackContents>("packs")) {
        // Skipping comes before the lookups, so a bad product or kind in one seller's rows does
        // not stop the other's list from loading.
        if (contents.seller != seller) continue;
        // The reference holds only until the next emplace_back, which may move the packs; it is
        // not used beyond this pass of the loop.
        Pack& pack = packs.emplace_back(LookOf(ProductNamed(contents.product)));
        std::ranges::transform(contents.rows, std::back_inserter(pack.rows), RowOf);
    }
    return packs;
}

const Pack& Find(const std::vector<Pack>& packs, ShopProductNames product) {
    const auto found = std::ranges::find(packs, product, &Pack::product);
    // Throwing instead of returning a default means that a caller always gets a real entry of the
    // list.
    if (found == packs.end()) throw std::out_of_range("no pack of " + std::string(ProductOf(product).id));
    return *found;
}

}  // namespace

const std::vector<Pack>& ShopPacks() {
    // Loaded at the first call and kept for the whole run, so references to its packs stay valid.
    // If loading throws, the next call tries again.
    static const std::vector<Pack> packs = PacksSoldBy("shop");
    return packs;
}

const std::vector<Pack>& OfferPacks() {
    // A list of its own, because a product may appear under both sellers with different rows.
    static const std::vector<Pack> packs = PacksSoldBy("offer");
    return packs;
}

const Pack& ShopPack(ShopProductNames product) {
    // PackPanel calls this for each entry of kShopProducts, so all of them need a "shop" row in
    // the table or building the shop throws. The same goes for supply_sale2, which is looked up
    // while the second sale runs.
    return Find(ShopPacks(), product);
}

const Pack& OfferPack(ShopProductNames product) {
    return Find(OfferPacks(), product);
}

}  // namespace wt
