/*
 * Turns a reward into what the player owns and into what the popups show of it. Both Grant and the
 * popup rows go by the kind, which also decides what the id and the amount mean.
 */
#include "game/events/reward.h"

#include "game/core/data/asset_manager.h"
#include "game/core/data/data_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/rewards/collect_reward_popup.h"

namespace wt {

// A currency is told apart by its kind from here on, so its negative id is dropped for 0; any
// other id is kept as a bag item.
Reward Reward::OfBoxRow(int id, int amount) {
    if (id == CurrencyID::Food) return {BagAssetType::Food, 0, amount};
    if (id == CurrencyID::Coin) return {BagAssetType::Coin, 0, amount};
    if (id == CurrencyID::Diamond) return {BagAssetType::Diamond, 0, amount};
    return {BagAssetType::Item, id, amount};
}

bool Reward::IsCurrency() const {
    return kind == BagAssetType::Coin || kind == BagAssetType::Diamond || kind == BagAssetType::Food;
}

Sprite Reward::Icon() const {
    return AssetManager::GetRewardIcon(kind, id);
}

const std::string& Reward::Name() const {
    return AssetManager::GetRewardName(kind, id);
}

// The placement goes along with currencies alone. A kind without a case here is passed over
// silently.
void Reward::Grant(std::string_view placement) const {
    constexpr float kCountUpSeconds = 0.5f;
    UserDataRuntime& user = DataManager::InstanceUserData();
    switch (kind) {
        case BagAssetType::Item: return user.bag.AddItem(id, amount);
        // The amount doubles as the switch for a time limit: 90 gives 90 minutes, and 0 turns the
        // limit off.
        case BagAssetType::Equipment: return user.bag.AddEquipment(id, amount != 0, TimeSpan::FromMinutes(amount));
        case BagAssetType::Egg: return user.eggBag.AddEgg(id, amount);
        case BagAssetType::Coin: return user.AddCoin(amount, kCountUpSeconds, placement);
        case BagAssetType::Diamond: return user.AddDiamond(amount, kCountUpSeconds, placement);
        case BagAssetType::Food: return user.AddFood(amount, kCountUpSeconds, placement);
        default: return;
    }
}

void GrantAndShow(const std::vector<Reward>& rewards) {
    std::vector<CollectRewardPopup::Item> rows;
    for (const Reward& reward : rewards) {
        reward.Grant();
        if (reward.CanBeGranted())
            rows.push_back({false, reward.IsCurrency() ? 0 : reward.id, reward.amount, reward.kind});
    }
    // The popup is left closed when no reward made a row, as with an empty list.
    if (!rows.empty()) GuiManager::Instance()->collectionPopup->Show(rows);
}

}  // namespace wt
