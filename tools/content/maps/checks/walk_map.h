#pragma once

#include <optional>
#include <vector>

#include "content/maps/source/place.h"

namespace wt::content {

/// The radius of a walker's body.
inline constexpr float kWalkerRadius = 0.2f;

/// Where a walker fits among a layout's colliders, sampled finely from above.
class WalkMap {
public:
    /// A way over what cannot be walked: reaching `from` also reaches `to`.
    struct Crossing {
        Vec2 from, to;
    };

    /// The spots that one flood reached.
    class Reach {
    public:
        bool Has(Vec2 point) const;
        /// Whether a walker can get close enough to set off that trigger.
        bool Touches(const Zone& zone) const { return !SpotsTouching(zone).empty(); }
        std::vector<Vec2> SpotsTouching(const Zone& zone) const;

        /// A reached spot with no floor under it.
        std::optional<Vec2> drop;

    private:
        friend class WalkMap;
        const WalkMap* map_ = nullptr;
        std::vector<bool> reached_;
    };

    explicit WalkMap(const std::vector<MapColliderDataConfig>& colliders);

    bool IsFree(Vec2 point) const;
    bool IsLineFree(Vec2 from, Vec2 to) const;
    /// Everything that can be reached from `start` without touching a `closed` zone.
    Reach Flood(Vec2 start, const std::vector<Zone>& closed, const std::vector<Crossing>& crossings) const;

private:
    enum class Spot : char { NoFloor, Free, Blocked };

    void Stamp(const MapColliderDataConfig& collider, Spot mark, float margin);
    std::vector<int> IndicesNear(const Zone& zone) const;
    int IndexAt(Vec2 point) const;
    Vec2 PointAt(int index) const;

    IVec2 half_{0};
    std::vector<Spot> spots_;
};

}  // namespace wt::content
