/*
 * Runs a battle on its stage, from InitBattleIsland to EndBattle. Setting up copies the opponent's
 * line-up into a queue, and the TryNext methods take monsters out of the two queues, to be thrown
 * in a ball or put straight on the field. Bodies come from a pool through PlaceMonster, stand
 * under battleIsland and go back when the battle ends. The attack methods pass orders to the two
 * current monsters, while a tower fight fills lists of monsters instead.
 */
#include "game/monsters/battle/arena/battle_controller.h"

#include <algorithm>

#include "engine/anim/camera/camera_director.h"
#include "engine/anim/camera/virtual_camera.h"
#include "engine/render/view/camera.h"
#include "engine/ui/audit/keep_in_view.h"
#include "game/core/data/asset_manager.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/core/time/timer.h"
#include "game/modes/tower/fight/fighter_labels.h"
#include "game/monsters/battle/arena/battle_ball.h"
#include "game/monsters/battle/arena/battle_camera_controller.h"
#include "game/monsters/battle/state/battle_events.h"
#include "game/monsters/battle/state/battle_state.h"
#include "game/monsters/battle/state/tower_fight.h"
#include "game/monsters/body/monster_canvas.h"
#include "game/monsters/body/monster_controller.h"
#include "game/monsters/body/monster_template.h"
#include "game/monsters/effects/effect_manager.h"
#include "game/monsters/effects/effect_templates.h"
#include "game/monsters/screens/battle_screen.h"
#include "game/monsters/screens/cards/monster_card_pickup.h"
#include "game/monsters/screens/hud/ingame_panel.h"
#include "game/services/analytics/firebase_manager.h"
#include "game/ui/audio/audio_manager.h"
#include "game/world/characters/people/enemy_controller.h"
#include "game/world/movement/player_animator.h"
#include "game/world/player/player_controller.h"

