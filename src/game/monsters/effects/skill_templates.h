#pragma once

#include "engine/scene/template.h"

namespace wt {

class BattleSpecialSkill;

enum class AttackKind { Missile, Spray, Cleave, Rain };

/// That kind of attack, made of an element.
Template<BattleSpecialSkill> GetAttackPrefab(AttackKind kind, int element);
/// The special attack of a species, which changes as it evolves.
AttackKind SpecialAttackOf(int species, int stage);
AttackKind AttackOfSkill(int skillID);

}  // namespace wt
