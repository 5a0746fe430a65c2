/*
 * Exercises the player's stored records: currencies, monsters, achievements, bag, equipment, eggs,
 * a timed event, areas and offer segments. The tests change records through the same user data
 * object and then check the stored values with their side effects, such as notices, achievement
 * counts and analytics events. A virtual clock fixes the date, so expiry times can be compared
 * exactly. The last test stands apart and classifies plain values without a runtime.
 */
#include <gmock/gmock.h>

#include "engine/io/json/json.h"
#include "engine/platform/clock.h"
#include "game/core/data/achievement_handler.h"
#include "game/core/data/data_manager.h"

namespace wt {
namespace {

using testing::ElementsAre;

struct RecordsTest : testing::Test {
    RecordsTest() {
        Clock::SetVirtual({2030, 1, 10});
        DataManager::analyticsEventRaised->Connect(
            [this](const std::string& name, const Json& values) { events.push_back(name + values.Dump()); });
    }

    static AchievementDataRuntime& Achievement(AchievementType type, int nth = 0) {
        return *AchievementHandler::GetAchievementDataRuntime(type).at(nth);
    }

    // Feeds exactly what the bar still lacks, so one call fills it once with nothing left over. At
    // a stop such as an evolution the meal is accepted, but the level stays.
    void FillBar(UserMonsterDataRuntime& monster) {
        const int feed = monster.MaxProgress() - monster.progress;
        EXPECT_TRUE(user.MonsterCanUpdateLevel(monster.uniqueID, feed));
        user.UpgradeMonster(monster.uniqueID, feed);
    }

