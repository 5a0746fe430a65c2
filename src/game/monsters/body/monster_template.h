#pragma once

#include "engine/scene/template.h"

namespace wt {

class MonsterController;

/// The body of a species at an evolution stage, 0..2. Throws for an unknown species.
Template<MonsterController> GetMonsterPrefab(int id, int stage);

}  // namespace wt
