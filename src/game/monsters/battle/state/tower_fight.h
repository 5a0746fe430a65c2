#pragma once

#include "engine/engine.h"

namespace wt {

class MonsterController;

/// What the battle stage and its monsters need of the tower's auto-battle.
class TowerFight : public Component {
public:
    float indexHpPlayer = 1;  ///< Places on the health bars' gradient: 1 is green and 0 red.
    float indexHpEnemy = 0;
    Vec3 scaleHpBar{0.95f};
    float mulAttackMonster = 1;  ///< Factor on every attack of both sides.

    /// The booster's factor for a monster of the player's line-up; 1 for any other.
    virtual float DamageBonusOf(const MonsterController& attacker) const = 0;
    virtual void SetDameTotal(const MonsterController& monster, float dame) = 0;
    virtual void SetDameGetTotal(const MonsterController& monster, float dameGet) = 0;
    /// An enemy slot has been filled, or left empty when `id` is -1.
    virtual void OnEnemyPlaced(int index, int id, Vec3 position) = 0;
    /// Called at the end of every battle, tower or not.
    virtual void EndBattle() = 0;
};

}  // namespace wt
