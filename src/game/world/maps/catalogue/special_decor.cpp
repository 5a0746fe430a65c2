/*
 * Makes the templates for decor with behaviour, keyed by the names in the map keys. Each template
 * adds its piece to the root, switches combining off, and then lets a builder attach what the
 * piece needs. The poles get a collider and a painted log, the tour volumes a trigger.
 */
#include "game/world/maps/catalogue/special_decor.h"

#include "engine/physics/collider.h"
#include "engine/render/geometry/primitives.h"
#include "game/minigames/node_connect/barrier.h"
#include "game/world/areas/trigger.h"
#include "game/world/maps/catalogue/prop_pieces.h"
#include "game/world/maps/layout/map_keys.h"
#include "game/world/movement/world_layers.h"
#include "game/world/player/arrows.h"

namespace wt {
namespace {

constexpr Color kBark = Color::Hex(0x9A6A45);
constexpr Color kHeartwood = Color::Hex(0xF0CE96);
constexpr Color kPlainRing = Color::Hex(0xF2594B);
constexpr Color kLandingRing = Color::Hex(0x5CC84A);

/// A sawn log whose top, painted like a target, is at standing height.
MeshPtr PoleMesh(Color ring) {
    Mesh mesh;
    const auto addDrum = [&](float radius, float top, Color color) {
        // The centre goes half the drum's 0.5 height below the wanted top: a top of 0.02 puts it
        // at -0.23.
        mesh.Append(Primitives::Cylinder(radius, 0.5f, 12), Compose({0, top - 0.25f, 0}, kNoRotation), color);
    };
    // Each narrower drum tops the last by 0.005, so every ring shows and no two tops flicker in
    // one plane.
    addDrum(0.42f, 0.02f, kBark);
    addDrum(0.35f, 0.025f, kHeartwood);
    addDrum(0.26f, 0.03f, ring);
    addDrum(0.15f, 0.035f, kHeartwood);
    return Share(std::move(mesh));
}

/// Wider than the log, so that a throw need not be perfect.
void MakeHookable(Object& pole) {
    pole.layer = world_layer::kHookPole;
    pole.Add<CapsuleCollider>(0.7f, 3.0f);
}

void BuildHookPole(MapLayoutDecorGameObject& pole) {
    MakeHookable(pole.Owner());
    pole.AddPart(PoleMesh(kPlainRing), PropMaterials());
}

void BuildLandingPole(MapLayoutDecorGameObject& pole) {
    MakeHookable(pole.Owner());
    pole.Owner().Add<FinishJumpingPoint>();
    pole.AddPart(PoleMesh(kLandingRing), PropMaterials());
}

// The type is a template argument so that each volume gets a plain function that `add` can take.
template <Trigger::TriggerType type>
void BuildTour(MapLayoutDecorGameObject& volume) {
    Trigger::AddTo(volume.Owner(), type);
}

}  // namespace

PieceDictionary<MapLayoutDecorGameObject> SpecialDecor() {
    PieceDictionary<MapLayoutDecorGameObject> pieces;
    const auto add = [&](std::string_view key, std::function<void(MapLayoutDecorGameObject&)> build = {}) {
        // The template owns its builder and a copy of the key, as the arguments of `add` end with
        // the call.
        pieces[std::string(key)] = {std::string(key), [build = std::move(build)](Object& root) {
                                        auto& piece = root.Add<MapLayoutDecorGameObject>();
                                        piece.decorCombineMode = MapDecorCombineMode::None;
                                        // Without a builder the piece stays bare; calling an empty
                                        // function would throw.
                                        if (build) build(piece);
                                    }};
    };
    add(map_keys::kHookPole, BuildHookPole);
    add(map_keys::kLandingPole, BuildLandingPole);
    add(map_keys::kBarrier, Barrier::Build);
    add(map_keys::kTourGym1, BuildTour<Trigger::TriggerType::Gym1>);
    add(map_keys::kTourLegend, BuildTour<Trigger::TriggerType::Legend>);
    add(map_keys::kTourGym2, BuildTour<Trigger::TriggerType::Gym2AndPVP>);
    return pieces;
}

}  // namespace wt
