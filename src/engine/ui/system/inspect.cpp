#include "engine/ui/system/inspect.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/run/runtime.h"
#include "engine/render/screen.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/system/surface.h"
#include "engine/ui/text/text.h"

namespace wt::ui {
namespace {

constexpr float kFaintestAlpha = 0.05f;
constexpr float kLeastTextUnits = 30;
constexpr float kSlackPixels = 1.5f;

using Elements = std::vector<Element>;

Elements OnScreen() {
    return Runtime::Get<Surface>().Elements();
}

Area ScreenArea() {
    return {Vec2(0), Vec2(Screen::Size())};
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
    const float alpha = element.alpha * (element.graphic ? element.graphic->color.a : 1);
    return alpha >= kFaintestAlpha && !ShownArea(element).IsEmpty();
}

std::optional<Vec2> TapPointIn(const Elements& elements, const Element& element, const Object& target) {
    const Area area = ShownArea(element);
    const Vec2 tries[] = {{0.5f, 0.5f}, {0.5f, 0.2f}, {0.5f, 0.8f}, {0.15f, 0.5f}, {0.85f, 0.5f}, {0.5f, 0.04f}};
    for (const Vec2& fraction : tries) {
        const Vec2 point = glm::mix(area.min, area.max, fraction);
        const Object* hit = HitTest(elements, point);
        if (!hit) continue;
        const PointerHandler* handler = PressHandlerOf(*hit);
        if (hit->IsInside(target) || (handler && target.IsInside(handler->Owner()))) return point;
    }
    return std::nullopt;
}

/// Whether a later element that stops taps, and belongs to another part of the tree, lies over its middle.
bool IsCovered(const Elements& elements, std::size_t index) {
    const Area area = ShownArea(elements[index]);
    const Vec2 middle = (area.min + area.max) / 2.0f;
    const Object& object = elements[index].rect->Owner();
    return std::any_of(elements.begin() + static_cast<long>(index) + 1, elements.end(), [&](const Element& over) {
        const bool solid = over.takesHits && (over.handler || over.graphic->Blocks(middle));
        return solid && !over.rect->Owner().IsInside(object) && !over.IsClippedAt(middle) &&
               over.rect->Contains(middle);
    });
}

/// Screen pixels in a unit of the 1080 x 1920 design, at its tightest.
float DesignScale() {
    const Vec2 ratio = Vec2(Screen::Size()) / Vec2(1080, 1920);
    return std::min(ratio.x, ratio.y);
}

void AuditOne(const Element& element, std::vector<std::string>& faults) {
    const auto report = [&](std::string_view fault) {
        faults.push_back(fmt::format("{}: {}", element.rect->Owner().Path(), fault));
    };
    const Area area = WholeArea(element);
    const Area allowed{-Vec2(kSlackPixels), Vec2(Screen::Size()) + kSlackPixels};
    if (!element.isClipped && Intersect(area, allowed) != area) report("is partly off screen");

    if (Text* text = TextOf(element)) {
        if (text->Overflows()) report(fmt::format("\"{}\" does not fit", text->PlainText()));
        const float units = text->ShownFontSize() * std::abs(text->Owner().WorldScale().y) / DesignScale();
        if (units < kLeastTextUnits * 0.93f) report(fmt::format("text is only {:.0f} units high", units));
    } else if (auto* button = dynamic_cast<Button*>(element.handler)) {
        const Vec2 units = (button->TapArea().max - button->TapArea().min) / DesignScale();
        if (std::min(units.x, units.y) < Button::kLeastTapSide * 0.93f) report("tap area is too small");
        // A button takes the tap from whatever it lies on, so one with no handler swallows it.
        if (button->IsUsable() && button->onClick.Empty() && button->onPress.Empty())
            report("does nothing when tapped");
    }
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
        if ((!TextOf(element) && !isControl) || !IsShown(element)) continue;
        Object& object = element.rect->Owner();
        const PointerHandler* control = isControl ? element.handler : PressHandlerOf(object);
        const bool tappable = control && control->IsUsable() && TapPointIn(elements, element, object);
        items.push_back(
            {&object, isControl ? "" : TextOf(element)->PlainText(), ShownArea(element), isControl, tappable});
    }
    return items;
}

std::vector<std::string> AuditLayout() {
    const Elements elements = OnScreen();
    std::vector<std::string> faults;
    std::vector<const Element*> texts;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const Element& element = elements[i];
        const bool matters = TextOf(element) || dynamic_cast<Button*>(element.handler);
        if (!matters || !IsShown(element) || IsCovered(elements, i)) continue;
        AuditOne(element, faults);
        if (!TextOf(element)) continue;
        for (const Element* other : texts) {
            const Area shared = Intersect(ShownArea(element), ShownArea(*other));
            if (std::min(shared.max.x - shared.min.x, shared.max.y - shared.min.y) <= kSlackPixels) continue;
            faults.push_back(fmt::format("{}: overlaps {}", element.rect->Owner().Path(), other->rect->Owner().Path()));
        }
        texts.push_back(&element);
    }
    return faults;
}

}  // namespace wt::ui
