/*
 * Plays the digging minigame in the quarry, and in one last test the grid of sites in the city.
 * The fixture boots an unlocked profile, stands the player at the dig site and lets ads pay. Most
 * tests write blocks, chests, energy or flags into the player's record first, because the pit is
 * set up from that record on entering. They then enter, climb in, dig or walk, and compare the
 * record with the pit and the screen. Loops with several rounds leave the quarry before they enter
 * it again.
 */
#include "playtest/plays/minigames/digging.h"

#include <gtest/gtest.h>

#include <numeric>

#include "engine/render/drawables/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/view/camera.h"
#include "engine/scene/scenes.h"
#include "game/core/data/asset_manager.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/minigames/digging/pit/digging_gameplay_manager.h"
#include "game/world/player/looks.h"
#include "game/world/player/player_controller.h"
#include "playtest/plays/story/start_at.h"
#include "support/service_spy.h"

namespace wt::playtest {
namespace {

using enum DiggingRewardType;

const Vec2 kDigSite{-14, 4};
/// In the top layer: the block just south of the one under the ladder.
constexpr int kNextToLadder = 4 * 8 + 6;

class Digging : public testing::Test {
protected:
    // Booting comes first, since there is no world to stand the player in before it. Tests that
    // need an ad to be closed early change the device's answer themselves.
    Digging() {
        game.Boot();
        StartAt(game, 1, kDigSite);
        game.Device("ads", "pay");
    }

    static UserDataRuntime& User() { return DataManager::InstanceUserData(); }
    static OtherDataRuntime& Other() { return DataManager::InstanceOtherDataRuntime(); }
    static DiggingGameplayManager& Pit() { return *DiggingGameplayManager::Instance(); }
    static Vec3 PlayerPosition() { return GameplayManager::Instance()->player->Owner().Position(); }

    /// Leaves one block in a layer, and the layers under it whole.
    static void LeaveOneBlock(int layer) {
        // Blocks are numbered from the top, 64 to a layer in ten layers. For layer 3 the list gets
        // 6 * 64 = 384 numbers, 256 to 639, and then 3 * 64 + 38 = 230. For layer 9 it holds just
        // 614. `left` is a reference, so this changes the record itself and must come before the
        // quarry is entered.
        std::vector<int>& left = User().currentDiggingMap;
        left.resize((9 - layer) * 64);
        std::iota(left.begin(), left.end(), (layer + 1) * 64);
        left.push_back(layer * 64 + kNextToLadder);
    }

    // Needs LeaveOneBlock first, so that the one block left in the open layer lies south of the
    // ladder, where the stick pushes. It returns as soon as the record loses a block, which lets
    // callers check what was paid in that same step.
    void DigLastBlock() {
        EnterQuarry(game);
        ClimbIntoPit(game);
        // Counted after the climb, so that a change made to the record on entering is not taken
        // for a dug block.
        const std::size_t before = User().currentDiggingMap.size();
        game.Stick({0, -1}, 0.4f);
        game.Until([&] { return User().currentDiggingMap.size() < before; }, "the block to go");
    }

