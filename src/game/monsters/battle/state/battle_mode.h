#pragma once

namespace wt {

/// Whom a battle is against: a trainer (Unavoidable is one met on the only way on), a wild monster, or a tower floor.
enum class BattleMode { Trainer, Monster, Unavoidable, Tower };

}  // namespace wt
