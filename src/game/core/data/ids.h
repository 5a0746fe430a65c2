#pragma once

#include <array>

// The ids and kinds that the code shares with the tables and the saves. Never renumber them.

namespace wt {

/// The kind of a reward row.
enum class BagAssetType { Item, Equipment, Egg, Coin, Diamond, Food, Badges, WinterCoin };

/// Element indexes.
struct Element {
    enum : int { Grass, Fire, Water, Ghost, Ice, Electric, Count };
};

/// Evolution stages of a species.
inline constexpr int kStageCount = 3;

struct StarterID {
    enum : int { Grass = 2, Fire = 10, Water = 16 };
};

struct ItemID {
    // clang-format off
    enum : int {
        Map = 0,
        Potion_Attack_1, Potion_Attack_2, Potion_Attack_3,
        Potion_HP_1, Potion_HP_2, Potion_HP_3,
        Potion_Speed_1, Potion_Speed_2, Potion_Speed_3,
        Potion_Crit_1, Potion_Crit_2, Potion_Crit_3,
        Ball_0 = 70, Ball_1, Ball_2,
        Ticket_0 = 130, Ticket_1, Ticket_2,
        Artifact = 133,
        Normal_Chest = 134, Epic_Chest, Legend_Chest,
        Egg_Leaf_Normal = 140, Egg_Leaf_Epic, Egg_Leaf_Legend,
        Egg_Water_Normal, Egg_Water_Epic, Egg_Water_Legend,
        Egg_Fire_Normal, Egg_Fire_Epic, Egg_Fire_Legend,
        Egg_Fragment_Leaf_Normal = 180, Egg_Fragment_Leaf_Epic, Egg_Fragment_Leaf_Legend,
        Egg_Fragment_Water_Normal, Egg_Fragment_Water_Epic, Egg_Fragment_Water_Legend,
        Egg_Fragment_Fire_Normal, Egg_Fragment_Fire_Epic, Egg_Fragment_Fire_Legend,
        PVP_Ticket = 190, Energy, Ads_Ticket,
        Winter_Dice = 1000,
    };
    // clang-format on

    /// By `TowerIndex`.
    static constexpr std::array<int, 6> Tower_Ticket = {1901, 1902, 1903, 1904, 1905, 1906};
};

struct CurrencyID {
    enum : int { Food = -1, Coin = -2, Diamond = -3, winterCoin = -4 };
};

struct EquipmentID {
    // clang-format off
    enum : int {
        FishingRod = 0, Bicycle, Scooter,
        Skin = 3,
        Male_Skin_1 = Skin, Male_Skin_2, Male_Skin_3,
        Female_Skin_1, Female_Skin_2, Female_Skin_3,
        RideDragon = 9, Christmas_RideFox, Christmas_RideRaindeer,
    };
    // clang-format on
};

struct EggID {
    enum : int { EggGreen = 0 };
};

enum class TowerType { All, Water, Fire, Ice, Leaf, Electric, Legend };

inline constexpr int kTowerCount = 6;
/// By `TowerIndex`, as the saves and the analytics spell them.
inline constexpr std::array<const char*, kTowerCount> kTowerNames = {"Water", "Fire",     "Ice",
                                                                     "Leaf",  "Electric", "Legend"};

/// The place of a real tower in every per-tower list.
constexpr int TowerIndex(TowerType type) {
    return static_cast<int>(type) - 1;
}

// clang-format off
/// The rows of the rank table.
enum class Rank {
    BronzeIII, BronzeII, BronzeI,
    SilverIII, SilverII, SilverI,
    GoldIII, GoldII, GoldI,
    PlatinumIII, PlatinumII, PlatinumI,
    DiamonIII, DiamonII, DiamonI,
    MasterIII, MasterII, MasterI,
};
// clang-format on

enum class AchievementType {
    UpgradeMonster,
    CompleteMap,
    CollectMonster,
    CollectCoin,
    SpendCoin,
    CollectFood,
    CollectDiamond,
    WinMonsterRace,
    DigSlot,
    OpenBoxCommon,
    OpenBoxRare,
    OpenBoxLegend,
};

}  // namespace wt
