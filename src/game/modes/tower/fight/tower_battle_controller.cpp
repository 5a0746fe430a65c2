/*
 * Runs an automatic fight between two sides of monsters, from enlisting them to showing the
 * result. `InitBattle` fills both sides, a timer set by `StartBattle` lets `Update` begin, and
 * `Update` then removes the fallen, hands out targets and lets fighters walk or strike until one
 * side is empty. `LateUpdate` fits the camera to the window and the fighters, and leaves behind
 * the design view by which the next `Update` steers them. Revives and boosters run as callbacks of
 * an ad, so they look at `stateGame` again before changing anything. `EndBattle` empties the
 * sides, which the next `InitBattle` counts on.
 */
#include "game/modes/tower/fight/tower_battle_controller.h"

#include <algorithm>
#include <limits>

#include "engine/anim/camera/virtual_camera.h"
#include "engine/render/drawables/mesh_renderer.h"
#include "engine/render/view/camera.h"
#include "engine/ui/audit/keep_in_view.h"
#include "engine/ui/system/shown.h"
#include "game/core/time/timer.h"
#include "game/modes/tower/fight/tower_hud.h"
#include "game/modes/tower/picker/tower_field.h"
#include "game/modes/tower/rules/tower_config.h"
#include "game/modes/tower/rules/tower_rules.h"
#include "game/modes/tower/screen/tower_screen.h"
#include "game/monsters/battle/arena/battle_camera_controller.h"
#include "game/monsters/battle/arena/battle_controller.h"
#include "game/monsters/battle/state/battle_state.h"
#include "game/monsters/body/monster_canvas.h"
#include "game/monsters/body/monster_controller.h"
#include "game/monsters/effects/effect_manager.h"
#include "game/monsters/effects/special_skills.h"
#include "game/monsters/effects/world_toast_panel.h"
#include "game/monsters/rules/battle_rules.h"
#include "game/monsters/screens/battle_purchases.h"
#include "game/monsters/screens/battle_screen.h"
#include "game/monsters/screens/hud/ingame_panel.h"
#include "game/services/ads/screens/ticket_controller.h"
#include "game/services/analytics/firebase_manager.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/gui_manager.h"

