/*
 * Stages the two opponents as models in front of a camera of their own, which draws them into the
 * picture shared with the character view. Build sets up the spots and the camera once; Show then
 * fills the spots from the pool and strikes a pose a moment later. Hide gives the models back, and
 * Show begins with it, so that at most one pair is out at a time.
 */
#include "game/monsters/screens/versus/versus_view.h"

#include "engine/anim/animator.h"
#include "engine/render/view/camera.h"
#include "game/core/data/tables/config_tables.h"
#include "game/core/time/timer.h"
#include "game/monsters/battle/state/battle_state.h"
#include "game/monsters/body/monster_controller.h"
#include "game/monsters/body/monster_template.h"
#include "game/ui/preview/character_view.h"
#include "game/world/characters/people/enemy_controller.h"
#include "game/world/movement/player_animator.h"
#include "game/world/player/player_controller.h"

namespace wt {

namespace {

constexpr float kPoseDelaySeconds = 0.2f;
// Multiplies the monster's own fight scale, so the sizes of different monsters keep their
// proportions.
constexpr float kMonsterScale = 0.85f;
// Sets the scene apart from whatever else stands around the parent stage.
const Vec3 kPlace{-40, 0, 0};
const Vec3 kCameraPosition{0, 0.8f, -4.2f};
const Vec3 kLookAt{0, 0.5f, 0};

}  // namespace

VersusView& VersusView::Build(Object& stage) {
    // The root is created inactive and Build does not activate it, so whoever shows the view has
    // to.
    Object& root = Object::CreateInactive("VersusView", &stage);
    root.SetLocalPosition(kPlace);
    auto& self = root.Add<VersusView>();
    self.playerSpawner = root.AddChild("Player", {-0.5f, -0.04f, 0});
    self.playerSpawner->SetLocalEuler({0, 140, 0});
    self.enemySpawner = root.AddChild("Opponent", {0.5f, 0.06f, 0.1f});
    self.enemySpawner->SetLocalEuler({0, 220, 0});

    auto& camera = root.AddChild<Camera>("Camera", kCameraPosition);
    // The direction is the target minus the camera's place, (0, -0.3, 4.2), so the camera looks
    // ahead and slightly down.
    camera.Owner().SetLocalRotation(LookRotation(kLookAt - kCameraPosition));
    camera.fieldOfView = 26;
    camera.farClip = 12;
    camera.backdrop = Backdrop::Transparent;
    camera.lighting = Lighting{.direction = {0.3f, -0.55f, 0.78f}};
    camera.target = CharacterView::Picture();
    return self;
}

BaseController& VersusView::Stand(const AnyTemplate& body, Object& spawner) {
    BaseController& model = Pool::Spawn(Template<BaseController>(body), spawner);
    if (auto* walker = dynamic_cast<PlayerController*>(&model)) walker->StartBasicMovement();
    model.Owner().Get<IView>().SetView(spawner.Position());
    // A pooled model may still have the size of its last use, so it is reset.
    model.Owner().SetLocalScale(1);
    // The animation must run even when game time stands still. Hide turns this off again before
    // the model goes back to the pool.
    model.playerAnimator->animator->unscaledTime = true;
    return model;
}

void VersusView::Show(int skinId, int enemyId, int enemyLevel) {
    Hide();
    const bool wild = enemyLevel >= 0;
    player = Stand(GetPlayerPrefab(skinId), *playerSpawner);
    if (wild) {
        // The evolution level picks the body, so one monster ID can have several looks.
        enemy = Stand(GetMonsterPrefab(enemyId, ConfigTables::GetEvolutionLevel(enemyId, enemyLevel)), *enemySpawner);
        const MonsterController& monster = *enemy.As<MonsterController>();
        monster.PlayVoiceSfx();
        // Has to follow Stand, which sets the scale to 1.
        monster.Owner().SetLocalScale(monster.fightScale * kMonsterScale);
    } else {
        enemy = Stand(BattleState::Current().isPvP ? GetOpponentPVPPrefab(enemyId) : GetEnemyPrefab(enemyId),
                      *enemySpawner);
    }
    const auto strikePoses = [this, wild] {
        player->playerAnimator->OnBattleCheering();
        wild ? enemy->playerAnimator->OnEvolution() : enemy->playerAnimator->OnBattleCheering();
    };
    Timer::Schedule(this, kPoseDelaySeconds, strikePoses, true);
}

void VersusView::Hide() {
    StopAllRoutines();
    // Both fields are emptied before the models are given back, so a second Hide finds nothing and
    // cannot return a model twice.
    for (const Ref<BaseController>& model : {std::exchange(player, nullptr), std::exchange(enemy, nullptr)}) {
        if (!model) continue;
        model->playerAnimator->animator->unscaledTime = false;
        model->Owner().Get<IView>().EndView();
        Pool::Despawn(model);
    }
}

}  // namespace wt
