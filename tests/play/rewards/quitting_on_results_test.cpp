#include <gtest/gtest.h>

#include "engine/io/storage/prefs.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/minigames/digging/pit/block.h"
#include "game/minigames/race/race_scene.h"
#include "game/modes/tower/rules/tower_rules.h"
#include "game/world/characters/npc_controller.h"
#include "playtest/plays/minigames/ball_sort.h"
#include "playtest/plays/minigames/digging.h"
#include "playtest/plays/minigames/race.h"
#include "playtest/plays/modes/battle.h"
#include "playtest/plays/modes/tower.h"
#include "playtest/plays/story/start_at.h"
#include "playtest/plays/story/story.h"
#include "playtest/screens/tours.h"

// Every result panel pays as it opens or on a tap, and records in the same step the win that the prize pays for:
// a trainer beaten, a gift claimed, a wild monster gone for a while, a floor cleared, a match or a track won, a
// puzzle solved, a find or a chest taken. Whatever moment the game is closed at, the next start holds both or neither.

namespace wt::playtest {
namespace {

UserDataRuntime& User() {
    return DataManager::InstanceUserData();
}

/// Everything that a prize adds to, with a box still to open counted as owed.
struct Holdings {
    std::array<int, 8> counts{};

    static Holdings Now() {
        UserDataRuntime& user = User();
        int items = 0;
        for (int i = 0; i < user.bag.ItemDatasCount(); ++i) items += user.bag.GetUserItemAt(i).count;
        return {{user.coin, user.food, user.diamond, items, user.bag.EquipmentDatasCount(),
                 static_cast<int>(user.unlockedMonsters.size()), user.bag.BadgesCount(),
                 user.unopenedBoxKind < 0 ? 0 : user.unopenedBoxCount}};
    }
    bool operator==(const Holdings&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Holdings& held) {
        constexpr std::array kNames = {"coins",     "food",     "diamonds", "items",
                                       "equipment", "monsters", "badges",   "boxes owed"};
        for (std::size_t i = 0; i < kNames.size(); ++i) out << kNames[i] << ' ' << held.counts[i] << ", ";
        return out;
    }
};

/// One result panel: where it is fought for, how it is won, and each step that leads on from it, up to the way back.
struct Panel {
    const char* name;
    const char* profile;
    std::function<void(Driver&)> place;
    std::function<void(Driver&)> win;
    std::vector<std::function<void(Driver&)>> steps;
    /// Of the win that its prize pays for; it grows once the win is recorded.
    std::function<int()> progress;
    bool paysAsItOpens = true;
};

void StartIndoors(Driver& game, int world, int room, Vec2 point) {
    GameplayManager::Instance()->StopTrackingPosition();
    DataManager::InstanceTransformDataRuntime() = {
        .worldPos = {14, 0, 24}, .indoorPos = {point.x, 0, point.y}, .currentWorldID = world, .currentIndoorID = room};
    game.Restart();
    game.Boot();
    CloseOffers(game);
}

/// A single monster strong enough to win any of these battles at once.
void Champion() {
    UserDataRuntime& user = User();
    user.monsterLineup.clear();
    user.monsterSlotUnlockedIds = {0};
    user.AddMonsterLineup({23, 60, user.AddMonster(23, 60)->uniqueID});
}

/// Stands there with the champion.
std::function<void(Driver&)> Near(Vec2 point, int room = -1) {
    return [point, room](Driver& game) {
        room < 0 ? StartAt(game, 0, point) : StartIndoors(game, 0, room, point);
        Champion();
    };
}

/// Walks up to a trainer or a wild monster and beats it, catching a wild one only when that is expected.
std::function<void(Driver&)> Beat(int id, BattleResult expected) {
    return [id, expected](Driver& game) {
        Challenge(game, id);
        const bool catches = expected == BattleResult::Caught;
        ASSERT_EQ(Fight(game, [catches](int) { return catches; }), expected);
    };
}

/// Taps, and waits for what the tap brings, closing any ad card on the way.
std::function<void(Driver&)> Tap(std::string target, std::function<bool(const Driver&)> until, std::string what) {
    return [target = std::move(target), until = std::move(until), what = std::move(what)](Driver& game) {
        game.TapWhenReady(target);
        game.Until([&] { return game.TapIfReady("AdCard/Continue"), until(game); }, what);
    };
}

std::function<void(Driver&)> Tap(std::string target, std::string until) {
    return Tap(
        std::move(target), [until](const Driver& game) { return game.Sees(until); }, until);
}

/// Taps, and waits until someone begins to speak.
std::function<void(Driver&)> TapUntilSpeech(std::string target) {
    return Tap(
        std::move(target), [](const Driver&) { return Speaking(); }, "the speech");
}

int ClaimedFinds() {
    const auto& sites = DataManager::InstanceSpecialAreaDataRuntime().GetDiggingDataRuntime(1).diggingSiteDatas;
    return static_cast<int>(std::ranges::count_if(
        sites, [](const DiggingSiteData& site) { return site.diggingSiteState == DiggingSiteState::IsDugClaimed; }));
}

int Beaten(int id) {
    const NpcController& character = Character(id);
    return character.FIGHTED() + (character.giftType == GiftType::Box_Rare && character.GiftClaimed());
}

std::vector<Panel> Panels() {
    return {
        {"a trainer's rare box",
         "after-tutorial",
         Near({8.6f, 20}),
         Beat(15, BattleResult::TrainerBeaten),
         {Tap("BattleScreen/Continue", "GiftBoxPanel/Open"), Tap("GiftBoxPanel/Open", "GiftBoxPanel/Continue"),
          TapUntilSpeech("GiftBoxPanel/Continue")},
         [] { return Beaten(15); }},
        {"the gym's badge",
         "after-tutorial",
         Near({0, -4}, 5),
         Beat(0, BattleResult::TrainerBeaten),
         {TapUntilSpeech("BattleScreen/Continue")},
         [] { return Beaten(0); }},
        {"a trainer's gift of a monster",
         "after-tutorial",
         Near({1.5f, 8}),
         Beat(9, BattleResult::TrainerBeaten),
         // Her one line, which sends the player on, waits for the gift's popup.
         {Tap("BattleScreen/Continue", "CollectRewardPopup/Continue")},
         [] { return Beaten(9); }},
        {"a wild monster let go",
         "after-tutorial",
         Near({-5.5f, -2}),
         Beat(4, BattleResult::Released),
         {Tap("BattleScreen/Continue", "HomeScreen")},
         [] { return Character(4).WinCount(); }},
        {"a wild monster caught",
         "after-tutorial",
         [](Driver& game) {
             Near({-5.5f, -2})(game);
             User().bag.AddItem(ItemID::Ball_0 + 2, 10);
         },
         Beat(4, BattleResult::Caught),
         {Tap("MonsterWinPanel/Keep", "HomeScreen")},
         [] { return Character(4).WinCount(); }},
        {"a tower floor",
         "all-unlocked",
         [](Driver& game) {
             OpenTowerFloor(game, TowerType::Leaf, 1, {{23, 60}});
         },
         [](Driver& game) {
             PickTowerLineUp(game);
             StartTowerFight(game);
             ASSERT_TRUE(FinishTowerFight(game));
         },
         {Tap("EndTower/Claim", "\"Floor 2\"")},
         [] { return towers::FloorsCleared(TowerType::Leaf); }},
        {"a race",
         "all-unlocked",
         [](Driver& game) { EnterRace(game, 0); },
         [](Driver& game) {
             StartRace(game);
             Race(game);
             game.Until([&] { return game.CanTap("MonsterRaceOutroPanel/Continue"); }, "the outro");
         },
         {Tap("MonsterRaceOutroPanel/Continue", "MonsterRaceIntroPanel/Quit")},
         [] { return DataManager::InstanceSpecialAreaDataRuntime().GetMonsterRaceDataRuntime(0).level; }},
        {"a ranked match",
         "all-unlocked",
         [](Driver& game) {
             Champion();
             game.TapWhenReady("HomeScreen/PvP");
             game.Until([&] { return !game.TapIfReady("Continue") && game.CanTap("PvPScreen/Battle"); }, "PvP");
         },
         [](Driver& game) {
             game.TapWhenReady("PvPScreen/Battle");
             ASSERT_EQ(Fight(game), BattleResult::TrainerBeaten);
         },
         {Tap("BattleScreen/Continue", "PvPScreen")},
         [] { return User().characterInfo.rankPoint; }},
        {"a sorted puzzle",
         "all-unlocked",
         [](Driver& game) { OpenBallSort(game, 21); },
         [](Driver& game) {
             SolveBallSort(game);
             game.Until([&] { return game.CanTap("Finish/Next"); }, "the finish");
         },
         {Tap("Finish/Next", "\"LEVEL 22\"")},
         [] { return Prefs::GetInt("levelCompleted"); },
         false},
        {"an excavation's find",
         "all-unlocked",
         Excavate,
         [](Driver& game) {
             game.Tap(ExcavationSite());
             game.Until("DigRewardPopup/Claim");
         },
         {Tap("DigRewardPopup/Claim", "Finish")},
         ClaimedFinds,
         false},
        {"a digging chest",
         "all-unlocked",
         [](Driver& game) {
             StartAt(game, 1, {-14, 4});
             User().diggingGiftBoxNotClaimedYet = {{0.5f, -0.5f, -1.7f}};
             User().diggingGiftBoxRewardTypeNotClaimedYet = {DiggingRewardType::boxType1};
         },
         [](Driver& game) {
             EnterQuarry(game);
             ClimbIntoPit(game);
             game.Until("ChestPopup");
         },
         {Tap("ChestPopup/Open", "CollectRewardPopup")},
         [] { return -static_cast<int>(User().diggingGiftBoxNotClaimedYet.size()); },
         false},
    };
}

TEST(QuittingOnResults, KeepsNoPrizeWithoutItsWinAndNoWinWithoutItsPrize) {
    for (const Panel& panel : Panels()) {
        // Each step of the panel with a quit, and its opening once more with a kill after a save.
        for (std::size_t step = 0; step <= panel.steps.size() + 1; ++step) {
            const bool kill = step > panel.steps.size();
            SCOPED_TRACE(fmt::format("{}, {} after step {}", panel.name, kill ? "killed" : "quit", kill ? 0 : step));
            Driver game{{.profile = panel.profile}};
            BootToHome(game);
            game.Device("ads", "pay");
            panel.place(game);
            const int progress = panel.progress();
            const Holdings before = Holdings::Now();
            panel.win(game);
            if (testing::Test::HasFatalFailure()) return;
            const Holdings opened = Holdings::Now();
            for (std::size_t taken = 0; taken < step && !kill; ++taken) panel.steps[taken](game);
            const Holdings atQuit = Holdings::Now();
            if (kill) {
                DataManager::Instance()->SaveDataRuntime();
                game.KillAndRestart();
            } else {
                game.Restart();
            }
            game.Boot();

            EXPECT_EQ(Holdings::Now(), atQuit) << "the restart changed what the player holds";
            if (panel.paysAsItOpens) {
                EXPECT_NE(opened, before) << "the panel paid nothing as it opened";
            }
            const bool paid = Holdings::Now() != before;
            EXPECT_EQ(paid, panel.progress() > progress)
                << "paid " << paid << " with progress " << progress << " -> " << panel.progress();
        }
    }
}

}  // namespace
}  // namespace wt::playtest
