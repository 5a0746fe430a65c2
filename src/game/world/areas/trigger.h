#pragma once

#include "engine/engine.h"

namespace wt {

/// Flies the camera to a landmark when the player first enters it after the story has armed it.
class Trigger : public Component {
public:
    enum class TriggerType { Gym1, Legend, Gym2AndPVP };

    /// Makes `object` such a volume: a unit cube, for its scale to stretch.
    static void AddTo(Object& object, TriggerType type);

    TriggerType type = TriggerType::Gym1;

private:
    void OnTriggerEnter(Collider& other) override;
    bool& Armed() const;
    Routine IETour();
};

}  // namespace wt
