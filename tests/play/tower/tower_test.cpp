#include "playtest/plays/modes/tower.h"

#include <gmock/gmock.h>

#include "../battle/battle_fixture.h"
#include "engine/render/view/camera.h"
#include "engine/render/view/view.h"
#include "engine/ui/system/inspect.h"
#include "engine/ui/ui.h"
#include "game/modes/tower/fight/tower_battle_controller.h"
#include "game/modes/tower/fight/tower_hud.h"
#include "game/modes/tower/monster_card_tower_pickup.h"
#include "game/modes/tower/picker/pickup_monster_in_tower_panel.h"
#include "game/modes/tower/rules/tower_config.h"
#include "game/modes/tower/rules/tower_rules.h"
#include "game/modes/tower/screen/tower_screen.h"
#include "game/monsters/body/monster_canvas.h"
#include "game/monsters/body/monster_controller.h"
#include "game/monsters/effects/effect_manager.h"
#include "game/monsters/effects/special_skills.h"
#include "game/monsters/effects/world_toast_panel.h"
#include "game/monsters/screens/battle_screen.h"
#include "game/monsters/screens/hud/ingame_panel.h"
#include "game/ui/gui_manager.h"
#include "game/ui/kit/controls.h"
#include "game/ui/tutorial/tut_ui.h"
#include "support/service_spy.h"

namespace wt::playtest {
namespace {

using enum TowerType;

class Towers : public BattleTest {
protected:
    static TowerBattleController& TheFight() { return TowerBattleController::Current(); }
    static PickupMonsterInTowerPanel& Picker() { return *BattleState::Screen().pickupMonsterInTowerPanel; }

    static Vec2 SlotOnScreen(int slot) {
        const Vec3 point = Camera::Main()->WorldToScreen(Stage().playerMonsterTowerPos[slot]->Position() + kUp * 0.2f);
        return {point.x, Camera::Main()->PixelSize().y - point.y};
    }

    /// How many fighters, standing or fallen, show their label over them.
    static int LabelsShown() {
        int shown = 0;
        for (const auto* slots : {&Stage().currentMonsterEnemyCurs, &TheFight().monsterDetails}) {
            for (const Ref<MonsterController>& monster : *slots) {
                shown += monster && monster->monsterCanvas->Owner().IsActiveInHierarchy();
            }
        }
        return shown;
    }

