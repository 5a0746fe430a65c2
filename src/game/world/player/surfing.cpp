/*
 * Carries the player and the follower between shore and water. LeapOntoWater and LeapAshore send
 * the player off through LeapPlayer, whose returned landing point then aims the follower's own
 * Leap, so both are in the air together. The saved place and surfing flag change when the player
 * lands. SurfingVehicle is the board, and holds its wake back until the leap is over.
 */
#include "game/world/player/surfing.h"

#include "engine/anim/models.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/pictures/shapes.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/core/time/timer.h"
#include "game/monsters/body/monster_controller.h"
#include "game/ui/audio/audio_manager.h"
#include "game/world/player/player_controller.h"

namespace wt {
namespace {

// Shared by the leaps, the follower's shrinking and the wake's delay, so that they end together.
constexpr float kLeapSeconds = 1;
constexpr float kPlayerLeapHeight = 1;
constexpr float kFollowerLeapHeight = 2;
constexpr float kWaterLevel = -0.14f;
const Vec3 kFollowerLandingOffset{0.2f, 0, 0};

void BuildBoard(Object& root) {
    root.SetLocalPosition(kUp * kWaterLevel);
    Models::Spawn("mounts/surf_board", root);
    Object& wake = Object::CreateInactive("Wake", &root);
    // Has a rate by time besides the one by distance, so rings keep coming while the board lies
    // still.
    wake.Add<ParticleSystem>(ParticleSettings{.sprite = Shapes::Ring(),
                                              .rate = 1.5f,
                                              .ratePerDistance = 3,
                                              .loop = true,
                                              .lifetime = 0.9f,
                                              .speed = 0,
                                              .size = 1.1f,
                                              .colorOverLife = {kWhite.WithAlpha(0.8f), kWhite.WithAlpha(0)},
                                              .sizeOverLife = {0.4f, 1},
                                              .facing = ParticleFacing::Up});
    wake.Add<ParticleSystem>(ParticleSettings{.sprite = Shapes::Disc(),
                                              .ratePerDistance = 9,
                                              .loop = true,
                                              .shape = EmitterShape::Cone,
                                              .radius = 0.12f,
                                              .coneAngle = 45,
                                              .offset = {0, 0, -0.35f},
                                              .lifetime = 0.4f,
                                              .speed = {1, 1.7f},
                                              .size = {0.05f, 0.1f},
                                              .gravity = 7});
    // OnEnable uses trail unchecked, so it must be set before the board is enabled.
    root.Add<SurfingVehicle>().trail = wake;
}

/// The capsule is off while it flies.
void Leap(BaseController& leaper, Vec3 target, float height, Action onLanding) {
    leaper.SetCapsuleEnabled(false);
    // Flattened, so the leaper turns towards the target without tilting up or down.
    leaper.Owner().SetRotation(LookRotation(Flat(target - leaper.Owner().Position())));
    Tweens::Jump(leaper, target, height, 1, kLeapSeconds)
        .Ease(Ease::OutQuad)
        .OnComplete([&leaper, onLanding = std::move(onLanding)] {
            leaper.SetCapsuleEnabled(true);
            onLanding();
        });
}

/// Returns where the player will land.
Vec3 LeapPlayer(Vec3 point, bool ontoWater) {
    PlayerController& player = *GameplayManager::Instance()->player;
    // The player crosses in a straight line along z: from (3, 0, 5) with the point (0, -0.1, 8)
    // the target is (3, -0.1, 8).
    const Vec3 target{player.Owner().Position().x, point.y, point.z};
    // The place and the surfing flag are saved together, or a restart could leave the player on foot at sea.
    player.canUpdatePlayerPos = false;
    AudioManager::Instance()->PlayJumpSound();
    Leap(player, target, kPlayerLeapHeight, [&player, target, ontoWater] {
        player.canUpdatePlayerPos = true;
        DataManager::InstanceTransformDataRuntime().worldPos = target;
        DataManager::InstanceTransformDataRuntime().canSurf = ontoWater;
        if (ontoWater) AudioManager::Instance()->PlaySoundSFX("splash");
    });
    return target;
}

}  // namespace

const Template<>& SurfingVehicle::Prefab() {
    static const Template<> board("SurfBoard", BuildBoard);
    return board;
}

void SurfingVehicle::OnEnable() {
    // Also hides the wake again if the board is switched off and on.
    trail->SetActive(false);
    Timer::Schedule(this, kLeapSeconds, [this] { trail->SetActive(true); });
}

void LeapOntoWater(Vec3 waterPoint) {
    const Vec3 target = LeapPlayer(waterPoint, true);
    MonsterController& follower = *GameplayManager::Instance()->monster;
    // Starts from full size, whatever an earlier tween left behind.
    follower.Owner().SetLocalScale(1);
    Tweens::Scale(follower, 0.5f, kLeapSeconds);
    Leap(follower, target, kFollowerLeapHeight, [&follower] { follower.SetActive(false); });
}

void LeapAshore(Vec3 shorePoint) {
    GameplayManager& game = *GameplayManager::Instance();
    // A call in any other state does nothing.
    if (game.state != GameplayManager::GameState::Surfing) return;
    game.ChangeVehicleState();
    // The follower lands beside the player: (3, 0, 5) becomes (3.2, 0, 5).
    const Vec3 target = LeapPlayer(shorePoint, false) + kFollowerLandingOffset;

    MonsterController& follower = *game.monster;
    follower.SetActive(true);
    // The follower was switched off on landing at sea, so its own place is out of date.
    follower.Owner().SetPosition(game.player->Owner().Position());
    follower.Owner().SetLocalScale(0);
    // Full size is reached after 0.5 seconds, halfway through the leap.
    Tweens::Scale(follower, 1.0f, kLeapSeconds / 2);
    Leap(follower, target, kFollowerLeapHeight, [&follower, target] { follower.SetInstantPosition(target); });
}

}  // namespace wt
