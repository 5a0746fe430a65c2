#pragma once

#include "engine/engine.h"

namespace wt {

class GrapplingRope;
class PlayerController;

/// Something that the player can do in the world. It holds no state of its own.
class PlayerSkillSO {
public:
    virtual ~PlayerSkillSO() = default;

    float duration = 0.5f;  ///< Seconds.

    /// Runs the skill as a routine of the player.
    virtual void Activate(PlayerController& player) const;

protected:
    virtual void PreUseSkill(PlayerController& /*player*/) const {}
    virtual Routine OnUseSkill(PlayerController& player) const;
    virtual void PostUseSkill(PlayerController& /*player*/) const {}

private:
    Routine IEUse(PlayerController& player) const;
};

/// Throws a rope the way that the player's arrow points, and flies to the pole that it catches.
class GrapplingHookSkill : public PlayerSkillSO {
public:
    float hookRange = 4;

private:
    Routine OnUseSkill(PlayerController& player) const override;
    Routine IEFlyToPole(PlayerController& player, GrapplingRope& rope) const;
};

}  // namespace wt
