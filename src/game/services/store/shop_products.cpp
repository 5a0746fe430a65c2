/*
 * Joins the product names used in code to the rows of the products table. On the first request
 * each id in `kIds` is looked up in the table, and the results are kept in the order of the enum.
 * From then on a product is found by using its enum value as an index, so the enum and `kIds` must
 * stay in step. The order of the table's rows does not matter.
 */
#include "game/services/store/shop_products.h"

#include <array>
#include <stdexcept>

#include "game/core/data/tables/table.h"

namespace wt {
namespace {

/// The store's ids, in the order of `ShopProductNames`. What each one is and costs is in the products table.
constexpr std::array<const char*, static_cast<std::size_t>(ShopProductNames::Count)> kIds = {"starter_pack",
                                                                                             "remove_ads",
                                                                                             "supply_sale1",
                                                                                             "supply_sale2",
                                                                                             "ball_master_pack",
                                                                                             "map_2",
                                                                                             "map_3",
                                                                                             "Halloween_nightmare",
                                                                                             "Dragon_ride",
                                                                                             "Christmas_RidingFox",
                                                                                             "Christmas_RidingRaindeer",
                                                                                             "Ticket_pack",
                                                                                             "Ticket_pack2",
                                                                                             "diamond_1",
                                                                                             "diamond_2",
                                                                                             "diamond_3",
                                                                                             "diamond_4",
                                                                                             "diamond_5",
                                                                                             "diamond_6",
                                                                                             "Apple1",
                                                                                             "Apple2",
                                                                                             "Apple3",
                                                                                             "Apple4",
                                                                                             "Apple5",
                                                                                             "Apple6",
                                                                                             "Small_Ticket_1",
                                                                                             "Small_Ticket_2",
                                                                                             "Small_Ticket_3",
                                                                                             "Small_Ticket_4",
                                                                                             "Small_Ticket_5",
                                                                                             "Small_Ticket_6",
                                                                                             "Ball_master_special",
                                                                                             "Remove_ads_special",
                                                                                             "Starter_special",
                                                                                             "Diamond_special",
                                                                                             "Apple_special",
                                                                                             "DiceMonopoly",
                                                                                             "DiceMonopoly2",
                                                                                             "RebateCard",
                                                                                             "Energy200",
                                                                                             "Energy2000"};

/// A row of the products table.
struct ProductRow {
    // Must match an entry of `kIds` exactly, including its case: "Apple1" and "diamond_1" are
    // written differently.
    std::string id;
    std::string title;
    std::string icon;
    // Whole cents, so that prices stay exact: 499 stands for $4.99. `Store` divides by 100 when it
    // counts the money spent.
    int priceCents = 0;

    // Pairs each column's name with the member that holds it. A new member needs a line here, or
    // it keeps its default. `auto&` makes this a template, so the row need not know the type of
    // the visitor.
    void Fields(auto& field) {
        field("id", id);
        field("title", title);
        field("icon", icon);
        field("priceCents", priceCents);
    }
};

// Walks the ids and not the rows, which gives the result the order of the enum. For example,
// `diamond_1` has the value 13, `kIds[13]` is "diamond_1", and so its product lands at index 13. A
// row whose id is not in `kIds` is left out.
std::vector<StoreProduct> LoadProducts() {
    const auto rows = LoadTable<ProductRow>("products");
    std::vector<StoreProduct> products;
    for (const char* id : kIds) {
        // The id is turned into a `std::string` to compare by text with the member, not by
        // pointer.
        const ProductRow* row = FindRow(rows, &ProductRow::id, std::string(id));
        // A missing row stops the load at once. Skipping it would shift every later product down
        // by one, and each name after it would then sell its neighbour.
        if (!row) throw std::runtime_error(std::string("the products table has no ") + id);
        // The texts are copied, since `rows` is gone when the function returns.
        products.push_back({row->id, row->title, row->icon, row->priceCents});
    }
    return products;
}

}  // namespace

// The reference stays valid for the rest of the run, because the list is never changed after it is
// built. Callers may hold on to it.
const StoreProduct& ProductOf(ShopProductNames name) {
    // Loaded on the first call and not at program start, so the table must be readable by then. If
    // the load throws, the list stays unbuilt, and the next call tries again.
    static const std::vector<StoreProduct> products = LoadProducts();
    // `Count` is no product: it equals the size of the list, so `at` throws for it.
    return products.at(static_cast<std::size_t>(name));
}

}  // namespace wt
