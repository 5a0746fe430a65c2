#pragma once

#include <span>

#include "engine/engine.h"
#include "game/core/data/records/world/world_data.h"
#include "game/world/maps/layout/placement_configs.h"

namespace wt {

class MeshRenderer;

/// A pooled thing that lies on a map until the player walks into it, and then never comes back.
class Collectable : public Component {
public:
    int id = 0;
    Ref<MeshRenderer> look;

protected:
    /// Goes straight back to the pool when it has been collected, or is of no known grade.
    void Lay(CollectableDataRuntime& entry, Vec3 localPosition, int grade, std::span<const char* const> models,
             float size);
    /// Grants it, and returns the item to show.
    virtual int Collect() = 0;

private:
    void OnTriggerEnter(Collider& other) override;

    CollectableDataRuntime* _runtimeData = nullptr;
    bool picked_ = false;  // Until the pool takes it back.
};

class CollectableBall : public Collectable {
public:
    static const Template<CollectableBall>& Prefab();

    BallType ballType = BallType::Ball_Normal;
    int ballID = 0;  ///< The bag item.

    /// `place` is the record of the map or room.
    void Init(const CollectableBallDataConfig& row, PlaceDataRuntime& place);

private:
    int Collect() override;
};

/// Holds a gift box, which is opened from the popup.
class CollectableChest : public Collectable {
public:
    static const Template<CollectableChest>& Prefab();

    ChestType chestType = ChestType::Chest_Normal;
    int chestID = 0;  ///< The bag item.

    void Init(const CollectableChestDataConfig& row, PlaceDataRuntime& place);

private:
    int Collect() override { return chestID; }
};

/// Puts the balls and chests of a map's or room's layout under its holders.
template <class Layout>
void PlaceCollectables(const Layout& layout, PlaceDataRuntime& place, Object& ballHolder, Object& chestHolder) {
    for (const auto& row : layout.collectableBallDatas)
        Pool::Spawn(CollectableBall::Prefab(), ballHolder).Init(row, place);
    for (const auto& row : layout.collectableChestDatas) {
        Pool::Spawn(CollectableChest::Prefab(), chestHolder).Init(row, place);
    }
}

/// Gives a renderer a model, standing on its parent's origin and `size` across at its largest.
void ShowModelAtSize(MeshRenderer& renderer, std::string_view model, float size);

}  // namespace wt
