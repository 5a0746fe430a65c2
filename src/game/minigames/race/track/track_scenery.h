#pragma once

#include "engine/engine.h"
#include "engine/render/geometry/mesh.h"
#include "engine/render/view/atmosphere.h"
#include "game/minigames/race/race_level_data.h"

namespace wt::race {

inline constexpr float kViewDistance = 72;
inline constexpr float kRoadWidth = 7.5f;

Atmosphere AtmosphereOf(MapRaceType theme);

/// Draws the landscape of one module, which crosses the whole view. `from` and `to` are along z.
class Scenery {
public:
    Scenery(Object& module, MapRaceType theme);

    /// Level country, with the road and whatever grows beside it.
    void Land(float from, float to, float y = 0);
    /// Open country, with no road.
    void Meadow(float from, float to);
    /// A rock face that looks back at the racers, with holds up each lane if it can be climbed.
    void Cliff(float z, float bottom, float top, bool climbable);
    /// Bare rock that rises from `bottom` to the level of the road.
    void Slope(float from, float to, float bottom);
    void River(float from, float to, float y, float brightness = 1);
    /// Warning stripes across the road.
    void HazardLine(float z);
    /// Ropes of buoys between the lanes.
    void Buoys(float from, float to);
    void Clouds(float from, float to, float y);
    /// Grandstands, flags and the theme's landmark, around a start or a finish.
    void Stadium(float z, float facingDegrees);
    void Prop(const char* name, Vec3 position, float yaw = 180, float scale = 1);
    void Block(Vec3 middle, Vec3 size, Color color);
    /// Puts everything drawn so far on the module.
    void Show();

private:
    void Patch(Vec3 middle, Vec2 size, Color color);

    Object& module_;
    const struct ThemeLook& look_;
    Mesh mesh_;
    RandomStream random_;
};

}  // namespace wt::race
