/*
 * Gives rewards of different kinds one common form, so that the shop, missions and packs can draw,
 * grant and show them alike. The builders pack an id and an amount into a Prize, and IconOf and
 * Grant choose by its kind. Granting and showing are separate steps, and a caller that needs both
 * makes both calls.
 */
#include "game/events/board/panels/prizes.h"

#include "game/core/data/asset_manager.h"
#include "game/core/data/data_manager.h"
#include "game/events/board/hud/board_gui.h"

namespace wt::board {

Prize ItemPrize(int itemId, int amount) {
    return {false, itemId, amount, BagAssetType::Item};
}

Prize DicePrize(int amount) {
    return ItemPrize(ItemID::Winter_Dice, amount);
}

Prize MoneyPrize(BagAssetType currency, int amount) {
    switch (currency) {
        case BagAssetType::Food: return {false, CurrencyID::Food, amount, currency};
        case BagAssetType::Coin: return {false, CurrencyID::Coin, amount, currency};
        case BagAssetType::Diamond: return {false, CurrencyID::Diamond, amount, currency};
        // WinterCoin arrives here, as the one event currency among the four.
        default: return {false, CurrencyID::winterCoin, amount, currency};
    }
}

Prize MonsterPrize(int species, int level) {
    // For a monster the second number is its level, not an amount. The Item type is only a filler,
    // as IconOf and Grant test isMonster first.
    return {true, species, level, BagAssetType::Item};
}

Sprite IconOf(const Prize& prize) {
    return prize.isMonster ? AssetManager::GetMonsterIcon(prize.data0, prize.data1)
                           : AssetManager::GetRewardIcon(prize.bagAssetType, prize.data0);
}

void Grant(const Prize& prize) {
    auto& user = DataManager::InstanceUserData();
    // Bound by position, so the names here depend on the order of the fields in Item.
    const auto [isMonster, id, amount, kind] = prize;
    if (isMonster) {
        user.AddMonster(id, amount);
        return;
    }
    switch (kind) {
        case BagAssetType::Food: return user.AddFood(amount, kCountSeconds, "");
        case BagAssetType::Coin: return user.AddCoin(amount, kCountSeconds, "");
        case BagAssetType::Diamond: return user.AddDiamond(amount, kCountSeconds, "");
        case BagAssetType::WinterCoin: return Progress().AddCoin(amount, kCountSeconds);
        // For equipment the amount is a length of time in minutes, and 0 passes false along with
        // an empty span.
        case BagAssetType::Equipment: return user.bag.AddEquipment(id, amount != 0, TimeSpan::FromMinutes(amount));
        default:
            // Dice have an item id but belong to the event's progress, so they must be caught
            // before the bag takes them.
            return id == ItemID::Winter_Dice ? Progress().AddDice(amount, kCountSeconds) : user.bag.AddItem(id, amount);
    }
}

void ShowPrizes(const std::vector<Prize>& prizes) {
    MonopolyGUI::Instance()->collectionPopup->Show(prizes);
}

}  // namespace wt::board
