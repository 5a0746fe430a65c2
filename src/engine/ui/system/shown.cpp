/*
 * Works out how much of an element the player sees, in screen pixels, and holds the area
 * arithmetic for such questions. An element's whole area is cut to the screen and then to its
 * masks, and `IsShown` and `CoverOf` both build on what is left.
 */
#include "engine/ui/system/shown.h"

#include <algorithm>

#include "engine/core/run/runtime.h"
#include "engine/render/screen.h"
#include "engine/ui/text/text.h"

namespace wt::ui {
namespace {

constexpr float kFaintestAlpha = 0.05f;

}  // namespace

Elements OnScreen() {
    return Runtime::Get<Surface>().Elements();
}

Area ScreenArea() {
    return {Vec2(0), Vec2(Screen::Size())};
}

float DesignScale() {
    // A 1080 x 2400 screen gives ratios of 1 and 1.25, so the scale is 1.
    const Vec2 ratio = Vec2(Screen::Size()) / Vec2(1080, 1920);
    return std::min(ratio.x, ratio.y);
}

Text* TextOf(const Element& element) {
    return dynamic_cast<Text*>(element.graphic);
}

Area WholeArea(const Element& element) {
    return TextOf(element) ? TextOf(element)->InkArea() : element.rect->WorldArea();
}

Area ShownArea(const Element& element) {
    const Area area = Intersect(WholeArea(element), ScreenArea());
    return element.isClipped ? Intersect(area, element.clip) : area;
}

bool IsShown(const Element& element) {
    // Opacities multiply: a group at 0.2 around a graphic at 0.2 gives 0.04, which counts as
    // hidden.
    const float alpha = element.alpha * (element.graphic ? element.graphic->color.a : 1);
    return alpha >= kFaintestAlpha && !ShownArea(element).IsEmpty();
}

const Element* CoverOf(const Elements& elements, std::size_t index) {
    const Vec2 middle = MiddleOf(ShownArea(elements[index]));
    const Object& object = elements[index].rect->Owner();
    const auto over =
        std::find_if(elements.begin() + static_cast<long>(index) + 1, elements.end(), [&](const Element& e) {
            // `Collect` records only elements with a graphic or a handler, so without a handler
            // there is a graphic to ask.
            const bool solid = e.takesHits && (e.handler || e.graphic->Blocks(middle));
            return solid && !e.rect->Owner().IsInside(object) && !e.IsClippedAt(middle) && e.rect->Contains(middle);
        });
    return over == elements.end() ? nullptr : &*over;
}

Vec2 MiddleOf(const Area& area) {
    return (area.min + area.max) / 2.0f;
}

bool Meets(const Area& a, const Area& b, float slack) {
    const Area shared = Intersect(a, b);
    // Areas that lie apart give a negative side here, so they never meet at a slack of 0. A shared
    // patch of 10 x 2 fails a slack of 3.
    return std::min(shared.max.x - shared.min.x, shared.max.y - shared.min.y) > slack;
}

bool Holds(const Area& outer, const Area& inner, float slack) {
    return glm::all(glm::lessThanEqual(outer.min, inner.min + slack)) &&
           glm::all(glm::greaterThanEqual(outer.max, inner.max - slack));
}

float Apart(const Area& a, const Area& b) {
    // Along an axis where the areas overlap both differences are negative, and the gap becomes 0.
    // Gaps of 5 and 12 give 12.
    const Vec2 gap = glm::max(glm::max(a.min - b.max, b.min - a.max), Vec2(0));
    return std::max(gap.x, gap.y);
}

}  // namespace wt::ui