namespace wt {
namespace {

using Side = TowerBattleController::Side;

constexpr float kDamageFactor = 0.6f;  // Several fighters gang up on one, which would fall too fast at full damage.
// The least wait before a blow once a fighter has halted, lost its target with a shot in hand, or
// been revived.
constexpr float kReadySeconds = 0.1f;
// Sent by both boosters, the damage one as well.
constexpr const char* kBoosterPlacement = "UseBoosterHealingInGameTower";
// The screen that the fighters' steering keeps them on, whatever the window: the shape the fight was laid out for.
constexpr Vec2 kDesignPixels(1080, 1920);

BattleController& Stage() {
    return *BattleState::Current().battleController;
}

IngamePanel& Panel() {
    return *BattleState::Screen().ingamePanel;
}

void Report(void (FirebaseManager::*event)(const std::string&, int)) {
    const TowerScreen& tower = TowerScreen::Current();
    (*FirebaseManager::Instance().*event)(tower.EventName(), tower.floorIntCur);
}

void ReportBooster(const std::string& booster) {
    const TowerScreen& tower = TowerScreen::Current();
    FirebaseManager::Instance()->UseBooster(booster, tower.EventName(), tower.floorIntCur);
}

float HealthOf(const Side& side) {
    float health = 0;
    for (const auto& fighter : side) health += fighter.monster->chealth;
    return health;
}

// Takes the nearest opponent, heights counted; of two equally near, the one listed first. With no
// opponents the old target stays as it is.
void CalcTargetEnemy(MonsterBattleTower& fighter, const Side& opponents) {
    const auto nearest = std::ranges::min_element(opponents, {}, [&](const MonsterBattleTower& other) {
        return glm::distance(other.monster->Owner().Position(), fighter.monster->Owner().Position());
    });
    if (nearest != opponents.end()) fighter.targetAttack = nearest->monster;
}

// The gap is compared squared, so `distanceAttack` holds a squared reach: 9 lets a fighter strike
// from 3 units away. A melee fighter is measured from its own x and y but from the z of its hit
// point.
bool CheckDistanceCanAttack(const MonsterBattleTower& fighter) {
    Vec3 from = fighter.monster->Owner().Position();
    if (fighter.attackType == AttackType::Melee) from.z = fighter.monster->hitPoint->Position().z;
    const Vec3 gap = fighter.targetAttack->Owner().Position() - from;
    return glm::dot(gap, gap) <= fighter.distanceAttack;
}

// Does nothing unless the fighter is walking, so `Act` can call it in every frame that the target
// is in reach. One that was walking gets at least `kReadySeconds` on its countdown, and so never
// strikes in the frame it stops.
void Halt(MonsterBattleTower& fighter) {
    PlayerAnimator& animator = *fighter.monster->playerAnimator;
    if (animator.mode != PlayerAnimator::Mode::Movement) return;
    animator.OnBattleMode(true);
    animator.OnBattleIdle();
    fighter.curTimeAttack = std::max(fighter.curTimeAttack, kReadySeconds);
}

/// Takes back a shot that has not been let go yet; false when there is none.
bool DropShot(MonsterController& monster) {
    const Ref<BattleSpecialSkill> shot = std::exchange(monster.specialSkill, nullptr);
    Pool::Despawn(shot);
    return static_cast<bool>(shot);
}

void UseBoosterDamageForMonster(MonsterController& monster) {
    monster.SpawnSkillFx(Status::AttackUp);
    monster.monsterCanvas->AddSkill(Status::AttackUp, true);
}

/// `share` of its full health.
void UseBoosterHealingForMonster(MonsterController& monster, float share) {
    monster.SpawnSkillFx(Status::Heal);
    monster.Healing(RoundTenth(monster.healthStat * share));
}

}  // namespace

// The fight is created inactive and stays so until `InitBattle` turns it on. The stage holds the
// reference through which `Current` finds it again.
void TowerBattleController::AddTo(BattleController& stage) {
    auto& fight = Object::CreateInactive("TowerFight", &stage.Owner()).Add<TowerBattleController>();
    fight.mulAttackMonster = kDamageFactor;
    fight.field = TowerField::Build(stage);
    stage.towerBattleController = fight;
}

// The cast is not checked: it holds because `AddTo` put a `TowerBattleController` there, so
// `AddTo` must have run first.
TowerBattleController& TowerBattleController::Current() {
    return static_cast<TowerBattleController&>(*Stage().towerBattleController);
}

// A negative `id` stands for a place left without an enemy. Otherwise the enemy is taken from the
// end of the stage's list, so this must be called after it is added there and before the next one
// is.
void TowerBattleController::OnEnemyPlaced(int index, int id, Vec3 /*position*/) {
    const bool isBoss = std::ranges::count(TowerScreen::Current().Floor().indexBoss, index) > 0;
    field->SetShadowEnemy(index, id < 0 ? nullptr : &Stage().currentMonsterEnemyCurs.back()->Owner(), isBoss);
}

// The multiplier divides the period: at 2, a fighter that would strike every 3 seconds strikes
// every 1.5.
float TowerBattleController::GetTimeAttack(float speed) const {
    return towers::BaseAttackPeriod(speed) / mulSpeedAttackMonster;
}

// The period between attacks is worked out here from the speed the monster has at this moment, and
// `Act` reuses it for every blow.
MonsterBattleTower TowerBattleController::Enlist(MonsterController& monster) const {
    monster.isBattleTower = true;
    monster.Owner().GetOrAdd<ui::KeepInView>();
    const AttackType style = TowerConfig::GetAttackTypeByID(monster.Id);
    return {.monster = monster,
            .attackType = style,
            .distanceAttack = style == AttackType::Ranged ? distanceAttackRange : distanceAttackMelee,
            .timeAttack = GetTimeAttack(monster.GetSpeed())};
}

// Expects both sides to be empty, as `EndBattle` leaves them, since fighters are only added here.
// Both must be filled before targets are picked, as each side picks from the other.
void TowerBattleController::InitBattle() {
    SetActive(true);
    stateGame = StateGame::Start;
    canReviveEndGame = true;
    damageBonus = 1;
    amountReviveMonsterCur = amountReviveMonster;
    scores = {};
    widened_ = 1;
    sinceLastBlow_ = 0;
    // Until `LateUpdate` sets it again, fighters are neither pushed nor moved in from the sides.
    design_.reset();
    for (const auto& monster : Stage().currentMonsterEnemyCurs) enemyMonsters.push_back(Enlist(*monster));
    // Keeps the slot order, with gaps for empty slots, and keeps the fallen too. A fighter's index
    // here is therefore also its index in `scores` and on the HUD, which its place in
    // `playerMonsters` is not.
    monsterDetails = Stage().currentMonsterPlayerCurs;
    for (int slot = 0; slot < std::ssize(monsterDetails); ++slot) {
        const Ref<MonsterController>& monster = monsterDetails[slot];
        if (!monster) continue;
        scores.at(slot) = {.id = monster->Id, .level = monster->level};
        playerMonsters.push_back(Enlist(*monster));
    }
    for (auto& fighter : enemyMonsters) CalcTargetEnemy(fighter, playerMonsters);
    for (auto& fighter : playerMonsters) CalcTargetEnemy(fighter, enemyMonsters);
    // These stay as the full marks of the two health bars. A revive does not raise them, since the
    // fighter brought back was counted here already.
    totalHpPlayer = HealthOf(playerMonsters);
    totalHpEnemy = HealthOf(enemyMonsters);
    ShowHealth();
}

// Until the timer fires the state is still `Start`, and `Update` returns at once.
void TowerBattleController::StartBattle() {
    Timer::Schedule(this, timeDelayStartBattle, [this] { stateGame = StateGame::Playing; });
}

void TowerBattleController::EndBattle() {
    WorldToastPanel::keepClearOf->clear();
    WorldToastPanel::bars->clear();
    labels_.Clear();
    // Cleared before the ceasefire, which thus halts no fighter here and only takes back the shots
    // in `battleSpecialSkills`.
    for (Side* side : {&enemyMonsters, &playerMonsters}) side->clear();
    Ceasefire();
    monsterDetails.clear();
    SetActive(false);
    field->SetActive(false);
    stateGame = StateGame::End;
}

void TowerBattleController::Update() {
    if (stateGame != StateGame::Playing) return;
    // The enemies are looked at first, so when the last fighters of both sides fall in the same
    // frame the player wins.
    RemoveFallen(enemyMonsters, playerMonsters);
    if (enemyMonsters.empty()) return ShowWin();
    RemoveFallen(playerMonsters, enemyMonsters);
    if (playerMonsters.empty()) return ShowLose(true);
    // While an ad holds time at scale 0 nobody moves or strikes, but the fallen are still removed
    // above and the fight can still be decided.
    if (Time::Delta() == 0) return;
    sinceLastBlow_ += Time::Delta();

    // Every fighter has a target after this loop, because both sides are known to hold someone by
    // now. `Act` relies on it and follows the target without a check.
    for (Side* side : {&enemyMonsters, &playerMonsters}) {
        for (auto& fighter : *side) {
            fighter.curTimeAttack = std::max(fighter.curTimeAttack - Time::Delta(), 0.0f);
            if (!fighter.targetAttack)
                CalcTargetEnemy(fighter, side == &enemyMonsters ? playerMonsters : enemyMonsters);
        }
    }
    for (auto& fighter : enemyMonsters) Act(fighter);
    for (auto& fighter : playerMonsters) Act(fighter);
    // Done once everybody has moved, so that it corrects where the fighters stand at the end of
    // the frame.
    for (const Side* side : {&enemyMonsters, &playerMonsters}) {
        for (const auto& fighter : *side) KeepInTheArena(fighter.monster->Owner());
    }
}

// Clears away all that hangs on a fallen fighter before it leaves the list: its own unreleased
// shot, the aim of those that had it as target, and its slot on the HUD. Those that lose their
// target here get a new one later in the same `Update`.
void TowerBattleController::RemoveFallen(Side& side, Side& opponents) {
    for (const auto& fallen : side) {
        if (fallen.monster->stillAlive) continue;
        DropShot(*fallen.monster);
        for (auto& other : opponents) {
            if (other.targetAttack != fallen.monster) continue;
            other.targetAttack = nullptr;
            // The shot is taken back whether or not its owner still lives. Only a living one that
            // had a shot in hand is put back to idle and may strike again after `kReadySeconds`,
            // rather than wait out the rest of its period.
            if (!DropShot(*other.monster) || !other.monster->stillAlive) continue;
            other.curTimeAttack = kReadySeconds;
            other.monster->playerAnimator->OnBattleIdle();
        }
        // Enemies have no slot, so only the player's fallen are marked.
        if (const int slot = SlotOf(*fallen.monster); slot >= 0) Panel().towerHud->SetMonterDieTower(slot);
    }
    std::erase_if(side, [](const auto& fighter) { return !fighter.monster->stillAlive; });
}

// In reach, the fighter halts, waits out its countdown and strikes. Out of reach, it walks if it
// is in movement mode already, and otherwise only changes to that mode, so its first step comes in
// a later frame.
void TowerBattleController::Act(MonsterBattleTower& fighter) {
    MonsterController& monster = *fighter.monster;
    MonsterController& target = *fighter.targetAttack;
    PlayerAnimator& animator = *monster.playerAnimator;
    if (CheckDistanceCanAttack(fighter)) {
        Halt(fighter);
        if (fighter.curTimeAttack > 0) return;
        fighter.curTimeAttack = fighter.timeAttack;
        monster.Owner().LookAt(target.Owner().Position());
        if (fighter.attackType == AttackType::Melee) return monster.MeleeAttackTower(target);
        const Ref<BattleSpecialSkill> shot = monster.RangedAttackTower(target);
        // The shot stays listed after it has left the fighter's hand, so that `Ceasefire` can
        // still take it back in flight. One that is listed already is not added again.
        if (std::ranges::count(battleSpecialSkills, shot) == 0) battleSpecialSkills.push_back(shot);
    } else if (animator.mode == PlayerAnimator::Mode::Movement) {
        Vec3 way = target.Owner().Position() - monster.Owner().Position();
        // Flattened before it is normalized, so a target standing higher or lower neither lifts
        // the walker nor weakens the pull, which is 1 along the ground.
        way.y = 0;
        // In a stall the fighters stop giving way to each other and to the sides, and walk
        // straight at their targets.
        const Vec3 aside = Stalled() ? kZero : Crowding(fighter);
        monster.Move(Normalized(way) + aside, speedMoveMonster * mulSpeedMoveMonster, speedRotateMonster);
    } else if (animator.CanMove() && !monster.specialSkill) {
        animator.OnBattleMode(false);
        animator.ChangeMovementInTower(speedAnimMonster);
    }
}

// The order matters. The fit sets the field of view and the tilt anew, the design view is taken
// from that tilt, and only then is the field of view widened. Without the fresh value each frame
// the widening would multiply on itself.
void TowerBattleController::LateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    VirtualCamera& eye = *Stage().cameraController->camGameplayTower;
    // Taken once, before any tilt is applied. Each frame's tilt starts from this rotation, so
    // tilts do not add up.
    if (!aim_) aim_ = eye.Owner().LocalRotation();
    const Framing shown = FitTheArenaAcross(eye, *aim_, *camera);
    design_ = DesignView(eye, shown);
    FollowTheFighters(eye, *camera);
    // The fallen too, while they sink out of sight.
    std::vector<MonsterController*> fighters;
    for (const auto* slots : {&Stage().currentMonsterEnemyCurs, &monsterDetails}) {
        for (const Ref<MonsterController>& monster : *slots) {
            if (monster) fighters.push_back(monster.Get());
        }
    }
    labels_.Place(*camera, fighters);
}

