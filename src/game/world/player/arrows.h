#pragma once

#include <vector>

#include "engine/engine.h"

namespace wt {

/// A level arrow along +z, which keeps nudging that way.
Object& AddPointer(Object& pivot, Vec3 position);
/// Where the arrows that lead the player through a lesson stand, from the player's feet, in metres.
inline constexpr Vec3 kLessonPointerPlace{0, 0.3f, 0.85f};

/// A pole on which a jumping course ends.
class FinishJumpingPoint : public Component {
public:
    void EnableCollider();
    void DisableCollider();
};

/// Points from the player to the first trainer, and aims the hook. Without a target it spins.
class Arrow : public Component {
public:
    /// A new, hidden child of the player.
    static Arrow& Build(Object& player);

    Ref<Object> target;

    /// Points at the nearest pole, or other free-standing piece, of the city.
    void SetTarget();
    /// Points at the city's first trainer; false when it has none.
    bool SetTargetForFirstTut();
    void ClearTarget() { target = nullptr; }
    void SetYPos(float yPos);

    void UpdateTargetList();
    /// Null when there are no targets.
    Object* FindNearestTarget() const;
    void DisableAllWoolpolesCollider();
    void EnableAllWoolpolesCollider();

private:
    void OnEnable() override { Aim(); }
    void LateUpdate() override { Aim(); }
    void Aim();

    std::vector<Ref<Object>> allTargets;
    std::vector<Ref<FinishJumpingPoint>> finishWoodPoles;
};

/// Leads the player to a place in a tutorial, and goes once they are there.
class ArrowInside : public Component {
public:
    /// A new, hidden child of the player.
    static ArrowInside& Build(Object& player);

    Ref<Object> tutArrow;
    Ref<Object> target;

private:
    void LateUpdate() override;
};

}  // namespace wt
