#pragma once

#include <vector>

#include "engine/engine.h"
#include "game/events/board/board_rules.h"

namespace wt {
class MeshRenderer;
}

namespace wt::board {

/// The model of a square.
class MonopolyBlock : public Component {
public:
    Ref<Object> root;  ///< The part that bounces.
    Ref<MeshRenderer> blockRender;
    Ref<Object> jumpPoint;
    std::vector<Ref<Object>> icons;  ///< By `BlockType`.
    Ref<Object> NoelCandyObj;
    bool HasCandy = false;

    void Load(BlockType blockType);
    void InitIcon(BlockType blockType);
    /// Dips under the avatar's landing, with a puff of snow.
    void Jump();
    void RemoveCandy();

private:
    void Update() override;
};

/// A square of the path.
class RewardBlock : public Component {
public:
    MonopolyDataConfig config;
    BlockType type = BlockType::Normal;
    Ref<MonopolyBlock> Block;

    void Init(const MonopolyDataConfig& dataConfig);
    Vec3 JumpPoint() const { return Block->jumpPoint->Position(); }
};

class Dice : public Component {
public:
    std::vector<Ref<Object>> vectorValues;  ///< Marker k points out of the face with k + 1 pips.
    Ref<Object> diceFx;                     ///< Optional.

    /// The face that points up; 0 when none does.
    int GetDiceValue() const;
    /// Tumbles to those angles. Returns the turning.
    Tween Throw(Vec3 toDegrees, float seconds);
    void TryShowFx();
    void TryHideFx();
};

}  // namespace wt::board
