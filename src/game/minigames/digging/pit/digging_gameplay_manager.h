#pragma once

#include <vector>

#include "game/core/util/singleton.h"
#include "game/minigames/digging/pit/block.h"
#include "game/minigames/digging/pit/pit_layout.h"

namespace wt {

class MeshRenderer;

/// The digging scene: the pit, its camp and its manager.
void BuildDiggingScene(Object& root);

/// Runs the pit: builds the blocks that are left, and opens them a layer at a time from the top.
class DiggingGameplayManager : public SceneSingleton<DiggingGameplayManager> {
public:
    Ref<Object> rootPos;      ///< Where the player starts.
    Ref<Object> comingUpPos;  ///< Where the ladder lets them out.
    Ref<Object> parent;       ///< Of the blocks.
    Ref<Object> giftParent;
    Ref<MeshRenderer> planeHolder;         ///< Shades the first closed layer.
    Ref<Object> nextDungeon;               ///< The gate to the next map.
    std::vector<Ref<Object>> totalLadder;  ///< Rungs, from the top.
    int layer = dig::kLayers;
    int row = dig::kSide;
    int col = dig::kSide;

    bool win = false;
    std::vector<Ref<dig::Block>> currentBlockOn;  ///< Those not yet dug, top layer first.
    int remainBlocksOfCurrentLayer = 0;
    int currentLayerToDigging = 1;  ///< From 1.
    Ref<Object> tartgetTut;         ///< The bone block.
    /// Asks for this pit to take, from the next frame, what is made without a parent.
    bool setDigging = false;
    /// A block has become lower, or is gone.
    Signal<> blocksChanged;

    /// The layer of the first block that is left; 0 when there is none.
    int GetHighestLayer() const;
    /// Opens that layer.
    void ChangeStatusOfLastLayer();
    void RemoveBlock(int id);
    void OnBlockDestroyed(bool wasBone);
    /// Makes way for a fresh copy of the scene.
    void DestroyThisSingeton();

    /// A pooled picture of a reward; null for a chest.
    Object* SpawnModel(DiggingRewardType kind, Vec3 position);
    void SpawnGift(DiggingRewardType kind, int amount, Vec3 position);
    /// `minus` is for the dig that ends the block.
    void SpawnScatter(const dig::Block& block, bool minus);
    void SpawnSmoke(Vec3 position);

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void TakeOverWorld();
    void SpawnMap();
    dig::Block& AddBlock(std::string name, Vec3 place, int id);
    void BlockTheFirstLayer();
    void LoadRemainBox();
    void ControlDarkPlaneButAtStartGame();
    void ControlDarkPlaneButAtMidGame();

    float stepOffsetOutside_ = 0;
};

}  // namespace wt
