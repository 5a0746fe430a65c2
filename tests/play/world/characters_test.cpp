#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/drawables/sprite_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/view/camera.h"
#include "engine/render/view/screen_box.h"
#include "engine/scene/scenes.h"
#include "engine/ui/audit/keep_in_view.h"
#include "engine/ui/system/inspect.h"
#include "engine/ui/system/shown.h"
#include "engine/ui/ui.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/core/flow/placement.h"
#include "game/events/gift_box/gift_box_controller.h"
#include "game/modes/pvp/hall/pvp_hall.h"
#include "game/monsters/battle/state/battle_state.h"
#include "game/monsters/body/monster_controller.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/ui/rewards/collect_reward_popup.h"
#include "game/ui/tutorial/tut_ui.h"
#include "game/world/characters/npc_controller.h"
#include "game/world/characters/people/enemy_controller.h"
#include "game/world/characters/people/npc_people.h"
#include "game/world/characters/walking/meeting_distance.h"
#include "game/world/creation/choices.h"
#include "game/world/movement/follower_steering.h"
#include "game/world/pickups/collectables.h"
#include "game/world/pickups/food.h"
#include "game/world/player/looks.h"
#include "game/world/player/player_controller.h"
#include "game/world/speech/npc_name_panel.h"
#include "game/world/speech/warning.h"
#include "playtest/plays/modes/battle.h"
#include "playtest/plays/story/start_at.h"
#include "playtest/plays/story/story.h"
#include "playtest/screens/tours.h"

namespace wt::playtest {
namespace {

class Characters : public testing::Test {
protected:
    Characters() { game.Boot(); }

    static UserDataRuntime& User() { return DataManager::InstanceUserData(); }
    static Vec3 PlayerPosition() { return GameplayManager::Instance()->player->Owner().Position(); }
    static bool InBattle() { return GameplayManager::Instance()->state == GameplayManager::GameState::Battle; }
    /// The warning sign is up, or the fight is on.
    static bool IsChallenging(const NpcController& trainer) {
        return (InBattle() && BattleState::Current().npc == &trainer) ||
               static_cast<const EnemyController&>(*trainer.character).warningSign->IsActive();
    }
    /// Whether the player's capsule reaches into one of the character's volumes that are on.
    static bool Overlaps(const NpcController& npc) {
        const PlayerController& player = *GameplayManager::Instance()->player;
        const Vec3 at = player.Owner().Position();
        const float radius = player.characterController->Radius();
        const auto reaches = [&](const Collider* volume) {
            if (!volume || !volume->IsActiveAndEnabled()) return false;
            const Bounds bounds = volume->WorldBounds().Expanded(radius);
            return at.x > bounds.min.x && at.x < bounds.max.x && at.z > bounds.min.z && at.z < bounds.max.z;
        };
        const auto* person = dynamic_cast<const NpcPerson*>(&npc);
        return reaches(npc.trigger.Get()) || (person && reaches(person->triggerBox.Get()));
    }

    /// Lets go of the lessons that the gifts of the story owe, whose pointers would hold the next case's walk.
    static void ForgoOwedLessons() {
        OtherDataRuntime& flags = DataManager::InstanceOtherDataRuntime();
        flags.bikeLessonDue = flags.towerLessonDue = flags.achievementLessonDue = false;
        if (flags.tutBike == 1) flags.tutBike = 3;  // From the bike to be worn to the lesson done.
    }

    /// A single monster strong enough to win a real fight at once.
    static void ChampionOnly() {
        User().monsterLineup.clear();
        User().monsterSlotUnlockedIds = {0};
        User().AddMonsterLineup({23, 60, User().AddMonster(23, 60)->uniqueID});
    }

    void ExpectFreeToWalk(Vec2 direction) {
        const Vec3 before = PlayerPosition();
        game.Stick(direction, 0.3f);
        EXPECT_GT(glm::dot(PlayerPosition() - before, Vec3(direction.x, 0, direction.y)), 0.4f);
    }