    // Declared first because members are built in this order: the runtime has to exist before the
    // references below ask for their records.
    Runtime runtime;
    UserDataRuntime& user = DataManager::InstanceUserData();
    OtherDataRuntime& other = DataManager::InstanceOtherDataRuntime();
    std::vector<std::string> events;
};

TEST_F(RecordsTest, CurrencyChangesAtOnceAndIsReportedTalliedAndCountedUp) {
    std::vector<int> shown;
    DataManager::coinChangedCallback->Connect([&](int amount) { shown.push_back(amount); });
    user.AddCoin(100, 1, "Win");
    user.AddCoin(-30, 0.5f, "Shop");
    EXPECT_EQ(user.coin, 70);
    // The balance is already 70, but no frame has run, so listeners have heard only 100. The
    // frames that follow count the shown number down.
    EXPECT_THAT(shown, ElementsAre(100));
    runtime.Run(0.6f);
    EXPECT_GT(shown.size(), 10u);
    // The values never rise: the one-second count of the earlier gain must not go on alongside the
    // newer one.
    EXPECT_TRUE(std::ranges::is_sorted(shown, std::greater()));
    EXPECT_EQ(shown.back(), 70);

    // A change of zero is still reported, and as spending.
    user.AddFood(0, 0, "Upgrade");
    EXPECT_THAT(events, ElementsAre(R"(Earn_Virtual_Currency{"currency":"Coin","value":100,"item_name":"Win"})",
                                    R"(Spend_Virtual_Currency{"currency":"Coin","value":-30,"item_name":"Shop"})",
                                    R"(Spend_Virtual_Currency{"currency":"Food","value":0,"item_name":"Upgrade"})"));
    // Earned and spent amounts are joined in pairs, with coins in the second. Spending keeps its
    // sign here, while the achievement below counts it as a positive 30.
    EXPECT_EQ(user.GetResourceEventStr(), "0_0,100_-30,0_0");
    EXPECT_EQ(Achievement(AchievementType::CollectCoin).completion, 100);
    EXPECT_EQ(Achievement(AchievementType::SpendCoin).completion, 30);

    // 70 + INT_MAX does not fit an int, so the balance must stop at the maximum and not wrap to a
    // negative number.
    user.AddCoin(INT_MAX, 0, "");
    EXPECT_EQ(user.coin, INT_MAX);
}

TEST_F(RecordsTest, MonstersAreKeptByLevelWithCodesThatAreNeverReused) {
    for (const auto& [id, level] : {std::pair{0, 1}, {1, 3}, {2, 30}, {0, 3}}) user.AddMonster(id, level);
    // Highest level first. The two monsters of level 3 keep the order in which they were added.
    EXPECT_EQ(user.GetAllMonsterStr(), "2_30,1_3,0_3,0_1");
    EXPECT_EQ(user.AddMonster(999, 0), nullptr);
    user.RemoveMonster(23);
    // Code 23 has just been given up but is not handed out again, and the failed addition above
    // used up no code.
    EXPECT_EQ(user.AddMonster(5, 0)->uniqueID, 24);

    // The dex notes evolution stages, not levels. Levels 1 and 3 are both stage 0, noted once, and
    // level 30 is stage 2 for this monster.
    EXPECT_THAT(user.bag.GetMonsterDexData(0)->levels, ElementsAre(0));
    EXPECT_THAT(user.bag.GetMonsterDexData(2)->levels, ElementsAre(2));
    EXPECT_TRUE(other.notifyMonsterDex);
}

TEST_F(RecordsTest, FeedingStopsAtAnEvolutionAndAtTheLastLevel) {
    UserMonsterDataRuntime& monster = *user.AddMonster(StarterID::Grass, 0);
    const int evolution = monster.EvoLevel();
    // The last of these meals fills the bar without raising the level. If the evolution were at
    // 10, ten meals would end at level 9 with a full bar.
    for (int meal = 0; meal < evolution; ++meal) FillBar(monster);
    EXPECT_EQ(monster.level, evolution - 1);
    EXPECT_TRUE(monster.CanEvo());
    EXPECT_EQ(user.cachedCount, 0);

    user.UpEvoLevel(monster.uniqueID);
    // The second call must do nothing, as the bar is empty again after the first.
    user.UpEvoLevel(monster.uniqueID);
    EXPECT_EQ(monster.level, evolution);
    EXPECT_EQ(monster.progress, 0);
    EXPECT_TRUE(user.bag.HasMonsterDex(monster.id, 1));

    // 299 is the last level, so a full bar changes nothing.
    monster.level = 299;
    FillBar(monster);
    EXPECT_EQ(monster.level, 299);
}

TEST_F(RecordsTest, TheUpgradeNoticeFollowsTheFood) {
    const int need = user.AddMonster(StarterID::Fire, 0)->MaxProgress();
    user.AddFood(need, 0, "");
    EXPECT_TRUE(other.notifyUpgrade);
    // One food short of a full bar is enough to withdraw the notice.
    user.AddFood(-1, 0, "");
    EXPECT_FALSE(other.notifyUpgrade);
}

TEST_F(RecordsTest, AchievementsCountOnlyTheirOwnConditionAndRaiseTheNotice) {
    int notices = 0;
    AchievementHandler::OnCompleteAchievement->Connect([&] { ++notices; });
    AchievementDataRuntime& first = Achievement(AchievementType::UpgradeMonster, 0);
    // Levels are stored from zero, so a condition of 5 is met at stored level 4. Starting at 5 - 3
    // = 2, the first bar leads to 3 and the second to 4.
    UserMonsterDataRuntime& monster = *user.AddMonster(0, first.CurrentStep().conditionValue - 3);
    FillBar(monster);
    EXPECT_FALSE(other.notifyAchievement);

    FillBar(monster);
    EXPECT_TRUE(first.IsClaimable());
    // The second achievement of this type has a condition of its own that this monster does not
    // meet.
    EXPECT_EQ(Achievement(AchievementType::UpgradeMonster, 1).completion, 0);
    EXPECT_TRUE(other.notifyAchievement);
    EXPECT_EQ(notices, 1);

    // Past the last step there is nothing left to claim, however high the completion.
    first.reciveReward = 99;
    first.completion = 999;
    EXPECT_FALSE(first.IsClaimable());
}

TEST_F(RecordsTest, OnlyANewStackRaisesTheBagNoticeAndAnEmptyOneLeaves) {
    user.bag.AddItem(ItemID::Ball_0, -3);
    EXPECT_FALSE(other.notifyBag);
    user.bag.AddItem(ItemID::Ball_0, 1);
    // The exchange reads the notice and clears it, so the next check can tell whether a second
    // item raises it anew.
    EXPECT_TRUE(std::exchange(other.notifyBag, false));
    user.bag.AddItem(ItemID::Ball_0, 1);
    EXPECT_FALSE(other.notifyBag);

    const UserItemDataRuntime* stack = user.bag.GetItem(ItemID::Ball_0);
    user.bag.AddItem(ItemID::Ball_0, -3);
    EXPECT_EQ(user.bag.ItemDatasCount(), 0);
    // Taking three from two stops at zero. The pointer must stay readable although the stack has
    // left the bag.
    EXPECT_EQ(stack->count, 0);
}

TEST_F(RecordsTest, TimedEquipmentIsExtendedAndAPermanentGrantWins) {
    const auto grant = [&] { user.bag.AddEquipment(EquipmentID::Bicycle, true, TimeSpan::FromMinutes(30)); };
    grant();
    grant();
    // The second grant adds to the first: twice 30 minutes from midnight is one o'clock. Timed
    // equipment does not count as owned.
    EXPECT_EQ(user.bag.GetEquipment(EquipmentID::Bicycle)->GetExpiredDate(), DateTime(2030, 1, 10, 1));
    EXPECT_FALSE(user.bag.IsOwnEquipment(EquipmentID::Bicycle));

    user.bag.AddEquipment(EquipmentID::Bicycle);
    // A timed grant after the permanent one must not turn it back into something that expires.
    grant();
    EXPECT_TRUE(user.bag.IsOwnEquipment(EquipmentID::Bicycle));
    EXPECT_TRUE(user.bag.ExipredEquipmentDatas().empty());

    // Each id goes to the slot of its own kind, and the unknown 99 to none. After the bicycle is
    // taken off, skin 7 and rod 0 remain, and -1 marks an empty slot.
    for (const int id : {0, 2, 7, 99}) user.UpdateEquipmentSlot(id);
    user.RemoveEquipmentSlot(EquipmentID::Bicycle);
    EXPECT_THAT((std::array{user.currentHatID, user.currentSkinID, user.currentRodID, user.currentVehicleID}),
                ElementsAre(-1, 7, 0, -1));
}

TEST_F(RecordsTest, EggsHatchOneAfterAnotherAndAtOnceInTheTutorial) {
    user.eggBag.AddEgg(0, 2);
    UserEggDataRuntime& eggs = *user.eggBag.GetEggData(0);
    eggs.UpdateProgress(59);
    EXPECT_FALSE(eggs.CanOpen());
    // 59 + 2 = 61 passes the 60 that an egg needs.
    eggs.UpdateProgress(2);
    EXPECT_TRUE(eggs.CanOpen());
    user.eggBag.AddEgg(0, -1);
    // Taking the hatched egg starts the next one at the full 60; the surplus of 1 is not carried
    // over.
    EXPECT_EQ(eggs.progressTime, 60);
    user.eggBag.AddEgg(0, -1);
    EXPECT_EQ(user.eggBag.EggCount(), 0);

    other.tutEgg = 1;
    user.eggBag.AddEgg(0, 1);
    EXPECT_TRUE(user.eggBag.GetEggData(0)->CanOpen());
}

TEST_F(RecordsTest, EventDiceAreMirroredInTheBagAndNeverFallBelowZero) {
    XmasEventDataRuntime& event = user.xmasEventData;
    event.AddDice(39, 0.5f);
    EXPECT_EQ(user.bag.GetItemCount(ItemID::Winter_Dice), 39);
    EXPECT_THAT(event.GetMultipliers(), ElementsAre(1, 2, 5, 10));
    // Only 39 dice are there, so the count stops at zero, in the bag as well. The analytics event
    // still reports the 50 that were asked for.
    event.AddDice(-50, 0.5f);
    EXPECT_EQ(event.monopolyDice, 0);
    EXPECT_FALSE(user.bag.CheckItemBag(ItemID::Winter_Dice));
    EXPECT_THAT(event.GetMultipliers(), ElementsAre(1));
    EXPECT_THAT(events, ElementsAre(R"(Mono_Total_dice_get{"Day":0,"valueGet":39,"valueTotal":39})",
                                    R"(Mono_Total_dice_use{"Day":0,"valueUse":-50,"valueTotal":-50})"));
}

TEST_F(RecordsTest, TheEventRestocksAndResets) {
    XmasEventDataRuntime& event = user.xmasEventData;
    event.dateTime.SetNewDay();
    EXPECT_FALSE(event.dateTime.IsNewDay());
    // Going back a day counts as a new day too, so the check compares days for difference and not
    // for which is later.
    Clock::Skip(TimeSpan::FromDays(-1));
    EXPECT_TRUE(event.dateTime.IsNewDay());

    for (const int slot : {2, 5, 2}) event.shopData.BuyItemInShop(slot);
    event.shopData.ResetNewDay();
    // The daily reset does not wipe the counters: slot 2, bought twice, and slot 5, bought once,
    // both stand at 1 after it. ResetData below clears all six.
    EXPECT_THAT(event.shopData.shopSlotCounterList, ElementsAre(0, 0, 1, 0, 0, 1));

    event.dateTime.SetTimeComplete({2031, 1, 1});
    event.candyRwd_IsDiceRwd = false;
    event.ResetData();
    EXPECT_THAT(event.shopData.shopSlotCounterList, ElementsAre(0, 0, 0, 0, 0, 0));
    EXPECT_EQ(event.dateTime.cDay, -1);
    // The end time and the candy flag survive the full reset, unlike the day and the shop.
    EXPECT_EQ(event.dateTime.GetTimeComplete(), DateTime(2031, 1, 1));
    EXPECT_FALSE(event.candyRwd_IsDiceRwd);
}

TEST_F(RecordsTest, AreasAreKeyedByIdAndWorld) {
    SpecialAreaDataRuntime& areas = DataManager::InstanceSpecialAreaDataRuntime();
    EXPECT_EQ(&areas.GetFishingAreaDataRuntime(4, 1), &areas.GetFishingAreaDataRuntime(4, 1));
    EXPECT_NE(&areas.GetFishingAreaDataRuntime(4, 1), &areas.GetFishingAreaDataRuntime(4, 2));
    EXPECT_EQ(&areas.GetRPSAreaDataRuntime(4, 1), &areas.GetRPSAreaDataRuntime(4, 1));
    // Swapping id and world must lead to another record, so a key that merely added or multiplied
    // the two would fail here.
    EXPECT_NE(&areas.GetRPSAreaDataRuntime(4, 1), &areas.GetRPSAreaDataRuntime(1, 4));
}

TEST(UserOffer, SegmentsFollowMoneyFirstAndThenAds) {
    using enum UserType;
    // Daily count, total count, money, segment. The rows sit on both sides of each limit: 2 and 3,
    // 7 and 8, 4.99 and 5. A total of 15 gives the top ad segment even with 2 today, and any money
    // outranks the ads.
    const std::tuple<int, int, float, UserType> cases[] = {
        {2, 2, 0, UserFree},     {3, 3, 0, UserReward1},  {7, 7, 0, UserReward1}, {8, 8, 0, UserReward2},
        {2, 15, 0, UserReward2}, {9, 9, 4.99f, UserIAP1}, {0, 0, 5, UserIAP2}};
    for (const auto& [daily, total, money, segment] : cases) {
        const UserOffer offer{.totalRewardCount = total, .dailyRewardCount = daily, .moneySpent = money};
        EXPECT_EQ(offer.userClassify(), segment) << daily << ' ' << total << ' ' << money;
    }
}

}  // namespace
}  // namespace wt
