#include "engine/ui/system/surface.h"

#include <algorithm>

#include "engine/core/run/runtime.h"
#include "engine/render/renderer.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/controls.h"
#include "engine/ui/graphics/graphic.h"

namespace wt::ui {
namespace {

/// How much a button that takes no taps yet fades while a finger taps on and on over it.
constexpr float kSettlingAlpha = 0.5f;

/// Applies what one component does to its object's whole subtree.
void Inherit(Component& component, Element& state) {
    if (const auto* group = dynamic_cast<Group*>(&component)) {
        state.alpha *= group->alpha;
        state.takesHits &= group->blocksHits;
    } else if (const auto* canvas = dynamic_cast<Canvas*>(&component)) {
        if (!canvas->overrideOrder && !canvas->IsRoot()) return;
        state.order = canvas->order;
        state.isClipped = false;
    } else if (const auto* button = dynamic_cast<Button*>(&component)) {
        state.greyed |= !button->interactable && button->greyWhenOff;
        if (button->IsSettling()) state.alpha *= kSettlingAlpha;
    } else if (state.rect && dynamic_cast<Mask*>(&component)) {
        const Area area = state.rect->WorldArea();
        state.clip = std::exchange(state.isClipped, true) ? Intersect(area, state.clip) : area;
    }
}

void Collect(Object& object, Element state, std::vector<Element>& elements) {
    state.rect = object.TryGet<Rect>();
    for (const auto& component : object.Components()) {
        if (component->IsEnabled()) Inherit(*component, state);
    }
    for (const auto& component : object.Components()) {
        if (!state.rect || !component->IsEnabled()) continue;
        Element element = state;
        element.graphic = dynamic_cast<Graphic*>(component.get());
        element.handler = dynamic_cast<PointerHandler*>(component.get());
        if (element.graphic || element.handler) elements.push_back(element);
    }
    for (Object* child : object.Children()) {
        if (child->IsActive()) Collect(*child, state, elements);
    }
}

/// Fields such as a joystick's are large enough to give up their edge to a small button.
bool IsOnASmallControl(const Object& object) {
    const PointerHandler* handler = PressHandlerOf(object);
    return dynamic_cast<const Button*>(handler) || dynamic_cast<const Slider*>(handler) ||
           dynamic_cast<const TextInput*>(handler);
}

}  // namespace

Area Intersect(const Area& a, const Area& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

bool Element::IsClippedAt(Vec2 point) const {
    return isClipped && !clip.Overlaps({point, point});
}

std::vector<Element> CollectElements(Object& root) {
    FlushLayout();
    std::vector<Element> elements;
    Collect(root, {}, elements);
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
    list.greyscale = list.additive = false;
}

Object* HitTest(const std::vector<Element>& elements, Vec2 point) {
    Object* nearMiss = nullptr;  // A button whose enlarged tap area holds the point. A direct hit on another beats it.
    for (const Element& element : elements | std::views::reverse) {
        if (!element.takesHits || element.IsClippedAt(point)) continue;
        Object& object = element.rect->Owner();
        const bool solid = element.handler || element.graphic->Blocks(point);
        if (solid && element.rect->Contains(point)) return nearMiss && !IsOnASmallControl(object) ? nearMiss : &object;
        auto* button = dynamic_cast<Button*>(element.handler);
        if (!nearMiss && button && button->TapArea().Overlaps({point, point})) nearMiss = &object;
    }
    return nearMiss;
}

Surface::Surface() {
    Renderer::PaintOverlay().Connect([this](DrawList& list) { Paint(Elements(), list, Mat4(1)); });
}

std::vector<Element> Surface::Elements() {
    FlushLayout();
    std::erase(canvases_, Ref<Canvas>());
    std::vector<Element> elements;
    for (const auto& canvas : canvases_) {
        if (canvas->IsActiveAndEnabled() && canvas->IsRoot()) Collect(canvas->Owner(), {}, elements);
    }
    std::ranges::stable_sort(elements, {}, &Element::order);
    return elements;
}

}  // namespace wt::ui
