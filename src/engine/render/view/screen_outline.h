#pragma once

#include <vector>

#include "engine/render/draw_list.h"

namespace wt {

class Camera;
class MeshRenderer;

/// Where a posed model covers the screen, in square cells of the screen's pixels.
struct ScreenOutline {
    Vec2 origin{0};  ///< Pixels from the bottom left, of the first cell's corner.
    float cell = 1;  ///< Pixels on each side of a cell.
    IVec2 size{0};
    std::vector<bool> inked;  ///< Row by row from the bottom.

    bool IsEmpty() const { return inked.empty(); }
    /// Whether some cell whose middle lies inside `area` is covered.
    bool Covers(const Area& area) const;
    /// The outline as `count` bands of equal height from its bottom to its top, each the box round what it covers
    /// there; bands that cover nothing are left out.
    std::vector<Area> Bands(int count) const;
};

/// The outline of what the renderer draws, posed on its joints, as `camera` shows it, in cells of `cell` pixels; empty
/// when none of it is on the screen or some of it lies behind the camera.
ScreenOutline OutlineOf(const Camera& camera, MeshRenderer& renderer, float cell);

/// What the renderer draws, posed on its joints, as `camera` shows it, in `count` bands of equal height from its bottom
/// to its top, each the box round the boxes of the triangles that reach into it: a little wider than the bands of its
/// outline, and far cheaper to work out, as it fills no cells. Bands that nothing reaches are left out; none when
/// none of it is on the screen or some of it lies behind the camera.
std::vector<Area> BandsOf(const Camera& camera, MeshRenderer& renderer, int count);

}  // namespace wt
