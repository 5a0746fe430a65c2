/*
 * Plays the two digging games: the excavation grid, and the quarry that is walked on foot. In the
 * quarry, WalkInQuarry steers with short pushes of the stick and TakeLadder builds on it to climb.
 * FindArtifact chains the whole visit: enter, climb down, walk to the find, close its popup and
 * leave.
 */
#include "playtest/plays/minigames/digging.h"

#include "engine/render/screen.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/minigames/digging/digging_controller_for_player.h"
#include "game/world/player/player_controller.h"
#include "playtest/plays/story/start_at.h"

namespace wt::playtest {
namespace {

const Vec2 kLadderFoot{0.5f, -1.2f};

PlayerController& Player() {
    return *GameplayManager::Instance()->player;
}

DiggingControllerForPlayer& Digger() {
    return *Player().diggingControllerForPlayer;
}

void TakeLadder(Driver& game, Vec2 point) {
    WalkInQuarry(game, point);
    // The walk's result is of no use here, as it is false both when a climb begins and when the
    // way is blocked; IsClimbing tells them apart.
    if (!Digger().IsClimbing()) throw Failure("the ladder is out of reach");
    game.Until([] { return !Digger().IsClimbing(); }, "the end of the climb");
}

}  // namespace

Vec2 ExcavationSite() {
    // A little short of the middle: a screen of 1000 by 500 gives 470, 235.
    return Vec2(Screen::Size()) * 0.47f;
}

void Excavate(Driver& game) {
    StartAt(game, 1, {-14, 4});
    game.Until("Actions/Dig");
    GameplayManager::Instance()->ChangeState(GameplayManager::GameState::Digging);
    game.Wait(2);
    game.Tap(ExcavationSite());
    game.TapWhenReady("DigCostPopup/Pay");
    game.Until("\"Claim Now!\"", 35);
}

void EnterQuarry(Driver& game) {
    game.TapWhenReady("Actions/Dig");
    game.Until("DiggingScreenNewVerson");
    game.Wait(2.5f);
    game.Gone("TutUI");
    game.Wait(1);
}

bool WalkInQuarry(Driver& game, Vec2 point) {
    constexpr int kMostStrides = 80;
    constexpr float kNear = 0.15f;
    // Stops after 80 strides or as soon as a climb starts, since the ladder then moves the player.
    for (int i = 0; i < kMostStrides && !Digger().IsClimbing(); ++i) {
        const Vec3 at = Player().Owner().Position();
        const Vec2 way = point - Vec2(at.x, at.z);
        if (glm::length(way) < kNear) return true;
        // Strides shorten near the point: 0.9 away gives 0.15 seconds, with 0.2 as the longest and
        // 0.08 as the shortest.
        game.Stick(Normalized(way), std::clamp(glm::length(way) / 6, 0.08f, 0.2f));
    }
    return false;
}

void ClimbIntoPit(Driver& game) {
    TakeLadder(game, kLadderFoot);
}

void LeaveQuarry(Driver& game) {
    // Needed only from below; it aims 0.3 further along z than on the way down.
    if (Digger().onTheDownSite) TakeLadder(game, kLadderFoot + Vec2(0, 0.3f));
    WalkInQuarry(game, {0.5f, 3});
    game.TapWhenReady("DiggingScreenNewVerson/Exit");
    game.Until([] { return !Scenes::IsLoaded(GameplayManager::kDiggingScene); }, "the way out");
    game.Wait(1);
}

void FindArtifact(Driver& game) {
    EnterQuarry(game);
    ClimbIntoPit(game);
    WalkInQuarry(game, {0.5f, -3.6f});
    game.TapWhenReady("CollectRewardPopup/Continue");
    game.Until([] { return !Digger().isPauseDigging; }, "the popup to close");
    LeaveQuarry(game);
}

}  // namespace wt::playtest
