/*
 * Builds a tower arena's ground rings and signs once, then shows, recolours and scales them as
 * floors open and fights begin. The field starts inactive, and Open switches it on. Open also
 * forgets the last boss, so SetShadowEnemy has to name the new one after it. From then on
 * LateUpdate keeps the boss ring under that body.
 */
#include "game/modes/tower/picker/tower_field.h"

#include <algorithm>

#include "engine/render/drawables/sprite_renderer.h"
#include "engine/ui/audit/bubble.h"
#include "game/monsters/battle/arena/battle_controller.h"
#include "game/ui/theme.h"

namespace wt {
namespace {

// A plain ring comes out 3.3 * 0.33 = 1.09 units wide, and a targeted one 3.3 * 0.48 = 1.58.
constexpr float kRingWidth = 3.3f;  // Before the scales below.
constexpr float kMarkerScale = 0.33f;
constexpr float kTargetScale = 0.48f;
constexpr float kBossScale = 0.5f;
constexpr float kBossTurnSeconds = 1.5f;
// Lifts the rings off the ground plane, so that the two don't flicker through each other.
constexpr float kAboveGround = 0.03f;
constexpr Color kUnused = theme::kMuted.WithAlpha(0.55f);

SpriteRenderer& AddRing(Object& parent, Vec3 position, Sprite sprite, float scale) {
    Object& object = parent.AddChild("Ring", position + kUp * kAboveGround);
    object.SetLocalScale(scale);
    // Where the fighters stand and the player places them: a lesson's hint keeps off them.
    object.Add<ui::KeepClear>().reach = Vec3(kRingWidth / 2, 0, kRingWidth / 2);
    return object.Add<SpriteRenderer>(std::move(sprite), Vec2(kRingWidth), Facing::Up);
}

SpriteRenderer& AddSign(Object& parent, Vec3 position, Sprite sprite) {
    constexpr float kSide = 0.42f;
    Object& sign = parent.AddChild("Sign", position + kUp * 0.25f);
    sign.Add<ui::KeepClear>().reach = Vec3(kSide / 2);
    return sign.Add<SpriteRenderer>(std::move(sprite), Vec2(kSide), Facing::Camera);
}

}  // namespace

TowerField& TowerField::Build(BattleController& stage) {
    auto& field = Object::CreateInactive("TowerField", &stage.Owner()).Add<TowerField>();
    Object& marks = field.Owner().AddChild("Marks");
    field.marks_ = marks;
    for (const auto& point : stage.playerMonsterTowerPos) {
        const Vec3 at = point->LocalPosition();
        field.slots_.push_back(
            {AddRing(marks, at, "tower_spot", kMarkerScale), AddSign(marks, at, "plus"), AddSign(marks, at, "lock")});
    }
    for (const auto& point : stage.enemyMonsterTowerPos) {
        field.enemyShadows_.emplace_back(AddRing(marks, point->LocalPosition(), "tower_spot", kMarkerScale));
    }
    // Hangs on the field rather than on `marks_`, so it outlasts ClearForFight.
    field.bossShadow_ = AddRing(field.Owner(), kZero, "tower_spot_boss", kBossScale).Owner();
    return field;
}

void TowerField::Open(const std::vector<int>& lockedSlots) {
    for (int i = 0; i < std::ssize(slots_); ++i) {
        const bool locked = std::ranges::count(lockedSlots, i) > 0;
        slots_[i].marker->color = locked ? kUnused : theme::kInfo;
        slots_[i].lock->SetActive(locked);
        ShowAddMark(i, !locked);
    }
    MarkTarget(-1);
    boss_ = nullptr;
    marks_->SetActive(true);
    SetActive(true);
}

void TowerField::ClearForFight() {
    marks_->SetActive(false);
}

// Open leaves the enemy rings as they were: a spot keeps its last look until this is called for
// it, with a null body for an empty spot.
void TowerField::SetShadowEnemy(int index, Ref<Object> body, bool isBoss) {
    enemyShadows_.at(index)->color = body ? theme::kDanger : kUnused;
    enemyShadows_[index]->Owner().Get<ui::KeepClear>().SetEnabled(body != nullptr);
    // A boss has the large ring instead, so the small one at its spot is hidden.
    enemyShadows_[index]->SetActive(!isBoss);
    if (isBoss) boss_ = std::move(body);
}

void TowerField::ShowAddMark(int slot, bool shown) {
    slots_.at(slot).add->SetActive(shown);
}

void TowerField::MarkTarget(int slot) {
    // Runs over all the slots, so the one enlarged before shrinks back; -1 matches none.
    for (int i = 0; i < std::ssize(slots_); ++i) {
        slots_[i].marker->Owner().SetLocalScale(i == slot ? kTargetScale : kMarkerScale);
    }
}

void TowerField::LateUpdate() {
    // A boss whose object is switched off is dropped for good: switching it on again doesn't bring
    // the ring back.
    if (boss_ && !boss_->IsActive()) boss_ = nullptr;
    bossShadow_->SetActive(static_cast<bool>(boss_));
    if (!boss_) return;
    bossShadow_->SetPosition(boss_->Position() + kUp * kAboveGround);
    // Turns only until the fight begins, at 360 / 1.5 = 240 degrees a second whatever the frame
    // rate.
    if (marks_->IsActive()) bossShadow_->Rotate(kUp * (360 * Time::Delta() / kBossTurnSeconds));
}

}  // namespace wt
