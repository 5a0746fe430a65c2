#pragma once

#include <array>

namespace wt {

/// The player's segment: free, two levels of rewarded-ad watcher, two levels of payer.
enum class UserType { UserFree, UserReward1, UserReward2, UserIAP1, UserIAP2 };

inline constexpr int kOfferCheckpointCount = 7;

/// For one segment, the offer popup shown at each checkpoint; checkpoint k is entry k - 1.
using UserOfferID = std::array<int, kOfferCheckpointCount>;

/// Decides which offers the player sees. Kept in the preferences, so it outlives a reset.
struct UserOffer {
    UserType userType = UserType::UserFree;  ///< As of the last load or save.
    int totalRewardCount = 0;
    int dailyRewardCount = 0;
    float moneySpent = 0;
    bool HasRateGame = false;
    std::array<bool, kOfferCheckpointCount> checkpointsPassed{};

    UserType userClassify() const;

    void Fields(auto& field) {
        field("userType", userType);
        field("totalRewardCount", totalRewardCount);
        field("dailyRewardCount", dailyRewardCount);
        field("moneySpent", moneySpent);
        field("HasRateGame", HasRateGame);
        field("checkpointsPassed", checkpointsPassed);
    }
};

}  // namespace wt
