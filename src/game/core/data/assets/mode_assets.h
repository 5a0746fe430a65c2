#pragma once

#include <vector>

#include "game/core/data/enemy_data_config.h"
#include "game/core/data/ids.h"

namespace wt {

/// A fishing spot: a row of the table "fishing_spots".
struct FishingAreaDataSO {
    int id = 0;
    EnemyDataConfig enemyDataConfig;

    void Fields(auto& field) {
        field("id", id);
        field("enemyDataConfig", enemyDataConfig);
    }
};

enum class RPSCurrencyBettingType { Foods, Coins, Diamonds };
/// Best of one, three or five.
enum class RPSMatchType { BO1, BO3, BO5 };

/// The bets of a betting area: a row of the table "betting".
struct RPSDataSO {
    struct RPSBettingDataConfig {
        RPSCurrencyBettingType currencyBettingType = RPSCurrencyBettingType::Foods;
        int currencyBettingValue = 0;
        RPSMatchType matchType = RPSMatchType::BO1;

        void Fields(auto& field) {
            field("currencyBettingType", currencyBettingType);
            field("currencyBettingValue", currencyBettingValue);
            field("matchType", matchType);
        }
    };

    int id = 0;
    std::vector<RPSBettingDataConfig> rPSBettingDataConfigs;

    void Fields(auto& field) {
        field("id", id);
        field("rPSBettingDataConfigs", rPSBettingDataConfigs);
    }
};

/// The stock of a shopkeeper: a row of the table "shops".
struct ShopItemDataSO {
    enum class PaymentType { Coin, Diamond, Ads };

    struct ShopItemDataConfig {
        int assetID = 0;
        int ammountOrExpiredMin = 0;  ///< An amount, or the minutes of time-limited equipment.
        bool canBuyWithAds = false;
        PaymentType paymentType = PaymentType::Coin;
        int cost = 0;

        void Fields(auto& field) {
            field("assetID", assetID);
            field("ammountOrExpiredMin", ammountOrExpiredMin);
            field("canBuyWithAds", canBuyWithAds);
            field("paymentType", paymentType);
            field("cost", cost);
        }
    };

    struct ShopItemListDataConfig {
        bool isMonster = false;
        BagAssetType bagAssetType = BagAssetType::Item;
        std::vector<ShopItemDataConfig> shopItemDataConfigs;

        void Fields(auto& field) {
            field("isMonster", isMonster);
            field("bagAssetType", bagAssetType);
            field("shopItemDataConfigs", shopItemDataConfigs);
        }
    };

    int id = 0;
    std::vector<ShopItemListDataConfig> shopItemListDataConfigs;

    void Fields(auto& field) {
        field("id", id);
        field("shopItemListDataConfigs", shopItemListDataConfigs);
    }
};

}  // namespace wt
