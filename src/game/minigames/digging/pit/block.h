#pragma once

#include <vector>

#include "engine/engine.h"

namespace wt {

/// Saved by number. Every kind after `artifact` is a chest.
enum class DiggingRewardType { gold, diamond, apple, artifact, boxType1, boxType2, boxType3, boxType4, boxType5 };

constexpr bool IsChest(DiggingRewardType kind) {
    return kind > DiggingRewardType::artifact;
}

namespace dig {

/// A cube of earth that stands on its object's origin, and gets lower with each dig. `PitView` draws it.
class Block : public Component {
public:
    static constexpr int kBoneId = -10000;

    int id = 0;
    int x = 0, y = 0;  ///< Its tile of the pattern that covers a layer.
    int layer = 0;     ///< 0 is the top.
    bool canDig = false;
    bool haveReward = false;
    int valReward = 0;
    DiggingRewardType itSelfRewardType = DiggingRewardType::gold;
    bool haveBone = false;
    float height = 1;
    int darkLayer = 0;  ///< How many shades darker digging has made it.

    void DiggingBlock();
    /// Drops its reward, and costs one energy.
    void DestroyBlock();

private:
    void Start() override;
    void DropReward();

    Ref<Object> tempModel;  // The reward, showing through while it is dug.
};

/// The bones in the first visit's block.
class Bone : public Component {
public:
    /// Raised as any block is destroyed.
    static inline PerRun<Signal<>> checkAroundTheBones;

    bool canClaim = false;  ///< No block is near.
    float radius = 0.5f;
    std::vector<Ref<Block>> aroundBlock;

    void CheckAround();

private:
    void OnEnable() override { checkAroundTheBones->Connect(this, &Bone::CheckAround); }
    void OnDisable() override { checkAroundTheBones->Disconnect(this, &Bone::CheckAround); }
};

/// A developer's probe: the A key counts the colliders around it.
class Tets : public Component {
public:
    bool canClaim = false;  ///< At most one was found.

private:
    void Update() override;
};

/// A tag for scenery.
class Disappear : public Component {};

/// The blocks whose colliders reach into a sphere.
std::vector<Ref<Block>> BlocksNear(Vec3 center, float radius);

}  // namespace dig
}  // namespace wt
