/*
 * Gives the game read access to its content tables and answers questions about ranks, rewards,
 * names, dialogue and item kinds. Most tables are function-local statics, loaded on first use and
 * then fixed, so references to their rows stay valid for the run. The battle rewards are held by
 * Runtime instead, since they can be changed and reloaded. LoadTables touches the tables up front,
 * so that later lookups find them ready.
 */
#include "game/core/data/tables/config_tables.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/core/run/runtime.h"
#include "engine/io/storage/content.h"
#include "engine/math/random.h"
#include "game/core/data/asset_manager.h"
#include "game/core/data/tables/table.h"

namespace wt {
namespace {

using EquipmentType = EquipmentAsset::EquipmentType;
using ItemType = ItemAsset::ItemType;

/// The words of the world's characters are written beside them, and compiled with the maps.
constexpr std::string_view kCastDialogue = "maps/dialogue.json";

/// The only table that a run may change.
struct BattleRewards {
    // Loading is the member's default value, so making a new BattleRewards reads the table again.
    std::vector<BattleRewardConfig> rows = LoadTable<BattleRewardConfig>("battle_rewards");
};

const std::vector<NameDataConfig>& Names() {
    static const auto rows = LoadTable<NameDataConfig>("names");
    return rows;
}

/// The names of one gender, in the table's order: a leaderboard draws a hundred at a time.
const std::vector<const std::string*>& NamesOf(bool male) {
    // Index 0 holds the female names and 1 the male ones, matching the bool used to look them up;
    // a row with another gender is left out. The pointers lead into the static rows of Names,
    // which do not move.
    static const auto byGender = [] {
        std::array<std::vector<const std::string*>, 2> lists;
        for (const NameDataConfig& row : Names()) {
            if (row.gender == "male" || row.gender == "female") lists[row.gender == "male"].push_back(&row.name);
        }
        return lists;
    }();
    return byGender[male];
}

const std::vector<DiggingBlockRewardConfig>& DiggingBlocks() {
    static const auto rows = LoadTable<DiggingBlockRewardConfig>("digging_blocks");
    return rows;
}

const auto& DialogueLines() {
    static const auto lines = [] {
        std::map<std::string, std::string, std::less<>> byKey;
        // Only the English text is kept. As emplace does not overwrite, the first row with a key
        // wins, and the table wins over the cast's file.
        for (DialogTextConfig& row : LoadTable<DialogTextConfig>("dialogue")) byKey.emplace(row.key, row.en);
        if (Content::Exists(kCastDialogue)) {
            for (auto& row : FromJsonArray<DialogTextConfig>(Content::Read(kCastDialogue)))
                byKey.emplace(row.key, row.en);
        }
        return byKey;
    }();
    return lines;
}

/// The last of the rising rows that starts at or below `points`; null below the first.
template <class Row>
const Row* RowForPoints(const std::vector<Row>& rows, int points) {
    // The rows must rise by Point. With rows starting at 0, 100 and 200, 150 points find 200 as
    // the next row and give the one at 100; exactly 100 points give that row too, and -5 gives
    // null.
    const auto next = std::ranges::upper_bound(rows, points, {}, &Row::Point);
    return next == rows.begin() ? nullptr : &next[-1];
}

bool IsEquipmentOf(EquipmentType type, int id) {
    // The id is checked first, so that the asset is asked for only when it exists.
    return ConfigTables::IsEquipmentAsset(id) && AssetManager::GetEquipmentAsset(id).type == type;
}

bool IsItemOf(ItemType type, int id) {
    return ConfigTables::IsItemsAsset(id) && AssetManager::GetItemAsset(id).type == type;
}

}  // namespace

// Each call fills the static behind it. One call of NamesOf is enough, as it builds the lists of
// both genders.
void ConfigTables::LoadTables() {
    MonsterRawDatas();
    Runtime::Get<BattleRewards>();
    GetRankDataConfigs();
    GetGenarateLineupConfig();
    DialogueLines();
    NamesOf(true);
    AchievementDataConfigs();
    DiggingBlocks();
}

bool ConfigTables::IsEquipmentAsset(int id) {
    return FindRow(AssetManager::Equipment(), &EquipmentAsset::id, id);
}

bool ConfigTables::IsItemsAsset(int id) {
    return FindRow(AssetManager::Items(), &ItemAsset::id, id);
}

bool ConfigTables::IsHatItem(int id) {
    return IsEquipmentOf(EquipmentType::Hat, id);
}

bool ConfigTables::IsSkinItem(int id) {
    return IsEquipmentOf(EquipmentType::Skin, id);
}

bool ConfigTables::IsRodItem(int id) {
    return IsEquipmentOf(EquipmentType::Rod, id);
}

bool ConfigTables::IsVehicleItem(int id) {
    return IsEquipmentOf(EquipmentType::Vehicle, id);
}

bool ConfigTables::IsBallItem(int id) {
    return IsItemOf(ItemType::Ball, id);
}

bool ConfigTables::IsBoxItem(int id) {
    return IsItemOf(ItemType::Box, id);
}

bool ConfigTables::IsEggItem(int id) {
    return IsItemOf(ItemType::Egg, id);
}

bool ConfigTables::IsEggSharpItem(int id) {
    return IsItemOf(ItemType::EggFragment, id);
}

const std::vector<RankDataConfig>& ConfigTables::GetRankDataConfigs() {
    static const auto rows = LoadTable<RankDataConfig>("ranks");
    return rows;
}

const RankDataConfig& ConfigTables::GetRankData(Rank rank) {
    // The values of Rank are used as row numbers, so they must follow the table's order; a value
    // past the end throws.
    return GetRankDataConfigs().at(static_cast<std::size_t>(rank));
}

const RankDataConfig& ConfigTables::GetRankData(int points) {
    // Stands for points below the first rank. GetRankIdx gives -1 for it as long as no row equals
    // it, and GetNextRank then leads to row -1 + 1 = 0, the first rank.
    static const RankDataConfig unranked{.Point = -1, .Division = "Unrank", .Reward = -1};
    const RankDataConfig* rank = RowForPoints(GetRankDataConfigs(), points);
    return rank ? *rank : unranked;
}

const RankDataConfig& ConfigTables::GetNextRank(const RankDataConfig& rank) {
    // The last rank is its own next, which keeps the index within the table.
    return IsMaxRank(rank) ? GetRankDataConfigs().back() : GetRankDataConfigs().at(GetRankIdx(rank) + 1);
}

int ConfigTables::GetRankIdx(const RankDataConfig& rank) {
    const auto& ranks = GetRankDataConfigs();
    // Compares whole rows by value, so a copy of a rank is found as well as the row itself.
    const auto found = std::ranges::find(ranks, rank);
    return found == ranks.end() ? -1 : static_cast<int>(found - ranks.begin());
}

bool ConfigTables::IsMaxRank(const RankDataConfig& rank) {
    return rank == GetRankDataConfigs().back();
}

const std::vector<GenarateLineupConfig>& ConfigTables::GetGenarateLineupConfig() {
    static const auto rows = LoadTable<GenarateLineupConfig>("pvp_lineups");
    return rows;
}

// Returns a copy, because the rows can be changed or reloaded while the caller still holds the
// result.
BattleRewardConfig ConfigTables::GetBattleRewardConfig(int points) {
    const auto& rows = Runtime::Get<BattleRewards>().rows;
    const BattleRewardConfig* row = RowForPoints(rows, points);
    return row ? *row : rows.back();
}

void ConfigTables::SetBattleFoodReward(int index, int food) {
    // The change lasts until LoadBattleRewardData; an index outside the table throws.
    Runtime::Get<BattleRewards>().rows.at(index).Food = food;
}

void ConfigTables::LoadBattleRewardData() {
    Runtime::Get<BattleRewards>() = {};
}

const std::string& ConfigTables::GetNameByGender(bool male) {
    return *Random::Pick(NamesOf(male));
}

const std::string& ConfigTables::GetDialogText(std::string_view key) {
    // The map's transparent comparison lets it search by string_view without building a string.
    const auto line = DialogueLines().find(key);
    if (line == DialogueLines().end()) throw std::out_of_range(fmt::format("no dialogue has the key \"{}\"", key));
    return line->second;
}

const DiggingBlockRewardConfig& ConfigTables::GetDiggingBlockDataConfig(int id) {
    // An unknown id gets this row, whose HasReward is not "Yes", so the block counts as having no
    // reward.
    static const DiggingBlockRewardConfig empty;
    const DiggingBlockRewardConfig* row = FindRow(DiggingBlocks(), &DiggingBlockRewardConfig::ID, id);
    return row ? *row : empty;
}

const std::vector<AchievementDataConfig>& ConfigTables::AchievementDataConfigs() {
    static const auto rows = LoadTable<AchievementDataConfig>("achievements");
    return rows;
}

std::string ConfigTables::FormatNumber(std::int64_t number) {
    // A unit is used from ten of it upwards, and division drops the rest: 19,999,999 gives 19M,
    // while 9,999,999 is still 9999K. Thousands start just above 100,000, which is itself written
    // in full, as are negative numbers.
    if (number >= 10'000'000'000) return fmt::format("{}B", number / 1'000'000'000);
    if (number >= 10'000'000) return fmt::format("{}M", number / 1'000'000);
    if (number > 100'000) return fmt::format("{}K", number / 1000);
    return std::to_string(number);
}

}  // namespace wt
