#pragma once

#include "game/core/data/enemy_data_config.h"
#include "game/core/data/ids.h"
#include "playtest/driver.h"

namespace wt::playtest {

/// Replaces the player's monsters, skips the towers' lesson, and opens a tower at a floor (from 1).
void OpenTowerFloor(Driver& game, TowerType type, int floor, const std::vector<EnemyDataConfig::Monster>& team);
/// From the floor view to the picker, with every open slot filled.
void PickTowerLineUp(Driver& game);
/// Taps the picker's Ready, and waits until the fighters move.
void StartTowerFight(Driver& game);
/// Waits for the result panel, declining a revive. True for a win.
bool FinishTowerFight(Driver& game);

}  // namespace wt::playtest
