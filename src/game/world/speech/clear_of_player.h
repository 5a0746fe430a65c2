#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace wt {

class Camera;

/// Where the player and the follower show on the screen, in pixels from the bottom left: what a person's words and
/// Talk button keep off, so that the player never stands behind someone else's.
std::vector<Area> PlayerAndFollowerOnScreen(const Camera& camera);

/// Whether `area` keeps `gap` pixels from each of `boxes`.
bool IsClearOf(const Area& area, std::span<const Area> boxes, float gap);

}  // namespace wt
