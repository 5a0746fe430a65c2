/*
 * Builds the battle stage in code, with its stand points, cameras and opening flight.
 * BuildBattleStage makes the controller first, then the points, then the cameras, since the ball
 * camera is aimed by one of those points, and at last hands the stage to the battle state. Two
 * things move afterwards: IntroFlight carries the intro camera along a list of shots while it is
 * active, and an animator zooms the ball camera.
 */
#include "game/monsters/battle/arena/battle_stage.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/anim/camera/virtual_camera.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/modes/tower/fight/tower_battle_controller.h"
#include "game/modes/tower/rules/tower_rules.h"
#include "game/monsters/battle/arena/battle_ball.h"
#include "game/monsters/battle/arena/battle_camera_controller.h"
#include "game/monsters/battle/arena/battle_controller.h"
#include "game/monsters/battle/state/battle_state.h"
#include "game/monsters/effects/skill_light_effect.h"

namespace wt {

namespace {

// The monsters face each other along a diagonal, which is the longest line that an upright screen can show.
const Vec3 kPlayerMonster{0.54f, 0, -0.88f};
// The exact opposite of kPlayerMonster, so the origin lies midway between the two, which stand
// about 2.06 units apart.
const Vec3 kEnemyMonster{-0.54f, 0, 0.88f};
const Vec3 kPlayer{1.6f, 0, -1.45f};
const Vec3 kTrainer{0.85f, 0, 3.1f};
const Vec3 kCatcher{1.5f, 0, 0.7f};
/// The enemy's side, front row first; the player's is its mirror image.
const Vec3 kTowerSlots[] = {{-0.75f, 0, 1.1f}, {0.75f, 0, 1.1f}, {-1.5f, 0, 2.3f}, {0, 0, 2.3f}, {1.5f, 0, 2.3f}};

constexpr float kFieldOfView = 40;

// Both points are in the local space of the camera rig and must differ, as the view direction is
// the one minus the other.
struct Shot {
    Vec3 from;
    Vec3 at;
};

const Shot kGameplayShot{{0.08f, 2.35f, -5.7f}, {0.08f, 0.42f, 0}};
const Shot kCloseShot{{-1.7f, 1.6f, -3.9f}, {-0.35f, 0.65f, 0.5f}};
const Shot kThrowShot{{-3.3f, 1.45f, -2.5f}, {0.9f, 0.6f, -1.0f}};
const Shot kSpecialShot{{-0.3f, 1.7f, -6}, {0.03f, 0.7f, 0}};
const Shot kEndgameShot{{0.7f, 1.4f, -6.4f}, {1.0f, 0.3f, -1.2f}};
const Shot kCatchShot{{0.36f, 2.35f, -7.0f}, {0.36f, 0.15f, 0.23f}};
const Shot kTowerPickupShot{{0, 8.2f, -10}, {0, 0, -2.1f}};
/// Steep, so that the two sides' rows stand apart on the screen when they meet in the middle, with room for the ten
/// fighters' labels between them; aimed a little towards the player's side, which the cards at the foot hide.
const Shot kTowerShot{{0, 9.4f, -4.9f}, {0, 0, -0.7f}};

/// The opening flight passes through a shot every `kFlightLegSeconds`, and ends as the player's cards come up.
constexpr float kFlightLegSeconds = 1.15f;
using Flight = std::array<Shot, 7>;

const Shot kOverArena{{3.2f, 3.2f, -8}, {0, 1.4f, 4}};
// Seven shots make six legs, so a flight lasts 6 x 1.15 = 6.9 seconds. Both flights end on
// kGameplayShot, the pose of the gameplay camera, so the view does not jump if that camera is live
// when the intro hides.
const Flight kFlightToTrainer = {{kOverArena,
                                  {{1.2f, 1.5f, -5.2f}, {1.0f, 0.7f, 1.5f}},
                                  {{0.2f, 1.1f, -1.6f}, kTrainer + kUp * 0.55f},
                                  {{0.4f, 0.9f, -0.1f}, kTrainer + kUp * 0.55f},
                                  {{0, 1.0f, -1.0f}, {0.6f, 0.6f, 2.8f}},
                                  {{-0.2f, 1.3f, -3.3f}, kEnemyMonster + kUp * 0.4f},
                                  kGameplayShot}};
const Flight kFlightToMonster = {{kOverArena,
                                  {{2.0f, 1.6f, -5.4f}, {0.2f, 0.5f, 0.3f}},
                                  {{0.6f, 1.1f, -2.7f}, kEnemyMonster + kUp * 0.4f},
                                  {{0, 0.8f, -2.4f}, kEnemyMonster + kUp * 0.4f},
                                  {{-0.7f, 0.9f, -2.8f}, kEnemyMonster + kUp * 0.4f},
                                  {{-0.6f, 1.4f, -3.9f}, {-0.4f, 0.35f, 0.5f}},
                                  kGameplayShot}};

void Aim(Object& camera, const Shot& shot) {
    camera.SetLocalPose(shot.from, LookRotation(shot.at - shot.from), kOne);
}

/// A smooth curve through one member of every shot; `legs` counts from the first.
Vec3 Along(const Flight& flight, Vec3 Shot::*member, float legs) {
    const int leg = static_cast<int>(legs);
    // The ends of the list are repeated where a neighbour is missing: at legs 5.25 the points are
    // shots 4, 5, 6 and 6 again, with t = 0.25.
    const auto point = [&](int offset) { return flight[std::clamp<int>(leg + offset, 0, flight.size() - 1)].*member; };
    const Vec3 a = point(-1), b = point(0), c = point(1), d = point(2);
    const float t = legs - static_cast<float>(leg);
    // A Catmull-Rom spline: t = 0 gives b and t = 1 gives c, so the curve meets the shots
    // themselves. Halfway along the first leg of kFlightToTrainer, the eye's x has a = b = 3.2, c
    // = 1.2 and d = 0.2, which gives 2.2625.
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

class IntroFlight : public Component {
public:
    Ref<BattleController> stage;

private:
    // Activating the camera again starts the flight from its first shot.
    void OnEnable() override { legs_ = 0; }

    void Update() override {
        const Flight& flight = stage->hasEnemyTrainer ? kFlightToTrainer : kFlightToMonster;
        legs_ += Time::Delta() / kFlightLegSeconds;
        // Past the last shot there is no leg left to fly, so the intro turns itself off and leaves
        // the view to the battle camera beneath it.
        if (legs_ >= flight.size() - 1) return SetActive(false);
        Aim(Owner(), {Along(flight, &Shot::from, legs_), Along(flight, &Shot::at, legs_)});
    }

    float legs_ = 0;
};

VirtualCamera& AddCamera(Object& rig, std::string name, const Shot& shot) {
    auto& camera = rig.AddChild<VirtualCamera>(std::move(name));
    camera.fieldOfView = kFieldOfView;
    Aim(camera.Owner(), shot);
    camera.SetActive(false);
    return camera;
}

/// It jerks closer with each wobble of the ball.
VirtualCamera& AddBallCamera(Object& rig, Vec3 ball) {
    VirtualCamera& camera = AddCamera(rig, "BallZoom", {ball + Vec3(0.15f, 0.75f, -2.1f), ball + kUp * 0.15f});
    // Pairs of time and scale: quick steps around seconds 1, 2 and 3, with slow drifts between
    // them. The scale divides the field of view, so 1.2 narrows 40 to 33.3 and 1.8 narrows it to
    // 22.2, which magnifies the ball without moving the camera.
    const std::vector<ClipKey> zoom = {{0.9f, 1},     {1.1f, 1.2f},  {1.9f, 1.22f},
                                       {2.1f, 1.45f}, {2.9f, 1.48f}, {3.1f, 1.8f}};
    Rig clips;
    clips.Add({.name = "Zoom", .seconds = 4, .tracks = {{"lens", Channel::Scale, zoom}}});
    camera.Owner().Add<Animator>(std::make_shared<Rig>(std::move(clips))).Drive("lens", [&camera](const Pose& lens) {
        camera.fieldOfView = kFieldOfView / lens.scale.x;
    });
    return camera;
}

BattleCameraController& BuildCameras(BattleController& stage) {
    auto& cameras = stage.Owner().AddChild<BattleCameraController>("BattleCameras");
    Object& rig = cameras.Owner();

    VirtualCamera& intro = AddCamera(rig, "Intro", kOverArena);
    // SetCamera does not list the intro, so it can be active together with a battle camera; the
    // priority puts it on top.
    intro.priority = 10;
    intro.Owner().Add<IntroFlight>().stage = stage;
    cameras.camIntro = intro.Owner();

    cameras.gameplayCamera = AddCamera(rig, "Gameplay", kGameplayShot);
    cameras.skillPlayerCamera = AddCamera(rig, "PlayerAttack", kCloseShot);
    cameras.throwBallCamera = AddCamera(rig, "Throw", kThrowShot);
    cameras.skillSpecialCamera = AddCamera(rig, "Special", kSpecialShot);
    cameras.endgameCamera = AddCamera(rig, "Endgame", kEndgameShot);
    // The same shot as the endgame camera, so going from one to the other leaves the view where it
    // is.
    cameras.badgeCamera = AddCamera(rig, "Badge", kEndgameShot);
    cameras.megaCamera = AddCamera(rig, "Mega", kThrowShot);
    cameras.catchCamera = AddCamera(rig, "Catch", kCatchShot);
    cameras.ballZoomingCamera = AddBallCamera(rig, Flat(BattleBall::HoverPoint(*stage.enemyMonsterPos)));
    cameras.camPickupMonsterTower = AddCamera(rig, "TowerPickup", kTowerPickupShot);
    cameras.camGameplayTower = AddCamera(rig, "TowerFight", kTowerShot);
    return cameras;
}

void BuildStandPoints(BattleController& stage) {
    const auto point = [&](const char* name, Vec3 position, Vec3 facing) -> Object& {
        Object& object = stage.Owner().AddChild(name, position);
        object.SetLocalRotation(LookRotation(facing - position));
        return object;
    };
    stage.playerPos = point("Player", kPlayer, kEnemyMonster);
    stage.enemyPos = point("Trainer", kTrainer, kZero);
    stage.playerMonsterPos = point("PlayerMonster", kPlayerMonster, kEnemyMonster);
    stage.enemyMonsterPos = point("EnemyMonster", kEnemyMonster, kPlayerMonster);
    stage.catchPos = point("Catcher", kCatcher, kEnemyMonster);
    // Sized beforehand, because the player's slots are filled in the order of kFacingSlot and not
    // one after another. kTowerSlots needs at least kTowerSlotCount entries.
    stage.playerMonsterTowerPos.resize(kTowerSlotCount);
    for (int i = 0; i < kTowerSlotCount; ++i) {
        const Vec3 slot = kTowerSlots[i];
        // Flipping z mirrors a slot to the player's side: {-0.75, 0, 1.1} becomes {-0.75, 0,
        // -1.1}, and the two are turned to face each other.
        const Vec3 across{slot.x, 0, -slot.z};
        stage.enemyMonsterTowerPos.emplace_back(point("EnemyTowerSlot", slot, across));
        stage.playerMonsterTowerPos[towers::kFacingSlot[i]] = point("PlayerTowerSlot", across, slot);
    }
}

}  // namespace

void BuildBattleStage(GameplayManager& manager) {
    auto& stage = manager.Owner().AddChild<BattleController>("BattleStage");
    stage.battleIsland = stage.Owner().AddChild("Island");
    BuildStandPoints(stage);
    stage.cameraController = BuildCameras(stage);
    TowerBattleController::AddTo(stage);

    manager.battleState = manager.AddState<BattleState>(GameplayManager::GameState::Battle);
    manager.battleState->battleController = stage;
    manager.skillLightEffect = SkillLightEffect::AddTo(*manager.gamePlayLight);
}

}  // namespace wt
