#pragma once

#include <string>

#include "engine/render/pictures/sprite.h"
#include "game/ui/rewards/collect_reward_popup.h"

namespace wt::board {

/// Something that the shop, a mission, a pack or a milestone gives, in the form that the reward popup shows.
using Prize = CollectRewardPopup::Item;

Prize ItemPrize(int itemId, int amount);
Prize DicePrize(int amount);
/// Food, coins, diamonds or winter coins.
Prize MoneyPrize(BagAssetType currency, int amount);
Prize MonsterPrize(int species, int level);

Sprite IconOf(const Prize& prize);
void Grant(const Prize& prize);
/// In the event's own reward popup.
void ShowPrizes(const std::vector<Prize>& prizes);

}  // namespace wt::board