Vec3 TowerBattleController::Crowding(const MonsterBattleTower& fighter) const {
    constexpr float kPersonalSpace = 1.5f;  // World units between the middles of two fighters.
    constexpr float kShyness = 2.5f;        // Against 1 for the pull of the target.
    constexpr float kNearlyTouching = 1e-4f;
    const Vec3 position = fighter.monster->Owner().Position();
    Vec3 push = kZero;
    for (const Side* side : {&enemyMonsters, &playerMonsters}) {
        for (const auto& other : *side) {
            // Its target and those that come for it draw it in: were they to push it off, a chaser at its heels
            // would drive it away from its own target, on and on, with neither ever in reach.
            const bool engaged = other.monster == fighter.targetAttack || other.targetAttack == fighter.monster;
            if (other.monster == fighter.monster || engaged) continue;
            Vec3 away = position - other.monster->Owner().Position();
            away.y = 0;
            const float distance = glm::length(away);
            // Fighters on the same spot have no direction to part in, and dividing by their
            // distance would fail.
            if (distance < kNearlyTouching || distance >= kPersonalSpace) continue;
            // The push grows as they near each other: at 0.9 units it is 2.5 * (1 - 0.6) = 1, as
            // strong as the pull of the target, and at 1.5 units it is gone.
            push += away / distance * (kShyness * (1 - distance / kPersonalSpace));
        }
    }
    return push + AwayFromTheSides(position);
}

