/*
 * Picks the player's segment by testing money spent before ad counts, and the higher ad level
 * before the lower.
 */
#include "game/core/data/records/rewards/user_offer.h"

namespace wt {

UserType UserOffer::userClassify() const {
    // Spending 4.99 gives UserIAP1, and 5 gives UserIAP2.
    constexpr float kBigSpender = 5;
    if (moneySpent != 0) return moneySpent > 0 && moneySpent < kBigSpender ? UserType::UserIAP1 : UserType::UserIAP2;
    if (dailyRewardCount >= 8 || totalRewardCount >= 15) return UserType::UserReward2;
    if (dailyRewardCount >= 3 || totalRewardCount > 10) return UserType::UserReward1;
    return UserType::UserFree;
}

}  // namespace wt
