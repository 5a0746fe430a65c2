#pragma once

#include "engine/math/math.h"

namespace wt {

/// Where the player stands. A position of zero means that none was stored.
struct TransformDataRuntime {
    Vec3 worldPos{};  ///< Outdoors; while in a room, the place to return to.
    Vec3 indoorPos{};
    bool canSurf = false;  ///< The player was surfing.
    int currentWorldID = 0;
    int currentIndoorID = -1;  ///< -1 is outdoors.

    static bool IsUnset(Vec3 position) { return glm::dot(position, position) < 1e-10f; }
    bool IsDefaultPosition() const { return IsUnset(worldPos) && IsUnset(indoorPos); }

    /// Forgets each position that lies under the world or far beyond every map, so that a player who fell, or whose
    /// save is damaged, starts on the ground again.
    void ForgetImpossiblePositions() {
        constexpr float kLowestGround = -5;
        constexpr float kFarthest = 1000;  // Every map lies well within this of its centre, and below it.
        const auto impossible = [](Vec3 position) {
            return position.y < kLowestGround || glm::any(glm::greaterThan(glm::abs(position), Vec3(kFarthest)));
        };
        if (impossible(worldPos)) worldPos = {};
        if (impossible(indoorPos)) indoorPos = {};
    }

    void Fields(auto& field) {
        field("worldPos", worldPos);
        field("indoorPos", indoorPos);
        field("canSurf", canSurf);
        field("currentWorldID", currentWorldID);
        field("currentIndoorID", currentIndoorID);
    }
};

}  // namespace wt
