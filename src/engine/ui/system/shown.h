#pragma once

#include <vector>

#include "engine/ui/system/surface.h"

/// What of the interface a player sees, in screen pixels. Shared by the queries that drive the game and the audit.
namespace wt::ui {

class Text;

using Elements = std::vector<Element>;

/// Every element of the screen's canvases, bottom first.
Elements OnScreen();
Area ScreenArea();
/// Screen pixels in a unit of the 1080 x 1920 design, at its tightest.
float DesignScale();

Text* TextOf(const Element& element);
/// The letters of a text, else the rectangle.
Area WholeArea(const Element& element);
/// The part of `WholeArea` inside the screen and the element's masks.
Area ShownArea(const Element& element);
/// Not faded out, and with some part on the screen and inside its masks.
bool IsShown(const Element& element);
/// The first element after `index` that stops taps, lies over its middle, and belongs to another part of the tree.
const Element* CoverOf(const Elements& elements, std::size_t index);

Vec2 MiddleOf(const Area& area);
/// Whether two areas share more than a strip `slack` wide.
bool Meets(const Area& a, const Area& b, float slack);
bool Holds(const Area& outer, const Area& inner, float slack = 0);
/// Pixels between two areas, across the nearer of the two ways; none where they overlap.
float Apart(const Area& a, const Area& b);

}  // namespace wt::ui
