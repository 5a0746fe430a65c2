#include <gmock/gmock.h>

#include "battle_fixture.h"
#include "engine/render/screen.h"
#include "engine/render/view/light.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/system/inspect.h"
#include "engine/ui/ui.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/monsters/effects/skill_light_effect.h"
#include "game/monsters/screens/battle_screen.h"
#include "game/monsters/screens/cards/monster_card_pickup.h"
#include "game/monsters/screens/cards/monster_card_selection.h"
#include "game/monsters/screens/hud/battle_bark_ui.h"
#include "game/monsters/screens/hud/ingame_panel.h"
#include "game/monsters/screens/pickup/pickup_panel.h"
#include "game/monsters/screens/results/catch_panel.h"
#include "game/monsters/screens/results/result_panels.h"
#include "game/world/speech/word_writing.h"
#include "playtest/plays/story/new_game.h"
#include "support/service_spy.h"

namespace wt::playtest {
namespace {

const Team kTough = {{30, 70}};

TEST_F(BattleTest, BeatingATrainerPaysOnceTellsThemAndIsSaved) {
    const ServiceSpy spy;
    const int coins = User().coin;
    const SparringPartner& partner = StartSparring({.team = {{10, 40}}, .enemies = {{0, 3}, {15, 12}}});
    ASSERT_EQ(Fight(game), BattleResult::TrainerBeaten);
    const int reward = DataManager::GetBattleCoinReward(14 + 38);
    EXPECT_EQ(User().coin, coins + reward);

    game.TapWhenReady("Claim x3");
    game.TapWhenReady("WatchAd");
    game.Gone("BattleScreen");
    EXPECT_EQ(partner.outcomes, std::vector{true});
    EXPECT_EQ(spy.Count("Fire_Battle_Win_Sparring"), 1);
    EXPECT_EQ(Time::Scale(), 1);

    game.Wait(0.5f);
    game.KillAndRestart();
    game.Boot();
    EXPECT_EQ(User().coin, coins + 3 * reward);
}

/// What the layout audit finds wrong with the monsters' labels.
std::vector<std::string> LabelFaults() {
    std::vector<std::string> faults = ui::AuditLayout();
    std::erase_if(faults, [](const std::string& fault) {
        return fault.find("lies over the figure") == fault.npos && fault.find("floats far") == fault.npos &&
               fault.find("lies nearer") == fault.npos;
    });
    return faults;
}

// Each monster's level and health hang near it and over nobody else: the opponent's trainer stands behind the near
// monster, and that monster's label must not hide the trainer's legs.
TEST_F(BattleTest, NeitherMonstersLabelLiesOverTheOtherOrATrainer) {
    StartSparring({.team = {{2, 3}}, .enemies = {{16, 24}}});
    AwaitTurn();
    EXPECT_THAT(LabelFaults(), testing::IsEmpty());
}

// The first battle as a newcomer meets it, with whichever starter, in every shape: each health bar hangs by its own
// monster, where the near monster's once rose over the other one's head, clear of the trainer behind.
TEST(FirstBattle, EachHealthBarHangsByItsOwnMonster) {
    for (const IVec2& window : {IVec2{540, 960}, IVec2{540, 1260}, IVec2{720, 960}}) {
        for (const char* starter : {"fire", "water", "grass"}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", starter, window.x, window.y));
            DriverOptions options;
            options.game.size = window;
            Driver game(options);
            NewGame(game, starter);
            game.Stick({0, 1}, 2);
            game.Until("BattleScreen");
            // The lesson's first turn has an Attack of its own.
            const auto turn = [&] { return game.Sees("AttackPanel/FirstAttack") || game.Offers("AttackPanel/Attack"); };
            for (int move = 0; move < 50 && !game.TryUntil(turn, 1); ++move) MakeBattleMove(game);
            ASSERT_TRUE(turn());
            game.Wait(0.5f);
            EXPECT_THAT(LabelFaults(), testing::IsEmpty());
        }
    }
}

// Taps on Attack that go on into the win panel, quick or at the pace of the turns, leave it up.
class AttackTapsGoingOn : public BattleTest, public testing::WithParamInterface<float> {};

TEST_P(AttackTapsGoingOn, LeaveTheWinPanelUp) {
    const float betweenTaps = GetParam();
    const ServiceSpy spy;
    const SparringPartner& partner = StartSparring({.team = {{30, 70}}, .enemies = {{0, 2}}});
    AwaitTurn();
    const Vec2 attack = game.TapPoint("AttackPanel/Attack");
    game.Mash(
        attack, 60, [] { return ShownResult() != BattleResult::None; }, betweenTaps);
    ASSERT_EQ(ShownResult(), BattleResult::TrainerBeaten);
    game.Mash(attack, 3 * betweenTaps, {}, betweenTaps);
    EXPECT_EQ(ShownResult(), BattleResult::TrainerBeaten);
    EXPECT_TRUE(partner.outcomes.empty());
    EXPECT_TRUE(spy.Names("ads").empty());

    LeaveBattle(game);
    EXPECT_EQ(partner.outcomes, std::vector{true});
}

// The same taps going on into the catch leave its choice up, and no ball is thrown.
TEST_P(AttackTapsGoingOn, LeaveTheCatchUp) {
    const float betweenTaps = GetParam();
    const ServiceSpy spy;
    const int balls = User().bag.GetItemCount(ItemID::Ball_0);
    StartSparring({.team = {{30, 70}}, .enemies = {{26, 4}}, .wild = true});
    AwaitTurn();
    const Vec2 attack = game.TapPoint("AttackPanel/Attack");
    const CatchPanel& catching = *BattleState::Screen().catchPanel;
    game.Mash(
        attack, 60, [&] { return catching.Owner().IsActiveInHierarchy(); }, betweenTaps);
    game.Mash(attack, 3 * betweenTaps, {}, betweenTaps);
    EXPECT_TRUE(catching.panel1->IsActiveInHierarchy()) << "still asks whether to catch it";
    EXPECT_EQ(User().bag.GetItemCount(ItemID::Ball_0), balls);
    EXPECT_TRUE(spy.Names("ads").empty());
    game.TapWhenReady("Catch");
    game.Until("NormalBall");
}

// Taps on Attack that go on through a faint neither revive the fallen monster nor send the next one: the cards
// that come up in Attack's place wait for the finger to rest. Rich, a revive would spend diamonds outright; poor,
// it would open the ad's gate.
TEST_P(AttackTapsGoingOn, LeaveTheCardsOfAFaintAlone) {
    const float betweenTaps = GetParam();
    const IngamePanel& hud = *BattleState::Screen().ingamePanel;
    for (const int diamonds : {5000, 1}) {
        SCOPED_TRACE(fmt::format("{} diamonds", diamonds));
        const ServiceSpy spy;
        User().diamond = diamonds;
        // The fallen one's card, the second, comes up where Attack stood.
        StartSparring({.team = {{1, 0}, {0, 0}}, .enemies = {{0, 0}}});
        AwaitTurn();
        Foe().chealth = Foe().healthStat = 100000;
        Mine().chealth = 1;  // The foe's next blow fells it.
        Mine().SetDodge(0);
        const Vec2 attack = game.TapPoint("AttackPanel/Attack");
        game.Mash(
            attack, 60, [&] { return hud.cardPanel->IsActiveInHierarchy(); }, betweenTaps);
        game.Mash(attack, 3 * betweenTaps, {}, betweenTaps);
        const Object* under = ui::HitAt(Screen::FromWindow(attack));
        ASSERT_TRUE(under && under->IsInside(*hud.cardPanel)) << "the cards wait where Attack stood";
        EXPECT_TRUE(game.Sees("Cards/Revive"));
        EXPECT_FALSE(game.Sees("WatchAd"));
        EXPECT_EQ(User().diamond, diamonds);
        EXPECT_TRUE(spy.Names("ads").empty());

        // A tap meant for it still revives.
        game.TapWhenReady("Cards/Revive");
        if (diamonds == 1) game.TapWhenReady("WatchAd");
        game.Until([] { return !Battle().canRevive; }, "the revive");
        AwaitTurn();
        game.Tap("Pause");
        game.TapWhenReady("Run away");
        game.Wait(3);
    }
}

INSTANTIATE_TEST_SUITE_P(Paces, AttackTapsGoingOn, testing::Values(Driver::kImpatientTapSeconds, 1.8f));

// The box row's badge says "Free": a tap on the row opens that box, as Continue does, and never the offer of more,
// which has a button of its own beside the row.
TEST_F(BattleTest, ATrainersFreeBoxOpensFromItsRowOrOnTheWayOutAndMoreBoxesStandBesideIt) {
    struct Way {
        const char* name;
        std::vector<const char*> taps;  ///< Up to the box opening.
    };
    const Way ways[] = {{"its row", {"RareGiftBox"}},
                        {"its badge", {"RareGiftBox/Badge"}},
                        {"more boxes, then back and on", {"MoreBoxes", "CloseGiftBox", "BattleScreen/Continue"}}};
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        SparringPartner& partner = StartSparring({.enemies = {{0, 3}}});
        partner.gift = GiftType::Box_Rare;
        ASSERT_EQ(Fight(game), BattleResult::TrainerBeaten);
        EXPECT_FALSE(game.Sees("GiftBox"));
        EXPECT_EQ(game.TextOf("RareGiftBox/Badge"), "Free");
        EXPECT_FALSE(game.Sees("RareGiftBox/AdMark"));
        for (const std::string_view target : way.taps) {
            if (target.ends_with("Badge")) {
                // Where the finger lands on the badge, whatever control takes it.
                const Area badge = game.Find(target)->Get<ui::Rect>().WorldArea();
                game.Tap(Screen::ToWindow((badge.min + badge.max) / 2.0f));
            } else {
                game.TapWhenReady(target);
            }
            if (target == "MoreBoxes") {
                game.Until("\"More boxes\"");
                EXPECT_FALSE(game.Sees("Claim x3"));
            }
        }
        game.Until("GiftBoxPanel");
        EXPECT_FALSE(game.Sees("\"More boxes\""));
        OpenGiftBox(game);
        game.Gone("BattleScreen");
        EXPECT_EQ(partner.outcomes, std::vector{true});
    }
}

TEST_F(BattleTest, AnEscapeBringsTheBallsBackAndACatchJoinsTheCollection) {
    const int hares = User().GetUnlockedMonstersCount(26);
    StartSparring({.enemies = {{26, 4}}, .wild = true});
    FightUntil(game, "NormalBall");
    Battle().ballRate.normal = {.limit = 1};
    game.TapWhenReady("NormalBall");
    game.Gone("NormalBall");
    game.Until("\"Limit: 0/1\"");
    EXPECT_FALSE(game.CanTap("NormalBall"));
    EXPECT_EQ(User().bag.GetItemCount(ItemID::Ball_0), 29);

    game.TapWhenReady("EpicBall");
    ASSERT_EQ(Fight(game), BattleResult::Caught);
    LeaveBattle(game);
    EXPECT_EQ(User().GetUnlockedMonstersCount(26), hares + 1);
}

TEST_F(BattleTest, ABallIsSpentWhenItLandsSoAQuitWhileItFliesKeepsIt) {
    StartSparring({.enemies = {{26, 4}}, .wild = true});
    FightUntil(game, "NormalBall");
    const int balls = User().bag.GetItemCount(ItemID::Ball_0);
    game.TapWhenReady("NormalBall");
    game.Gone("NormalBall");
    game.Wait(0.3f);
    EXPECT_EQ(User().bag.GetItemCount(ItemID::Ball_0), balls);
    game.Restart();
    game.Boot();
    EXPECT_EQ(User().bag.GetItemCount(ItemID::Ball_0), balls);
}

TEST_F(BattleTest, TheLessonsLeadThroughTheFirstFightAndTheFirstCatch) {
    OtherDataRuntime& other = DataManager::InstanceOtherDataRuntime();
    other.tutBattle = other.tutFood = other.tutCatch = other.tutSuperCrit = other.tutSkill = true;
    User().bag.RemoveAllItems({ItemID::Ball_0, ItemID::Ball_1, ItemID::Ball_2});
    const int diamonds = User().diamond;

    StartSparring({.enemies = {{0, 0}}});
    ASSERT_EQ(Fight(game), BattleResult::TrainerBeaten);
    LeaveBattle(game);
    EXPECT_FALSE(User().monsterLineup.empty()) << "the team that the lesson picked is the next battle's";
    EXPECT_EQ(User().bag.GetItemCount(ItemID::Ball_0), 1);
    other.tutFood = false;

    StartSparring({.enemies = {{23, 5}}, .wild = true});
    ASSERT_EQ(Fight(game), BattleResult::Caught);
    LeaveBattle(game);
    StartSparring({.enemies = {{0, 0}}});
    Fight(game);
    EXPECT_FALSE(other.tutBattle || other.tutCatch || other.tutSuperCrit);
    EXPECT_EQ(User().diamond, diamonds);
}

TEST_F(BattleTest, ASuperCritCostsMoreEachTimeAndIsNotHandedOn) {
    StartSparring({.team = {{1, 70}}, .enemies = kTough, .hardMode = 3});
    AwaitTurn();
    Foe().chealth = Mine().chealth = Mine().healthStat = 100000;
    Foe().healthStat = 1000000;  // So hurt that it is sure to answer with its healing skill.
    Foe().canUseSkill_1 = true;
    const int diamonds = User().diamond;
    game.Tap("SuperCrit");
    game.Until([] { return !Battle().isPlayerTurn; }, "the enemy's turn");
    EXPECT_NEAR(100000 - Foe().chealth, Mine().GetAttack() * 6 * DataManager::GetCouterValue(Mine().type, Foe().type),
                15);
    game.Until([] { return !Foe().canUseSkill_1; }, "the enemy's skill");
    EXPECT_EQ(Battle().damageBonus, DamageBonus::kPerfect);

    AwaitTurn();
    game.Tap("SuperCrit");
    EXPECT_EQ(User().diamond, diamonds - 1 - 2);
}

TEST_F(BattleTest, ATurnTakesOneOrderAndAUsedSkillTakesAnAd) {
    StartSparring({.team = {{1, 70}}, .enemies = kTough});
    AwaitTurn();
    Foe().chealth = Foe().healthStat = 100000;
    game.Tap("Skill1");
    game.Tap("Skill2");
    EXPECT_FALSE(Mine().canUseSkill_1);
    EXPECT_TRUE(Mine().canUseSkill_2);

    AwaitTurn();
    game.Tap("Skill1");
    EXPECT_FALSE(Mine().specialSkill);
    game.TapWhenReady("WatchAd");
    game.Until([] { return static_cast<bool>(Mine().specialSkill); }, "the skill");
}

/// The texts on the card of the one that has fallen, whose face shows, faded.
std::vector<std::string> FallenCardTexts() {
    const auto& cards = BattleState::Screen().ingamePanel->selections;
    const auto fallen = std::ranges::find_if(cards, [](const auto& card) {
        const auto& waiting = BattleState::Current().battleController->playerIds;
        return card->id >= 0 && std::ranges::find(waiting, card->uniqueId, &MonsterConfig::uniqueID) == waiting.end();
    });
    if (fallen == cards.end()) return {"no card has fallen"};
    const Object& card = (*fallen)->Owner();
    if (!ui::IsVisible((*fallen)->monsterIcon->Owner())) return {"no face"};
    std::vector<std::string> texts{DataManager::GetMonsterName((*fallen)->id, (*fallen)->level)};
    for (const ui::VisibleItem& item : ui::VisibleItems()) {
        if (!item.isControl && item.object->IsInside(card) && !item.text.empty()) texts.push_back(item.text);
    }
    return texts;
}

TEST_F(BattleTest, OneFallenMonsterCanBeRevivedAndItsCardSaysWhoItIs) {
    const SparringPartner& partner = StartSparring({.team = {{0, 0}, {1, 0}}, .enemies = kTough});
    const int diamonds = User().diamond;
    FightUntil(game, "Cards/Revive");
    // The card names the fallen one, beside the offer, and once there is none, says it can no longer fight.
    const auto namesItself = [](std::vector<std::string> texts) {
        return std::ranges::count(texts, texts.front()) > 1;
    };
    EXPECT_TRUE(namesItself(FallenCardTexts())) << testing::PrintToString(FallenCardTexts());
    game.TapWhenReady("Cards/Revive");
    EXPECT_EQ(User().diamond, diamonds - 2);
    FightUntil(game, "Cards/MonsterCardSelection");
    EXPECT_FALSE(game.Sees("Cards/Revive"));
    EXPECT_TRUE(namesItself(FallenCardTexts())) << testing::PrintToString(FallenCardTexts());
    EXPECT_THAT(FallenCardTexts(), testing::Contains("Fainted"));

    ASSERT_EQ(Fight(game), BattleResult::Defeated);
    LeaveBattle(game);
    EXPECT_EQ(partner.outcomes, std::vector{false});
}

TEST_F(BattleTest, RunningAwayLeavesNothingBehindForTheNextBattle) {
    StartSparring({.team = {{1, 70}}, .enemies = {{0, 0}, {1, 0}}});
    game.TapWhenReady("PickupPanel/Run");
    game.Wait(2);

    Battle().damageBonus = DamageBonus::kSuperCrit;
    StartSparring({.enemies = {{30, 70}, {28, 70}}});
    EXPECT_EQ(Battle().damageBonus, DamageBonus::kPlain);
    AwaitTurn();
    EXPECT_EQ(Stage().enemyIds2.size(), 1u);
    game.Tap("Speed");
    EXPECT_EQ(Time::Scale(), 1.5f);
    game.Tap("Skill1");
    game.Tap("Pause");
    const Light& sun = *GameplayManager::Instance()->skillLightEffect->light;
    EXPECT_LT(sun.intensity, 1);
    game.TapWhenReady("Run away");
    game.Wait(3);
    EXPECT_EQ(sun.intensity, 1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Stage().battleIsland->ChildCount(), 0);
}

TEST_F(BattleTest, ASurrenderDuringTheLastBlowIsOneDefeat) {
    User().characterInfo.rankPoint = 120;
    StartSparring({.team = {{10, 70}}, .enemies = {{0, 0}}, .isPvP = true});
    AwaitTurn();
    game.Tap("Attack");
    game.Until([] { return !Foe().stillAlive; }, "the last blow");
    game.Tap("Pause");
    EXPECT_FALSE(game.Sees("Run away"));
    game.TapWhenReady("Surrender");
    game.Wait(10);
    EXPECT_EQ(ShownResult(), BattleResult::Defeated);
    EXPECT_EQ(User().characterInfo.rankPoint, 0);
}

TEST_F(BattleTest, SlotsAreBoughtInOrderAndTheLineUpIsKept) {
    StartSparring({.team = {{0, 0}, {1, 0}}, .enemies = kTough});
    const int coins = User().coin;
    const auto& slots = BattleState::Screen().pickupPanel->playerCards;
    slots[3]->costType = MonsterCardPickup::CostType::Ads;
    game.Until("Slot3/Buy");
    EXPECT_EQ(slots[2]->priceText->GetText(), "60") << "the button says what the slot costs";
    game.TapWhenReady("Slot3/Buy");
    EXPECT_FALSE(game.Sees("Slot4/Buy"));
    EXPECT_FALSE(game.Sees("\"VS\"")) << "the mark between the teams would peek out round the popup's ribbon";
    game.TapWhenReady("PayCoins");
    EXPECT_EQ(User().coin, coins - 60);
    EXPECT_TRUE(game.Sees("\"VS\""));

    User().adsWatchedCount = 9;  // Past a target that has since been lowered.
    game.Until("Slot4/Buy");
    EXPECT_EQ(slots[3]->priceText->GetText(), "Unlock");
    for (const char* button : {"Slot4/Buy", "PayAds", "WatchAd"}) game.TapWhenReady(button);
    game.Until("Slot5/Buy");
    EXPECT_EQ(User().adsWatchedCount, 0);

    game.TapWhenReady("Slot1");
    game.Wait(0.5f);
    FightUntil(game, "Cards/MonsterCardSelection");
    EXPECT_EQ(Stage().playerIds.size(), 4u);
    ASSERT_EQ(User().monsterLineup.size(), 4u);
    // Saved in the order of the slots, the one put back and picked again first.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(User().monsterLineup[i].uniqueID, slots[i]->uniqueId) << "slot " << i;
    EXPECT_EQ(User().monsterLineup.front().id, 0);
}

/// The line that a strong hit earns cheers only for the player's own monster, and says whose the opponent's is.
TEST_F(BattleTest, TheNarratorSaysWhoseMonsterLandsAStrongHit) {
    struct Case {
        bool wild;
        const char* owner;
    };
    for (const auto& [wild, owner] : {Case{true, "The wild"}, Case{false, "Ryan's"}}) {
        SCOPED_TRACE(wild ? "wild" : "trainer");
        StartSparring({.team = {{10, 40}}, .enemies = {{15, 40}}, .wild = wild});
        AwaitTurn();
        const ui::Text& line = BattleState::Screen().ingamePanel->barkUI->wordWriting->Owner().Get<ui::Text>();
        for (MonsterController* struck : {&Mine(), &Foe()}) {
            struck->chealth = struck->healthStat = 100000;
            struck->SetDodge(0);
        }
        Foe().GetDamage(1, 1.5f, false);
        EXPECT_THAT(line.GetText(), testing::StartsWith("Go, <color=blue>"));
        Mine().GetDamage(1, 1.5f, false);
        EXPECT_THAT(line.GetText(),
                    testing::StartsWith(fmt::format("{} <color=red>{}</color>", owner, Foe().MonsterName)));
        EXPECT_THAT(line.GetText(), testing::Not(testing::HasSubstr("Go,")));

        game.Tap("Pause");
        game.TapWhenReady("Run away");
        game.Wait(3);
    }
}

TEST_F(BattleTest, ADefeatSaysWhichElementWasTooStrongAndWhichToBringOrElseToFeedTheTeam) {
    const auto color = MonsterController::TypeColor;
    const struct {
        int foe;  // Species.
        bool struck;
        std::string bring;  // What the advice says to bring, after the element that struck and the one it struck.
    } cases[] = {
        {15, false, ""},
        // Water: the three that are strong against it, and not Ghost, a legend's.
        {15, true,
         fmt::format("Bring {}, {} or {} against it", color(Element::Grass), color(Element::Ice),
                     color(Element::Electric))},
        // Nothing is strong against Electric, so no element is named.
        {37, true, "Bring another element"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.foe);
        // Only a ranked battle can be given up; its panel gives the same advice.
        StartSparring({.team = {{10, 40}}, .enemies = {{c.foe, 40}}, .isPvP = true});
        AwaitTurn();
        if (c.struck) {
            Mine().chealth = Mine().healthStat = 100000;
            Mine().SetDodge(0);
            Mine().GetDamage(1, 1.5f, false);
        }
        const std::string advice = c.struck
                                       ? fmt::format("{} is strong against {}. {}, or feed your team.",
                                                     color(Foe().type), color(Mine().type), c.bring)
                                       : "Don't give up! Feed your monsters to make them stronger, then try again.";
        game.Tap("Pause");
        game.TapWhenReady("Surrender");
        game.Until([] { return ShownResult() == BattleResult::Defeated; }, "the defeat panel");
        // The monster on the stage, in neither team, is said to cheer.
        EXPECT_EQ(BattleState::Screen().defeatedPanel->cheerTxt->GetText(), "Nibnut cheers you on!");
        EXPECT_EQ(BattleState::Screen().defeatedPanel->adviceTxt->GetText(), advice);
        LeaveBattle(game);
    }
}

/// Every card in view shows the monster of its own place, or nothing where the place is empty.
void ExpectCardsShowTheirPlaces(const PickupPanel& panel) {
    for (const auto& [place, object] : panel.cardList->AllShown()) {
        const auto& card = object->Get<MonsterCardPickup>();
        EXPECT_EQ(card.uniqueId, panel.monsterCards[place]) << "place " << place;
        EXPECT_EQ(card.CanFill(), panel.monsterCards[place] < 0) << "place " << place;
    }
}

TEST_F(BattleTest, AGridOfHundredsBuildsOnlyTheCardsInViewAndACardFarDownJoinsTheLineUp) {
    for (int i = 0; i < 300; ++i) User().AddMonster(i % 40, i % 60);
    StartSparring({.team = {{1, 0}}, .enemies = kTough});
    game.Until("PickupPanel/Ready");
    const PickupPanel& panel = *BattleState::Screen().pickupPanel;
    const int owned = User().UnlockedMonstersCount();
    std::vector<int> shown;
    for (int i = 0; i < owned; ++i) {
        const int uniqueId = User().GetUnlockMonsterAt(i).uniqueID;
        if (!User().IsLineupContain(uniqueId)) shown.push_back(uniqueId);
    }
    shown.resize((shown.size() + 3) / 4 * 4, -1);  // Whole rows of four: a monster put back is given its place.
    EXPECT_EQ(panel.monsterCards, shown);

    const int far = owned - 10;
    const int picked = panel.monsterCards[far];
    const int after = panel.monsterCards[far + 1];
    game.Tap(game.DragIntoReach(*panel.cardList, far));
    game.Wait(0.5f);
    EXPECT_EQ(panel.playerCards[1]->uniqueId, picked);
    EXPECT_TRUE(User().IsLineupContain(picked));
    EXPECT_EQ(panel.monsterCards[far], after);
    EXPECT_EQ(panel.monsterCards.back(), -1);
    ExpectCardsShowTheirPlaces(panel);

    game.Tap(panel.playerCards[1]->Owner());
    game.Wait(0.5f);
    EXPECT_TRUE(panel.playerCards[1]->CanFill());
    EXPECT_FALSE(User().IsLineupContain(picked));
    EXPECT_EQ(game.DragIntoReach(*panel.cardList, 0).Get<MonsterCardPickup>().uniqueId, picked);
    ExpectCardsShowTheirPlaces(panel);
    const int built = panel.cardRoot->ChildCount();
    EXPECT_LE(built, 40);

    game.TapWhenReady("PickupPanel/Run");
    StartSparring({.enemies = kTough});
    game.Until("PickupPanel/Ready");
    EXPECT_LE(panel.cardRoot->ChildCount(), built);
}

}  // namespace
}  // namespace wt::playtest
