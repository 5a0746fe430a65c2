#pragma once

#include "engine/render/drawables/material.h"
#include "game/core/util/singleton.h"
#include "game/events/board/scene/pieces.h"

namespace wt {
class Camera;
class PlayerAnimator;
}  // namespace wt

namespace wt::board {

/// The least and greatest x, and z, that the camera looks at.
struct MapLimitConfig {
    Vec2 horizontal{0};
    Vec2 vertical{0};
};

/// Plays the turns: pays for the roll, throws the dice, hops the avatar along, and hands over the landing square.
class MonopolyGameHandler : public SceneSingleton<MonopolyGameHandler> {
public:
    static constexpr float kCandyHeight = -17;

    Ref<Object> trackingPoint;
    MapLimitConfig mapBorder;
    Template<MonopolyBlock> blockPrefab;
    Template<Object> smokeEffectPrefab;
    Template<Object> hasItemIconPrefab;
    std::vector<Ref<RewardBlock>> rewardBlocks;  ///< In walking order; a lap ends on the first.
    std::vector<Material> materialBlocks;        ///< By `BlockType`.
    Ref<Camera> _cam;
    Ref<PlayerAnimator> player;
    int MaxBlockHasItem = 0;  ///< Candies laid out for each lap.
    Ref<Dice> dice1, dice2;

    int diceValue = 6;       ///< The total of the last roll.
    int rollMultiplier = 1;  ///< That of the roll in progress, whatever is selected for the next.
    bool isAuto = false;

    void OnClick_Roll();
    void OnClick_AutoRoll();
    void OnClick_StopAuto();
    void OnClick_CloseGame();

    void BeginRoll(bool free, bool automatic);
    void Roll(float duration);
    void LoadRewardData();
    /// Sets up the squares and lays out fresh candies.
    void LoadDataToBlock();
    RewardBlock& GetNextRewardBlock() const;
    /// Lights the notice dot when a roll-count milestone waits to be claimed.
    void CheckNotify();

private:
    void Start() override;
    void Update() override;
    void OnFocusChanged(bool focused) override;
    void OnQuit() override;

    Routine RollingDice_ie(bool automatic);
    void ReadDice();
    Routine DoMoveFollowPath();
    Routine IEHopToNextSquare();
    /// Moves the record on by one square.
    void StepOn();
    void Land();
    /// Ends the turn at once, on the square that it lands on: the game may be closing.
    void SettleTurn();

    bool turnOpen_ = false;  // The dice are paid for, and the landing is not.
    bool diceRead_ = false;
    int hopsLeft_ = 0;
};

}  // namespace wt::board