TowerBattleController::Framing TowerBattleController::FramingFor(float aspect) {
    // Degrees each side of the middle: the front row's outer fighters whole, with a step to spare.
    constexpr float kLeastHalfWidth = 13.5f;
    constexpr float kLeastFieldOfView = 40;
    constexpr float kMostFieldOfView = 46;  // Wider, the fighters shrink to a heap in the middle of a tall screen.
    // The tangent of half the width is that of half the height times the aspect, so the height
    // needed comes from dividing. For 1080 by 1920 that gives about 46.2 degrees, held to 46.
    const float fitting = 2 * glm::degrees(std::atan(std::tan(glm::radians(kLeastHalfWidth)) / aspect));
    const float fieldOfView = std::clamp(fitting, kLeastFieldOfView, kMostFieldOfView);
    // Half of what is added to the height goes into tilting up, so the lower edge of the view
    // keeps its angle and the extra shows at the top. At 46 degrees the tilt is 3.
    return {.fieldOfView = fieldOfView, .tilt = (fieldOfView - kLeastFieldOfView) / 2};
}

TowerBattleController::Framing TowerBattleController::FitTheArenaAcross(VirtualCamera& fight, Quat aim,
                                                                        const Camera& eye) {
    const Vec2 pixels(eye.PixelSize());
    const Framing framing = FramingFor(pixels.x / std::max(pixels.y, 1.0f));
    fight.fieldOfView = framing.fieldOfView;
    fight.Owner().SetLocalRotation(aim * glm::angleAxis(glm::radians(-framing.tilt), kRight));  // Up, about its right.
    return framing;
}

