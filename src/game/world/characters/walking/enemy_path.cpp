/*
 * Moves a character along its patrol points and leads over to a battle when the player enters its
 * trigger. Update takes its cases in order: hidden, engaged, pausing, walking. OnTriggerEnter
 * either starts the countdown in IEStartBattle at once or sets engaged_, in which case Update
 * first walks the character up to the player. AfterBattle gives the character its speed back, or
 * hides a beaten monster until waitLeft_ has run out.
 */
#include "game/world/characters/walking/enemy_path.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/monsters/body/monster_controller.h"
#include "game/world/characters/people/enemy_controller.h"
#include "game/world/characters/walking/meeting_distance.h"
#include "game/world/movement/world_layers.h"
#include "game/world/player/player_controller.h"

namespace wt {
namespace {

constexpr float kBattleDelaySeconds = 2;
// About 0.45 units, as the square root of 0.2 is 0.447.
constexpr float kAtPoint = 0.2f;  // Squared.

float SquaredDistance(Vec3 a, Vec3 b) {
    return glm::dot(b - a, b - a);
}

}  // namespace

void EnemyPath::Start() {
    trigger->SetRadius(beginRadius);
    if (!patrolPath->IsValidPath()) return;
    character->SetPosition(patrolPath->GetCurrentPoint().Position());
    waitLeft_ = patrolPath->GetWaitingTime();
}

void EnemyPath::Update() {
    // One timer serves both the pause at a point and the absence of a beaten monster, which
    // AfterBattle loads into it.
    waitLeft_ -= Time::Delta();
    if (!character->IsActive()) {
        character->SetActive(waitLeft_ <= 0);
        trigger->SetActive(waitLeft_ <= 0);
        return;
    }
    if (!patrolPath->IsValidPath()) return;

    if (engaged_) {
        const Vec3 player = engaged_->Owner().Position();
        const Vec3 at = character->Owner().Position();
        const Vec3 spot = ClearMeetingSpot(at, player, character->characterController->Radius());
        // Arrival is measured to the player and not to the spot, because the spot is the player's
        // own position when no swing aside is needed or none fits.
        if (WalkTo(spot, IsWithinArmsLength(at, player))) {
            // Cleared before the countdown starts, or the next Update would start another one.
            engaged_ = nullptr;
            StartRoutine(IEStartBattle(0, "Hey! Fight with me!"));
        }
    } else if (waitLeft_ > 0) {
        character->SetInputDirection(kZero);
    } else if (const Vec3 point = patrolPath->GetCurrentPoint().Position();
               WalkTo(point, SquaredDistance(character->Owner().Position(), point) <= kAtPoint)) {
        // The pause is set as the target moves on, so the character rests at the point just
        // reached and then heads for the next.
        waitLeft_ = patrolPath->GetWaitingTime();
        patrolPath->TryNextPoint();
    }
    trigger->Owner().SetPosition(character->Owner().Position());
}

bool EnemyPath::WalkTo(Vec3 destination, bool arrived) {
    character->SetInputDirection(arrived ? kZero : Normalized(Flat(destination - character->Owner().Position())));
    return arrived;
}

void EnemyPath::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag(kPlayerTag) || engaged_) return;
    auto& player = other.Owner().Get<PlayerController>();
    player._bonusSpeed = 0;
    ShowSign(true);
    switch (battleType) {
        case BattleMode::Trainer: StartRoutine(IEStartBattle(1, "Fight now!")); break;
        case BattleMode::Monster: StartRoutine(IEStartBattle(1.9f, "")); break;
        // The sign stays up during the walk, so the countdown that follows gives it 0 further
        // seconds.
        default: character->_bonusSpeed = 1.5f; engaged_ = player;
    }
}

void EnemyPath::OnTriggerExit(Collider& other) {
    if (other.CompareTag(kPlayerTag)) engaged_ = nullptr;
}

void EnemyPath::AfterBattle(bool isWin) {
    character->_bonusSpeed = 1;
    if (const auto person = character.As<EnemyController>()) {
        person->ShowDialogue(isWin ? "I'm loser" : "I'm winner");
    } else if (isWin) {
        waitLeft_ = patrolPath->disappearTime;
        character->SetActive(false);
        trigger->SetActive(false);
    }
}

void EnemyPath::ShowSign(bool shown) {
    if (const auto person = character.As<EnemyController>()) person->warningSign->SetActive(shown);
    if (const auto monster = character.As<MonsterController>()) monster->warningSign->SetActive(shown);
}

Routine EnemyPath::IEStartBattle(float signSeconds, std::string line) {
    character->_bonusSpeed = 0;
    co_await Seconds(signSeconds);
    ShowSign(false);
    if (const auto person = character.As<EnemyController>(); person && !line.empty()) person->ShowDialogue(line);
    // The wait comes to 2 seconds however it is split: a sign of 1.9 leaves 0.1, a sign of 1
    // leaves 1. signSeconds must not exceed the whole.
    co_await Seconds(kBattleDelaySeconds - signSeconds);
    GameplayManager::Instance()->ChangeState(GameplayManager::GameState::Battle);
}

}  // namespace wt
