/*
 * Flattens interface trees into one list of elements, bottom first, which `Paint` walks forwards
 * and `HitTest` backwards, so that what is drawn on top is also tapped first. `Collect` hands
 * opacity, clipping, order and greying down the tree by value, so a subtree never affects its
 * siblings. Pending layout is flushed before collecting, since clips are taken from the rectangles
 * on the way down.
 */
#include "engine/ui/system/surface.h"

#include <algorithm>

#include "engine/core/run/runtime.h"
#include "engine/render/renderer.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/controls.h"
#include "engine/ui/graphics/graphic.h"

namespace wt::ui {
namespace {

/// Applies what one component does to its object's whole subtree.
void Inherit(Component& component, ComponentRole role, Element& state) {
    // The casts in this chain rest on the roles, which `ComponentRoles::Of` found with
    // `dynamic_cast`. Nested groups multiply, so 0.5 inside 0.5 gives 0.25, and once one lets taps
    // through, no group below it can take them back.
    if (role.group) {
        const auto& group = static_cast<const Group&>(component);
        state.alpha *= group.alpha;
        state.takesHits &= group.blocksHits;
    } else if (role.canvas) {
        const auto& canvas = static_cast<const Canvas&>(component);
        if (!canvas.overrideOrder && !canvas.IsRoot()) return;
        state.order = canvas.order;
        // A canvas with an order of its own leaves the masks around it behind; masks further down
        // clip it anew.
        state.isClipped = false;
    } else if (role.button) {
        const auto& button = static_cast<const Button&>(component);
        // One that waits for the finger to rest is drawn as it will be once it takes taps: faded, it would read as
        // switched off, and the wait is only a moment.
        state.greyed |= !button.interactable && button.greyWhenOff;
    } else if (state.rect && role.mask) {
        const Area area = state.rect->WorldArea();
        // The exchange reads the old flag while setting it: the first mask uses its own area, and
        // a nested one only what it shares with the clip so far.
        state.clip = std::exchange(state.isClipped, true) ? Intersect(area, state.clip) : area;
    }
}

void Collect(Object& object, Element state, std::vector<Element>& elements, ComponentRoles& roles) {
    state.rect = object.TryGet<Rect>();
    // This pass runs to its end before any element is recorded, so an object's own group, mask or
    // button affects its graphics whatever the order of its components.
    for (const auto& component : object.Components()) {
        if (component->IsEnabled()) Inherit(*component, roles.Of(*component), state);
    }
    for (const auto& component : object.Components()) {
        // An object without a rectangle adds no elements, but what it inherited still reaches its
        // children.
        if (!state.rect || !component->IsEnabled()) continue;
        const ComponentRole role = roles.Of(*component);
        if (!role.graphic && !role.handler) continue;
        // A component that is both graphic and handler fills both fields of one element; two
        // separate components make two elements.
        Element element = state;
        if (role.graphic) element.graphic = static_cast<Graphic*>(component.get());
        if (role.handler) element.handler = static_cast<PointerHandler*>(component.get());
        elements.push_back(element);
    }
    for (Object* child : object.Children()) {
        if (child->IsActive()) Collect(*child, state, elements, roles);
    }
}

/// Fields such as a joystick's are large enough to give up their edge to a small button.
bool IsOnASmallControl(const Object& object) {
    const PointerHandler* handler = PressHandlerOf(object);
    return dynamic_cast<const Button*>(handler) || dynamic_cast<const Slider*>(handler) ||
           dynamic_cast<const TextInput*>(handler);
}

}  // namespace

ComponentRole ComponentRoles::Of(Component& component) {
    // Roles depend only on the class, so the casts run once for each class and later components of
    // it cost one lookup.
    const auto [found, isNew] = byClass_.try_emplace(&typeid(component));
    if (isNew) {
        found->second = {.group = dynamic_cast<Group*>(&component) != nullptr,
                         .canvas = dynamic_cast<Canvas*>(&component) != nullptr,
                         .button = dynamic_cast<Button*>(&component) != nullptr,
                         .mask = dynamic_cast<Mask*>(&component) != nullptr,
                         .graphic = dynamic_cast<Graphic*>(&component) != nullptr,
                         .handler = dynamic_cast<PointerHandler*>(&component) != nullptr};
    }
    return found->second;
}

Area Intersect(const Area& a, const Area& b) {
    // Areas that do not overlap come out inverted: 0 to 10 and 20 to 30 give a minimum of 20 and a
    // maximum of 10. Callers have to expect that.
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

bool Element::IsClippedAt(Vec2 point) const {
    return isClipped && !clip.Overlaps({point, point});
}

std::vector<Element> CollectElements(Object& root) {
    FlushLayout();
    std::vector<Element> elements;
    Collect(root, {}, elements, Runtime::Get<Surface>().roles);
    return elements;
}

GreyTones& OffLook() {
    return Runtime::Get<GreyTones>();
}

void Paint(const std::vector<Element>& elements, DrawList& list, const Mat4& toList) {
    list.greyTones = OffLook();
    for (const Element& element : elements) {
        if (!element.graphic || element.alpha <= 0) continue;
        const Brush brush{list, toList * element.rect->Owner().WorldMatrix(), element.rect->LocalArea(), element.alpha};
        const Area area = element.rect->WorldArea();
        // An element wholly outside its clip is not painted, but its graphic is told how far away
        // it is.
        if (element.isClipped && !element.clip.Overlaps(area)) {
            element.graphic->PaintAhead(brush, area.DistanceTo(element.clip));
            continue;
        }
        list.greyscale = element.greyed || element.graphic->greyscale;
        list.additive = element.graphic->additive;
        if (element.isClipped) list.PushClip(element.clip);
        element.graphic->Paint(brush);
        if (element.isClipped) list.PopClip();
    }
    // These flags stay on the list between elements, so they are cleared for whatever is drawn
    // into it next.
    list.greyscale = list.additive = false;
}

Object* HitTest(const std::vector<Element>& elements, Vec2 point) {
    Object* nearMiss = nullptr;  // A button whose enlarged tap area holds the point. A direct hit on another beats it.
    for (const Element& element : elements | std::views::reverse) {
        if (!element.takesHits || element.IsClippedAt(point)) continue;
        Object& object = element.rect->Owner();
        const bool solid = element.handler || element.graphic->Blocks(point);
        // The topmost direct hit ends the search. If a button above it was narrowly missed, a
        // large field or plain panel gives way to that button, while a small control keeps the
        // tap.
        if (solid && element.rect->Contains(point)) return nearMiss && !IsOnASmallControl(object) ? nearMiss : &object;
        auto* button = dynamic_cast<Button*>(element.handler);
        // Only the first near miss is kept, which is the topmost, as the walk runs from the top
        // down.
        if (!nearMiss && button && button->TapArea().Overlaps({point, point})) nearMiss = &object;
    }
    return nearMiss;
}

Surface::Surface() {
    // The matrix is the identity because a root canvas's world units are already screen pixels.
    Renderer::PaintOverlay().Connect([this](DrawList& list) { Paint(Elements(), list, Mat4(1)); });
}

std::vector<Element> Surface::Elements() {
    FlushLayout();
    // Empty references go first, since the loop below dereferences each one.
    std::erase(canvases_, Ref<Canvas>());
    std::vector<Element> elements;
    for (const auto& canvas : canvases_) {
        // Nested canvases are registered as well, but the walk from their root reaches them;
        // collecting them here would add their elements twice.
        if (canvas->IsActiveAndEnabled() && canvas->IsRoot()) Collect(canvas->Owner(), {}, elements, roles);
    }
    // The sort must be stable: elements of equal order keep their place in the tree, with children
    // over their parents.
    std::ranges::stable_sort(elements, {}, &Element::order);
    return elements;
}

}  // namespace wt::ui
