#pragma once

#include "game/minigames/digging/pit/block.h"

namespace wt {

struct ChestContents {
    int apple = 0, gold = 0, diamond = 0;
};

/// What a block has dropped. A chest waits to be touched; anything else hops about and flies to the player.
class DiggingGift : public Component {
public:
    /// The object that shows a kind of reward, without this component.
    static const Template<>& Look(DiggingRewardType kind);
    static ChestContents ContentsOf(DiggingRewardType chest);

    int gifValReward = 0;
    DiggingRewardType diggingGiftSelfRewardType = DiggingRewardType::gold;

    /// Pays a currency as its block is dug, so that a quit while it is on its way keeps it; the purse counts it in
    /// when it lands.
    void PayAhead();
    /// Whether an artifact is out of its block and on its way to the player.
    static bool IsArtifactAloft() { return *artifactsAloft_ > 0; }

private:
    static inline PerRun<int> artifactsAloft_;

    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;
    Routine IEFlyToPlayer();
    void Pay();

    bool aloft_ = false;
    bool countedAloft_ = false;
};

}  // namespace wt
