#pragma once

namespace wt {

class GameplayManager;

/// Gives the manager its battle state, with the stand points and cameras that every arena shares, and the dimmer of
/// its light. The manager needs its `gamePlayLight`, and must still be switched off.
void BuildBattleStage(GameplayManager& manager);

}  // namespace wt