// The view that a window of the design shape would have from the same place, before any widening.
// Steering by it keeps the fighters' paths the same whatever the window.
View TowerBattleController::DesignView(const VirtualCamera& fight, Framing shown) {
    const Framing design = FramingFor(kDesignPixels.x / kDesignPixels.y);
    // Takes out the tilt of the real window and puts in that of the design, both about the same
    // axis, so the two simply add.
    const Quat untilted = glm::angleAxis(glm::radians(shown.tilt - design.tilt), kRight);
    return {.position = fight.Owner().Position(),
            .rotation = fight.Owner().Rotation() * untilted,
            .pixels = IVec2(kDesignPixels),
            .halfHeight = std::tan(glm::radians(design.fieldOfView / 2))};
}

Vec3 TowerBattleController::AwayFromTheSides(Vec3 position) const {
    constexpr float kEdgeShare = 0.2f;  // Of the design screen's width, on each side, where a fighter is drawn back in.
    constexpr float kPull = 3;          // Against 1 for the pull of the target, at the very side.
    if (!design_) return kZero;
    const float x = design_->ToScreen(position).x / kDesignPixels.x;
    // Positive near the left side, negative near the right, zero between 0.2 and 0.8. At x = 0.1
    // it is 0.1, which makes a push of 3 * 0.1 / 0.2 = 1.5 to the east.
    const float beyond = std::max(kEdgeShare - x, 0.0f) - std::max(x - (1 - kEdgeShare), 0.0f);
    // The fight is filmed from the south, so the view's sides are the arena's west and east.
    return kRight * (kPull * beyond / kEdgeShare);
}

