/*
 * Turns the rows of a pack into things the player owns. BuyPack waits for the store, then passes
 * the rows to GrantRows, which hands them out one by one and opens the reward popup; purchases in
 * diamonds call GrantRows directly.
 */
#include "game/shop/packs/pack.h"

#include <algorithm>

#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/events/reward.h"
#include "game/services/analytics/analytics.h"
#include "game/services/store/store.h"
#include "game/ui/gui_manager.h"

namespace wt {

namespace {

constexpr float kCountUpSeconds = 0.5f;

void Grant(const PackRow& row) {
    UserDataRuntime& user = DataManager::InstanceUserData();
    // Must be tested first: Monster() also sets the asset type to Item, so a species number would
    // otherwise be taken for an item id.
    if (row.isMonster) {
        user.AddMonster(row.data0, row.data1);
    } else if (row.bagAssetType == BagAssetType::Item && row.data0 == ItemID::Winter_Dice) {
        // Winter dice are counted in the event's data, not granted through Reward like other
        // items.
        user.xmasEventData.AddDice(row.data1, kCountUpSeconds);
    } else {
        Reward{row.bagAssetType, row.data0, row.data1}.Grant();
        if (row.bagAssetType == BagAssetType::Equipment) {
            GameplayManager::Instance()->BuyRideEquipmentImmediately(row.data0);
        }
    }
}

}  // namespace

namespace pack_row {

PackRow Coins(int amount) {
    return {false, CurrencyID::Coin, amount, BagAssetType::Coin};
}

PackRow Diamonds(int amount) {
    return {false, CurrencyID::Diamond, amount, BagAssetType::Diamond};
}

PackRow Food(int amount) {
    return {false, CurrencyID::Food, amount, BagAssetType::Food};
}

PackRow Items(int itemId, int count) {
    return {false, itemId, count, BagAssetType::Item};
}

PackRow Monster(int species, int level) {
    return {true, species, level, BagAssetType::Item};
}

PackRow Ride(int equipmentId) {
    return {false, equipmentId, 0, BagAssetType::Equipment};
}

}  // namespace pack_row

bool IsSoldOut(const Pack& pack) {
    if (pack.product == ShopProductNames::starter_pack) return Store::IsOwned(pack.product);
    const UserBagDataRuntime& bag = DataManager::InstanceUserData().bag;
    // One owned mount is enough to make the whole pack sold out. A pack without equipment never
    // sells out here.
    return std::ranges::any_of(pack.rows, [&bag](const PackRow& row) {
        return row.bagAssetType == BagAssetType::Equipment && bag.IsOwnEquipment(row.data0);
    });
}

void GrantRows(const std::vector<PackRow>& rows) {
    for (const PackRow& row : rows) Grant(row);
    GuiManager::Instance()->collectionPopup->Show(rows);
}

void BuyPack(const Pack& pack, Action then) {
    // The pack is copied and `then` moved into the callback, so neither depends on the caller's
    // objects still existing when the store answers. `then` runs last, and so sees the balance
    // after the grant.
    Store::Buy(pack.product, [pack, then = std::move(then)] {
        if (!pack.analyticsEvent.empty()) Analytics::LogEvent(pack.analyticsEvent);
        if (!pack.attributionEvent.empty()) Analytics::SendAttribution(pack.attributionEvent);
        GrantRows(pack.rows);
        if (then) then();
    });
}

}  // namespace wt
