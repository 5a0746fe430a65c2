/*
 * Looks up names, pictures and models by id in tables that stay in memory for the whole process.
 * Each table is a function-local static, read by the first call that needs it and constant from
 * then on, which is why the lookups can return references. The reward functions sit on top and
 * pick the table from the kind of reward.
 */
#include "game/core/data/asset_manager.h"

#include <algorithm>

#include "engine/math/random.h"
#include "game/core/data/assets/mode_assets.h"
#include "game/core/data/tables/config_tables.h"
#include "game/core/data/tables/table.h"

namespace wt {
namespace {

// Derived from the species rows of the config tables instead of a table of its own. A species
// without any name makes at(0) throw, and the list is then built anew at the next call.
const std::vector<MonsterAsset>& Monsters() {
    static const auto rows = [] {
        std::vector<MonsterAsset> assets;
        for (const MonsterDataConfig& row : ConfigTables::MonsterRawDatas())
            assets.push_back({row.id, row.names.at(0)});
        return assets;
    }();
    return rows;
}

const std::vector<EnemyAsset>& People() {
    static const auto rows = LoadTable<EnemyAsset>("people");
    return rows;
}

/// The asset of a reward that is neither an item nor equipment.
const NamedAsset& NamedReward(BagAssetType kind, int id) {
    // Items and equipment must be dealt with before this call. The default takes every kind not
    // listed, so one of them would have its id looked up among the eggs, as would a newly added
    // kind without a case here.
    switch (kind) {
        case BagAssetType::Coin: return AssetManager::GetCurrencyAsset(CurrencyID::Coin);
        case BagAssetType::Diamond: return AssetManager::GetCurrencyAsset(CurrencyID::Diamond);
        case BagAssetType::Food: return AssetManager::GetCurrencyAsset(CurrencyID::Food);
        case BagAssetType::WinterCoin: return AssetManager::GetCurrencyAsset(CurrencyID::winterCoin);
        case BagAssetType::Badges: return AssetManager::GetBadgesAsset(id);
        default: return AssetManager::GetEggAsset(id);
    }
}

}  // namespace

// The results are dropped, since a call serves only to run the static initialiser inside it. The
// getters that take an id need one that exists: apart from the skill lookup they throw for a
// missing row, so removing the green egg from its table, for example, would stop the start.
void AssetManager::LoadTables() {
    Items();
    Equipment();
    Badges();
    People();
    GetEggContents(ItemID::Egg_Leaf_Normal);
    GetEggAsset(EggID::EggGreen);
    GetCurrencyAsset(CurrencyID::Coin);
    GetGenerationAsset(Element::Grass);
    GetSkillAsset(0);
}

const MonsterAsset& AssetManager::GetMonsterAsset(int id) {
    return RowById(Monsters(), id, "species");
}

// The level is first turned into an evolution stage, because portraits are kept by species and
// stage.
Sprite AssetManager::GetMonsterIcon(int id, int level) {
    return GetMonsterAsset(id).Icon(ConfigTables::GetEvolutionLevel(id, level));
}

const std::vector<ItemAsset>& AssetManager::Items() {
    static const auto rows = LoadTable<ItemAsset>("items");
    return rows;
}

const ItemAsset& AssetManager::GetItemAsset(int id) {
    return RowById(Items(), id, "item");
}

const EggContents& AssetManager::GetEggContents(int itemId) {
    // One distance serves all fragments, so the fragment ids must run in the same order and with
    // the same gaps as the egg ids. If the first egg were 100 above the first fragment, the
    // fragment 3 places on would lead to the egg 3 places on.
    constexpr int kFragmentToEgg = ItemID::Egg_Leaf_Normal - ItemID::Egg_Fragment_Leaf_Normal;
    static const auto rows = LoadTable<EggContents>("egg_contents");
    return RowById(rows, ConfigTables::IsEggSharpItem(itemId) ? itemId + kFragmentToEgg : itemId, "egg item");
}

const std::vector<EquipmentAsset>& AssetManager::Equipment() {
    static const auto rows = LoadTable<EquipmentAsset>("equipment");
    return rows;
}

const EquipmentAsset& AssetManager::GetEquipmentAsset(int id) {
    return RowById(Equipment(), id, "equipment");
}

const EggAsset& AssetManager::GetEggAsset(int id) {
    static const auto rows = LoadTable<EggAsset>("timed_eggs");
    return RowById(rows, id, "egg");
}

const CurrencyAsset& AssetManager::GetCurrencyAsset(int id) {
    static const auto rows = LoadTable<CurrencyAsset>("currencies");
    return RowById(rows, id, "currency");
}

const GenerationAsset& AssetManager::GetGenerationAsset(int index) {
    static const auto rows = LoadTable<GenerationAsset>("elements");
    return RowById(rows, index, "element");
}

const std::vector<BadgesAsset>& AssetManager::Badges() {
    static const auto rows = LoadTable<BadgesAsset>("badges");
    return rows;
}

const BadgesAsset& AssetManager::GetBadgesAsset(int index) {
    return RowById(Badges(), index, "badge");
}

// Searches by skillID, as skills have no plain id field, and returns null instead of throwing, so
// callers have to check.
const SkillDataSO* AssetManager::GetSkillAsset(int id) {
    static const auto rows = LoadTable<SkillDataSO>("skills");
    return FindRow(rows, &SkillDataSO::skillID, id);
}

Sprite AssetManager::GetRewardIcon(BagAssetType kind, int id) {
    if (kind == BagAssetType::Item) return GetItemAsset(id).icon;
    if (kind == BagAssetType::Equipment) return GetEquipmentAsset(id).Icon();
    return NamedReward(kind, id).icon;
}

// The reference points into a static table and stays valid, so no copy is needed.
const std::string& AssetManager::GetRewardName(BagAssetType kind, int id) {
    if (kind == BagAssetType::Item) return GetItemAsset(id).name;
    if (kind == BagAssetType::Equipment) return GetEquipmentAsset(id).name;
    return NamedReward(kind, id).name;
}

const EnemyAsset& AssetManager::GetEnemyAsset(int id) {
    return RowById(People(), id, "person");
}

// Counts the marked rows only. For the count to serve as a range of ids, the rows marked pvp must
// have the ids from 0 up without a gap.
int AssetManager::OpponentPVPCount() {
    return static_cast<int>(std::ranges::count(People(), true, &EnemyAsset::pvp));
}

const EnemyAsset& AssetManager::GetOpponentPVPAsset(int index) {
    const int count = OpponentPVPCount();
    // With 12 opponents, index 15 becomes 11, while -1 is caught first and draws one.
    return GetEnemyAsset(index == -1 ? Random::Range(0, count) : std::min(index, count - 1));
}

// This table and the two below are not touched by LoadTables, so they are read when a spot,
// betting area or shop is first asked for.
const FishingAreaDataSO& AssetManager::GetFishingAreaDataSO(int id) {
    static const auto rows = LoadTable<FishingAreaDataSO>("fishing_spots");
    return RowById(rows, id, "fishing spot");
}

const RPSDataSO& AssetManager::GetRPSDataSO(int id) {
    static const auto rows = LoadTable<RPSDataSO>("betting");
    return RowById(rows, id, "betting area");
}

const ShopItemDataSO& AssetManager::GetShopItemDataSO(int id) {
    static const auto rows = LoadTable<ShopItemDataSO>("shops");
    return RowById(rows, id, "shop");
}

}  // namespace wt
