#pragma once

#include "engine/engine.h"

namespace wt {

/// Shown around a monster while a status acts on it, by skill id.
Template<> GetStatusEffect(int skillID);
/// Pieces of an element, thrown off where a blow lands.
Template<> GetImpactEffect(int element);
/// Confetti over a winner.
Template<> GetCelebrationEffect();

}  // namespace wt
