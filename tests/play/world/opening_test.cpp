#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/render/view/camera.h"
#include "engine/render/view/screen_box.h"
#include "engine/scene/scenes.h"
#include "engine/ui/system/inspect.h"
#include "engine/ui/system/shown.h"
#include "engine/ui/ui.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/monsters/battle/state/battle_state.h"
#include "game/monsters/screens/battle_screen.h"
#include "game/monsters/screens/cards/monster_card_pickup.h"
#include "game/monsters/screens/pickup/pickup_panel.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/ui/rewards/collect_reward_popup.h"
#include "game/ui/tutorial/tut_ui.h"
#include "game/world/characters/npc_controller.h"
#include "game/world/pickups/food.h"
#include "game/world/player/arrows.h"
#include "game/world/player/player_controller.h"
#include "playtest/plays/modes/battle.h"
#include "playtest/plays/story/new_game.h"
#include "playtest/plays/story/story.h"
#include "playtest/screens/tours.h"

namespace wt::playtest {
namespace {

OtherDataRuntime& Flags() {
    return DataManager::InstanceOtherDataRuntime();
}

void QuitAndComeBack(Driver& game) {
    game.Restart();
    game.Boot();
    game.Wait(1);
}

void PickAnApple(Driver& game) {
    const Vec3 at = Scenes::Find<FoodTutorial>()->foods.front()->Owner().Position();
    game.GoTo({at.x, at.z});
    game.Wait(0.5f);
}

/// Whom the arrow at the player's feet leads to, while it shows.
const Object* LedTo() {
    const ArrowInside& arrow = *GameplayManager::Instance()->player->arrowInsidePlayer;
    return arrow.tutArrow->IsActiveInHierarchy() ? arrow.target.Get() : nullptr;
}

const Object* Body(int character) {
    return &Character(character).character->Owner();
}

/// The camera looks along +z: who walks up to the player stands beside them on screen, not behind or before them.
void ExpectSideBySide(int character) {
    const float aside = Body(character)->Position().x - GameplayManager::Instance()->player->Owner().Position().x;
    EXPECT_GT(std::abs(aside), 0.5f) << "character " << character << " stands in line with the player";
}

void ExpectPointer(Driver& game, std::string_view words) {
    game.Until("TutUI/Hint");
    EXPECT_NE(game.TextOf("TutUI/Hint").find(words), std::string::npos) << game.TextOf("TutUI/Hint");
}

void FollowPointer(Driver& game, std::string_view leadsTo) {
    game.TapWhenReady("TutUI/Hole/TapArea");
    game.Until(leadsTo, 1);
}

bool Contains(const Area& outer, const Area& inner) {
    return glm::all(glm::lessThanEqual(outer.min, inner.min)) && glm::all(glm::lessThanEqual(inner.max, outer.max));
}

/// Where the lesson's hand runs off the screen: a hand cut by the edge reads as a fault, not as a pointer, even beside
/// a target that stands against that edge, where it can come in from another side.
std::optional<std::string> HandCutByTheEdge(const TutUI& lesson) {
    const Area screen = ui::ScreenArea();
    for (const Area& box : lesson.HandFootprint()) {
        const Vec2 past = glm::max(screen.min - box.min, box.max - screen.max) / ui::DesignScale();
        if (std::max(past.x, past.y) <= 0) continue;
        const std::string name = lesson.targetButton ? lesson.targetButton->Owner().name : "the world";
        return fmt::format("the hand at {} runs {:.0f} units off the screen", name, std::max(past.x, past.y));
    }
    return std::nullopt;
}

/// Names each text of the screen that the hint, the hand or the ring of a lesson, where they show, lie over. The ring
/// goes round the labels of its own button, which must lie whole in its hole, and the hint and the hand must leave them
/// readable too. A hand cut by the screen's edge is named as well, and one that holds the screen and says nothing.
void NoteTextsUnderTheHint(Driver& game, std::vector<std::string>& hidden) {
    struct Cover {
        Area area;
        std::string what;
        bool overItsButton = false;
    };
    const TutUI& lesson = *GuiManager::Instance()->tut;
    std::vector<Cover> covers;
    if (const Object* hint = game.Find("TutUI/Hint")) {
        covers.push_back({hint->Get<ui::Rect>().WorldArea(), fmt::format("\"{}\"", game.TextOf("TutUI/Hint")), true});
    }
    if (game.Sees("TutUI/Tapping")) {
        for (const Area& box : lesson.HandFootprint()) covers.push_back({box, "the hand", true});
        if (const std::optional<std::string> cut = HandCutByTheEdge(lesson)) hidden.push_back(*cut);
    }
    if (lesson.targetButton && game.Sees("TutUI/Ring")) covers.push_back({lesson.RingFootprint(), "the ring"});
    if (game.Sees("TutUI/Tapping")) {
        for (const std::string& fault : ui::AuditLayout()) {
            if (fault.find("says nothing") != fault.npos) hidden.push_back(fault);
        }
    }
    for (const ui::VisibleItem& item : ui::VisibleItems()) {
        if (item.text.empty() || item.object->IsInside(lesson.Owner())) continue;
        const bool ofTarget = lesson.targetButton && item.object->IsInside(lesson.targetButton->Owner());
        if (ofTarget && game.Sees("TutUI/Ring") && !Contains(lesson.focus->WorldArea(), item.area)) {
            hidden.push_back(fmt::format("\"{}\" under the ring at {}", item.text, lesson.targetButton->Owner().name));
        }
        const auto cover = std::ranges::find_if(
            covers, [&](const Cover& one) { return (one.overItsButton || !ofTarget) && item.area.Overlaps(one.area); });
        if (cover == covers.end()) continue;
        const std::string target = lesson.targetButton ? lesson.targetButton->Owner().name : "the world";
        hidden.push_back(fmt::format("\"{}\" under {} at {}", item.text, cover->what, target));
    }
}

/// `Fight`, with a look under each hint on the way.
BattleResult FightNotingTheHints(Driver& game, std::vector<std::string>& hidden) {
    constexpr int kMostMoves = 400;
    game.Until("BattleScreen");
    for (int move = 0; move < kMostMoves && ShownResult() == BattleResult::None; ++move) {
        game.Wait(0.3f);
        NoteTextsUnderTheHint(game, hidden);
        MakeBattleMove(game);
    }
    game.Wait(1);
    return ShownResult();
}

void FollowPointerNotingTheHint(Driver& game, std::string_view leadsTo, std::vector<std::string>& hidden) {
    game.Until("TutUI/Hole/TapArea");
    game.Wait(0.5f);
    NoteTextsUnderTheHint(game, hidden);
    FollowPointer(game, leadsTo);
}

/// The unique ids of the team's slots that hold a monster, in slot order: the team that the last battle was fought
/// with, once it has begun.
std::vector<int> TeamShown() {
    std::vector<int> team;
    for (const auto& slot : BattleState::Screen().pickupPanel->playerCards) {
        if (!slot->CanFill()) team.push_back(slot->uniqueId);
    }
    return team;
}

class Opening : public testing::TestWithParam<const char*> {};

// The people of the opening, by their ids on the first map.
constexpr int kFirstTrainer = 0;
constexpr int kDoctor = 1;
constexpr int kWildMonster = 2;

TEST_P(Opening, LeadsToTheFirstCatchThoughThePlayerQuitsAtEveryStep) {
    Driver game;
    NewGame(game, GetParam());
    game.Stick({0, 1}, 2);
    game.Until(Speaking, "the speech");
    ExpectSideBySide(kFirstTrainer);
    QuitAndComeBack(game);

    game.Until("BattleScreen");
    ASSERT_EQ(Fight(game), BattleResult::TrainerBeaten);
    const std::vector<int> lessonTeam = TeamShown();
    ASSERT_FALSE(lessonTeam.empty());
    LeaveBattle(game);
    game.Until(Speaking, "the speech");
    QuitAndComeBack(game);

    // The doctor sends back whoever hurries past the apples.
    EXPECT_FALSE(game.GoTo({0, -13}));
    game.Until(Speaking, "the speech");
    ExpectSideBySide(kDoctor);
    HearOut(game);
    game.Wait(1);
    QuitAndComeBack(game);
    while (Flags().tutFood) PickAnApple(game);
    ExpectPointer(game, "upgrade");
    QuitAndComeBack(game);
    ExpectPointer(game, "upgrade");
    EXPECT_GE(DataManager::InstanceUserData().food, 3);

    FollowPointer(game, "UpgradeScreen");
    QuitAndComeBack(game);
    FollowPointer(game, "UpgradeScreen");
    FollowPointer(game, "Token");
    EXPECT_FALSE(Flags().tutUpgrade);
    game.Until("TroughNote");  // Once fed, the lesson says whom to see next.
    EXPECT_NE(game.TextOf("TroughNote").find(Character(kDoctor).data.name), std::string::npos);
    game.TapWhenReady("UpgradeScreen/Back");
    game.Wait(0.5f);
    EXPECT_EQ(LedTo(), Body(kDoctor)) << "back to the doctor";
    QuitAndComeBack(game);
    EXPECT_EQ(LedTo(), Body(kDoctor)) << "back to the doctor, after a restart";
    EXPECT_FALSE(game.GoTo({0, -13}));
    EXPECT_EQ(LedTo(), nullptr) << "while the doctor talks";
    // A quit on the map's popup: the next start shows it again, and the lesson follows once it is closed.
    game.Until("CollectRewardPopup/Continue");
    game.Restart();
    game.Start();
    game.Until("CollectRewardPopup/Continue", 5);
    EXPECT_EQ(GuiManager::Instance()->collectionPopup->items.front()->amountText->GetText(), "Town Map");
    EXPECT_FALSE(game.Sees("TutUI/Hint")) << "the map's pointer waits for the popup";
    game.TapWhenReady("CollectRewardPopup/Continue");
    ExpectPointer(game, "map");

    FollowPointer(game, "BagScreen");
    QuitAndComeBack(game);
    FollowPointer(game, "BagScreen");
    FollowPointer(game, "BagMapPanel");
    EXPECT_FALSE(Flags().tutMap);
    game.TapWhenReady("BagMapPanel/Back");
    game.TapWhenReady("Back");
    game.Wait(0.5f);
    EXPECT_EQ(LedTo(), Body(kWildMonster)) << "on to the wild monster";
    QuitAndComeBack(game);
    EXPECT_EQ(LedTo(), Body(kWildMonster)) << "on to the wild monster, after a restart";
    Challenge(game, kWildMonster);
    EXPECT_EQ(LedTo(), nullptr) << "in the battle";
    QuitAndComeBack(game);
    game.Until("PickupPanel/Ready");
    EXPECT_EQ(TeamShown(), lessonTeam) << "the team that the lesson's battle was won with";
    ASSERT_EQ(Fight(game), BattleResult::Caught);
    QuitAndComeBack(game);
    EXPECT_EQ(DataManager::InstanceUserData().unlockedMonsters.Count(), 2);
    EXPECT_EQ(LedTo(), nullptr) << "once it is caught";
}

INSTANTIATE_TEST_SUITE_P(Starters, Opening, testing::Values("fire", "water", "grass"));

// The cheer that sends a new player off hangs over the path ahead, clear of the people who stand along it.
TEST(Creation, TheLetsGoCheerLiesOverNoOne) {
    for (const IVec2& window : {IVec2{540, 960}, IVec2{540, 1260}, IVec2{720, 960}}) {
        SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
        DriverOptions options;
        options.game.size = window;
        Driver game(options);
        game.Boot();
        for (const char* next : {"Next", "Next", "Next", "Play"}) {
            game.Wait(1.5f);
            game.Tap(std::string("CustomizeScreen/") + next);
        }
        game.Until("\"Let's go!\"");
        game.Wait(1.5f);
        const Area cheer = game.Find("\"Let's go!\"")->Get<ui::Rect>().WorldArea();
        for (NpcController* npc : Scenes::FindAll<NpcController>()) {
            const Area body = ScreenBoxOf(*Camera::Main(), npc->character->Owner());
            if (!npc->IsEnabled() || body.IsEmpty()) continue;
            EXPECT_FALSE(ui::Meets(cheer, body, 0)) << npc->data.name << " stands under the cheer";
        }
    }
}

TEST(OpeningLessons, HintsLeaveTheTitlesAndLabelsAroundTheirTargetsInSight) {
    Driver game;
    std::vector<std::string> hidden;
    NewGame(game, "water");
    game.Stick({0, 1}, 2);
    ASSERT_EQ(FightNotingTheHints(game, hidden), BattleResult::TrainerBeaten);
    LeaveBattle(game);
    HearOut(game);
    EXPECT_FALSE(game.GoTo({0, -13}));
    HearOut(game);
    game.Wait(1);
    while (Flags().tutFood) PickAnApple(game);
    for (const char* leadsTo : {"UpgradeScreen", "Token"}) FollowPointerNotingTheHint(game, leadsTo, hidden);
    QuitAndComeBack(game);
    EXPECT_FALSE(game.GoTo({0, -13}));
    HearOut(game);
    // The map's name rises past the bag button for a moment, under whatever is there.
    game.Until("ReceiveItemPool");
    game.Gone("ReceiveItemPool");
    for (const char* leadsTo : {"BagScreen", "BagMapPanel"}) FollowPointerNotingTheHint(game, leadsTo, hidden);
    QuitAndComeBack(game);
    Challenge(game, 2);
    ASSERT_EQ(FightNotingTheHints(game, hidden), BattleResult::Caught);
    LeaveBattle(game);
    Challenge(game, 3);  // The super crit's lesson.
    ASSERT_EQ(FightNotingTheHints(game, hidden), BattleResult::TrainerBeaten);
    EXPECT_THAT(hidden, testing::IsEmpty());
}

// The apples picked stay picked, and the hint that counts the rest, the arrow and then the feeding pointer come back.
TEST(OpeningLessons, TheFoodLessonResumesWithItsHintAndItsPointersAfterARestart) {
    Driver game;
    BeatTheFirstTrainer(game, "grass");
    EXPECT_FALSE(game.GoTo({0, -13}));
    HearOut(game);
    game.Until("LessonHint");
    // The way to the doctor may lead over apples; one at least is left for after the restart.
    if (Scenes::Find<FoodTutorial>()->foods.size() > 1) PickAnApple(game);
    const std::string hint = game.TextOf("LessonHint");
    const std::size_t left = Scenes::Find<FoodTutorial>()->foods.size();
    const int food = DataManager::InstanceUserData().food;
    ASSERT_GE(left, 1);
    EXPECT_NE(hint.find(left == 1 ? "last apple" : fmt::format("{} left", left)), std::string::npos) << hint;

    // Quit once the doctor has walked the player out of his box: a start inside it meets him again.
    game.Until([] { return !GameplayManager::Instance()->player->forceUpdateInput; }, "the end of the push");
    QuitAndComeBack(game);
    EXPECT_EQ(game.TextOf("LessonHint"), hint);
    EXPECT_EQ(Scenes::Find<FoodTutorial>()->foods.size(), left) << "the apples picked come back";
    EXPECT_TRUE(Scenes::Find<FoodTutorial>()->tutArrow->IsActiveInHierarchy());
    while (Flags().tutFood) PickAnApple(game);
    EXPECT_EQ(DataManager::InstanceUserData().food, food + static_cast<int>(left));
    EXPECT_FALSE(game.Sees("LessonHint"));

    FollowPointer(game, "UpgradeScreen");
    ExpectPointer(game, "Feed");
    QuitAndComeBack(game);
    ExpectPointer(game, "upgrade");
    FollowPointer(game, "UpgradeScreen");
    ExpectPointer(game, "Feed");
}

TEST(OpeningLessons, AMenuButtonThatALessonHasStillToOpenSaysSoWhenTapped) {
    Driver game;
    NewGame(game, "grass");
    for (const char* locked : {"Column/Bag", "Column/Shop"}) {
        SCOPED_TRACE(locked);
        game.Tap(locked);
        game.Wait(0.5f);
        EXPECT_EQ(game.TextOf("Toast"), GuiManager::kLockedNotice);
        game.Wait(2);
    }
}

// The hint that counts the apples left and the names of the world keep apart, in every shape: the first trainer's
// name, behind a player who walks north for the apples, once showed through it at the foot of the screen.
TEST(OpeningLessons, TheApplesHintAndTheNamesOfTheWorldKeepApart) {
    for (const IVec2& window : {IVec2{540, 960}, IVec2{540, 1260}, IVec2{720, 960}}) {
        SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
        DriverOptions options;
        options.game.size = window;
        Driver game(options);
        BeatTheFirstTrainer(game, "grass");
        EXPECT_FALSE(game.GoTo({0, -13}));
        HearOut(game);
        std::set<std::string> faults;
        int frame = 0;
        constexpr int kFramesBetweenLooks = 10;
        game.EachFrame([&] {
            if (++frame % kFramesBetweenLooks != 0 || !game.Sees("LessonHint")) return;
            for (const std::string& fault : ui::AuditLayout()) {
                if (fault.find("LessonHint") != fault.npos) faults.insert(fault);
            }
        });
        while (Flags().tutFood) PickAnApple(game);
        EXPECT_THAT(faults, testing::IsEmpty());
    }
}

// A menu button that a lesson points at opens on the tap it asks for, so it wears no padlock from that step on, after
// a restart too.
TEST(OpeningLessons, AButtonThatALessonPointsAtShowsUnlocked) {
    Driver game;
    BeatTheFirstTrainer(game, "grass");
    EXPECT_FALSE(game.GoTo({0, -13}));
    HearOut(game);
    game.Wait(1);
    while (Flags().tutFood) PickAnApple(game);
    for (const char* when : {"as it points", "after a restart"}) {
        SCOPED_TRACE(when);
        ExpectPointer(game, "upgrade");
        game.Wait(0.5f);
        const HomeScreen& home = *GuiManager::Instance()->homeScreen;
        EXPECT_EQ(GuiManager::Instance()->tut->targetButton.Get(), home.upgradeBtn.Get());
        EXPECT_FALSE(home.upgradeLockObj->IsActiveInHierarchy());
        const ui::Elements shown = ui::OnScreen();
        const auto face =
            std::ranges::find(shown, &home.upgradeBtn->Owner(), [](const ui::Element& e) { return &e.rect->Owner(); });
        ASSERT_NE(face, shown.end());
        EXPECT_FALSE(face->greyed) << "drawn as switched off";
        QuitAndComeBack(game);
    }
    FollowPointer(game, "UpgradeScreen");
}

// The free box's button sits between its panel's title and the next panel's, with no free place above or below.
TEST(OpeningLessons, TheShopHintAndHandLeaveTheBoxTitlesInSight) {
    Driver game{{.profile = "after-tutorial"}};
    BootToHome(game);
    std::vector<std::string> hidden;
    GuiManager::Instance()->homeScreen->ShowShopTut({});
    FollowPointerNotingTheHint(game, "ShopScreenIAP", hidden);
    FollowPointerNotingTheHint(game, "NormalBox/OpenFree", hidden);
    game.Until("TutUI/Hint");
    game.Wait(0.5f);
    NoteTextsUnderTheHint(game, hidden);
    EXPECT_EQ(game.TextOf("TutUI/Hint"), "Open 1 free box");
    EXPECT_THAT(hidden, testing::IsEmpty());
}

// The buttons down the sides stand close together, each with its label under it.
class HomeLessons : public testing::TestWithParam<std::pair<void (HomeScreen::*)(Action), const char*>> {};

TEST_P(HomeLessons, LeaveTheLabelsOfTheirButtonAndOfItsNeighboursInSight) {
    Driver game{{.profile = "after-tutorial"}};
    BootToHome(game);
    std::vector<std::string> hidden;
    const auto [show, screen] = GetParam();
    HomeScreen& home = *GuiManager::Instance()->homeScreen;
    (home.*show)({});
    FollowPointerNotingTheHint(game, screen, hidden);
    game.Wait(1);
    if (game.Sees("TutUI/Hole")) NoteTextsUnderTheHint(game, hidden);
    EXPECT_THAT(hidden, testing::IsEmpty());
}

// The tower's button stands right under the bag's, which the wide hint above it would cover.
TEST(OpeningLessons, TheTowerHintLeavesTheBagButtonAboveItInSight) {
    Driver game{{.profile = "after-tutorial"}};
    BootToHome(game);
    std::vector<std::string> hidden;
    GuiManager::Instance()->tut->Show(GuiManager::Instance()->homeScreen->towerBtn, {}, "Unlock more new towers!",
                                      0.85f);
    game.Until("TutUI/Hint");
    game.Wait(0.5f);
    NoteTextsUnderTheHint(game, hidden);
    // Nor the bag button's picture: only what lies under the target too, such as a touch pad, may lie under the hint.
    const TutUI& lesson = *GuiManager::Instance()->tut;
    const Area hint = game.Find("TutUI/Hint")->Get<ui::Rect>().WorldArea();
    const Vec2 target = lesson.targetButton->Owner().Get<ui::Rect>().WorldCenter();
    for (const ui::VisibleItem& item : ui::VisibleItems()) {
        if (!item.isControl || item.object->IsInside(lesson.Owner()) || !item.area.Overlaps(hint)) continue;
        if (!Contains(item.area, {target, target}))
            hidden.push_back(fmt::format("{} under the hint", item.object->name));
    }
    EXPECT_THAT(hidden, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(DailyAndAchievements, HomeLessons,
                         testing::Values(std::pair(&HomeScreen::ShowDailyTut, "DailyScreen"),
                                         std::pair(&HomeScreen::ShowAchievementTut, "AchievementScreen")));

}  // namespace
}  // namespace wt::playtest