namespace wt {

namespace {

constexpr float kFirstThrowSeconds = 4;
constexpr float kVoiceDelaySeconds = 0.8f;
constexpr float kCatchRunSeconds = 1;
constexpr float kThrowSoundSeconds = 1;
constexpr float kTurnSeconds = 0.3f;
constexpr float kColorByHealth = -1;

int Price(int (*table)(int world, bool indoors, int bought), int bought) {
    const int world = DataManager::InstanceTransformDataRuntime().currentWorldID;
    const int price = table(world, GameplayManager::IsInHouse(), bought);
    // A negative price means that no more can be bought, so it skips the multiplier and reaches
    // the caller unchanged: with a multiplier of 2, a price of 10 becomes 20 while -1 stays -1.
    return price < 0 ? price : price * FirebaseManager::Instance()->adsMonetizingValue;
}

void TurnTowards(ObjectArg body, ObjectArg target) {
    Tweens::LookAt(body, target->Position(), kTurnSeconds, true);
}

}  // namespace

void BattleController::ShowStage(bool shown) {
    battleIsland->SetActive(shown);
    cameraController->SetActive(shown);
}

// A tower fight spawns no player body, so methods that use currentPlayer without a check, such as
// CatchMode, are for the other modes.
void BattleController::InitBattleIsland() {
    firstMonster = true;
    ShowStage(true);
    if (BattleState::Current().IsTower()) {
        cameraController->SetPickupTowerCamera();
    } else {
        cameraController->SetGameplayCamera(0.3f);
        currentPlayer = Pool::Spawn(GetPlayerPrefab(DataManager::InstanceUserData().currentSkinID), battleIsland);
        currentPlayer->StartBattle(playerPos->Position(), playerPos->Rotation(), kColorByHealth);
    }
    OnInitData();
    reviveCount = superCritCount = 0;
}

void BattleController::OnInitData() {
    const BattleState& battle = BattleState::Current();
    if (!randomData) {
        enemyIds.clear();
        for (const auto& [id, level] : battle.enemyDatas.monsters) {
            // The third field is the place in the line-up (0, 1, 2 and so on), so two monsters of
            // the same species and level still differ.
            enemyIds.push_back({id, level, static_cast<int>(enemyIds.size())});
        }
    }
    // enemyIds stays whole for GetBattlePoint, while this copy is used up as monsters come out.
    enemyIds2 = enemyIds;
    hasEnemyTrainer = battle.mode == BattleMode::Trainer || battle.mode == BattleMode::Unavoidable;
    AudioManager::Instance()->TweeningBGMusicVolumn(1, 1);

    if (hasEnemyTrainer) {
        SpawnTrainer();
        Timer::Schedule(this, kFirstThrowSeconds, [this] { TryNextEnemyCritling(); });
    } else if (battle.IsTower()) {
        int index = 0;
        // The exchange empties the queue at once, so EnemyHasCritling is false from here on. An
        // empty place still advances the index, which keeps monsters and slots in step; more
        // entries than slots would make at() throw.
        for (const MonsterConfig& enemy : std::exchange(enemyIds2, {})) {
            SpawnMonsterEnemyTower(index, enemy.id, enemy.level, *enemyMonsterTowerPos.at(index));
            ++index;
        }
    } else {
        // The first wild monster is put on the field within this call, so its canvas is already
        // there to be hidden by the next line. LateUpdate holds the label layout back until that
        // canvas is shown again.
        TryNextEnemyCritling();
        ShowEnemyMonsterCanvas(false);
    }
}

void BattleController::SpawnTrainer() {
    const BattleState& battle = BattleState::Current();
    const int look = battle.enemyDatas.asset_id;
    currentEnemy = Pool::Spawn(battle.isPvP ? GetOpponentPVPPrefab(look) : GetEnemyPrefab(look), battleIsland);
    currentEnemy->StartBattle(enemyPos->Position(), enemyPos->Rotation(), kColorByHealth);
}

void BattleController::EndBattle() {
    for (const Ref<ui::KeepInView>& mark : std::exchange(catchMarks_, {})) {
        if (mark) mark->Remove();
    }
    // Things in flight are told to vanish, and routines are stopped, before the bodies go back to
    // the pool.
    RunAwayInBattle();
    cameraController->camIntro->SetActive(false);
    // Going by the island and not by the fields: a beaten monster's body may already serve someone else.
    for (Object* body : std::vector(battleIsland->Children())) {
        // The loop walks a copy of the child list, since despawning can change the original.
        body->Get<IBattle>().EndBattle();
        Pool::Despawn(body);
    }
    ShowStage(false);
    // Null references tell the next battle who is absent: a wild battle does not set currentEnemy,
    // so one left over here would be made to cheer and be counted in the label layout. Emptying
    // the tower lists also lets PlaceMonster reuse those bodies.
    currentPlayer = nullptr;
    currentEnemy = nullptr;
    currentMonsterPlayer = currentMonsterEnemy = nullptr;
    currentMonsterEnemyCurs.clear();
    currentMonsterPlayerCurs.clear();
    if (towerBattleController) towerBattleController->EndBattle();
}

// A check that fails leaves labelsDue_ set, so the layout is tried again in the next frame until
// it has been done once.
void BattleController::LateUpdate() {
    constexpr float kStill = 1e-3f;  // World units that the eye may move between two frames and still hold still.
    const Camera* camera = Camera::Main();
    if (!camera) return;
    // The view holds still from one frame to the next before the labels are laid out in it.
    const Vec3 eye = camera->Owner().Position();
    // The exchange stores this frame's eye and yields the last one. It comes before the checks
    // below, so that the comparison is with the frame before even when no labels were due then.
    const bool still = glm::distance(std::exchange(lastEye_, eye), eye) < kStill;
    // A tower fight places its own labels.
    if (!labelsDue_ || !still || !currentMonsterPlayer || !currentMonsterEnemy || !currentMonsterEnemyCurs.empty())
        return;
    const auto* director = camera->Owner().TryGet<CameraDirector>();
    // Places worked out for another camera, or halfway through a blend, would no longer fit once
    // the gameplay view is reached.
    if (!director || director->Live() != cameraController->gameplayCamera.Get() || director->IsBlending()) return;
    std::vector<MonsterController*> fighters{currentMonsterPlayer.Get(), currentMonsterEnemy.Get()};
    if (std::ranges::any_of(fighters, [](MonsterController* m) { return !m->monsterCanvas->IsActiveAndEnabled(); }))
        return;
    std::vector<Object*> trainers;
    if (currentPlayer) trainers.push_back(&currentPlayer->Owner());
    if (currentEnemy) trainers.push_back(&currentEnemy->Owner());
    PlaceLabelsOnce(*camera, fighters, trainers);
    labelsDue_ = false;
}

void BattleController::RunAwayInBattle() {
    BattleRunAwayCallback.Emit();
    StopAllRoutines();
    cameraController->StopAllRoutines();
}

void BattleController::LoadPlayerData(const std::vector<Ref<MonsterCardPickup>>& cards) {
    playerIds.clear();
    for (const auto& card : cards) {
        if (card->id >= 0) playerIds.push_back({card->id, card->level, card->uniqueId});
    }
}

// A trainer throws the next monster; in the wild the first one stands there at once, and later
// ones come out of a ball thrown from the enemy's place. With a wild queue of A and B, the first
// call spawns A, the second throws B, and the third returns false.
bool BattleController::TryNextEnemyCritling() {
    if (enemyIds2.empty()) return false;
    // The card is updated while the monster is still in the queue, and the entry is copied before
    // the erase destroys it.
    BattleState::Screen().ingamePanel->UpdateEnemyCard();
    const MonsterConfig next = enemyIds2.front();
    enemyIds2.erase(enemyIds2.begin());
    if (hasEnemyTrainer) {
        currentEnemy->ThrowBall(false, next.id, next.level);
    } else if (std::exchange(firstMonster, false)) {
        SpawnMonsterEnemy(next.id, next.level);
    } else {
        EffectManager::Instance()->SpawnBattleBall().Throw(BattleBall::HandOf(*enemyPos), false, next.id, next.level);
    }
    return true;
}

bool BattleController::TryNextPlayerCritling(int uniqueId) {
    // Searching by unique id and not by species tells two owned monsters of one kind apart. An id
    // that is not queued changes nothing, not even the camera.
    const auto queued = std::ranges::find(playerIds, uniqueId, &MonsterConfig::uniqueID);
    if (queued == playerIds.end()) return false;
    cameraController->SetThrowBallCamera();
    const MonsterConfig next = *queued;
    playerIds.erase(queued);
    currentPlayer->ThrowBall(true, next.id, next.level);
    return true;
}

// The monster joins the back of the queue under its old unique id, by which TryNextPlayerCritling
// can find it again. An id that the user does not own is ignored. reviveCount is left alone here.
void BattleController::Revive(int uniqueId) {
    const UserMonsterDataRuntime* owned = DataManager::InstanceUserData().GetUnlockedMonter(uniqueId);
    if (!owned) return;
    playerIds.push_back({owned->id, owned->level, uniqueId});
    BattleEvents::Revived(owned->id, owned->level);
}

std::string BattleController::GetPlayerMonsterIdStr() const {
    std::string text;
    for (const MonsterConfig& monster : playerIds) {
        text += fmt::format("{}{}_{}", text.empty() ? "" : ",", monster.id, monster.level);
    }
    return text;
}

MonsterController& BattleController::PlaceMonster(int id, int level, const Object& point, float indexHp) {
    // A tower fight knows its fallen by their bodies, so none of those may come back as someone else.
    const auto isFree = [this](Object& body) {
        const Ref<MonsterController> resting = body.Get<MonsterController>();
        // No match in either list means free; outside a tower fight the lists are empty, and no
        // body is refused.
        return std::ranges::count(currentMonsterPlayerCurs, resting) +
                   std::ranges::count(currentMonsterEnemyCurs, resting) ==
               0;
    };
    Object& body = Pool::Take(GetMonsterPrefab(id, DataManager::GetEvolutionLevel(id, level)), battleIsland, isFree);
    body.SetActive(true);
    auto& monster = body.Get<MonsterController>();
    // Data is loaded before StartBattle, because a pooled body may still carry the figures of its
    // last use.
    monster.LoadData({id, level});
    monster.StartBattle(point.Position(), point.Rotation(), indexHp);
    return monster;
}

void BattleController::SendOut(bool isPlayer, int id, int level) {
    BattleState& battle = BattleState::Current();
    MonsterController& monster = PlaceMonster(id, level, battle.GetMonsterPos(isPlayer), kColorByHealth);
    MonsterOf(isPlayer) = monster;
    labelsDue_ = true;
    battle.UpdateDodgeStat();
    Timer::Schedule(monster, kVoiceDelaySeconds, [&monster] { monster.PlayVoiceSfx(); });
}

void BattleController::ShowEnemyMonsterCanvas(bool show) {
    if (!currentMonsterEnemy) return;
    show ? currentMonsterEnemy->ShowMonsterCanvas() : currentMonsterEnemy->HideMonsterCanvas();
}

// The opponent is optional, as a wild monster has no trainer; the player is not, so calling this
// with true needs a spawned player.
void BattleController::Cheer(bool isPlayer) {
    if (isPlayer) {
        currentPlayer->playerAnimator->OnBattleCheering();
    } else if (currentEnemy) {
        currentEnemy->playerAnimator->OnBattleCheering();
    }
}

void BattleController::SetNormalAttack(bool isPlayerTurn) {
    Cheer(isPlayerTurn);
    if (isPlayerTurn) cameraController->SetSkillPlayerCamera();
    MonsterOf(isPlayerTurn)->NormalAttack(*MonsterOf(!isPlayerTurn));
}

void BattleController::SetRangeAttack(bool isPlayerTurn) {
    Cheer(isPlayerTurn);
    cameraController->SetSkillSpecialCamera();
    MonsterOf(isPlayerTurn)->SpecialAttack(*MonsterOf(!isPlayerTurn));
}

void BattleController::PlayerUseSkill(bool isSkill_1, bool forceUse) {
    cameraController->SetSkillSpecialCamera();
    currentMonsterPlayer->UseSkill(true, *currentMonsterEnemy, isSkill_1, forceUse);
}

// Skill 1 comes first, and skill 2 is considered when skill 1 is not ready. With both ready and
// the tactics against skill 1, the answer is false for this call, and the camera has not moved.
bool BattleController::EnemyUseSkill() {
    MonsterController& enemy = *currentMonsterEnemy;
    if (!enemy.CanUseSkill() || !(enemy.canUseSkill_1 || enemy.canUseSkill_2)) return false;
    if (!ShouldUseSkill(enemy.canUseSkill_1 ? enemy.skillID_1 : enemy.skillID_2)) return false;
    cameraController->SetSkillSpecialCamera();
    enemy.UseSkill(false, *currentMonsterPlayer, enemy.canUseSkill_1, false);
    return true;
}

bool BattleController::ShouldUseSkill(int id) const {
    return tactics.ShouldUseSkill(*AssetManager::GetSkillAsset(id),
                                  {currentMonsterEnemy->chealth, currentMonsterEnemy->healthStat},
                                  {currentMonsterPlayer->chealth, currentMonsterPlayer->healthStat});
}

void BattleController::PlayerCheckBeforeAttackSkill(std::function<void(bool)> done, Action opponentDeath) {
    currentMonsterPlayer->CheckBeforeAttackSkill(std::move(done), std::move(opponentDeath));
}

void BattleController::EnemyCheckBeforeAttackSkill(std::function<void(bool)> done, Action opponentDeath) {
    currentMonsterEnemy->CheckBeforeAttackSkill(std::move(done), std::move(opponentDeath));
}

// The camera is not switched here; its place is just what the bodies turn to. A defeat ends after
// the reactions and the player's turn. On a win the player's monster may be missing, and the
// celebration still plays.
void BattleController::OnEndBattleAnim(bool isPlayerWin) {
    const auto react = [](PlayerAnimator& body, bool won) { won ? body.OnBattleWin() : body.OnBattleLose(); };
    react(*currentPlayer->playerAnimator, isPlayerWin);
    if (currentEnemy) react(*currentEnemy->playerAnimator, !isPlayerWin);

    TurnTowards(currentPlayer, cameraController->endgameCamera);
    ShowEnemyMonsterCanvas(false);
    if (!isPlayerWin) return;
    EffectManager::Instance()->SpawnEffect(GetCelebrationEffect(), playerPos->Position(), 3);
    if (!currentMonsterPlayer) return;
    currentMonsterPlayer->HideMonsterCanvas();
    currentMonsterPlayer->StartViewAction();
    TurnTowards(currentMonsterPlayer, cameraController->endgameCamera);
}

void BattleController::CatchMode() {
    // The three bodies must be present. Their marks are kept in catchMarks_ until EndBattle
    // removes them.
    for (Object* body : {&currentPlayer->Owner(), &currentMonsterPlayer->Owner(), &currentMonsterEnemy->Owner()})
        catchMarks_.emplace_back(body->Add<ui::KeepInView>());
    currentMonsterPlayer->HideMonsterCanvas();
    cameraController->SetCatchCamera();
    TurnTowards(currentPlayer, catchPos);
    currentPlayer->CatchMove(catchPos->Position(), kCatchRunSeconds, {});
}

void BattleController::ThrowCatchBall(bool canCatch, std::function<void(bool)> callback, int skinId) {
    // A caught monster leaves its field before the callback runs, so in there currentMonsterEnemy
    // is null and ShowEnemyMonsterCanvas does nothing. After a miss the reference stays, ready for
    // another throw.
    const auto landed = [this, callback = std::move(callback)](bool caught) {
        if (caught) currentMonsterEnemy = nullptr;
        callback(caught);
    };
    currentPlayer->CatchThrow(*currentMonsterEnemy, canCatch, landed, skinId);
    Timer::Schedule(this, kThrowSoundSeconds, [] { AudioManager::Instance()->PlaySoundSFX("throw_ball"); });
}

int BattleController::GetSuperCritDiamond() const {
    return Price(SuperCritPrice, superCritCount);
}

int BattleController::GetReviveDiamond() const {
    return Price(RevivePrice, reviveCount);
}

void BattleController::SpawnMonsterEnemyTower(int index, int id, int level, const Object& slot) {
    // An id of -1 is an empty place: nothing is spawned, yet the tower controller still hears of
    // it. Thus ids 4, -1, 7 give a list of two, where monster 7 is at position 1 although its slot
    // index is 2.
    if (id != -1) {
        MonsterController& monster = PlaceMonster(id, level, slot, towerBattleController->indexHpEnemy);
        monster.SetDodge(DataManager::GetDodgeRate(monster.GetSpeed()));
        currentMonsterEnemyCurs.emplace_back(monster);
    }
    towerBattleController->OnEnemyPlaced(index, id, slot.Position());
}

MonsterController& BattleController::SpawnMonsterPlayerTower(int id, int level, int indexPos) {
    const Object& slot = *playerMonsterTowerPos.at(indexPos);
    MonsterController& monster = PlaceMonster(id, level, slot, towerBattleController->indexHpPlayer);
    EffectManager::Instance()->SpawnBallExplosionEffect1(slot.Position());
    monster.SetDodge(DataManager::GetDodgeRate(monster.GetSpeed()));
    // This field holds the latest monster placed. currentMonsterPlayerCurs is not touched here; it
    // comes whole through AddMonsterPlayerToList.
    currentMonsterPlayer = monster;
    return monster;
}

// Replaces the list rather than adding to it, so the caller passes the whole side at once.
// PlaceMonster will not hand out these bodies until EndBattle clears the list.
void BattleController::AddMonsterPlayerToList(std::vector<Ref<MonsterController>> monsters) {
    currentMonsterPlayerCurs = std::move(monsters);
}

}  // namespace wt