void TowerBattleController::KeepInTheArena(Object& fighter) const {
    constexpr float kEdgeUnits = 16;       // Kept clear between a model and a side of the design screen.
    constexpr float kFarFromSides = 0.3f;  // Of its width: a fighter whose feet stand further in is not measured.
    if (!design_) return;
    const View& view = *design_;
    const Vec3 position = fighter.Position();
    const float feet = view.ToScreen(position).x;
    // Measuring the meshes is left out for fighters whose feet are between 324 and 756 design
    // pixels across.
    if (feet >= kFarFromSides * kDesignPixels.x && feet <= (1 - kFarFromSides) * kDesignPixels.x) return;
    Bounds bounds;
    for (MeshRenderer* mesh : fighter.FindAllInChildren<MeshRenderer>()) bounds.Add(mesh->WorldBounds());
    Area box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of `corner` choose the low or high end of each axis, which gives all
        // eight corners of the bounds.
        const Vec3 point(corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                         corner & 4 ? bounds.max.z : bounds.min.z);
        const Vec3 shown = view.ToScreen(point);
        // With no meshes, or with a corner that is not in front of the view, there is no box to
        // trust, and the fighter stays where it is.
        if (bounds.IsEmpty() || shown.z <= 0) return;
        box = {glm::min(box.min, Vec2(shown)), glm::max(box.max, Vec2(shown))};
    }
    // Design pixels to move by, positive to the right. A box starting at 6 gives 10; one ending at
    // 1070 gives -6. One that is too wide on both sides gets the difference, which evens out the
    // overhang.
    const float inward =
        std::max(kEdgeUnits - box.min.x, 0.0f) - std::max(box.max.x - (kDesignPixels.x - kEdgeUnits), 0.0f);
    if (inward == 0) return;
    // Design pixels that a step of one world unit to the arena's east moves the fighter by, at its depth.
    const float perUnit = view.ToScreen(position + kRight).x - feet;
    // With 50 pixels to the unit, 10 pixels become a step of 0.2 units. The check also keeps out a
    // division by zero.
    if (perUnit > 0) fighter.Translate(kRight * (inward / perUnit));
}

void TowerBattleController::FollowTheFighters(VirtualCamera& fight, const Camera& eye) {
    constexpr float kNarrowingPerSecond = 0.25f;  // Of the tangent of the view's half height.
    float reach = 0;
    for (const Side* side : {&enemyMonsters, &playerMonsters}) {
        for (const auto& fighter : *side) reach = std::max(reach, WideningFor(eye, fighter.monster->Owner()));
    }
    // The screen shows the view of the frame before, widened as it was then.
    const float least = widened_ * reach;
    // Widens at once, so that nobody is cut off, but narrows slowly and never below 1. From 1, a
    // need of 1.1 is met in this frame; from 1.2 with less needed, a frame of 0.02 seconds gives
    // 1.195.
    widened_ = least >= widened_ ? least : std::max({1.0f, least, widened_ - kNarrowingPerSecond * Time::Delta()});
    const float half = glm::radians(fight.fieldOfView / 2);
    // The factor applies to the tangent, not the angle, as distances on the screen do: 46 degrees
    // widened by 1.1 becomes about 50.1.
    fight.fieldOfView = 2 * glm::degrees(std::atan(std::tan(half) * widened_));
}

// How many times wider the present view must be for this fighter to stay clear of the sides. Above
// 1 it is too near a side; 0 means that it asks for nothing.
float TowerBattleController::WideningFor(const Camera& eye, const Object& fighter) const {
    constexpr float kEdgeUnits = 16;  // Of the screen's design, kept clear between a model and a side of the screen.
    // Of the width of a fighter's outline as last worked out, by which it may have grown in each frame since as it
    // turned or swung, and in the frame to come.
    constexpr float kSeenMarginSharePerFrame = 0.125f;
    const float edge = kEdgeUnits * ui::DesignScale();
    const float width = static_cast<float>(eye.PixelSize().x);
    // The labels keep an outline of each fighter: one well inside the screen by that is not measured again.
    if (const std::optional<FighterLabels::Box> seen = labels_.BodyBox(eye, fighter)) {
        const Area& box = seen->area;
        // For a box 200 pixels wide, worked out 3 frames ago, the margin is 0.125 * 4 * 200 = 100
        // pixels on each side.
        const float margin = kSeenMarginSharePerFrame * static_cast<float>(seen->frames + 1) * (box.max.x - box.min.x);
        if (box.min.x >= margin + edge && box.max.x <= width - margin - edge) return 0;
    }
    Bounds bounds;
    for (MeshRenderer* mesh : fighter.FindAllInChildren<MeshRenderer>()) bounds.Add(mesh->WorldBounds());
    const Area box = eye.WorldToScreen(bounds);
    if (box.IsEmpty()) return 0;
    // From the middle, a point's distance on the screen shrinks with the tangent of the view's half angle.
    const float middle = width / 2;
    // The further side counts. With 1080 pixels and an edge of 16, a box starting at 0 gives 540 /
    // 524, or about 1.03.
    return std::max(middle - box.min.x, box.max.x - middle) / std::max(middle - edge, 1.0f);
}

