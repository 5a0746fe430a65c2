/*
 * Pins the monster formulas and the tables served by DataManager and AssetManager. The formula
 * tests build their own MonsterDataConfig, so their numbers do not move with the game's data,
 * while the ConfigTables tests read the real tables and can fail after an edit to those. The
 * tables are reached through static calls, so the test that changes a row also reloads it.
 */
#include <gmock/gmock.h>

#include "game/core/data/asset_manager.h"
#include "game/core/data/assets/mode_assets.h"
#include "game/core/data/data_manager.h"

namespace wt {
namespace {

using testing::ElementsAre;

TEST(MonsterFormulas, StagesAddTheirBonusAndHalvesRoundToEven) {
    // The stages begin at level indexes 1 and 3 and their percentages are summed first: 1000 at
    // index 3 gives 1000 * 1.75 = 1750, where compounding would give 1875. Two halves tell
    // rounding to even from rounding up: 151.5 becomes 152, but 154.5 becomes 154.
    const MonsterDataConfig species{.evol1 = {1, 50, 0}, .evol2 = {3, 25, 0}, .hps = {101, 101, 103, 1000}};
    std::vector<float> health;
    health.reserve(4);
    for (int level = 0; level < 4; ++level) health.push_back(species.StatAt(species.hps, level));
    EXPECT_THAT(health, ElementsAre(101, 152, 154, 1750));
}

TEST(MonsterFormulas, PowerTakesSpeedAndCritByTheirTiers) {
    // Both stages have a zero bonus, so the expected root rests on the stats and the factors 1.2
    // and 1.166 alone.
    const MonsterDataConfig species{
        .evol1 = {1, 0, 0}, .evol2 = {2, 0, 0}, .atks = {100}, .hps = {100}, .speeds = {800}, .crits = {799}};
    EXPECT_FLOAT_EQ(species.PowerAt(0), std::sqrt(100 * 100 * 800 * 1.2 * 1.166));
    EXPECT_EQ(DodgePercent(5499), 33.33f);
    EXPECT_EQ(CritPercent(5500), 50);
}

TEST(ConfigTables, NumbersAreShortenedLate) {
    const std::pair<std::int64_t, const char*> cases[] = {{100'000, "100000"},     {100'001, "100K"},
                                                          {9'999'999, "9999K"},    {10'000'000, "10M"},
                                                          {10'000'000'000, "10B"}, {-200'000, "-200000"}};
    // 100'000 is still written out and 100'001 is not. Digits are cut, not rounded, so 9'999'999
    // reads 9999K, and the negative number stays in full.
    for (const auto& [number, text] : cases) EXPECT_EQ(DataManager::FormatNumber(number), text);
}

TEST(ConfigTables, RanksRunFromUnrankedToTheLast) {
    // An int is a number of points and a Rank names a row, so 0 here means no points rather than
    // the first rank.
    const RankDataConfig& unranked = DataManager::GetRankData(0);
    EXPECT_EQ(unranked.Division, "Unrank");
    EXPECT_EQ(DataManager::GetRankIdx(unranked), -1);
    EXPECT_EQ(DataManager::GetNextRank(unranked), DataManager::GetRankData(Rank::BronzeIII));

    const int silver = DataManager::GetRankData(Rank::SilverIII).Point;
    EXPECT_EQ(DataManager::GetRankData(silver).Division, "Silver");
    EXPECT_EQ(DataManager::GetRankData(silver - 1), DataManager::GetRankData(Rank::BronzeI));
    // At the top the next rank is still a real one, so a caller needs no check for the end.
    EXPECT_EQ(DataManager::GetNextRank(DataManager::GetRankData(999'999)), DataManager::GetRankData(Rank::MasterI));
}

TEST(ConfigTables, AnOverriddenBattleRewardLastsUntilTheTableIsReloaded) {
    Runtime runtime;
    const int authored = DataManager::GetBattleFoodReward(11);
    // The setter takes a row, the getter does not: argument 11 is answered by row 0.
    DataManager::SetBattleFoodReward(0, 777);
    EXPECT_EQ(DataManager::GetBattleFoodReward(11), 777);
    DataManager::LoadBattleRewardData();
    EXPECT_EQ(DataManager::GetBattleFoodReward(11), authored);
}

TEST(ConfigTables, TheSpeciesAreWhatTheCodeAssumes) {
    std::string elements;
    for (int id = 0; id < std::ssize(DataManager::MonsterRawDatas()); ++id) {
        elements += std::to_string(DataManager::GetMonsterType(id));
        EXPECT_EQ(DataManager::GetMonsterDataConfig(id).rarity != 0, DataManager::IsMonsterLegend(id)) << id;
    }
    // The position in the string is the species id and the digit its type, so id 25 is the one
    // species of type 3. The length fixes the number of species at 40, and a new species needs its
    // digit here.
    EXPECT_EQ(elements, "0000000011111112222222012344444455555540");
    EXPECT_EQ(DataManager::GetTypeName(Element::Electric), "Electric");
    EXPECT_GE(DataManager::GetSpeedStat(StarterID::Grass, 299), 5500);
}

TEST(ConfigTables, EveryIdOfTheCodeHasItsAsset) {
    AssetManager::LoadTables();
    for (int id = ItemID::Ball_0; id <= ItemID::Ball_2; ++id) EXPECT_TRUE(DataManager::IsBallItem(id));
    for (int id = ItemID::Normal_Chest; id <= ItemID::Legend_Chest; ++id) EXPECT_TRUE(DataManager::IsBoxItem(id));
    // The loops count through the ids, so each range must stay free of gaps and foreign items.
    for (int id = ItemID::Egg_Fragment_Leaf_Normal; id <= ItemID::Egg_Fragment_Fire_Legend; ++id) {
        EXPECT_TRUE(DataManager::IsEggItem(AssetManager::GetEggContents(id).id));
    }
    for (const int id : {0, 130, 131, 132, 133, 190, 191, 192, 1000, 1901, 1902, 1903, 1904, 1905, 1906}) {
        EXPECT_TRUE(DataManager::IsItemsAsset(id)) << id;
    }
    EXPECT_EQ(AssetManager::GetRewardName(BagAssetType::WinterCoin, 0), "Winter Coin");
    EXPECT_EQ(AssetManager::GetOpponentPVPAsset(99).id, AssetManager::OpponentPVPCount() - 1);
    EXPECT_FALSE(AssetManager::GetShopItemDataSO(0).shopItemListDataConfigs.empty());
    EXPECT_FALSE(AssetManager::GetRPSDataSO(0).rPSBettingDataConfigs.empty());
    EXPECT_FALSE(AssetManager::GetFishingAreaDataSO(0).enemyDataConfig.monsters.empty());
}

}  // namespace
}  // namespace wt
