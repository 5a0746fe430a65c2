/*
 * Describes how to build six kinds of world character and finds the right recipe from the numeric
 * value of an NPCType. The kinds share one tree, with a patrol path, a culling sphere and a
 * trigger sphere, and those that watch the way add a trigger box.
 */
#include <array>

#include "engine/physics/collider.h"
#include "game/world/characters/npc_monsters.h"
#include "game/world/characters/people/npc_trainers.h"
#include "game/world/characters/walking/meeting_distance.h"
#include "game/world/movement/world_layers.h"

namespace wt {
namespace {

constexpr float kTriggerRadius = 0.8f;  // Unless the layout gives one.

template <class Kind>
Kind& BuildCharacter(Object& root) {
    auto& npc = root.Add<Kind>();
    root.Add<TriggerRoot>();
    npc.patrolPath = root.AddChild<PatrolPath>("Path");

    Object& culling = root.AddChild("Culling");
    culling.layer = world_layer::kCulling;
    npc.cullingCollider = culling.Add<SphereCollider>();
    npc.cullingCollider->SetTrigger();

    npc.trigger = root.AddChild("Trigger").Add<SphereCollider>(kTriggerRadius);
    npc.trigger->SetTrigger();
    return npc;
}

template <class Kind>
NpcPerson& BuildWatcher(Object& root) {
    // Taken as the base type because triggerBox is declared there, so Kind must derive from
    // NpcPerson.
    NpcPerson& npc = BuildCharacter<Kind>(root);
    npc.triggerBox = root.AddChild<BoxCollider>("Box");
    npc.triggerBox->SetTrigger();
    return npc;
}

// Its box meets a challenger; once beaten it talks in its sphere, which no record sizes.
void BuildWalkingTrainer(Object& root) {
    // NpcPerson::Init gives the record's size to the box when there is one, so this radius
    // replaces the default 0.8 and stays.
    BuildWatcher<NpcTrainerFollow>(root).trigger->SetRadius(kBeatenTrainerTalkRadius);
}

}  // namespace

const Template<NpcController>& NpcController::Prefab(NPCType type) {
    // Entries are found by position, so their order must follow the values of NPCType.
    static const std::array<Template<NpcController>, 6> byType{{
        {"Gatekeeper", [](Object& root) { BuildWatcher<NpcDynamic>(root); }},
        {"Talker", BuildCharacter<NpcStatic>},
        {"ChargingMonster", BuildCharacter<NpcMonsterFollow>},
        {"WaitingMonster", BuildCharacter<NpcMonsterNormal>},
        {"WalkingTrainer", BuildWalkingTrainer},
        {"WaitingTrainer", BuildCharacter<NpcTrainerNormal>},
    }};
    // A value of 6 or more throws std::out_of_range, and so does a negative one, which the cast
    // turns into a huge index.
    return byType.at(static_cast<std::size_t>(type));
}

}  // namespace wt
