#pragma once

#include "engine/core/lifetime/signal.h"
#include "engine/scene/component.h"

namespace wt {

/// A volume that tells when the player comes, stays and goes.
class TriggerPoint : public Component {
public:
    Signal<> onEnter;
    Signal<> onStay;  ///< At every physics step.
    Signal<> onExit;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Keeps a trigger point switched off while it is out of view.
class TriggerCulling : public Component {
public:
    Ref<TriggerPoint> triggerPoint;

private:
    void Awake() override { triggerPoint->SetActive(false); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace wt