    Driver game{{.profile = "all-unlocked"}};
};

TEST_F(Digging, TheFirstVisitYieldsTheArtifactAndReturnsToTheCity) {
    // The profile may already hold an artifact, and owning one keeps the first visit's target from
    // being set, as the end of this test shows.
    User().bag.RemoveAllItems({ItemID::Artifact});
    Other().isFirstTimeEnterDiggingSite = true;
    Other().doneTutDigging = false;
    FindArtifact(game);
    EXPECT_EQ(User().bag.GetItemCount(ItemID::Artifact), 1);
    EXPECT_TRUE(Other().doneTutDigging);
    EXPECT_NEAR(PlayerPosition().x, kDigSite.x, 0.1f);
    EXPECT_TRUE(game.CanTap("Bag"));
    EXPECT_TRUE(GameplayManager::Instance()->gamePlayLight->IsActive());

    // The flag is set again on purpose: with the artifact now in the bag, the flag alone must not
    // bring the target back. All 64 blocks of the layer stand again as well.
    Other().isFirstTimeEnterDiggingSite = true;
    EnterQuarry(game);
    EXPECT_FALSE(Pit().tartgetTut) << "one artifact is enough";
    EXPECT_EQ(Pit().remainBlocksOfCurrentLayer, 64);
}

TEST_F(Digging, TheArtifactIsNamedOnTheScreenWhileItComesOutToThePlayer) {
    User().bag.RemoveAllItems({ItemID::Artifact});
    Other().isFirstTimeEnterDiggingSite = true;
    const std::string found = fmt::format("\"You dug up the {}!\"", AssetManager::GetItemAsset(ItemID::Artifact).name);
    EnterQuarry(game);
    ClimbIntoPit(game);
    WalkInQuarry(game, {0.5f, -3.6f});
    game.Until(found);
    // The name has to be on screen before the popup is, and it goes when the popup is closed.
    EXPECT_FALSE(game.Sees("CollectRewardPopup"));
    game.TapWhenReady("CollectRewardPopup/Continue");
    EXPECT_FALSE(game.Sees(found));
}

TEST_F(Digging, AClearedLayerOpensTheNextAndStaysDugAfterARestart) {
    LeaveOneBlock(3);
    {
        const ServiceSpy spy;
        DigLastBlock();
        EXPECT_EQ(User().currentEnergyCount, 49);
        // Layers count from one in this event, so the layer with index 3 is reported as 4.
        EXPECT_EQ(spy.Count("Digging_layers_4_level_1"), 1);
    }
    // The stroke that cleared the layer cost one energy, and a second point is spent on the first
    // block of the next layer. That is why 63 of its 64 blocks remain after the restart.
    game.Until([] { return User().currentEnergyCount == 48; }, "digging to go on after the ad");
    game.Restart();
    game.Boot();
    CloseOffers(game);
    EXPECT_EQ(User().currentEnergyCount, 48);
    EnterQuarry(game);
    // This count also starts at one: index 3 is cleared, so index 4 is open and reads as 5.
    EXPECT_EQ(Pit().currentLayerToDigging, 5);
    EXPECT_EQ(Pit().remainBlocksOfCurrentLayer, 63);
}

TEST_F(Digging, TheLayerUnderTheOpenOneIsDrawnOnlyWhereItShowsThroughAHole) {
    LeaveOneBlock(3);
    EnterQuarry(game);
    // The block left in the open layer comes first in the pit's list, though its number stands
    // last in the record.
    const Vec3 last = Pit().currentBlockOn.front()->Owner().LocalPosition();
    const Mesh& drawn = *Pit().parent->Get<MeshRenderer>().mesh;
    // The pit's mesh lies in the space of the blocks' parent, each block standing on its origin with its corners just
    // inside its tile.
    const auto pointsUnder = [&](Vec3 top) {
        return std::ranges::count_if(drawn.vertices, [&](const Vertex& vertex) {
            // Half a tile to each side takes in just this block's own column. The block's own
            // lowest corners lie at about height 0, so the limit of -0.05 leaves them out and
            // counts only what is drawn beneath.
            const Vec3 offset = vertex.position - top;
            return std::abs(offset.x) < 0.5f && std::abs(offset.z) < 0.5f && offset.y < -0.05f;
        });
    };
    EXPECT_EQ(pointsUnder(last), 0) << "the block under the last one is wholly hidden by it";
    EXPECT_GT(pointsUnder(last + Vec3(-1, 0, 0)), 0) << "the block under a hole shows";
}

TEST_F(Digging, AFindIsPaidAsItsBlockGoesAndThePurseCountsItWhenItLands) {
    for (const bool quit : {false, true}) {  // A quit ends the play.
        LeaveOneBlock(3);                    // Its last block holds seven food.
        // The round before ended with the energy at 0, and without energy no block can be dug.
        User().currentEnergyCount = 50;
        const int food = User().food;
        const auto purse = [&] {
            std::string digits = game.TextOf("DiggingScreenNewVerson/Food/Count");
            // The number is shown with commas between thousands, and `stoi` stops at the first
            // one: "1,234" would be read as 1.
            std::erase(digits, ',');
            return std::stoi(digits);
        };
        DigLastBlock();
        User().currentEnergyCount = 0;  // So that no other block is dug after it.
        EXPECT_EQ(User().food, food + 7) << "paid in the step that digs the block";
        EXPECT_EQ(purse(), food) << "the purse waits for the find to fly there";
        if (quit) {
            // The game is closed while the find is still in flight, so the food can be there
            // afterwards only if it was paid when the block went.
            game.Restart();
            game.Boot();
            CloseOffers(game);
            EXPECT_EQ(User().food, food + 7);
            continue;
        }
        game.Wait(2);
        EXPECT_EQ(purse(), food) << "still in flight";
        game.Until([&] { return purse() == food + 7; }, "the purse to count the find in", 4);
        // This further wait gives a second payment on landing the time to show up.
        game.Wait(2);
        EXPECT_EQ(User().food, food + 7) << "paid once";
        EXPECT_EQ(purse(), food + 7);
        LeaveQuarry(game);
    }
}

TEST_F(Digging, TheGateLeadsToAFullPitButIsNotOfferedAfterAnExit) {
    // The round without the gate comes first because it expects pit level 1, and taking the gate
    // raises the level to 2 for good.
    for (const bool takeGate : {false, true}) {
        // Layer 9 is the bottom one, so a single block is left in the whole pit and digging it
        // clears everything.
        LeaveOneBlock(9);
        DigLastBlock();
        game.Wait(5);
        WalkInQuarry(game, {0.5f, -4.5f});
        game.Until("Next pit");
        takeGate ? game.TapWhenReady("Next pit") : LeaveQuarry(game);
        if (!takeGate) EnterQuarry(game);
        game.Wait(3);
        EXPECT_FALSE(game.Sees("Next pit"));
        EXPECT_EQ(User().currentLevel, takeGate ? 2 : 1);
        // A full pit is ten layers of 64 blocks. Both ways must lead to one: through the gate, and
        // by leaving and coming back.
        EXPECT_EQ(Pit().currentBlockOn.size(), 640u);
        EXPECT_FALSE(game.Sees("Bag"));
        EXPECT_TRUE(Pit().Owner().IsInside(Scenes::CurrentRoot())) << "the pit keeps what it makes";
        LeaveQuarry(game);
        EXPECT_EQ(Scenes::CurrentRoot().name, "gameplay");
    }
}

TEST_F(Digging, ChestsInOnePlaceOpenOneAtATime) {
    const Vec3 foot{0.5f, -0.5f, -1.7f};
    User().diggingGiftBoxNotClaimedYet = {foot, foot};
    // The two lists go together by index, a place and its reward type, so they must have the same
    // length.
    User().diggingGiftBoxRewardTypeNotClaimedYet = {boxType1, boxType1};
    const int food = User().food;
    EnterQuarry(game);
    ClimbIntoPit(game);
    game.Until("ChestPopup");
    EXPECT_EQ(User().diggingGiftBoxNotClaimedYet.size(), 2u) << "a chest is taken off the record only when opened";
    game.TapWhenReady("ChestPopup/Open");
    game.Wait(1);
    EXPECT_EQ(User().food, food + 10);
    // Opening one chest pays its 10 food and removes one entry. The other, in the same place,
    // stays on the record to be opened later.
    EXPECT_EQ(User().diggingGiftBoxNotClaimedYet.size(), 1u);
}

TEST_F(Digging, AnAdDoublesAChestOnlyWhenWatchedAndThePlayerWalksOn) {
    User().diggingGiftBoxNotClaimedYet = {{0.5f, -0.5f, -1.7f}};
    User().diggingGiftBoxRewardTypeNotClaimedYet = {boxType1};
    // Coins, diamonds and food are packed into one vector, so that a single comparison covers all
    // three.
    const auto purse = [] { return Vec3(User().coin, User().diamond, User().food); };
    const Vec3 before = purse();
    EnterQuarry(game);
    ClimbIntoPit(game);
    // The ad closed early comes first: it must pay nothing and leave the chest's popup open, or
    // the second round would have no x2 to tap. The watched ad then pays 20 food, twice the 10 of
    // a plain chest.
    for (const bool watched : {false, true}) {
        game.Device("ads", watched ? "pay" : "close");
        game.TapWhenReady("ChestPopup/x2");
        game.TapWhenReady("WatchAd");
        game.Wait(3);
        EXPECT_EQ(purse() - before, watched ? Vec3(10, 10, 20) : kZero);
    }
    game.TapWhenReady("CollectRewardPopup/Continue");
    game.Wait(1);
    const float z = PlayerPosition().z;
    // The popup must hand control back to the player, so a push of half a second has to move them
    // more than half a unit.
    game.Stick({0, -1}, 0.5f);
    EXPECT_LT(PlayerPosition().z, z - 0.5f);
}

TEST_F(Digging, TheAdAndThePacksOverfillEnergyOnce) {
    EnterQuarry(game);
    game.Device("store", "buy");
    for (const auto& [offer, energy] : {std::pair{"Free", 20}, {"Buy200", 200}, {"Buy2000", 2000}}) {
        // Read again in each round, so every offer is checked on top of the ones before it. Energy
        // stops refilling by itself at 50, but none of these gains is cut there.
        const int before = User().currentEnergyCount;
        game.TapWhenReady("DiggingScreenNewVerson/Energy");
        game.TapWhenReady(std::string("BuyingEnergyPopup/") + offer);
        // The free offer is the one worth 20 and leads to an ad. The bought packs show a reward to
        // be collected instead.
        game.TapWhenReady(energy == 20 ? "WatchAd" : "CollectRewardPopup/Continue");
        game.Wait(2);
        EXPECT_EQ(User().currentEnergyCount, before + energy) << offer;
        EXPECT_FALSE(game.Sees("BuyingEnergyPopup"));
    }
}

TEST_F(Digging, EnergyCatchesUpToItsLimitAndNoOneIsStrandedWithoutIt) {
    EnterQuarry(game);
    LeaveQuarry(game);
    // Each row holds the energy before, the minutes away and the energy after. 200 minutes turn 10
    // into 23, which fits one point per 15 minutes: 200 / 15 gives 13 whole points. Two days fill
    // 48 up to 50 and no further, 65 is already above the limit and is left alone, and one minute
    // is too short for a point.
    for (const auto [before, minutes, after] : {std::array{10, 200, 23}, {48, 2880, 50}, {65, 600, 65}, {0, 1, 0}}) {
        User().currentEnergyCount = before;
        game.Skip(minutes * 60);
        EnterQuarry(game);
        EXPECT_EQ(User().currentEnergyCount, after);
        // The exit button can be tapped just when the energy is 0, so a player who can no longer
        // dig still has a way out.
        EXPECT_EQ(game.CanTap("DiggingScreenNewVerson/Exit"), after == 0);
        LeaveQuarry(game);
    }
}

TEST_F(Digging, RandomPlayNeverLeavesTheQuarry) {
    // Plenty of energy, so that random play can go on digging through many rounds.
    User().currentEnergyCount = 400;
    EnterQuarry(game);
    ClimbIntoPit(game);
    for (int round = 0; round < 12 && GameplayManager::Instance()->isOnDiggingProgress; ++round) {
        // The place is read at the start of a round, after six quiet seconds, so that a fall or a
        // climb has ended. The pit is eight blocks wide, hence the limit of 4 to either side.
        EXPECT_GT(PlayerPosition().y, -11);
        EXPECT_LT(std::abs(PlayerPosition().x), 4);
        game.Monkey(15);
        game.Wait(6);
    }
}

// From the pit's camera, high behind the digger, a back shows only a hat: whichever way the digger heads or digs, the
// body turns far enough round to show a face in profile, and the heading itself is kept.
TEST_F(Digging, TheDiggerNeverShowsTheCameraOnlyTheirBack) {
    constexpr float kMostTurnedAway = 82;  // Degrees from facing the camera, about y.
    const auto degreesFromTheCamera = [](const Object& thing) {
        const Vec3 toCamera = Normalized(Flat(-Camera::Main()->Owner().Forward()));
        // 0 degrees is a face turned to the camera and 180 a back. Rounding can push the dot
        // product slightly past 1, where `acos` gives NaN and the comparisons fail, so it is
        // clamped first.
        return glm::degrees(std::acos(std::clamp(glm::dot(toCamera, Normalized(Flat(thing.Forward()))), -1.0f, 1.0f)));
    };
    EnterQuarry(game);
    ClimbIntoPit(game);
    const PlayerController& player = *GameplayManager::Instance()->player;
    // The visible body is a separate object from the player's own, which carries the heading. That
    // lets the body turn towards the camera while the heading stays true.
    const Object& body = player.skinColor->Owner();
    // The list ends with a stride away from the camera, because the check after the loop needs
    // that heading to be the last.
    const Vec2 headings[] = {{0, 1}, {1, 1}, {-1, 1}, {1, 0}, {-1, 0}, {0, -1}, {0, 1}};
    for (const Vec2& heading : headings) {
        SCOPED_TRACE(testing::PrintToString(heading));
        game.Stick(Normalized(heading), 0.3f);
        game.Wait(1);
        EXPECT_LE(degreesFromTheCamera(body), kMostTurnedAway);
    }
    EXPECT_GT(degreesFromTheCamera(player.Owner()), 150) << "the last stride was away from the camera";
}

TEST_F(Digging, TheFirstSiteOfTheGridHoldsTheRelic) {
    const int artifacts = User().bag.GetItemCount(ItemID::Artifact);
    // The spot is a share of the window, so it follows its size: 470 by 940 in a window of 1000 by
    // 2000. It is tapped twice, first to pay for the dig and later to claim the find.
    const Vec2 site = Vec2(Screen::Size()) * 0.47f;
    // The button's appearance shows that the player stands at the site. The state is then changed
    // directly, without tapping it.
    game.Until("Actions/Dig");
    GameplayManager::Instance()->ChangeState(GameplayManager::GameState::Digging);
    game.Wait(2);
    game.Tap(site);
    game.TapWhenReady("DigCostPopup/Pay");
    // The dig takes its time once paid for, so this wait is given a longer limit of 35.
    game.Until("\"Claim Now!\"", 35);
    game.Tap(site);
    game.TapWhenReady("DigRewardPopup/Claim");
    game.TapWhenReady("Finish");
    EXPECT_EQ(User().bag.GetItemCount(ItemID::Artifact), artifacts + 1);
    game.Until("Bag");
}

}  // namespace
}  // namespace wt::playtest
