#pragma once

#include <string>
#include <vector>

#include "game/core/data/assets/data_assets.h"

namespace wt {

struct FishingAreaDataSO;
struct RPSDataSO;
struct ShopItemDataSO;

/// What to show for an id. An id that the tables lack throws std::out_of_range, unless told otherwise.
/// Templates of things with behaviour are built by their features, from the model names given here.
class AssetManager {
public:
    using BagAssetType = wt::BagAssetType;
    using MonsterAsset = wt::MonsterAsset;
    using ItemAsset = wt::ItemAsset;
    using EquipmentAsset = wt::EquipmentAsset;

    /// Reads the registry's tables now, so that a broken one stops the start.
    static void LoadTables();

    static const MonsterAsset& GetMonsterAsset(int id);
    /// The portrait of a species at the stage of a level.
    static Sprite GetMonsterIcon(int id, int level);

    static const std::vector<ItemAsset>& Items();
    static const ItemAsset& GetItemAsset(int id);
    /// By the id of an egg item, or of its fragment.
    static const EggContents& GetEggContents(int itemId);
    static const std::vector<EquipmentAsset>& Equipment();
    static const EquipmentAsset& GetEquipmentAsset(int id);
    static const EggAsset& GetEggAsset(int id);
    /// By `CurrencyID`.
    static const CurrencyAsset& GetCurrencyAsset(int id);
    /// By `Element` index.
    static const GenerationAsset& GetGenerationAsset(int index);
    /// A badge's id is its world.
    static const std::vector<BadgesAsset>& Badges();
    static const BadgesAsset& GetBadgesAsset(int index);
    /// Null for an unknown skill.
    static const SkillDataSO* GetSkillAsset(int id);

    /// The picture and the name of a reward of any kind; `id` is not read for currencies.
    static Sprite GetRewardIcon(BagAssetType kind, int id);
    static const std::string& GetRewardName(BagAssetType kind, int id);

    static const EnemyAsset& GetEnemyAsset(int id);
    /// The looks of PvP opponents are the enemy assets from 0 up to this count.
    static int OpponentPVPCount();
    /// -1 draws one at random; an index past the end gives the last.
    static const EnemyAsset& GetOpponentPVPAsset(int index);

    static const FishingAreaDataSO& GetFishingAreaDataSO(int id);
    static const RPSDataSO& GetRPSDataSO(int id);
    static const ShopItemDataSO& GetShopItemDataSO(int id);
};

}  // namespace wt
