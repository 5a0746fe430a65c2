/*
 * Assembles a human body around a model and switches it between walking the world, fighting in the
 * arena and standing on show. Templates are kept per asset id, so enemies and duel opponents with
 * the same asset share one. Battle and show both turn the capsule off and hide the name, and
 * EndBattle and EndView bring them back, so each start needs its matching end. Speech goes through
 * the home screen's single bubble UI, which is told to point at this body.
 */
#include "game/world/characters/people/enemy_controller.h"

#include <map>

#include "engine/anim/models.h"
#include "engine/render/drawables/blob_shadow.h"
#include "engine/render/quality.h"
#include "game/core/data/asset_manager.h"
#include "game/core/time/timer.h"
#include "game/monsters/battle/arena/battle_ball.h"
#include "game/monsters/effects/effect_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/world/movement/player_animator.h"
#include "game/world/movement/walker.h"
#include "game/world/speech/bark_ui.h"
#include "game/world/speech/npc_name_panel.h"

namespace wt {

namespace {

constexpr int kQualityWithoutBlobShadows = 4;
constexpr float kWindUpSeconds = 1;
// Heights above the root, 0.2 apart: the warning sign lowest, the name above it and the speech
// bubble on top.
constexpr float kOverheadHeight = 1.05f;
constexpr float kNameHeight = 1.25f;
constexpr float kSpeechHeight = 1.45f;
constexpr float kBreathSeconds = 0.2f;
constexpr float kWalkSpeed = 1.3f;

BarkUI& Bubble() {
    return *GuiManager::Instance()->homeScreen->barkUI;
}

void BuildPerson(Object& root, const std::string& model) {
    auto& self = root.Add<EnemyController>();
    BuildWalker(self, model);
    self.speed = kWalkSpeed;
    self.blobShadow = root.AddChild("Shadow");
    self.blobShadow->Add<BlobShadow>(0.28f);
    self.dialogTransform = root.AddChild("Speech", kUp * kSpeechHeight);
    self.namePanel = NpcNamePanel::Build(root, kNameHeight);
    self.warningSign = Warning::Build(root, kOverheadHeight);
}

}  // namespace

Template<EnemyController> GetEnemyPrefab(int assetId) {
    // try_emplace adds a template only for an id it has not met, and later calls return the stored
    // one. The builder holds its own copy of the model, so it does not depend on the asset record
    // afterwards.
    static const PerRun<std::map<int, Template<EnemyController>>> prefabs;
    const auto build = [model = AssetManager::GetEnemyAsset(assetId).model](Object& root) { BuildPerson(root, model); };
    return prefabs->try_emplace(assetId, "Person", build).first->second;
}

Template<EnemyController> GetOpponentPVPPrefab(int index) {
    // The index only picks an asset; its id then leads to the same store as any other enemy.
    return GetEnemyPrefab(AssetManager::GetOpponentPVPAsset(index).id);
}

void EnemyController::Awake() {
    BaseController::Awake();
    Quality::Changed().Connect(this, [this](auto...) { OnQualityChange(); });
}

void EnemyController::OnEnable() {
    if (canSurf) playerAnimator->OnSurfingMode(true);
    // The signal connected in Awake tells only of changes, so the present level is read here.
    OnQualityChange();
}

void EnemyController::OnQualityChange() {
    blobShadow->SetActive(Quality::Level() != kQualityWithoutBlobShadows);
}

void EnemyController::SetName(const std::string& name, Color color) {
    namePanel->SetNameColor(color);
    namePanel->SetName(name);
    namePanel->ShowName();
}

void EnemyController::SetNameIcon(const std::string& name, Color color, const Sprite& icon) {
    // The tag that SetName writes in front of the name draws the icon inside the text. A later
    // plain SetName leaves the tag out, which is how a gatekeeper loses its icon once its gate
    // opens.
    namePanel->SetNameIcon(icon);
    SetName("<sprite=0>" + name, color);
}

void EnemyController::ShowDialogue(std::string text) {
    Bubble().ShowBark(std::move(text), dialogTransform);
}

void EnemyController::ShowRandomDialog(Action done, std::vector<std::string> lines) {
    // The call returns before the bubble appears, so the lines and the callback are moved into the
    // timer's closure, to be there 0.2 seconds later.
    Timer::Schedule(this, kBreathSeconds, [this, done = std::move(done), lines = std::move(lines)] {
        Bubble().ShowRandomTexts(lines, done, dialogTransform);
    });
}

void EnemyController::ShowTutDialog(Action done, std::vector<std::string> lines) {
    Timer::Schedule(this, kBreathSeconds, [this, done = std::move(done), lines = std::move(lines)] {
        Bubble().ShowSequenceTexts(lines, done, dialogTransform);
    });
}

void EnemyController::ShowWarningSign() {
    namePanel->HideName();
    // The kind of sign is read at each showing, so characterSign must be set before this call.
    warningSign->SetCharacterSign(characterSign);
    warningSign->SetActive(true);
}

void EnemyController::HideWarningSign() {
    warningSign->SetActive(false);
    namePanel->ShowName();
}

void EnemyController::StartSurfing() {
    playerAnimator->OnSurfingMode(true);
    _vehicleSpeed = _bonusSpeed = 1;
    // A second call while surfing keeps the board it has, so there is never more than one.
    if (sparelVehicle) return;
    sparelVehicle = Owner().AddChild("SurfBoard");
    Models::Spawn("mounts/surf_board", sparelVehicle);
}

void EnemyController::EndSurfing() {
    playerAnimator->OnSurfingMode(false);
    // The field is emptied as the board goes, so that the next StartSurfing builds a new one.
    Destroy(std::exchange(sparelVehicle, nullptr));
}

void EnemyController::ShowEquipment(bool shown) {
    for (const Ref<Object>& worn : equipments) worn->SetActive(shown);
}

void EnemyController::StartBattle(Vec3 position, Quat rotation, float /*indexHp*/) {
    // Must come before HideName below, because taking the sign down shows the name again.
    HideWarningSign();
    playerAnimator->OnBattleMode(true);
    SetCapsuleEnabled(false);
    Owner().SetPosition(position);
    Owner().SetRotation(rotation);
    ShowEquipment(false);
    namePanel->HideName();
}

void EnemyController::EndBattle() {
    SetCapsuleEnabled(true);
    ShowEquipment(true);
    namePanel->ShowName();
    // Stops what still runs on this body, so that a move begun in the arena does not carry on in
    // the world. It ends every routine of this controller, not only those of the battle.
    Tweens::Kill(Owner());
    StopAllRoutines();
}

void EnemyController::ThrowBall(bool isPlayer, int id, int level) {
    playerAnimator->OnBattleThrowing();
    Timer::Schedule(this, kWindUpSeconds, [this, isPlayer, id, level] {
        // The hand is looked up when the ball leaves, one second into the throw, so the ball
        // starts from where the arm is by then.
        EffectManager::Instance()->SpawnBattleBall().Throw(BattleBall::HandOf(Owner()), isPlayer, id, level);
    });
}

void EnemyController::SetView(Vec3 position) {
    SetCapsuleEnabled(false);
    namePanel->HideName();
    // The local reset comes first, since it also clears the position; after SetPosition it would
    // undo the placing.
    Owner().SetLocalPose(kZero, kNoRotation, kOne);
    Owner().SetPosition(position);
}

void EnemyController::EndView() {
    SetCapsuleEnabled(true);
    namePanel->ShowName();
    // Only the scale is put back. The body stays where the show had it until someone moves it.
    Owner().SetLocalScale(1);
}

void EnemyController::StartViewAction() {
    playerAnimator->OnEvolution();
}

}  // namespace wt
