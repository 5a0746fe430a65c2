/*
 * Answers what a player can see and tap by gathering the screen's elements afresh for each query.
 * Visibility comes from `IsShown`, and tap points from trying `HitTest` at a few places in an
 * element's shown area. `PointerRouter` finds its target through `HitAt` too, so these answers
 * follow the same rules as real presses.
 */
#include "engine/ui/system/inspect.h"

#include <algorithm>

#include "engine/ui/controls/pointer_handler.h"
#include "engine/ui/system/shown.h"
#include "engine/ui/text/text.h"

namespace wt::ui {
namespace {

std::optional<Vec2> TapPointIn(const Elements& elements, const Element& element, const Object& target) {
    const Area area = ShownArea(element);
    // The middle comes first, then points nearer the edges, for an element that is partly covered.
    // In an area from (0, 0) to (100, 50) the second try is (50, 10).
    const Vec2 tries[] = {{0.5f, 0.5f}, {0.5f, 0.2f}, {0.5f, 0.8f}, {0.15f, 0.5f}, {0.85f, 0.5f}, {0.5f, 0.04f}};
    for (const Vec2& fraction : tries) {
        const Vec2 point = glm::mix(area.min, area.max, fraction);
        const Object* hit = HitTest(elements, point);
        if (!hit) continue;
        const PointerHandler* handler = PressHandlerOf(*hit);
        // The second case is a label on a button: the hit may be elsewhere on the button, whose
        // handler still owns the label.
        if (hit->IsInside(target) || (handler && target.IsInside(handler->Owner()))) return point;
    }
    return std::nullopt;
}

}  // namespace

Object* HitAt(Vec2 point) {
    return HitTest(OnScreen(), point);
}

bool IsVisible(Object& object) {
    if (!object.IsActiveInHierarchy()) return false;
    return std::ranges::any_of(
        OnScreen(), [&](const Element& element) { return element.rect->Owner().IsInside(object) && IsShown(element); });
}

std::optional<Vec2> TapPointOf(Object& object) {
    const Elements elements = OnScreen();
    for (const Element& element : elements) {
        if (!element.rect->Owner().IsInside(object) || !IsShown(element)) continue;
        if (auto point = TapPointIn(elements, element, object)) return point;
    }
    return std::nullopt;
}

std::vector<VisibleItem> VisibleItems() {
    const Elements elements = OnScreen();
    std::vector<VisibleItem> items;
    for (const Element& element : elements) {
        const bool isControl = element.handler && element.handler->IsControl();
        // Whatever passes here without being a control has a text, so `TextOf` can be dereferenced
        // below.
        if ((!TextOf(element) && !isControl) || !IsShown(element)) continue;
        Object& object = element.rect->Owner();
        const PointerHandler* control = isControl ? element.handler : PressHandlerOf(object);
        const bool tappable = control && control->IsUsable() && TapPointIn(elements, element, object);
        items.push_back(
            {&object, isControl ? "" : TextOf(element)->PlainText(), ShownArea(element), isControl, tappable});
    }
    return items;
}

}  // namespace wt::ui
