/*
 * Builds the flat arrows that guide the player, and turns them. AddPointer hangs a nudging arrow
 * off a pivot, so rotating the pivot swings the arrow round the player. Arrow aims such a pivot at
 * a target chosen from the city's pieces, or spins it when there is none; ArrowInside shows its
 * pivot only while the target is still some way off. Both aim in LateUpdate.
 */
#include "game/world/player/arrows.h"

#include "engine/physics/collider.h"
#include "engine/render/drawables/mesh_renderer.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/ui/theme.h"
#include "game/world/characters/npc_controller.h"
#include "game/world/maps/drawers/piece_drawers.h"
#include "game/world/maps/main_map_controller.h"
#include "game/world/maps/world_map_controller.h"

namespace wt {
namespace {

constexpr float kSpinDegreesPerSecond = 130;
constexpr float kArrivalDistance = 1;
constexpr float kNudge = 0.14f;
constexpr float kNudgeSeconds = 0.45f;

void AddFlatArrow(Mesh& mesh, float scale, float height, Color color) {
    // A fan around the middle of the head.
    static constexpr float kOutline[][2] = {{0, 0.3f},       {0.26f, 0}, {0.1f, 0},  {0.1f, -0.22f},
                                            {-0.1f, -0.22f}, {-0.1f, 0}, {-0.26f, 0}};
    const auto add = [&](float x, float z) {
        // The outline runs from -0.22 to 0.3 along z; taking off 0.04 centres it, from -0.26 to
        // 0.26.
        return mesh.AddVertex({.position = {x * scale, height, (z - 0.04f) * scale}, .color = color.Packed()});
    };
    const std::uint32_t middle = add(0, 0);
    const std::uint32_t count = std::size(kOutline);
    for (const auto& corner : kOutline) add(corner[0], corner[1]);
    // The remainder closes the fan: for the last of the 7 corners, (6 + 1) % 7 is 0, the first
    // corner.
    for (std::uint32_t i = 0; i < count; ++i) mesh.AddTriangle(middle, middle + 1 + i, middle + 1 + (i + 1) % count);
}

MainMapController& City() {
    return *GameplayManager::Instance()->worldMapController->mainMapController;
}

// Height is ignored. A point straight above, below or at the object gives no direction, and the
// object then keeps its rotation.
void Face(Object& object, Vec3 point) {
    const Vec3 direction = Normalized(Flat(point - object.Position()));
    if (direction != kZero) object.SetRotation(LookRotation(direction));
}

}  // namespace

Object& AddPointer(Object& pivot, Vec3 position) {
    // Built on the first call and shared by all pointers. The larger dark arrow lies 0.02 below
    // the gold one, which makes it a border and keeps the two from flickering in one plane.
    static const MeshPtr shape = [] {
        Mesh mesh;
        AddFlatArrow(mesh, 1.3f, 0, theme::kInk);
        AddFlatArrow(mesh, 1, 0.02f, theme::kGold);
        return Share(std::move(mesh));
    }();
    Object& pointer = pivot.AddChild("Pointer", position);
    pointer.Add<MeshRenderer>(shape, Material::Unlit());
    Tweens::MoveLocal(pointer, position + kForward * kNudge, kNudgeSeconds)
        .Ease(Ease::InOutSine)
        .Loops(kLoopForever, LoopType::Yoyo);
    return pointer;
}

void FinishJumpingPoint::EnableCollider() {
    Owner().Get<Collider>().SetEnabled(true);
}

void FinishJumpingPoint::DisableCollider() {
    Owner().Get<Collider>().SetEnabled(false);
}

Arrow& Arrow::Build(Object& player) {
    Object& pivot = Object::CreateInactive("Arrow", &player);
    AddPointer(pivot, {0, 0.62f, 0.85f});
    return pivot.Add<Arrow>();
}

void Arrow::Aim() {
    if (target) return Face(Owner(), target->Position());
    // The remainder keeps the angle below 360: after 3 seconds, 390 degrees become 30.
    Owner().SetEulerAngles(kUp * static_cast<float>(std::fmod(Time::Now() * kSpinDegreesPerSecond, 360)));
}

void Arrow::SetTarget() {
    UpdateTargetList();
    target = FindNearestTarget();
}

// Replaces the whole list with the trainer, and aims at once instead of waiting for the next
// LateUpdate. Without a trainer, the old target stays.
bool Arrow::SetTargetForFirstTut() {
    Object* first = ObjectArg(City().FirstNpc).Get();
    if (!first) return false;
    allTargets = {first};
    target = first;
    Aim();
    return true;
}

void Arrow::SetYPos(float yPos) {
    Owner().SetLocalPosition(kUp * yPos);
}

// Sorts the city's pieces in two: those with a landing go to finishWoodPoles, for switching their
// colliders, and the rest become candidates for FindNearestTarget.
void Arrow::UpdateTargetList() {
    allTargets.clear();
    finishWoodPoles.clear();
    for (const Ref<Object>& piece : City().mapDecorDrawer->_listDecorPrefabInstance) {
        if (auto* landing = piece->FindInChildren<FinishJumpingPoint>(Search::All)) {
            finishWoodPoles.emplace_back(landing);
        } else {
            allTargets.push_back(piece);
        }
    }
}

Object* Arrow::FindNearestTarget() const {
    const auto nearest = std::ranges::min_element(
        allTargets, {}, [&](const Ref<Object>& piece) { return glm::distance(piece->Position(), Owner().Position()); });
    return nearest == allTargets.end() ? nullptr : nearest->Get();
}

// Reaches the poles found by the last UpdateTargetList, so before the first one it does nothing.
void Arrow::DisableAllWoolpolesCollider() {
    for (const auto& pole : finishWoodPoles) pole->DisableCollider();
}

void Arrow::EnableAllWoolpolesCollider() {
    for (const auto& pole : finishWoodPoles) pole->EnableCollider();
}

ArrowInside& ArrowInside::Build(Object& player) {
    auto& guide = Object::CreateInactive("ArrowInside", &player).Add<ArrowInside>();
    guide.tutArrow = guide.Owner().AddChild("Pivot");
    AddPointer(*guide.tutArrow, kLessonPointerPlace);
    return guide;
}

void ArrowInside::LateUpdate() {
    const bool leads = target && glm::distance(target->Position(), Owner().Position()) > kArrivalDistance;
    // Hides the pivot and not this component's own object, whose LateUpdate has to go on running
    // to show the arrow again.
    tutArrow->SetActive(leads);
    if (leads) Face(*tutArrow, target->Position());
}

}  // namespace wt