// Finds the player's fighters, fallen ones included until a revive takes their slot. The result is
// -1 for an enemy, which callers use to tell the sides apart.
int TowerBattleController::SlotOf(const MonsterController& monster) const {
    const auto found = std::ranges::find_if(monsterDetails, [&](const auto& entry) { return entry.Get() == &monster; });
    return found == monsterDetails.end() ? -1 : static_cast<int>(found - monsterDetails.begin());
}

float TowerBattleController::DamageBonusOf(const MonsterController& attacker) const {
    return SlotOf(attacker) < 0 ? 1 : damageBonus;
}

bool TowerBattleController::Stalled() const {
    // Far longer than any fighter takes to walk across the arena and strike.
    constexpr float kStallSeconds = 10;
    return sinceLastBlow_ > kStallSeconds;
}

// A blow from either side ends a stall, but only the player's are scored. Fractions are cut off
// blow by blow, so 12.7 adds 12.
void TowerBattleController::SetDameTotal(const MonsterController& monster, float dame) {
    sinceLastBlow_ = 0;
    if (const int slot = SlotOf(monster); slot >= 0) scores[slot].dealt += static_cast<std::int64_t>(dame);
    ShowHealth();
}

void TowerBattleController::SetDameGetTotal(const MonsterController& monster, float dameGet) {
    if (const int slot = SlotOf(monster); slot >= 0) scores[slot].taken += static_cast<std::int64_t>(dameGet);
    ShowHealth();
}

// Leaves the health bars alone; after a healing booster it is `PauseForAd` that redraws them.
void TowerBattleController::SetHeathingTotal(const MonsterController& monster, float heath) {
    if (const int slot = SlotOf(monster); slot >= 0) scores[slot].healed += static_cast<std::int64_t>(heath);
}

// Equal health counts for the player.
bool TowerBattleController::CheckWinLoseHeath() const {
    return HealthOf(playerMonsters) >= HealthOf(enemyMonsters);
}

void TowerBattleController::ShowHealth() {
    Panel().towerHud->UpdateTowerHpTowerPlayerCur(HealthOf(playerMonsters), totalHpPlayer);
    Panel().towerHud->UpdateTowerHpTowerEnemyCur(HealthOf(enemyMonsters), totalHpEnemy);
}

void TowerBattleController::Ceasefire() {
    for (Side* side : {&enemyMonsters, &playerMonsters}) {
        for (auto& fighter : *side) {
            if (fighter.monster->stillAlive) Halt(fighter);
            DropShot(*fighter.monster);
        }
    }
    // The list is emptied as it is taken over. Each shot's tweens are stopped before it goes back
    // to the pool, so that none goes on moving it there.
    for (const auto& shot : std::exchange(battleSpecialSkills, {})) {
        if (!shot) continue;
        Tweens::Kill(shot->Owner());
        Pool::Despawn(shot);
    }
}

void TowerBattleController::ShowLabels(bool shown) {
    for (const auto* slots : {&Stage().currentMonsterEnemyCurs, &monsterDetails}) {
        for (const Ref<MonsterController>& monster : *slots) {
            if (!monster) continue;
            // The fallen stay without a label even when labels are turned back on.
            shown && monster->stillAlive ? monster->ShowMonsterCanvas() : monster->HideMonsterCanvas();
        }
    }
}

void TowerBattleController::ShowWin() {
    stateGame = StateGame::Win;
    Ceasefire();
    ShowLabels(false);
    Report(&FirebaseManager::TowerLevelCompleted);
    ShowResult(true, timeDelayShowUIEnd);
}

void TowerBattleController::ShowLose(bool isDelay) {
    stateGame = StateGame::Lose;
    Ceasefire();
    ShowLabels(false);
    // While a revive is still open, it stops at the offer: no failure is reported and no result
    // shown. The state stays `Lose`, which `ReviveLose` requires.
    if (canReviveEndGame) return Panel().towerHud->ShowReviveTower();
    Report(&FirebaseManager::TowerLevelFailed);
    ShowResult(false, isDelay ? timeDelayShowUIEnd : 0);
}

