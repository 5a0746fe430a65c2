#pragma once

#include "game/monsters/battle/arena/battle_prop.h"

namespace wt {

class Animator;
class ModelInstance;
class MonsterController;
class ParticleSystem;

/// A thrown ball: it lets a monster out, or tries to catch one.
class BattleBall : public BattleProp {
public:
    using Outcome = std::function<void(bool caught)>;

    static const Template<BattleBall>& Prefab();
    /// Where a ball leaves the hand of someone who stands there.
    static Vec3 HandOf(const Object& thrower);
    /// Where a ball hovers to draw in a monster that stands there; it then drops straight down.
    static Vec3 HoverPoint(const Object& monster);

    Ref<ParticleSystem> starEffect;
    Ref<ParticleSystem> catchEffect;
    Ref<Object> ball;
    Ref<Animator> ballAnimator;  ///< Has the flag "Open".
    Ref<Object> spinner;
    Ref<Object> shadow;  ///< Shown while it lies on the ground.
    Ref<ModelInstance> model;

    /// 0 normal, 1 special, 2 epic.
    void SetSkin(int skinId);
    /// Lands on that side's stand point, and has the battle put the monster there.
    void Throw(Vec3 from, bool isPlayer, int id, int level);
    /// Plays a throw whose outcome is already decided. The ball comes to rest at the height of `to`.
    void Catch(Vec3 from, Vec3 to, MonsterController& target, bool canCatch, Outcome callback, int skinId);

private:
    void Launch(Vec3 from, Vec3 to, float arcHeight, int skinId);
    void StopSpinning();
    Routine IEThrow(bool isPlayer, int id, int level);
    Routine IECatch(float groundHeight, Ref<MonsterController> target, bool canCatch, Outcome callback);
    Routine IEDrawIn(Ref<MonsterController> target, float groundHeight);
    void Wobble();
    void Keep(MonsterController& target, const Outcome& callback);
    Routine IEEscape(Ref<MonsterController> target, Vec3 home, Outcome callback);
};

}  // namespace wt