    Driver game{{.profile = "after-tutorial"}};
};

TEST_F(Characters, PeopleAndPickUpsBesideThePlayerShowBetweenTheHomeScreensButtons) {
    std::vector<const Object*> spots;
    for (NpcController* npc : Scenes::FindAll<NpcController>()) spots.push_back(&npc->character->Owner());
    for (CollectableBall* ball : Scenes::FindAll<CollectableBall>()) spots.push_back(&ball->Owner());
    ASSERT_GT(spots.size(), 10u);
    std::set<std::string> hidden;
    for (const Object* spot : spots) {
        // From the left, the right and the camera's side, a little beyond arm's length.
        for (const Vec3& side : {Vec3(-2.2f, 0, 0), Vec3(2.2f, 0, 0), Vec3(0, 0, -2.2f)}) {
            PlayerController& player = *GameplayManager::Instance()->player;
            Place(player, {spot->Position() + side, player.Owner().Rotation()});
            game.Wait(1);
            if (!game.Sees("HomeScreen/MainPanel")) continue;
            // Nor the player, the follower or anyone else at hand.
            for (const std::string& fault : ui::AuditLayout()) {
                if (fault.ends_with(": is hidden under the interface"))
                    hidden.insert(fmt::format("{} beside {}, {}", fault, spot->Position().x + side.x,
                                              spot->Position().z + side.z));
            }
        }
    }
    EXPECT_TRUE(hidden.empty()) << testing::PrintToString(hidden);
}

TEST_F(Characters, AfterAChangeOfSkinEveryoneAtHandIsKeptBesideTheNewAvatar) {
    const Object* before = &GameplayManager::Instance()->player->Owner();
    const bool first = User().currentSkinID == creation::kFirstSkin[creation::kMale];
    User().currentSkinID = creation::kFirstSkin[first ? creation::kFemale : creation::kMale];
    GameplayManager::Instance()->ChangeCharacter();
    const Object* avatar = &GameplayManager::Instance()->player->Owner();
    ASSERT_NE(avatar, before);
    int marks = 0;
    for (const ui::KeepInView* mark : Scenes::FindAll<ui::KeepInView>(Search::All)) {
        if (mark->within == 0) continue;
        ++marks;
        EXPECT_EQ(mark->near.Get(), avatar) << mark->Owner().Path();
        EXPECT_TRUE(mark->IsEnabled()) << mark->Owner().Path();
    }
    EXPECT_GT(marks, 10) << "every person and pick-up of the town";
}

// A player who brushes past a lamp post or a fence stops there; the follower that trails them stops clear of it, body
// and all, rather than in the post.
TEST_F(Characters, TheFollowerStopsClearOfTheSceneryThatThePlayerBrushedPast) {
    struct Case {
        Vec2 start, stop;
    };
    const Case cases[] = {
        {{-1.7f, -17}, {-1.7f, -13}},  // up beside the lamp at -2.1, -13.4
        {{1.5f, -9}, {1.5f, -5}},      // up beside the lamp at 1.9, -5.2
    };
    for (const Case& walk : cases) {
        SCOPED_TRACE(testing::Message() << walk.stop.x << ", " << walk.stop.y);
        StartAt(game, 0, walk.start);
        // A broad champion, whose body is far wider than a walker's capsule.
        User().currentMonsterFollow = User().AddMonster(11, 40)->uniqueID;
        GameplayManager::Instance()->ChangeMonster();
        game.GoTo(walk.stop, 10);
        game.Wait(3);
        const MonsterController& follower = *GameplayManager::Instance()->monster;
        const Vec3 at = follower.Owner().Position() + kUp * 0.3f;
        std::vector<std::string> inside;
        for (const Collider* collider : Physics::OverlapSphere(at, 0.9f * follower.bodyRadius, 1u))
            inside.push_back(collider->Owner().Path());
        EXPECT_THAT(inside, testing::IsEmpty())
            << "the follower at " << at.x << ", " << at.z << ", body " << follower.bodyRadius;
    }
}

TEST_F(Characters, APrizeOutlastsACrashDuringTheSpeechThatHandsItOver) {
    struct Case {
        int world;
        Vec2 start;
        int trainer;
        std::function<bool()> hasPrize;
    };
    const Case cases[] = {
        {0, {-14.8f, 25.2f}, 11, [] { return User().bag.GetItemCount(ItemID::Ticket_0) == 1; }},
        {0, {1.5f, 8}, 9, [] { return User().bag.GetMonsterDexData(20) != nullptr; }},
        {0, {14, 10.8f}, 24, [] { return User().bag.GetEquipment(EquipmentID::Bicycle) != nullptr; }},
        {0, {14, 17.2f}, 13, [] { return User().isPassNPCCheckpoint; }},
        {1, {-5.2f, -25}, 3, [] { return User().bag.GetEquipment(EquipmentID::FishingRod) != nullptr; }},
        {2, {-1.6f, 1}, 8, [] { return User().grapplingHookUnlocked; }},
    };
    for (const Case& story : cases) {
        SCOPED_TRACE(story.trainer);
        StartAt(game, story.world, story.start);
        ASSERT_FALSE(story.hasPrize());
        Challenge(game, story.trainer);
        SettleBattle(game, true);
        game.Until(Speaking, "the speech");
        game.KillAndRestart();
        game.Boot();
        EXPECT_TRUE(story.hasPrize());
        EXPECT_TRUE(Character(story.trainer).FIGHTED());
        HearOut(game);  // The words cut short.
        ForgoOwedLessons();
    }
}

/// The first row of the "You received" popup.
std::string ReceivedRow() {
    return GuiManager::Instance()->collectionPopup->items.front()->amountText->GetText();
}

TEST_F(Characters, AGiftsPopupLeftOpenByAQuitComesBackAtTheNextStartUntilClosed) {
    struct Case {
        Vec2 start;
        int trainer;
        std::string row;
        std::function<bool()> hasPrize;
    };
    const Case cases[] = {
        {{-14.8f, 25.2f}, 11, "Grove Ticket", [] { return User().bag.GetItemCount(ItemID::Ticket_0) == 1; }},
        {{1.5f, 8}, 9, "Pufflet", [] { return User().bag.GetMonsterDexData(20) != nullptr; }},
        {{14, 10.8f}, 24, "Bicycle", [] { return User().bag.GetEquipment(EquipmentID::Bicycle) != nullptr; }},
    };
    for (const Case& gift : cases) {
        SCOPED_TRACE(gift.trainer);
        StartAt(game, 0, gift.start);
        Challenge(game, gift.trainer);
        SettleBattle(game, true);
        game.Until("CollectRewardPopup/Continue");
        EXPECT_THAT(ReceivedRow(), testing::HasSubstr(gift.row));
        game.Restart();
        game.Start();
        EXPECT_TRUE(gift.hasPrize());
        game.Until("CollectRewardPopup/Continue", 5);
        EXPECT_THAT(ReceivedRow(), testing::HasSubstr(gift.row)) << "what was got, shown again";
        game.TapIfReady("Carousel/Close");
        game.TapWhenReady("CollectRewardPopup/Continue");
        game.Gone("CollectRewardPopup");
        HearOut(game);
        ForgoOwedLessons();
        game.Restart();
        game.Start();
        game.Wait(1);
        EXPECT_FALSE(game.Sees("CollectRewardPopup")) << "once closed, it is seen";
    }
}

/// Taps what the lesson's pointer points at, once it shows.
void TapPointedAt(Driver& game) {
    game.Until([] { return GuiManager::Instance()->tut->Owner().IsActiveInHierarchy(); }, "the lesson's pointer");
    game.TapWhenReady("TutUI/Hole/TapArea");
}

// A lesson that a gift brings is owed from the gift on, until the player has done what it asks: a game killed on the
// gift's popup, or in the lesson, shows its pointer again at the next start, after the popup and the last words.
TEST_F(Characters, ALessonThatAGiftBringsComesAgainUntilItIsDone) {
    struct Case {
        const char* lesson;
        std::function<void(Driver&)> goThere;
        int giver;
        Ref<ui::Button> HomeScreen::*pointsAt;
        std::function<void(Driver&)> doIt;
    };
    const Case cases[] = {
        {"the bike's",
         [](Driver& game) {
             StartAt(game, 0, {14, 10.8f});
         },
         24, &HomeScreen::bagBtn,
         [](Driver& game) {
             TapPointedAt(game);  // The bag,
             TapPointedAt(game);  // and the bike in it.
             game.TapWhenReady("Back");
         }},
        {"the achievements'",
         [](Driver& game) {
             StartAt(game, 0, {1.5f, 8});
         },
         9, &HomeScreen::achievementBtn,
         [](Driver& game) {
             TapPointedAt(game);
             game.TapWhenReady("Back");
         }},
        {"the towers'",
         [](Driver& game) {
             StartAt(game, 0, {0, 0});
             EnterRoom(game, 5);
         },
         0, &HomeScreen::towerBtn, TapPointedAt},
    };
    const auto pointsAt = [](const Case& gift) {
        const TutUI& lesson = *GuiManager::Instance()->tut;
        return lesson.Owner().IsActiveInHierarchy() &&
               lesson.targetButton == (*GuiManager::Instance()->homeScreen).*gift.pointsAt;
    };
    for (const Case& gift : cases) {
        SCOPED_TRACE(gift.lesson);
        gift.goThere(game);
        Challenge(game, gift.giver);
        SettleBattle(game, true);
        game.Until("CollectRewardPopup/Continue");
        game.KillAndRestart();
        game.Boot();  // Closes the popup shown again.
        HearOut(game);
        EXPECT_TRUE(game.TryUntil([&] { return pointsAt(gift); }, 5)) << "no pointer after the popup and the words";
        game.Restart();
        game.Boot();
        EXPECT_TRUE(game.TryUntil([&] { return pointsAt(gift); }, 5)) << "a lesson not yet done is lost";
        gift.doIt(game);
        game.Wait(1);
        game.Restart();
        game.Boot();
        game.Wait(2);
        EXPECT_FALSE(pointsAt(gift)) << "a lesson done comes again";
    }
}

// Whatever a quit cuts short after a story win, the next start gives what comes next, once: the gift's popup that was
// still to be closed, then the last words, which send the player on.
TEST_F(Characters, TheWordsAfterAStoryWinOutlastAQuitOnTheWinPanelOrTheGiftsPopup) {
    enum class QuitOn { WinPanel, Popup, Box, BoxUnderAnOlderBuild };
    struct Case {
        const char* quitOn;
        Vec2 start;
        int trainer;
        QuitOn moment;
        const char* row;        ///< Of the gift's popup; none without a gift.
        const char* lastWords;  ///< Whom they send the player to.
    };
    const Case cases[] = {
        {"Erik's win panel", {-13, 3.5f}, 6, QuitOn::WinPanel, nullptr, "Tilly"},
        {"Wren's win panel", {-14.8f, 25.2f}, 11, QuitOn::WinPanel, "Grove Ticket", "Juno"},
        {"Tilly's popup", {1.5f, 8}, 9, QuitOn::Popup, "Pufflet", "Wally"},
        // Words that speak of a gift come only after its popup, so no one mentions a gift never seen handed over.
        {"Milo's win panel", {14, -0.8f}, 12, QuitOn::WinPanel, "", "Wally"},
        {"Wally's win panel", {14, 10.8f}, 24, QuitOn::WinPanel, "Bicycle", "gym"},
        // Those who wait, with no gift or with a box that opens on its own panel, before the words.
        {"Otto's win panel", {-9.6f, 19.5f}, 10, QuitOn::WinPanel, nullptr, "gym"},
        {"Finn's box", {8.6f, 20}, 15, QuitOn::Box, nullptr, "gym"},
        // An older build saved no words as owed there.
        {"Finn's box, saved by an older build", {8.6f, 20}, 15, QuitOn::BoxUnderAnOlderBuild, nullptr, "gym"},
    };
    const auto says = [&](const char* words) {
        return Speaking() && game.TextOf("DialogBark").find(words) != std::string::npos;
    };
    for (const Case& quit : cases) {
        SCOPED_TRACE(quit.quitOn);
        const bool onBox = quit.moment == QuitOn::Box || quit.moment == QuitOn::BoxUnderAnOlderBuild;
        StartAt(game, 0, quit.start);
        NpcController& trainer = Character(quit.trainer);
        trainer.FIGHTED() = trainer.GiftClaimed() = false;  // Beaten in an earlier case.
        if (onBox) ChampionOnly();
        Challenge(game, quit.trainer);
        switch (quit.moment) {
            case QuitOn::WinPanel: BattleState::Current().RecordWin(); break;  // As the win panel does as it comes up.
            case QuitOn::Popup:
                SettleBattle(game, true);
                game.Until("CollectRewardPopup/Continue");
                break;
            case QuitOn::Box:
            case QuitOn::BoxUnderAnOlderBuild:
                ASSERT_EQ(Fight(game), BattleResult::TrainerBeaten);
                game.TapWhenReady("BattleScreen/Continue");
                game.Until("GiftBoxPanel/Open");
                if (quit.moment == QuitOn::BoxUnderAnOlderBuild)
                    DataManager::InstanceOtherDataRuntime().lastWordsOwedBy.clear();
                break;
        }
        game.Restart();
        game.Start();
        if (onBox) {
            game.Until("GiftBoxPanel/Open", 5);
            EXPECT_FALSE(Speaking()) << "the words come after the box";
            OpenGiftBox(game);
        }
        if (quit.row) {
            game.Until("CollectRewardPopup/Continue", 5);
            EXPECT_THAT(ReceivedRow(), testing::HasSubstr(quit.row));
            EXPECT_FALSE(Speaking()) << "the words come after the popup";
            game.TapIfReady("Carousel/Close");
            game.TapWhenReady("CollectRewardPopup/Continue");
        }
        game.Until([&] { return says(quit.lastWords); }, "the last words");
        HearOut(game);
        ForgoOwedLessons();
        game.Restart();
        game.Boot();
        EXPECT_FALSE(game.TryUntil([&] { return says(quit.lastWords); }, 4)) << "words once read come again";
    }
}

/// What is wrong with where the follower stands while the player faces someone at `person`, if anything.
const char* FollowerInTheWay(Vec3 player, Vec3 person) {
    constexpr float kPersonRadius = 0.28f;  // Across the shoulders.
    constexpr float kTolerance = 0.05f;
    const MonsterController& follower = *GameplayManager::Instance()->monster;
    const Vec3 at = Flat(follower.Owner().Position());
    const float beside = SideBySideGap(follower.bodyRadius) - kTolerance;
    if (glm::length(at - Flat(person)) < beside) return "the follower stands in the person";
    if (glm::length(at - Flat(player)) < beside) return "the follower stands in the player";
    const Vec3 line = Flat(person - player);
    const float along = glm::dot(at - Flat(player), line) / glm::dot(line, line);
    const float off = glm::length(at - Flat(player) - line * along);
    if (along > 0 && along < 1 && off < follower.bodyRadius + kPersonRadius) return "the follower stands between them";
    return nullptr;
}

/// With a follower that has wandered into the way before the meeting begins, or not: one that trails a player who
/// walks away from someone who then walks up stands right between them.
class Meetings : public Characters, public testing::WithParamInterface<bool> {};

TEST_P(Meetings, WhoeverStopsThePlayerStandsAtArmsLengthWithTheFollowerClear) {
    enum class Meeting { Fight, Talk, Block };
    struct Case {
        int world;
        Vec2 start;
        int id;
        Meeting meeting;
        Vec2 past;  ///< Where the player heads, from the body: right up to it, or past it into a watched box.
        bool meetsLater = false;  ///< The meeting begins a while after the player stops: a walk up or a tap.
    };
    const Case cases[] = {
        {0, {14, 17.2f}, 13, Meeting::Fight, {0, -0.45f}, true},  // a walking trainer, who walks up
        {0, {-7.4f, 6}, 30, Meeting::Talk, {0, -0.45f}, true},    // a talker whom the player walks into
        // Boxes that the player enters right beside the body: from behind or from the side.
        {0, {14, -13}, 28, Meeting::Block, {0, 1.5f}},
        {0, {0, -1.2f}, 3, Meeting::Fight, {0, -1.35f}},
        {0, {5.7f, 8}, 9, Meeting::Fight, {-1.55f, 0}},
    };
    for (const Case& meeting : cases) {
        if (GetParam() && !meeting.meetsLater) continue;
        SCOPED_TRACE(meeting.id);
        StartAt(game, meeting.world, meeting.start);
        const Object& body = Character(meeting.id).character->Owner();
        game.GoTo({body.Position().x + meeting.past.x, body.Position().z + meeting.past.y}, 5);
        if (GetParam()) {
            // Just before the player, once they stand at arm's length: where a follower that the player's step back
            // has left behind stands.
            const Vec3 toPlayer = Normalized(Flat(PlayerPosition() - body.Position()));
            const Vec3 between = body.Position() + toPlayer * (kArmsLength - 0.25f);
            MonsterController& follower = *GameplayManager::Instance()->monster;
            follower.SetPosition({between.x, follower.Owner().Position().y, between.z});
        }
        if (meeting.meeting == Meeting::Talk) game.TapWhenReady("Talk");
        game.Until(Speaking, "the speech");
        game.Wait(0.3f);
        EXPECT_NEAR(glm::length(Flat(body.Position() - PlayerPosition())), kArmsLength, 0.03f);
        // All through the talk, the follower keeps out of either body and out of the way between the two.
        std::set<std::string> faults;
        while (Speaking() && faults.empty()) {
            if (const char* fault = FollowerInTheWay(PlayerPosition(), body.Position())) faults.insert(fault);
            game.Wait(0.1f);
        }
        EXPECT_THAT(faults, testing::IsEmpty());
        if (meeting.meeting == Meeting::Fight) {
            game.Until(InBattle, "the battle");
            SettleBattle(game, true);
            HearOut(game);
        }
        game.Until("MainPanel");
    }
}

INSTANTIATE_TEST_SUITE_P(Follower, Meetings, testing::Bool(),
                         [](const auto& info) { return info.param ? "InTheWay" : "WhereItWalked"; });

TEST_F(Characters, AWalkingTrainerPushesALoserOutAndOnlyTalksOnceBeaten) {
    StartAt(game, 0, {14, 17.2f});
    Challenge(game, 13);
    SettleBattle(game, false);
    HearOut(game);
    EXPECT_LT(PlayerPosition().z, 17.85f);
    ExpectFreeToWalk({0, -1});

    game.GoTo({14, 17.2f});  // Back in front of the box, not round it to the trainer's back.
    Challenge(game, 13);
    SettleBattle(game, true);
    HearOut(game);
    StartAt(game, 0, {14, 17.2f});
    EXPECT_TRUE(game.GoTo({14, 19.9f}));
    game.TapWhenReady("Talk");
    HearOut(game);
    EXPECT_FALSE(InBattle());
    ExpectFreeToWalk({0, -1});
}

TEST_F(Characters, OneWhoRunsFromOrLosesToAWalkingTrainerIsCarriedOutOfItsVolumesWhateverTheStickDoes) {
    enum class End { Run, Loss };
    struct Case {
        End end;
        Vec2 stick;  ///< Held from the moment the world is back.
    };
    const Case cases[] = {
        {End::Run, {0, 1}},  // straight against the push, back into the box
        {End::Run, {1, 0}},
        {End::Loss, {0, 1}},
        {End::Loss, {-0.6f, -0.8f}},
    };
    constexpr int kJasmine = 3;  // watches a box across the way north of the start, and pushes south
    for (const Case& bout : cases) {
        SCOPED_TRACE(fmt::format("{} with the stick at {} {}", bout.end == End::Run ? "run" : "loss", bout.stick.x,
                                 bout.stick.y));
        StartAt(game, 0, {0, -6});
        const NpcController& jasmine = Character(kJasmine);
        Challenge(game, kJasmine);
        if (bout.end == End::Run) {
            game.TapWhenReady("PickupPanel/Run");
        } else {
            SettleBattle(game, false);
        }
        game.Until("Joystick");
        ASSERT_TRUE(Overlaps(jasmine)) << "the player comes back inside the box";
        game.HoldStick(bout.stick);

        // Carried out of the box and the sphere before the joystick is given back or anything else can start.
        const PlayerController& walker = *GameplayManager::Instance()->player;
        game.TryUntil([&] { return IsChallenging(jasmine) || !walker.forceUpdateInput; }, 4);
        ASSERT_FALSE(IsChallenging(jasmine)) << "a second encounter before the player has left";
        ASSERT_FALSE(walker.forceUpdateInput) << "the joystick is still taken";
        ASSERT_FALSE(Overlaps(jasmine)) << "still inside at z " << PlayerPosition().z;
        const Vec3 out = PlayerPosition();
        game.Wait(0.3f);
        EXPECT_GT(glm::dot(PlayerPosition() - out, Vec3(bout.stick.x, 0, bout.stick.y)), 0.2f);
        // Only walking back in challenges again.
        EXPECT_EQ(game.TryUntil([&] { return IsChallenging(jasmine); }, 3), bout.stick.y > 0);
        game.Release();
    }
}

TEST_F(Characters, AWaitingTrainerWhoWonChallengesAgainOnlyOnceThePlayerHasWalkedOutAndBackIn) {
    constexpr int kPosy = 7;
    StartAt(game, 0, {-15.8f, -11});
    const NpcController& posy = Character(kPosy);
    Challenge(game, kPosy);
    SettleBattle(game, false);
    const Vec3 body = posy.character->Owner().Position();
    const Vec3 toward = Normalized(Flat(body - PlayerPosition()));
    // Held into the body, the player slides round it and out.
    game.HoldStick({toward.x, toward.z});
    game.TryUntil([&] { return IsChallenging(posy) || !Overlaps(posy); }, 8);
    EXPECT_FALSE(IsChallenging(posy)) << "a challenge before the player has left";
    ASSERT_FALSE(Overlaps(posy));
    game.Release();
    game.Until([] { return !Speaking(); }, "the end of the speech");
    EXPECT_FALSE(IsChallenging(posy));
    game.GoTo({body.x, body.z});
    EXPECT_TRUE(game.TryUntil([&] { return IsChallenging(posy); }, 2));
}

// One who waits notices a player who walks up and stops a step and a half away, from any side; farther off, one
// passes by.
TEST_F(Characters, AWaitingTrainerNoticesAPlayerWhoStopsAStepAndAHalfAwayFromAnySide) {
    constexpr int kOtto = 10;
    struct Case {
        const char* from;
        Vec2 direction;  ///< From the trainer, along the ground.
        float stop;      ///< Centre to centre.
        bool noticed;
    };
    const Case cases[] = {
        {"the front", {0, -1}, 1.4f, true},
        {"the left", {-1, 0}, 1.4f, true},
        {"the front and the left", {-0.7071f, -0.7071f}, 1.4f, true},
        {"the front, two steps", {0, -1}, 2.2f, false},
        {"the left, two steps", {-1, 0}, 2.2f, false},
    };
    for (const Case& approach : cases) {
        SCOPED_TRACE(approach.from);
        StartAt(game, 0, {-9.6f + approach.direction.x * 4, 22 + approach.direction.y * 4});
        const NpcController& otto = Character(kOtto);
        const Vec3 body = otto.character->Owner().Position();
        const auto distance = [&] { return glm::length(Flat(body - PlayerPosition())); };
        // Straight at the trainer, and still once that near.
        game.HoldStick(-approach.direction);
        game.TryUntil([&] { return distance() <= approach.stop || IsChallenging(otto); }, 4);
        game.Release();
        EXPECT_EQ(game.TryUntil([&] { return IsChallenging(otto); }, 1.5f), approach.noticed)
            << "stopped at " << distance();
    }
}

/// The player at a spot of the first city, or in one of its rooms, where everyone but the trainer is beaten.
struct TrainerPost {
    int room;  ///< -1 outdoors.
    Vec2 start;
    int trainer;
};

void StartBeside(Driver& game, const TrainerPost& post) {
    StartAt(game, 0, post.start);
    if (post.room < 0) return;
    EnterRoom(game, post.room);
    for (NpcController* npc : Scenes::FindAll<NpcController>()) {
        if (npc->id != post.trainer && npc->npcDataRuntime) npc->FIGHTED() = true;
    }
}

/// How much of what `back` draws on the screen the box of what `front` draws covers, from 0 to 1.
float ShareCovered(Object& front, Object& back) {
    const Camera& camera = *Camera::Main();
    const Area near = ScreenBoxOf(camera, front);
    const Area far = ScreenBoxOf(camera, back);
    const Vec2 size = glm::max(glm::min(near.max, far.max) - glm::max(near.min, far.min), Vec2(0));
    return size.x * size.y / ((far.max.x - far.min.x) * (far.max.y - far.min.y));
}

// After a fight, won or lost, the player stands clear of the trainer, where the camera shows both whole: one who walked
// up along the camera's line of sight hid the trainer's body behind their own. So too where the words after a win come
// at a start, after a quit on the win panel.
TEST_F(Characters, AfterAFightThePlayerStandsWhereTheCameraShowsThemAndTheTrainerWhole) {
    enum class End { Lost, Won, QuitOnTheWinPanel };
    struct Case {
        const char* what;
        TrainerPost post;
        End end;
    };
    const Case cases[] = {
        {"Otto, winning", {-1, {-9.6f, 18.5f}, 10}, End::Lost},
        {"Otto, beaten", {-1, {-9.6f, 18.5f}, 10}, End::Won},
        {"Leader Sage, winning", {5, {14, 23.5f}, 0}, End::Lost},
        {"Leader Sage, beaten before a quit", {5, {14, 23.5f}, 0}, End::QuitOnTheWinPanel},
        {"Jasmine, who walks up", {-1, {0, -6}, 3}, End::Won},
    };
    for (const Case& fight : cases) {
        SCOPED_TRACE(fight.what);
        StartBeside(game, fight.post);
        Object& trainer = Character(fight.post.trainer).character->Owner();
        // Straight up to them from the camera's side, as a player on the stick does.
        game.GoTo({trainer.Position().x, trainer.Position().z - 3});
        game.HoldStick({0, 1});
        game.Until(InBattle, "the battle");
        game.Release();
        // Right in front of them, where on screen one body stands in the other.
        const Vec3 inFront = trainer.Position() - kForward * 1.15f;
        PlayerController& player = *GameplayManager::Instance()->player;
        Place(player, {inFront, player.Owner().Rotation()});
        if (fight.end == End::QuitOnTheWinPanel) {
            BattleState::Current().RecordWin();  // As the win panel does as it comes up.
            TransformDataRuntime& place = DataManager::InstanceTransformDataRuntime();
            (fight.post.room < 0 ? place.worldPos : place.indoorPos) = inFront;
            GameplayManager::Instance()->StopTrackingPosition();
            game.Restart();
            game.Start();
        } else {
            SettleBattle(game, fight.end == End::Won);
        }
        HearOut(game);
        ForgoOwedLessons();
        game.Wait(1);
        Object& body = Character(fight.post.trainer).character->Owner();
        EXPECT_GE(glm::length(Flat(body.Position() - PlayerPosition())), kArmsLength - 0.05f);
        EXPECT_LT(ShareCovered(GameplayManager::Instance()->player->skinColor->Owner(), body), 0.05f)
            << "the player hides the trainer";
        EXPECT_LT(ShareCovered(GameplayManager::Instance()->monster->Owner(), body), 0.05f)
            << "the follower hides the trainer";
    }
}

// A game closed after a loss to one who waits starts again within their reach. The player walks off to feed their
// team, and the trainer challenges again only once they come back.
TEST_F(Characters, AfterALossAndARestartAWaitingTrainerLetsThePlayerWalkOffAndChallengesOnTheirReturn) {
    const TrainerPost posts[] = {{-1, {-9.6f, 18.5f}, 10}, {5, {14, 23.5f}, 0}};
    for (const TrainerPost& post : posts) {
        SCOPED_TRACE(post.trainer);
        StartBeside(game, post);
        Challenge(game, post.trainer);
        SettleBattle(game, false);
        HearOut(game);
        game.Restart();
        game.Boot();
        CloseOffers(game);

        const NpcController& trainer = Character(post.trainer);
        ASSERT_TRUE(Overlaps(trainer)) << "the start is within reach";
        const Vec3 body = trainer.character->Owner().Position();
        const Vec3 away = Normalized(Flat(PlayerPosition() - body));
        game.HoldStick({away.x, away.z});
        game.TryUntil([&] { return IsChallenging(trainer) || !Overlaps(trainer); }, 4);
        game.Release();
        EXPECT_FALSE(IsChallenging(trainer)) << "a challenge at the first step away";
        EXPECT_FALSE(game.TryUntil([&] { return IsChallenging(trainer); }, 1.5f));
        game.GoTo({body.x, body.z});
        EXPECT_TRUE(game.TryUntil([&] { return IsChallenging(trainer); }, 2)) << "no challenge on the way back";
    }
}

// A game closed on the panel of a battle lost to a walking trainer starts again beside them, inside their box: the
// home screen comes first, and at the first step the player is walked out of the box, as after the loss itself, to
// ready their team; the trainer challenges again once they come back.
TEST_F(Characters, ATrainerWhoWonBeforeAQuitLetsTheNextStartBeginAtHome) {
    constexpr int kErik = 6;
    StartAt(game, 0, {-13, 3.5f});
    for (auto& foe : Character(kErik).data.monsters) foe.monster_level = 40;  // Too strong for the player.
    Challenge(game, kErik);
    ASSERT_EQ(Fight(game), BattleResult::Defeated);
    game.Restart();
    game.Boot();

    const NpcController& erik = Character(kErik);
    EXPECT_TRUE(Overlaps(erik)) << "the start is inside his box";
    EXPECT_FALSE(game.TryUntil([&] { return IsChallenging(erik); }, 6)) << "a challenge before a step";
    EXPECT_TRUE(game.CanTap("\"Upgrade\""));
    game.TapWhenReady("\"Upgrade\"");
    game.TapWhenReady("UpgradeScreen/Back");
    game.Until("Joystick");
    EXPECT_FALSE(IsChallenging(erik));
    game.Stick({1, 0}, 0.3f);
    EXPECT_TRUE(game.TryUntil([&] { return !Overlaps(erik); }, 4)) << "still in his box";
    EXPECT_FALSE(IsChallenging(erik)) << "a challenge at the first step";
    EXPECT_FALSE(game.TryUntil([&] { return IsChallenging(erik); }, 1.5f));
    const Vec3 body = erik.character->Owner().Position();
    game.GoTo({body.x, body.z});
    EXPECT_TRUE(game.TryUntil([&] { return IsChallenging(erik); }, 3)) << "no challenge on the way back";
}

constexpr int kJasmine = 3;
constexpr Vec2 kJasminePost{0, -2.2f};

/// Beats Jasmine, and starts the game again with the player a `distance` south of her post.
void BeatJasmineAndStartSouthOfHer(Driver& game, float distance) {
    StartAt(game, 0, {0, -6});
    Challenge(game, kJasmine);
    SettleBattle(game, true);
    HearOut(game);
    game.TapIfReady("GiftBoxPanel/Open");
    game.TapIfReady("GiftBoxPanel/Continue");
    DataManager::InstanceTransformDataRuntime() = {.worldPos = {kJasminePost.x, 0, kJasminePost.y - distance},
                                                   .currentWorldID = 0};
    GameplayManager::Instance()->StopTrackingPosition();
    game.Restart();
    game.Boot();
}

// A game closed beside a trainer already beaten starts again inside the sphere where they talk: the talk button is
// there at once, as it is for one who walks in, and not only after walking out and back.
TEST_F(Characters, ABeatenTrainerBesideTheStartOffersTalkAtOnce) {
    BeatJasmineAndStartSouthOfHer(game, 1.3f);
    ASSERT_TRUE(Overlaps(Character(kJasmine))) << "the start is in her sphere";
    EXPECT_TRUE(game.TryUntil([&] { return game.CanTap("Talk"); }, 3)) << "no talk before a step";
    game.TapWhenReady("Talk");
    HearOut(game);
    EXPECT_FALSE(InBattle());
}

// One who walks up to a trainer already beaten is offered talk about where the challenge came before, and need not
// walk into the trainer's body for it.
TEST_F(Characters, ABeatenTrainerOffersTalkWhereTheChallengeCameBefore) {
    BeatJasmineAndStartSouthOfHer(game, 3);
    const auto distance = [] { return glm::distance(Vec2(PlayerPosition().x, PlayerPosition().z), kJasminePost); };
    ASSERT_FALSE(game.CanTap("Talk"));
    while (!game.CanTap("Talk") && distance() > 0.5f) game.Stick({0, 1}, 0.05f);
    EXPECT_TRUE(game.CanTap("Talk"));
    EXPECT_GT(distance(), 1.2f) << "talk only when the player stands in her";
}

// A gatekeeper once passed stands aside and talks: one who missed its last words, as by a quit on its gift's popup,
// hears the way on again.
TEST_F(Characters, APassedGatekeeperStandsAsideAndSaysTheWayOnAgain) {
    constexpr int kDoctor = 1;
    StartAt(game, 0, {0, -18});
    ASSERT_TRUE(static_cast<NpcDynamic&>(Character(kDoctor)).CanPassNPC());
    const Vec3 aside = Character(kDoctor).character->Owner().Position();
    EXPECT_TRUE(game.GoTo({aside.x - 0.6f, aside.z - 2.5f}));  // On the way, short of him.
    EXPECT_FALSE(game.Sees("Talk"));
    game.Stick({0, 1}, 1);  // Up to him.
    game.TapWhenReady("Talk");
    // The wild one that he sends newcomers to is caught already: he names the next one still to meet.
    game.Until([&] { return Speaking() && game.TextOf("DialogBark").find("Jasmine") != std::string::npos; },
               "the way to Jasmine");
    HearOut(game);
    ExpectFreeToWalk({1, 0});
}

TEST_F(Characters, AGateTurnsThePlayerBackUntilItsTicketIsShownAndThenStaysOpen) {
    StartAt(game, 0, {14, -8});
    EXPECT_FALSE(game.GoTo({14, -14}));
    HearOut(game);
    game.Wait(2);
    EXPECT_GT(PlayerPosition().z, -9.5f);

    User().bag.AddItem(ItemID::Ticket_0, 1);
    EXPECT_FALSE(game.GoTo({14, -14}));
    HearOut(game);
    StartAt(game, 0, {14, -8});
    EXPECT_TRUE(game.GoTo({14, -14}));
}

TEST_F(Characters, AGatesPushGoesOnAfterAVisitToTheBag) {
    StartAt(game, 0, {14, -10.6f});
    game.Until([&] { return game.TapIfReady("HomeScreen/Bag"); }, "the menus");
    game.Wait(3);
    game.TapWhenReady("BagScreen/Back");
    game.Wait(2);
    EXPECT_GT(PlayerPosition().z, -9.5f);
    ExpectFreeToWalk({0, 1});
}

TEST_F(Characters, TheRelicGatePointsAtTheDigAndLeavesTheJoystickWorking) {
    StartAt(game, 1, {-4, -1.5f});
    EXPECT_FALSE(game.GoTo({-4, 4}));
    HearOut(game);
    game.Wait(6);
    ExpectFreeToWalk({0, -1});
}

/// The screen boxes of the warning marks that show: each picture stands on its foot, facing the camera.
std::vector<Area> MarksShown() {
    const Camera& camera = *Camera::Main();
    std::vector<Area> marks;
    for (Warning* sign : Scenes::FindAll<Warning>()) {
        const Object& at = sign->Owner();
        const Vec2 foot(camera.WorldToScreen(at.Position()));
        const float perUnit = camera.WorldToScreen(at.Position() + camera.Owner().Right()).x - foot.x;
        const Vec2 size = sign->picture->size * at.WorldScale().x * perUnit;
        marks.push_back({{foot.x - size.x / 2, foot.y}, {foot.x + size.x / 2, foot.y + size.y}});
    }
    return marks;
}

/// What is wrong with the marks that show while `starter` starts an encounter, if anything.
const char* MarkFault(Object& starter) {
    const std::vector<Area> marks = MarksShown();
    if (marks.size() > 1) return "more than one mark";
    if (marks.empty()) return nullptr;
    const Camera& camera = *Camera::Main();
    const Area mark = marks.front();
    const Ref<MonsterController>& follower = GameplayManager::Instance()->monster;
    if (mark.Overlaps(ScreenBoxOf(camera, GameplayManager::Instance()->player->skinColor->Owner()))) {
        return "the mark lies over the player";
    }
    if (follower && mark.Overlaps(ScreenBoxOf(camera, follower->Owner()))) return "the mark lies over the follower";
    // At its head, or beside it, no lower than its feet (give or take a pixel).
    const Area body = ScreenBoxOf(camera, starter);
    const float width = body.max.x - body.min.x;
    if (mark.min.x > body.max.x + width || mark.max.x < body.min.x - width || mark.min.y < body.min.y - 1) {
        return "the mark stands away from whoever starts the encounter";
    }
    return nullptr;
}

/// An encounter shows one mark, at the head of whoever starts it: a wild one's grows in its place while it loses its
/// patience, rather than a row that stood over the player, the follower and the monster alike; and none lies over
/// the player or the follower, from whichever side they come.
TEST_F(Characters, AnEncounterShowsOneMarkOverWhoeverStartsIt) {
    constexpr int kWaitingMonster = 4;
    constexpr int kWalkingTrainer = 3;  // Jasmine, who watches the way north of the start.
    struct Case {
        const char* what;
        Vec2 start;
        int starter;
        Vec2 from;  ///< The side of the starter that the player walks up from.
    };
    const Case cases[] = {
        {"a wild one, from the camera's side", {-5.5f, -2.5f}, kWaitingMonster, {0, -1}},
        {"a wild one, from behind it", {-5.5f, 2.2f}, kWaitingMonster, {0, 1}},
        {"a wild one, from its side", {-3, 0.6f}, kWaitingMonster, {1, 0}},
        {"a walking trainer", {0, -6}, kWalkingTrainer, {0, -1}},
    };
    // Looked at in every frame, from the first step towards the starter.
    Object* starter = nullptr;
    std::set<std::string> faults;
    bool marked = false;
    game.EachFrame([&] {
        if (!starter || InBattle()) return;
        marked = marked || !MarksShown().empty();
        if (const char* fault = MarkFault(*starter)) faults.insert(fault);
    });
    for (const Case& meeting : cases) {
        SCOPED_TRACE(meeting.what);
        starter = nullptr;
        StartAt(game, 0, meeting.start);
        faults.clear();
        marked = false;
        starter = &Character(meeting.starter).character->Owner();
        game.GoTo(Vec2(starter->Position().x, starter->Position().z) + meeting.from * 0.7f, 10);
        game.Until([] { return InBattle(); }, "the battle", 15);
        starter = nullptr;
        EXPECT_TRUE(marked);
        EXPECT_THAT(faults, testing::IsEmpty());
        SettleBattle(game, false);
    }
}

TEST_F(Characters, AWaitingMonsterLetsAPasserByGo) {
    StartAt(game, 0, {-3, 0.6f});
    const Vec3 at = Character(4).character->Owner().Position();
    game.GoTo({at.x + 0.7f, at.z});
    game.Until("Warning", 1);
    game.Stick({1, 0}, 0.6f);
    game.Wait(4);
    EXPECT_FALSE(InBattle());
    EXPECT_TRUE(GameplayManager::Instance()->canBattle);
}

TEST_F(Characters, AWildBattleDueWhileTheBagIsOpenWaitsUntilItCloses) {
    StartAt(game, 0, {-3, 0.6f});
    const Vec3 at = Character(4).character->Owner().Position();
    game.GoTo({at.x + 0.7f, at.z});
    game.Until("Warning", 1);
    game.TapWhenReady("HomeScreen/Bag");
    game.Wait(6);
    EXPECT_FALSE(InBattle());
    game.TapWhenReady("BagScreen/Back");
    game.Until([] { return InBattle(); }, "the battle", 3);
}

TEST_F(Characters, AWildBattleWaitsForABoxThatOpensDuringItsAlarm) {
    StartAt(game, 0, {-3, 0.6f});
    const Vec3 at = Character(4).character->Owner().Position();
    game.GoTo({at.x + 0.7f, at.z});
    game.Until([] { return !GuiManager::Instance()->homeScreen->mainPanel->IsActive(); }, "the alarm", 5);
    GuiManager::Instance()->ShowOpenBoxScreen(0, false, false, 1);  // As any reward would that lands now.
    game.Wait(4);
    EXPECT_FALSE(InBattle()) << "the box would be left over the battle with no way out";
    game.TapWhenReady("GiftBoxPanel/Open");
    game.TapWhenReady("GiftBoxPanel/Continue");
    game.Until([] { return InBattle(); }, "the battle", 3);
}

TEST_F(Characters, ABeatenMonsterStaysAwayAcrossARestartAndComesBackAsTheNext) {
    StartAt(game, 0, {0, -8});
    const int first = Character(2).data.monsters.at(0).monster_id;
    Challenge(game, 2);
    SettleBattle(game, true);

    StartAt(game, 0, {0, -10.2f});
    game.Wait(3);
    EXPECT_FALSE(InBattle());
    EXPECT_FALSE(Character(2).character->IsActive());

    game.GoTo({0, -8});
    game.Skip(20);
    game.Wait(1.1f);
    EXPECT_TRUE(Character(2).character->IsActive());
    EXPECT_NE(Character(2).data.monsters.at(0).monster_id, first);
}

TEST_F(Characters, ABallIsKeptAtOnceCanBeDoubledAndNeverComesBack) {
    StartAt(game, 0, {-7.4f, -1.2f});
    game.Device("ads", "pay");
    const int before = User().bag.GetItemCount(ItemID::Ball_0);
    game.GoTo({-8, 0});
    game.Until("RewardPopup");
    EXPECT_EQ(User().bag.GetItemCount(ItemID::Ball_0), before + 1);
    // Before the plain claim comes, the popup says that its close button keeps the ball.
    EXPECT_FALSE(game.Sees("RewardPopup/Claim"));
    EXPECT_TRUE(game.Sees("KeepNote") &&
                game.Sees("\"It's in your bag already: closing keeps it. The ad finds one more.\""));
    game.TapWhenReady("ClaimX2");
    game.TapWhenReady("WatchAd");
    game.Gone("RewardPopup");
    EXPECT_EQ(User().bag.GetItemCount(ItemID::Ball_0), before + 2);

    StartAt(game, 0, {-8, 0});
    EXPECT_EQ(User().bag.GetItemCount(ItemID::Ball_0), before + 2);
}

TEST_F(Characters, AChestOutlastsAQuitOnItsPopupOpensAsAGiftBoxAndNeverComesBack) {
    const Vec2 chest{-12.4f, 30.1f};
    StartAt(game, 0, {chest.x, chest.y - 1});
    game.GoTo(chest);
    game.Until("RewardPopup");
    StartAt(game, 0, {chest.x, chest.y - 1});  // Quits on the popup.
    game.GoTo(chest);
    game.TapWhenReady("RewardPopup/Claim");
    game.Until("GiftBoxPanel");
    EXPECT_EQ(GameplayManager::Instance()->worldSpeed, 0) << "a wild monster could strike under the box";
    game.TapWhenReady("GiftBoxPanel/Open");
    game.TapWhenReady("GiftBoxPanel/Continue");

    StartAt(game, 0, chest);
    EXPECT_FALSE(game.Sees("RewardPopup"));
}

// What a normal box can hold, summed: it grows by what the box gave, once.
int Wealth() {
    const UserDataRuntime& user = DataManager::InstanceUserData();
    int sum = user.coin + user.food + user.diamond;
    for (const GiftBoxController::Item& item : GiftBoxController::OfKind(0).items) {
        if (item.id >= 0) sum += user.bag.GetItemCount(item.id);
    }
    return sum;
}

TEST(ChestBox, OutlastsAQuitOrAKillBeforeItOpensAndPaysOnce) {
    const Vec2 chest{-12.4f, 30.1f};
    for (const bool kill : {false, true}) {
        SCOPED_TRACE(kill ? "killed" : "quit");
        Driver game{{.profile = "after-tutorial"}};
        game.Boot();
        StartAt(game, 0, {chest.x, chest.y - 1});
        const int before = Wealth();
        game.GoTo(chest);
        game.TapWhenReady("RewardPopup/Claim");
        game.Until("GiftBoxPanel/Open");
        game.Wait(0.5f);
        kill ? game.KillAndRestart() : game.Restart();
        game.Boot();
        game.TapWhenReady("GiftBoxPanel/Open");  // Owed, and shown at once.
        EXPECT_EQ(Wealth(), before);
        game.Wait(2);
        const int paid = Wealth();
        EXPECT_GT(paid, before);
        kill ? game.KillAndRestart() : game.Restart();  // During the reveal.
        game.Boot();
        game.Wait(1);
        EXPECT_FALSE(game.Sees("GiftBoxPanel/Open"));
        EXPECT_EQ(Wealth(), paid);
        StartAt(game, 0, chest);
        EXPECT_FALSE(game.Sees("RewardPopup"));
    }
}

TEST_F(Characters, ApplesDropGiveOneFoodEachAndTimeOut) {
    StartAt(game, 0, {-13.8f, -17.4f});
    const auto apples = [] { return Scenes::Find<FoodSpawner>()->Owner().FindAllInChildren<Food>(); };
    game.Until([&] { return !apples().empty(); }, "a drop", 31);
    game.Wait(2);
    const int dropped = static_cast<int>(apples().size());
    const int food = User().food;
    const Vec3 at = apples().front()->Owner().Position();
    game.GoTo({at.x, at.z});
    game.Wait(3);
    const int taken = dropped - static_cast<int>(apples().size());
    EXPECT_GT(taken, 0);
    EXPECT_EQ(User().food, food + taken);
    game.Until([&] { return apples().empty(); }, "the rest to go", 20);
}

// A name that would lie over the home screen's buttons moves out from under them, beside its person, stays readable
// and keeps off the names around it, such as the card duel's stall's behind it seen from the grass south of the
// fountain; while its person's face is under the top bar it hides, as it would name no one in sight.
TEST(NameLabels, MoveOutFromUnderTheHomeScreenBars) {
    Driver game{{.profile = "after-tutorial"}};
    game.Boot();
    const auto tagOf = [](const std::string& name) -> NpcNamePanel* {
        for (NpcNamePanel* panel : Scenes::FindAll<NpcNamePanel>()) {
            if (panel->nameText->GetText().find(name) != std::string::npos) return panel;
        }
        return nullptr;
    };
    // Far up the street, her head just under the top bar; beside the player, where the right column reaches over her
    // head; from the grass, with the stall's name moved down from under the top bar; from where her face is under it.
    const std::pair<Vec2, bool> spots[] = {
        {{-7.4f, -1}, true},  {{-5, 5.5f}, true}, {{-9.6f, 8.2f}, true}, {{-9, -0.5f}, false},
        {{-8, -1.5f}, false}, {{-9, 0.5f}, true}, {{-7, 0}, true},
    };
    for (const auto& [spot, shows] : spots) {
        SCOPED_TRACE(testing::PrintToString(spot));
        StartAt(game, 0, spot);
        game.Wait(1.5f);
        const NpcNamePanel* granny = tagOf("Granny Pip");
        ASSERT_NE(granny, nullptr);
        EXPECT_EQ(granny->Owner().Get<ui::Group>().alpha, shows ? 1 : 0);
        // Another name that touches hers may come first in the fault.
        for (const std::string& fault : ui::AuditLayout()) {
            EXPECT_EQ(fault.find(granny->Owner().Path()), std::string::npos) << fault;
        }
    }
}

/// From the home screen into the duel hall, until its first visitor has come in.
void EnterTheDuelHall(Driver& game) {
    BootToHome(game);
    GameplayManager::Instance()->TargetRoomIndex = GameplayManager::kPvPHallRoom;
    GameplayManager::Instance()->LoadTargetRoomMap();
    game.Until([] { return Scenes::Find<FakePlayer>() != nullptr; }, "a visitor");
}

// The duel hall's visitors stroll between points that the menu buttons down the sides of the screen leave in view.
TEST(DuelHall, NoVisitorsPointLiesUnderAMenuButton) {
    Driver game{{.profile = "all-unlocked"}};
    EnterTheDuelHall(game);
    game.Wait(1);
    constexpr float kChest = 0.6f;
    const FakePVPZoomController& hall = *Scenes::Find<FakePVPZoomController>();
    const Object& home = GuiManager::Instance()->homeScreen->Owner();
    for (const Vec3& point : hall.spawnPos) {
        const Vec2 pixel = Vec2(Camera::Main()->WorldToScreen(hall.Owner().ToWorld(point) + kUp * kChest));
        for (const ui::VisibleItem& item : ui::VisibleItems()) {
            const bool menuButton = item.isControl && item.object->IsInside(home) &&
                                    item.area.max.x - item.area.min.x < Screen::Size().x / 4.0f;
            const bool covers = glm::all(glm::greaterThanEqual(pixel, item.area.min)) &&
                                glm::all(glm::lessThanEqual(pixel, item.area.max));
            EXPECT_FALSE(menuButton && covers)
                << item.object->name << " hides the point " << point.x << ", " << point.z;
        }
    }
}

TEST(DuelHall, VisitorsRestClearOfThePlayerAndTheFollower) {
    Driver game{{.profile = "all-unlocked"}};
    EnterTheDuelHall(game);
    constexpr float kRoom = 0.9f;  // Centre to centre: nearer, a visitor stands in the other's body.
    const GameplayManager& manager = *GameplayManager::Instance();
    // The player stands in the doorway, then where a visitor rests.
    std::set<std::string> crowded;
    for (int look = 0; look < 240; ++look) {
        if (look == 120) {
            const FakePVPZoomController& hall = *Scenes::Find<FakePVPZoomController>();
            manager.player->SetPosition(hall.Owner().ToWorld(hall.spawnPos[3]));
        }
        game.Wait(0.25f);
        for (const FakePlayer* visitor : Scenes::FindAll<FakePlayer>()) {
            if (visitor->inputDirection != kZero) continue;
            const Vec3 at = visitor->Owner().Position();
            for (const Object* body : {&manager.player->Owner(), &manager.monster->Owner()}) {
                if (glm::length(Flat(body->Position() - at)) < kRoom) crowded.insert(body->name);
            }
        }
    }
    EXPECT_THAT(crowded, testing::IsEmpty()) << "a visitor rests in them";
}

// Among visitors on the move a tag that gives way fades out whole and comes back only once its spot has stayed clear a
// moment: one that turned back from frame to frame between giving way and coming back lingered half seen, as a ghost.
TEST(DuelHall, AVisitorsTagThatGivesWayFadesOutWholeBeforeItComesBack) {
    Driver game{{.profile = "all-unlocked"}};
    EnterTheDuelHall(game);
    constexpr int kFrames = 1200;
    std::map<const Object*, float> last;
    std::map<const Object*, bool> falling;
    std::map<std::string, int> turnedBack;
    for (int frame = 0; frame < kFrames; ++frame) {
        game.Step();
        for (const FakePlayer* visitor : Scenes::FindAll<FakePlayer>()) {
            const Object* tag = visitor->Owner().Find("NameTag");
            if (!tag) continue;
            const float alpha = tag->Get<ui::Group>().alpha;
            const auto before = last.find(tag);
            if (before != last.end() && alpha != before->second) {
                const bool falls = alpha < before->second;
                if (falling[tag] && !falls && before->second > 0)
                    ++turnedBack[tag->FindInChildren<ui::Text>()->GetText()];
                falling[tag] = falls;
            }
            last[tag] = alpha;
        }
    }
    EXPECT_THAT(turnedBack, testing::IsEmpty()) << "times that a tag turned back half faded";
}

/// A duel hall visitor, whose flag and name fade and move as those over the player and the townsfolk do.
class VisitorTag : public testing::Test {
protected:
    VisitorTag() {
        EnterTheDuelHall(game);
        visitor = Scenes::Find<FakePlayer>();
        visitor->SetEnabled(false);

        tag = visitor->Owner().Find("NameTag");
    }