    void PayWithAd(std::string_view button) {
        game.TapWhenReady(button);
        game.TapWhenReady("WatchAd");
        game.Until([] { return Time::Scale() > 0 && TheFight().stateGame != TowerBattleController::StateGame::Lose; },
                   "the fight to go on");
    }
};

TEST_F(Towers, TheHiddenSweepTradesATicketForTheLastFloorsFood) {
    OpenTowerFloor(game, Leaf, 3, {{10, 11}});
    EXPECT_FALSE(game.Sees("FloorView/Sweep"));
    TowerScreen::Current().btnClear->SetActive(true);
    const int food = User().food;
    const int tickets = towers::TicketCount(Leaf);
    game.TapWhenReady("FloorView/Sweep");
    game.TapWhenReady("SweepPopup/Confirm");
    EXPECT_EQ(User().food, food + TowerConfig::GetFloor(1, Leaf).rewards[0].amount);
    EXPECT_EQ(towers::TicketCount(Leaf), tickets - 1);
    EXPECT_FALSE(game.Sees("SweepPopup"));
}

TEST_F(Towers, TheLessonLeadsToAWinThatPaysThriceAndIsSaved) {
    OpenTowerFloor(game, Leaf, 1, {{10, 11}, {0, 9}, {15, 9}});
    game.Tap("FloorView/Back");
    game.TapWhenReady("Selection/Back");
    OtherDataRuntime& other = DataManager::InstanceOtherDataRuntime();
    other.tutTowerDone = false;
    other.indexTutTowerDone = 0;
    const ServiceSpy spy;
    const int coins = User().coin;
    const int tickets = towers::TicketCount(Leaf);
    game.TapWhenReady("HomeScreen/Tower");
    for (int step = 0; step < 6; ++step) {
        game.Wait(0.8f);
        game.Tap(GuiManager::Instance()->tut->focus->Owner());
    }
    EXPECT_EQ(spy.Count("Tower_Tutorial_Finished"), 4);
    game.Wait(2);
    ASSERT_TRUE(FinishTowerFight(game));
    game.TapWhenReady("Claim x3");
    game.TapWhenReady("WatchAd");
    game.Until("\"Floor 2\"");

    game.Wait(0.5f);
    game.KillAndRestart();
    game.Boot();
    EXPECT_EQ(towers::FloorsCleared(Leaf), 1);
    EXPECT_EQ(towers::TicketCount(Leaf), tickets - 1);
    EXPECT_EQ(User().coin, coins + 3 * TowerConfig::GetFloor(0, Leaf).rewards[1].amount);
}

// Ready waits for the lesson's whole team, so each step's hint follows what is placed: it says how many are still to
// choose, and once all are placed it points at Ready.
TEST_F(Towers, TheLessonsHintCountsTheMonstersStillToChooseAndThenPointsAtReady) {
    OpenTowerFloor(game, Leaf, 1, {{10, 11}, {0, 9}, {15, 9}});
    game.Tap("FloorView/Back");
    game.TapWhenReady("Selection/Back");
    DataManager::InstanceOtherDataRuntime().tutTowerDone = false;
    game.TapWhenReady("HomeScreen/Tower");
    const TutUI& lesson = *GuiManager::Instance()->tut;
    const char* hints[] = {"Select a tower!",
                           "Tap Ready to climb!",
                           "First choose a monster to start the battle!",
                           "Good! Now choose 2 more monsters.",
                           "Good! Now choose 1 more monster.",
                           "Now you can start the battle!"};
    for (int step = 0; step < std::ssize(hints); ++step) {
        SCOPED_TRACE(step);
        game.Wait(0.8f);
        EXPECT_EQ(game.Sees("TutUI/Hint") ? game.TextOf("TutUI/Hint") : "", hints[step]);
        if (step >= 2) {
            const int placed = std::ranges::count_if(Picker().playerCards, [](int id) { return id >= 0; });
            EXPECT_EQ(placed, step - 2);
        }
        const bool pointsAtReady = step == std::ssize(hints) - 1;
        if (step >= 2) {
            EXPECT_EQ(Picker().readyBtn->interactable, pointsAtReady) << "Ready looks live only when it is";
        }
        if (pointsAtReady) {
            EXPECT_EQ(lesson.targetButton.Get(), Picker().readyBtn.Get());
        }
        game.Tap(lesson.focus->Owner());
    }
}

TEST_F(Towers, MonstersAreDraggedBetweenOpenSlotsAndTappedAway) {
    OpenTowerFloor(game, Leaf, 1, {{10, 11}, {0, 9}});
    const int tickets = towers::TicketCount(Leaf);
    PickTowerLineUp(game);
    const auto& saved = User().monsterSaveLineupTower;
    const int first = saved[1], second = saved[3];
    game.Drag(SlotOnScreen(1), SlotOnScreen(3));
    game.Drag(SlotOnScreen(3), SlotOnScreen(4));
    game.Drag(SlotOnScreen(1), SlotOnScreen(0));
    EXPECT_EQ(saved, (std::array{-1, second, -1, -1, first}));

    game.Tap("PickupMonsterInTowerPanel/Back");
    EXPECT_EQ(towers::TicketCount(Leaf), tickets);
    User().SwapMonsterLineupTower(1, 0);
    game.TapWhenReady("FloorView/Ready");
    game.Wait(0.5f);
    EXPECT_EQ(saved, (std::array{-1, -1, -1, -1, first})) << "slot 0 is locked";
    game.Tap(SlotOnScreen(4));
    game.Wait(0.1f);
    EXPECT_EQ(saved[4], -1);
    EXPECT_FALSE(game.CanTap("PickupMonsterInTowerPanel/Ready"));
}

// Seen from behind, a cub on the field is a pale blob without eyes or mouth, as if it were half see-through: while the
// team is picked each monster looks at the player, placed or moved, and it turns to the enemy before the fight begins.
TEST_F(Towers, ThePlayersOwnMonstersFaceThePlayerWhilePickedAndTheEnemyInTheFight) {
    OpenTowerFloor(game, Fire, 10, {{2, 5}, {16, 5}, {10, 5}});
    PickTowerLineUp(game);
    game.Drag(SlotOnScreen(0), SlotOnScreen(4));
    game.Wait(0.5f);
    const auto facing = [](const MonsterController& monster, Vec3 towards) {
        Vec3 way = towards - monster.Owner().Position();
        way.y = 0;
        return glm::dot(monster.Owner().Forward(), Normalized(way));
    };
    const Vec3 eye = Camera::Main()->Owner().Position();
    int placed = 0;
    for (const Ref<MonsterController>& monster : Picker().monsterPlayer) {
        if (!monster) continue;
        EXPECT_GT(facing(*monster, eye), 0.9f) << monster->Owner().Path() << " shows the player its back";
        ++placed;
    }
    EXPECT_EQ(placed, 3);
    StartTowerFight(game);
    for (const auto& fighter : TheFight().playerMonsters) {
        EXPECT_LT(facing(*fighter.monster, eye), -0.5f) << fighter.monster->Owner().Path() << " fights looking back";
    }
}

TEST_F(Towers, AGridOfHundredsBuildsOnlyTheCardsInViewAndACardFarDownStillPlacesItsMonster) {
    constexpr int kMostCards = 30;  // Four rows of five are in view at most, and as many kept aside.
    constexpr int kFire = 10;
    constexpr int kSpecies[] = {kFire, 2, 16, 27, 33};  // Leaf, Water, Ice and Electric follow.
    constexpr int kOwned = 300;
    std::vector<EnemyDataConfig::Monster> team;
    team.reserve(kOwned);
    for (int i = 0; i < kOwned; ++i) team.push_back({kSpecies[i % std::size(kSpecies)], 1 + i % 60});
    OpenTowerFloor(game, Leaf, 1, team);
    game.TapWhenReady("FloorView/Ready");
    game.Wait(0.5f);
    PickupMonsterInTowerPanel& picker = Picker();
    const auto cards = [&] { return picker.Owner().FindAllInChildren<MonsterCardTowerPickup>(Search::All); };
    // A reused card must show the monster of its new place, never the level or the mark of its last one.
    const auto expectCardsTrue = [&](std::string_view where) {
        for (const MonsterCardTowerPickup* card : cards()) {
            if (!card->Owner().IsActive()) continue;
            const UserMonsterDataRuntime& owned = *User().GetUnlockedMonter(card->uniqueId);
            EXPECT_EQ(card->level, owned.level) << where;
            EXPECT_EQ(card->IsSelected(), picker.IsPlaced(card->uniqueId)) << where;
        }
    };

    const auto fire = [](int uniqueId) { return User().GetUnlockedMonter(uniqueId)->id == kFire; };
    const auto lastFire = std::ranges::find_if(picker.monsterCards.rbegin(), picker.monsterCards.rend(), fire);
    const int far = *lastFire;
    game.Tap(game.DragIntoReach(*picker.cardRoot, static_cast<int>(picker.monsterCards.rend() - lastFire) - 1));
    const int slot = User().IsLineupContainTower(far);
    ASSERT_GE(slot, 0);
    EXPECT_EQ(picker.monsterPlayer[slot]->level, User().GetUnlockedMonter(far)->level);
    EXPECT_LE(std::ssize(cards()), kMostCards);
    expectCardsTrue("far down");
    game.DragIntoReach(*picker.cardRoot, 0);
    expectCardsTrue("back at the top");

    game.Tap("PickupMonsterInTowerPanel/Back");
    game.TapWhenReady("FloorView/Ready");
    game.Wait(0.5f);
    EXPECT_LE(std::ssize(cards()), kMostCards) << "after opening twice";
    EXPECT_EQ(User().IsLineupContainTower(far), slot);
    game.Tap("Tabs/Fire");
    EXPECT_EQ(picker.monsterCards.size(), team.size() / std::size(kSpecies));
    EXPECT_TRUE(std::ranges::all_of(picker.monsterCards, fire));
    const int index = static_cast<int>(std::ranges::find(picker.monsterCards, far) - picker.monsterCards.begin());
    ASSERT_GT(index, 40) << "far down under the tab too";
    EXPECT_TRUE(game.DragIntoReach(*picker.cardRoot, index).Get<MonsterCardTowerPickup>().IsSelected());
    expectCardsTrue("under the fire tab");
    game.Tap(game.DragIntoReach(*picker.cardRoot, index));
    EXPECT_EQ(User().IsLineupContainTower(far), -1);
    EXPECT_FALSE(game.CanTap("PickupMonsterInTowerPanel/Ready"));
}

TEST_F(Towers, FightsAtEverySpeedEndOnceAndLeaveNothingBehind) {
    for (const float speed : {1.0f, 1.5f, 2.0f}) {
        const ServiceSpy spy;
        DataManager::InstanceOtherDataRuntime().battleSpeed = speed;
        OpenTowerFloor(game, Water, 20, {{2, 40}, {9, 40}, {17, 40}, {36, 40}, {28, 40}});
        game.Tap("FloorView/Ready");
        Fight(game);
        LeaveBattle(game);
        game.Until("FloorView");
        EXPECT_EQ(spy.Count("Tower_Level_Completed") + spy.Count("Tower_Level_Failed"), 1);
        EXPECT_EQ(Stage().battleIsland->ChildCount(), 0);
        EXPECT_FALSE(EffectManager::Instance()->Owner().FindInChildren<BattleSpecialSkill>());
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(Towers, ARevivedTwinKeepsItsOwnSlotAndTheBoosterButGetsNoSecondChance) {
    OpenTowerFloor(game, Fire, 9, {{2, 4}, {2, 2}});
    PickTowerLineUp(game);
    StartTowerFight(game);
    PayWithAd("TowerHud/Damage");
    game.Until("RevivePopup");
    game.Wait(2);
    EXPECT_EQ(LabelsShown(), 0) << "the labels of a decided fight lie over its panels";
    EXPECT_EQ(TheFight().indexMonsterReviveCur, 1);
    EXPECT_EQ(game.Find("RevivePopup")->FindAllInChildren<MonsterCardTowerPickup>(Search::Active).size(), 2u)
        << "a card for each of the two monsters that fell, none for places that no monster took";
    PayWithAd("RevivePopup/Revive");
    const auto& bodies = TheFight().monsterDetails;
    EXPECT_EQ(bodies[1]->level, 4);
    EXPECT_EQ(bodies[3]->level, 2);
    EXPECT_EQ(TheFight().DamageBonusOf(*bodies[1]), 1.2f);
    game.Step();
    const auto standing = std::ranges::count_if(Stage().currentMonsterEnemyCurs,
                                                [](const auto& monster) { return monster && monster->stillAlive; });
    EXPECT_EQ(LabelsShown(), standing + 1) << "each fighter back in the fight shows its label again";

    game.Until("EndTower");
    EXPECT_EQ(LabelsShown(), 0);
    const auto rows = game.Find("EndTower")->FindAllInChildren<ui::Rect>(Search::Active);
    EXPECT_EQ(std::ranges::count_if(rows, [](const ui::Rect* row) { return row->Owner().name == "Score"; }), 2)
        << "the table has a row for each monster that fought, and none for places no monster took";
    game.TapWhenReady("EndTower/Upgrade");
    game.Until("UpgradeScreen");
    EXPECT_EQ(towers::FloorsCleared(Fire), 8);
}

// The row of cards tells the player how each of their fighters stands: hurt, whole or fallen.
TEST_F(Towers, EachTeamCardShowsItsFightersHealthUntilItFalls) {
    OpenTowerFloor(game, Fire, 9, {{2, 14}, {2, 0}});
    PickTowerLineUp(game);
    StartTowerFight(game);
    game.Until("TowerHud/Revive");
    game.Step();
    const TowerHud& hud = *BattleState::Screen().ingamePanel->towerHud;
    int fallen = 0;
    for (int slot = 0; slot < std::ssize(TheFight().monsterDetails); ++slot) {
        const Ref<MonsterController>& monster = TheFight().monsterDetails[slot];
        if (!monster) continue;
        SCOPED_TRACE(fmt::format("slot {}", slot));
        const float health = monster->stillAlive ? monster->chealth / monster->healthStat : 0;
        EXPECT_NEAR(hud.healthBars.at(slot)->Value(), health, 1e-4f);
        fallen += !monster->stillAlive;
    }
    EXPECT_EQ(fallen, 1);
}

TEST_F(Towers, RunningAwayAfterAReviveLeavesNothingBehindAndTheNextFightIsWhole) {
    OpenTowerFloor(game, Fire, 9, {{2, 14}, {2, 0}});
    PickTowerLineUp(game);
    StartTowerFight(game);
    game.Until("TowerHud/Revive");
    PayWithAd("TowerHud/Revive");
    EXPECT_EQ(TheFight().amountReviveMonsterCur, TheFight().amountReviveMonster - 1);
    game.TapWhenReady("Pause");
    game.TapWhenReady("Run away");
    game.Until("FloorView");
    EXPECT_EQ(Stage().battleIsland->ChildCount(), 0);
    EXPECT_FALSE(EffectManager::Instance()->Owner().FindInChildren<BattleSpecialSkill>());
    EXPECT_EQ(towers::FloorsCleared(Fire), 8);

    PickTowerLineUp(game);
    StartTowerFight(game);
    EXPECT_EQ(TheFight().playerMonsters.size(), 2);
    EXPECT_TRUE(TheFight().canReviveEndGame);
    FinishTowerFight(game);
}

TEST_F(Towers, APassClaimOutlivesARestart) {
    OpenTowerFloor(game, Leaf, 6, {{2, 4}});
    game.Tap("FloorView/Pass");
    game.TapWhenReady("Claim all");
    game.TapWhenReady("CollectRewardPopup/Continue");
    game.Gone("CollectRewardPopup");
    EXPECT_FALSE(game.CanTap("Claim all"));
    const int coins = User().coin;

    game.Restart();
    game.Boot();
    EXPECT_EQ(towers::PassRowsReached(Leaf), 5);
    EXPECT_FALSE(towers::CanClaimPass(Leaf));
    EXPECT_EQ(User().coin, coins);
}

TEST_F(Towers, TicketsAreBoughtUpToTheDaysCap) {
    OpenTowerFloor(game, Legend, 1, {{2, 4}});
    User().SetCoinDiamond(0, 35, 0);
    towers::AddTickets(Legend, -towers::TicketCount(Legend));
    for (int i = 0; i < 3; ++i) {
        game.TapWhenReady(i == 0 ? "FloorView/Ready" : "BuyTicket");
        game.TapWhenReady("TicketPopup/Diamonds");
    }
    EXPECT_EQ(towers::TicketCount(Legend), 3);
    EXPECT_EQ(User().diamond, 5);
    EXPECT_FALSE(game.Sees("BuyTicket"));
    game.Skip(24 * 3600);
    game.Until("BuyTicket");

    game.Tap("FloorView/Back");
    game.TapWhenReady("Selection/Shop");
    game.TapWhenReady("ShopScreenIAP/Back");
    game.Until("TowerScreen/Selection");
}

TEST_F(Towers, FightersCrowdingRoundOneTargetKeepApart) {
    OpenTowerFloor(game, Leaf, 10, {{10, 20}, {0, 20}, {15, 20}, {1, 20}, {8, 20}});
    PickTowerLineUp(game);
    StartTowerFight(game);
    game.Wait(1);  // They set out from their slots.
    float closest = std::numeric_limits<float>::max();
    for (int glance = 0; glance < 40 && TheFight().stateGame == TowerBattleController::StateGame::Playing; ++glance) {
        game.Wait(0.1f);
        std::vector<Vec3> feet;
        for (const auto* side : {&TheFight().enemyMonsters, &TheFight().playerMonsters}) {
            for (const auto& fighter : *side) feet.push_back(fighter.monster->Owner().Position());
        }
        for (std::size_t a = 0; a < feet.size(); ++a) {
            for (std::size_t b = a + 1; b < feet.size(); ++b)
                closest = std::min(closest, glm::distance(feet[a], feet[b]));
        }
    }
    // Walking straight at their targets, two of them came within a quarter of a unit.
    EXPECT_GT(closest, 0.45f);
}

// A fight once froze here for good: the last enemy, walking for the line-up's ranged fighter, was shouldered off by
// the two melee fighters that came at its heels, and all four walked off the arena in a line, each just out of reach.
TEST_F(Towers, TheLastEnemyWithChasersAtItsHeelsIsReachedAndTheFightEnds) {
    constexpr int kLast = 7;
    constexpr float kSecondsToTheFirstBlow = 4;  // Three fighters stand within two steps of it.
    OpenTowerFloor(game, Leaf, 2, {{16, 18}, {32, 18}, {8, 18}});
    PickTowerLineUp(game);
    StartTowerFight(game);
    TowerBattleController& fight = TheFight();
    const auto last =
        std::ranges::find(fight.enemyMonsters, kLast, [](const auto& fighter) { return fighter.monster->Id; });
    ASSERT_NE(last, fight.enemyMonsters.end());
    const Ref<MonsterController> enemy = last->monster;
    for (const auto& fighter : fight.enemyMonsters) {
        while (fighter.monster != enemy && fighter.monster->stillAlive)
            fighter.monster->GetDamage(fighter.monster->healthStat * 10, 1, false);
    }
    // Where each stood as the last but one enemy fell; the ranged fighter is the enemy's target.
    enemy->Owner().SetPosition({-0.65f, 0, 0.58f});
    const std::pair<int, Vec3> stood[] = {{16, {0.43f, 0, 0.14f}}, {32, {0.75f, 0, -1.1f}}, {8, {-0.51f, 0, -0.57f}}};
    for (auto& fighter : fight.playerMonsters) {
        const auto place = std::ranges::find(stood, fighter.monster->Id, &std::pair<int, Vec3>::first);
        ASSERT_NE(place, std::end(stood));
        fighter.monster->Owner().SetPosition(place->second);
        if (fighter.monster->Id == 32) last->targetAttack = fighter.monster;
    }
    game.Step();
    ASSERT_EQ(fight.enemyMonsters.size(), 1u);
    ASSERT_EQ(fight.playerMonsters.size(), 3u);
    game.Until([&] { return enemy->chealth < enemy->healthStat; }, "a blow on the enemy", kSecondsToTheFirstBlow);
    EXPECT_TRUE(FinishTowerFight(game));
}

TEST_F(Towers, TheHealthOfTenFightersCanBeReadAndStillNamesTheMost) {
    constexpr float kLeastUnits = 30;  // The size of the type, in units of the 1080 x 1920 design.
    OpenTowerFloor(game, Legend, 20, {{2, 60}, {10, 58}, {17, 58}, {36, 55}, {30, 54}});
    PickTowerLineUp(game);
    StartTowerFight(game);
    game.Wait(0.5f);
    const Camera& camera = *Camera::Main();
    const float unitsPerPixel = 1920.0f / static_cast<float>(camera.PixelSize().y);
    // Measured as drawn: a label's canvas may be enlarged on its way to the screen, and only that size is read.
    const auto unitsOf = [&](ui::Text& text) {
        const Object& letters = text.Owner();
        const auto* canvas = letters.FindInParents<ui::WorldCanvas>();
        const Mat4 shown =
            *canvas->ShownPose(camera.ToView()) * glm::inverse(canvas->Owner().WorldMatrix()) * letters.WorldMatrix();
        const Vec3 foot(shown * Vec4(0, 0, 0, 1));
        const Vec3 top(shown * Vec4(0, text.ShownFontSize(), 0, 1));
        const float units = glm::distance(camera.WorldToScreen(foot), camera.WorldToScreen(top)) * unitsPerPixel;
        return std::round(units * 100) / 100;  // A label enlarged to the least size comes back a hair under it.
    };
    int bars = 0;
    for (const auto* side : {&TheFight().enemyMonsters, &TheFight().playerMonsters}) {
        for (const auto& fighter : *side) {
            const MonsterCanvas& canvas = *fighter.monster->monsterCanvas;
            EXPECT_GE(unitsOf(*canvas.healthText), kLeastUnits) << canvas.healthText->PlainText();
            EXPECT_GE(unitsOf(*canvas.levelTxt), kLeastUnits) << "level " << canvas.levelTxt->PlainText();
            EXPECT_THAT(canvas.healthText->PlainText(), testing::MatchesRegex("[0-9.]+ / [0-9.]+"));
            ++bars;
        }
    }
    EXPECT_EQ(bars, 10);
}

/// Where the text of a number that hops over a fighter lies on the screen, as drawn: its canvas turns to face the
/// camera, so a number lifted over its fighter stands at the fighter's depth.
Area ToastOnScreen(const Camera& camera, const WorldToastPanel& toast) {
    ui::Text& text = *toast.toastTxt;
    const Object& letters = text.Owner();
    const auto* canvas = letters.FindInParents<ui::WorldCanvas>();
    const Mat4 shown =
        *canvas->ShownPose(camera.ToView()) * glm::inverse(canvas->Owner().WorldMatrix()) * letters.WorldMatrix();
    const Vec2 half = Vec2(text.PreferredWidth(), text.ShownFontSize()) / 2.0f;
    const Vec2 low(camera.WorldToScreen(Vec3(shown * Vec4(-half, 0, 1))));
    const Vec2 high(camera.WorldToScreen(Vec3(shown * Vec4(half, 0, 1))));
    return {glm::min(low, high), glm::max(low, high)};
}

std::vector<Area> ToastsOnScreen(const Camera& camera) {
    std::vector<Area> toasts;
    for (Object* root : Scenes::Roots()) {
        for (WorldToastPanel* toast : root->FindAllInChildren<WorldToastPanel>())
            toasts.push_back(ToastOnScreen(camera, *toast));
    }
    return toasts;
}

// Numbers that come thick and fast over a fighter at the screen's side step aside to clear one another only inward:
// a step outward cut the words of a critical hit at the side.
TEST_F(Towers, NumbersOverAFighterAtTheScreensSideStayOnIt) {
    OpenTowerFloor(game, Leaf, 10, {{10, 20}, {0, 20}, {15, 20}, {1, 20}, {8, 20}});
    PickTowerLineUp(game);
    StartTowerFight(game);
    game.Wait(0.5f);
    const Camera& camera = *Camera::Main();
    const float width = static_cast<float>(camera.PixelSize().x);
    for (const float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(side < 0 ? "left" : "right");
        // A little inside the side, at the depth of a fighter.
        Vec3 at = TheFight().playerMonsters.front().monster->Owner().Position();
        while (std::abs(camera.WorldToScreen(at).x - width / 2) < width / 2 - 40) at += kRight * (0.05f * side);
        std::vector<WorldToastPanel*> toasts;
        for (int hit = 0; hit < 4; ++hit) {
            toasts.push_back(&EffectManager::Instance()->GetWorldToastPanel(at));
            toasts.back()->Show("Crit -9999");
        }
        game.Step();
        for (const WorldToastPanel* toast : toasts) {
            const Area area = ToastOnScreen(camera, *toast);
            EXPECT_GE(area.min.x, 0);
            EXPECT_LE(area.max.x, width);
        }
    }
}

// As the fighters close in and crowd round their targets, the layout audit finds nothing wrong with their labels at any
// moment, in a window of each shape, and no fighter steps off the screen: no label over a head touches another, lies
// over another fighter or floats away from its own, no number that hops up touches a label or another number, none is
// too small to read, and no burst of a hit is drawn over them.
class TenFighters : public testing::TestWithParam<IVec2> {
protected:
    TenFighters() { BootToHome(game); }

    Driver game{{.game = {.size = GetParam()}, .profile = "all-unlocked"}};
};

TEST_P(TenFighters, KeepTheirLabelsAndNumbersApartAsTheyFight) {
    OpenTowerFloor(game, Legend, 20, {{2, 60}, {10, 58}, {17, 58}, {36, 55}, {30, 54}});
    PickTowerLineUp(game);
    StartTowerFight(game);
    // A fighter is kept in view: one that steps past the screen's edge is a fault as well.
    const auto aboutLabels = [](const std::string& fault) {
        for (const char* kind :
             {"MonsterCanvas", "WorldToast", ": reaches off the screen", ": is out of the camera's view"})
            if (fault.find(kind) != std::string::npos) return true;
        return false;
    };
    int toasts = 0;
    for (int look = 0; look < 40; ++look) {
        game.Wait(0.15f);
        toasts += static_cast<int>(ToastsOnScreen(*Camera::Main()).size());
        for (const std::string& fault : ui::AuditLayout()) {
            if (aboutLabels(fault)) ADD_FAILURE() << "at look " << look << ": " << fault;
        }
    }
    EXPECT_GT(toasts, 20);
}

INSTANTIATE_TEST_SUITE_P(Shapes, TenFighters, testing::Values(IVec2(540, 960), IVec2(540, 1260), IVec2(720, 960)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace wt::playtest