void TowerBattleController::ShowResult(bool won, float delaySeconds) {
    Panel().towerHud->HideMonsterDieClickBtn();
    Timer::Schedule(this, delaySeconds, [won] {
        EffectManager::Instance()->StopAllSounds();
        AudioManager& audio = *AudioManager::Instance();
        audio.TweeningBGMusicVolumn(0, 0.3f);
        won ? audio.PlaySoundWinBattle() : audio.PlaySoundLoseBattle();
        won ? BattleState::Screen().ShowWinTower() : BattleState::Screen().ShowLoseTower();
    });
}

// Puts a new monster in the slot, from the id and level that `InitBattle` stored in `scores`, so
// the slot must have been filled then. The slot's damage totals carry on. Any revive, in mid-fight
// too, uses up the one offered on losing.
void TowerBattleController::Respawn(int index) {
    canReviveEndGame = false;
    --amountReviveMonsterCur;
    MonsterController& monster = Stage().SpawnMonsterPlayerTower(scores.at(index).id, scores[index].level, index);
    // Both lists must name the new monster: `SlotOf` and the labels go by `monsterDetails`.
    monsterDetails[index] = Stage().currentMonsterPlayerCurs[index] = monster;
    MonsterBattleTower& fighter = playerMonsters.emplace_back(Enlist(monster));
    fighter.curTimeAttack = kReadySeconds;
    CalcTargetEnemy(fighter, enemyMonsters);
    // The bonus itself needs no handing over, since `DamageBonusOf` gives it to every slot. Only
    // the effect and the mark on the label are missing on a new monster.
    if (damageBonus == damageBooster) UseBoosterDamageForMonster(monster);
}

void TowerBattleController::ReviveLose(Action done) {
    AskForAd("ReviveMonsterLoseGameTower", "Revive", [this, done = std::move(done)] {
        // Looked at when the ad has paid out, not when it was asked for, as the fight may have
        // ended or been revived in between.
        if (stateGame != StateGame::Lose || !canReviveEndGame) return;
        Report(&FirebaseManager::TowerLevelRevive);
        Respawn(indexMonsterReviveCur);
        for (auto& fighter : enemyMonsters) CalcTargetEnemy(fighter, playerMonsters);
        ShowHealth();
        ShowLabels(true);
        // Set only after the fighter is back, since `Update` would call an empty side lost again.
        stateGame = StateGame::Playing;
        done();
    });
}

// Stops time for the ad and runs `grant` once it is paid. `InitBattleSpeed` sets the speed again
// afterwards, and is also handed over by itself as `resume`.
void TowerBattleController::PauseForAd(const std::string& placement, const std::string& prize, Action grant) {
    if (stateGame != StateGame::Playing) return;
    Time::SetScale(0);
    const auto resume = [] { Panel().InitBattleSpeed(); };
    const auto paid = [this, resume, grant = std::move(grant)] {
        // The fight can be decided while time stands still, because `Update` still removes the
        // fallen then. In that case nothing is granted, but the speed is restored all the same.
        if (stateGame == StateGame::Playing) grant();
        ShowHealth();
        resume();
    };
    GuiManager::Instance()->ticketController->ShowRewardNewVersion(paid, placement, prize, resume);
}

void TowerBattleController::ReviveMonster(int index, Action done) {
    AudioManager::Instance()->PlaySoundBtnClick();
    PauseForAd("ReviveMonsterInGameTower", "Revive", [this, index, done = std::move(done)] {
        Report(&FirebaseManager::UseReviveIngame);
        Respawn(index);
        done();
    });
}

void TowerBattleController::UseBoosterHealing(Action done) {
    PauseForAd(kBoosterPlacement, "Heal the team", [this, done = std::move(done)] {
        for (const auto& fighter : playerMonsters) UseBoosterHealingForMonster(*fighter.monster, healingBooster);
        ReportBooster("Healing");
        done();
    });
}

void TowerBattleController::UseBoosterDamage(Action done) {
    PauseForAd(kBoosterPlacement, "Damage boost", [this, done = std::move(done)] {
        for (const auto& fighter : playerMonsters) UseBoosterDamageForMonster(*fighter.monster);
        // Set, not multiplied, so a second boost does not add to the first. Fighters revived later
        // get their mark in `Respawn`, which compares these two values.
        damageBonus = damageBooster;
        ReportBooster("Damage");
        done();
    });
}

}  // namespace wt
