/*
 * Passes on physics contacts by tag: a trigger point signals for the player alone, and a culling
 * volume switches its point on and off.
 */
#include "game/world/areas/trigger_point.h"

#include "engine/physics/collider.h"
#include "game/world/movement/world_layers.h"

namespace wt {

void TriggerPoint::OnTriggerEnter(Collider& other) {
    if (other.CompareTag(kPlayerTag)) onEnter.Emit();
}

void TriggerPoint::OnTriggerStay(Collider& other) {
    if (other.CompareTag(kPlayerTag)) onStay.Emit();
}

void TriggerPoint::OnTriggerExit(Collider& other) {
    if (other.CompareTag(kPlayerTag)) onExit.Emit();
}

// Awake leaves the point switched off, so it first comes on here.
void TriggerCulling::OnTriggerEnter(Collider& other) {
    if (other.CompareTag(kCullingTag)) triggerPoint->SetActive(true);
}

void TriggerCulling::OnTriggerExit(Collider& other) {
    if (other.CompareTag(kCullingTag)) triggerPoint->SetActive(false);
}

}  // namespace wt