    /// Stands the visitor where its tag's middle shows at that pixel, and gives how much of the tag shows.
    float TagAt(Vec2 pixel) {
        const float rise = tag->Position().y - visitor->Owner().Position().y;
        const Ray ray = Camera::Main()->ScreenToRay(pixel);
        const Vec3 spot = ray.At((visitor->Owner().Position().y + rise - ray.origin.y) / ray.direction.y);
        visitor->SetPosition(spot - kUp * rise);
        game.Wait(1);
        return tag->Get<ui::Group>().alpha;
    }

    /// What the layout audit finds wrong with the tag and the interface. Others come and go and share its path, so
    /// where it meets one of theirs is not counted.
    std::vector<std::string> TagFaults() const {
        std::vector<std::string> faults = ui::AuditLayout();
        std::erase_if(faults, [&](const std::string& fault) {
            return !fault.starts_with(tag->Path()) || fault.find("overlaps") != std::string::npos ||
                   fault.find("the world label") != std::string::npos;
        });
        return faults;
    }

    Driver game{{.profile = "all-unlocked"}};
    FakePlayer* visitor = nullptr;
    Object* tag = nullptr;
};

// A tag whose spot over its person's head lies under a bar, a button or the joystick moves beside the head, whole and
// off the face; one by the screen's edge slides in; and one whose person's face the interface hides hides with it.
TEST_F(VisitorTag, MovesOutFromUnderTheHomeScreensBarsAndJoystickAndInFromTheEdge) {
    const HomeScreen& home = *GuiManager::Instance()->homeScreen;
    const Vec2 size(Screen::Size());
    const auto areaOf = [](const Object& part) { return part.Get<ui::Rect>().WorldArea(); };
    const Area tower = areaOf(home.towerBtn->Owner());
    const Area shop = areaOf(home.shopBtn->Owner());
    const Area coins = areaOf(home.topPanel->Child(2));
    const Area stick = areaOf(*home.joystick->base);
    const float step = size.x * 0.05f;  // Beside a part, far enough for the face under the tag to clear it.
    const std::tuple<const char*, Vec2, bool> spots[] = {
        {"the left edge", size * Vec2(0, 0.32f), true},
        {"the right edge", size * Vec2(1, 0.32f), true},
        {"beside the tower button", {tower.min.x - step, ui::MiddleOf(tower).y}, true},
        {"beside the shop button", {shop.max.x + step, ui::MiddleOf(shop).y}, true},
        {"beside the joystick", {stick.min.x - step, stick.max.y}, true},
        {"the open", size * Vec2(0.5f, 0.3f), true},
        {"behind the tower button", ui::MiddleOf(tower), false},
        {"behind the coin bar", ui::MiddleOf(coins) + Vec2(0, coins.max.y - coins.min.y), false},
    };
    for (const auto& [what, pixel, shows] : spots) {
        SCOPED_TRACE(what);
        EXPECT_EQ(TagAt(pixel), shows ? 1 : 0);
        EXPECT_EQ(TagFaults(), std::vector<std::string>());
    }
}

}  // namespace
}  // namespace wt::playtest
