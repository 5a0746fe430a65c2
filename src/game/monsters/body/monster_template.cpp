/*
 * Builds the body of a monster and keeps one template for each model, so that later requests for
 * that model share it. GetMonsterPrefab looks the model up and gives a new template BuildMonster
 * as its builder. BuildMonster measures the model's local bounds and derives from them the
 * fighting scale, the attack distance and the places of the shadow, points and signs.
 */
#include "game/monsters/body/monster_template.h"

#include <algorithm>
#include <map>

#include "engine/anim/model/model_instance.h"
#include "engine/render/drawables/blob_shadow.h"
#include "engine/render/drawables/mesh_renderer.h"
#include "game/core/data/asset_manager.h"
#include "game/core/data/tables/config_tables.h"
#include "game/monsters/body/monster_canvas.h"
#include "game/monsters/body/monster_controller.h"
#include "game/monsters/effects/skill_templates.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/kit/widget.h"
#include "game/world/movement/walker.h"

namespace wt {

namespace {

constexpr WalkerSize kCapsule{.radius = MonsterController::kCapsuleRadius, .height = 0.6f};
constexpr float kCanvasUnit = 0.0025f;  // World units.
constexpr float kFightingSize = 1.05f;
constexpr float kLargestFightScale = 1.45f;
constexpr float kTargetHalfDepth = 0.42f;

void BuildMonster(Object& root, int id, int stage) {
    auto& self = root.Add<MonsterController>();
    self.Id = id;
    const ModelInstance& model = BuildWalker(self, AssetManager::GetMonsterAsset(id).Model(stage), kCapsule);
    self.skin = model.renderer;

    const Vec3 size = model.LocalBounds().Size();
    const Vec3 middle = model.LocalBounds().Center();
    const float top = middle.y + size.y / 2;
    const float front = middle.z + size.z / 2;
    self.bodyRadius = (size.x + size.z) / 4;
    // Small models grow and large ones keep their size: a longest side of 0.84 gives 1.25, one of
    // 0.5 would give 2.1 and is held at 1.45, and one of 1.5 stays at 1.
    self.fightScale = std::clamp(kFightingSize / std::max({size.x, size.y, size.z}), 1.0f, kLargestFightScale);
    // The front grows with the body, the target's half depth does not: a front of 0.4 at scale
    // 1.25 gives 0.92.
    self.attackDistance = front * self.fightScale + kTargetHalfDepth;
    self.hitPoint = root.AddChild("HitPoint", {0, middle.y, front / 2});
    self.firePoint = root.AddChild("FirePoint", {0, std::clamp(middle.y, 0.3f, 0.55f), front + 0.1f});
    self.blobShadow = root.AddChild("Shadow");
    self.blobShadow->Add<BlobShadow>(std::clamp(self.bodyRadius, 0.22f, 0.5f));

    const int element = ConfigTables::GetMonsterType(id);
    self.specialSkillPrefab = GetAttackPrefab(SpecialAttackOf(id, stage), element);
    self.specialSkillTowerPrefab = GetAttackPrefab(AttackKind::Missile, element);
    self.voiceSfx = AudioManager::MonsterVoice(id, stage);

    // Dividing by the scale keeps the gap at 0.24 once the root is scaled by fightScale.
    Object& overhead = root.AddChild("Overhead", kUp * (top + 0.24f / self.fightScale));
    kit::Make<MonsterCanvas>().Scale(kCanvasUnit).Hidden().Into(self.monsterCanvas).BuildIn(overhead);
    self.warningSign = Warning::Build(root, top + 0.1f);
    self.delayWarning = DelayWarning::Build(root, top + 0.1f);
}

}  // namespace

Template<MonsterController> GetMonsterPrefab(int id, int stage) {
    static const PerRun<std::map<std::string, Template<MonsterController>>> prefabs;
    // Captured by value, as the template may run the builder after this call has returned.
    const auto build = [id, stage](Object& root) { BuildMonster(root, id, stage); };
    return prefabs->try_emplace(AssetManager::GetMonsterAsset(id).Model(stage), "Monster", build).first->second;
}

}  // namespace wt
