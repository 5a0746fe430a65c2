#pragma once

#include "engine/engine.h"

namespace wt {

class LineRenderer;
class PlayerController;

/// Casts the float, and keeps the line between it and the rod's tip.
class FishingRodController : public Component {
public:
    /// Adds the component, the float and the line to a rod model.
    static FishingRodController& AddTo(Object& rod);

    Vec3 offset{0, -0.2f, 0};  ///< Added to the landing point: the water lies below the shore.
    Ref<Object> originDot;     ///< The tip.
    Ref<Object> alterDot;      ///< The float.
    Ref<PlayerController> player;

    bool CanPull() const { return true; }
    /// True when the attempt is over.
    bool Pull();
    void BeginAction();
    void EndAction();

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    Routine IECast();
    void OnLanded();

    Ref<LineRenderer> line_;
};

}  // namespace wt
