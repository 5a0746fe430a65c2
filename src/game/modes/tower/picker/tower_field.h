#pragma once

#include "engine/engine.h"

namespace wt {

class BattleController;
class SpriteRenderer;

/// The marks on a tower arena's ground: the player's slots, and the rings under the enemies.
class TowerField : public Component {
public:
    /// Builds it, switched off, on the stage's stand points.
    static TowerField& Build(BattleController& stage);

    /// Shows the marks of a new floor.
    void Open(const std::vector<int>& lockedSlots);
    /// The fight begins: only a boss keeps its ring.
    void ClearForFight();
    void SetShadowEnemy(int index, Ref<Object> body, bool isBoss);
    void ShowAddMark(int slot, bool shown);
    /// Enlarges the mark of one slot, or of none for -1.
    void MarkTarget(int slot);

private:
    struct Slot {
        Ref<SpriteRenderer> marker, add, lock;
    };

    void LateUpdate() override;

    std::vector<Slot> slots_;
    std::vector<Ref<SpriteRenderer>> enemyShadows_;
    Ref<Object> marks_, bossShadow_, boss_;
};

}  // namespace wt
