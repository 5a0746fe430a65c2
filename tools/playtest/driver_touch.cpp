// The driver's eyes and fingers.

#include <fmt/format.h>

#include "engine/core/run/runtime.h"
#include "engine/core/run/time.h"
#include "engine/io/json/json.h"
#include "engine/math/random.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/system/inspect.h"
#include "engine/ui/system/pointer_router.h"
#include "engine/ui/ui.h"
#include "playtest/driver.h"

namespace wt::playtest {
namespace {

// The last step must be the object's own name, and the rest must fit some ancestor, tried from the
// nearest up. For "SettingPopup/Close", a Close inside a Panel inside SettingPopup matches: Panel
// fails the rest and is passed over, then SettingPopup fits.
bool EndsWithPath(const Object& object, std::string_view path) {
    if (object.name == path) return true;
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos || object.name != path.substr(slash + 1)) return false;
    for (const Object* above = object.Parent(); above; above = above->Parent()) {
        if (EndsWithPath(*above, path.substr(0, slash))) return true;
    }
    return false;
}

// An inactive object hides its whole subtree. Objects with a ui::Rect must also be visible, while
// those without one need only be active. Parents are added before their children, an order that
// Find relies on.
void GatherByPath(Object& object, std::string_view path, std::vector<Object*>& found) {
    if (!object.IsActive()) return;
    if (EndsWithPath(object, path) && (!object.TryGet<ui::Rect>() || ui::IsVisible(object))) found.push_back(&object);
    for (Object* child : object.Children()) GatherByPath(*child, path, found);
}

std::string_view Trimmed(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

std::vector<Object*> Matches(std::string_view target) {
    std::vector<Object*> found;
    // The length check keeps a lone quote from counting as both the opening and the closing one,
    // which would make the size below wrap around.
    if (target.size() >= 2 && target.starts_with('"') && target.ends_with('"')) {
        const std::string_view text = Trimmed(target.substr(1, target.size() - 2));
        for (const ui::VisibleItem& item : ui::VisibleItems()) {
            // The whole text must be equal, apart from spaces at its ends; part of a text does not
            // match.
            if (!item.isControl && Trimmed(item.text) == text) found.push_back(item.object);
        }
    } else {
        for (Object* root : Scenes::Roots()) GatherByPath(*root, target, found);
    }
    return found;
}

Vec2 RandomPoint(RandomStream& random) {
    return Screen::ToWindow(Vec2(random.Value(), random.Value()) * Vec2(Screen::Size()));
}

}  // namespace

Object* Driver::Find(std::string_view target) const {
    const std::vector<Object*> matches = Matches(target);
    // Goes from the last match back, and the first that takes a tap wins over later ones that are
    // covered. With none such, the last match is returned. A single match is the answer either
    // way, so it is not tested.
    for (Object* match : matches | std::views::reverse) {
        if (matches.size() > 1 && ui::TapPointOf(*match)) return match;
    }
    return matches.empty() ? nullptr : matches.back();
}

const ui::PointerHandler* Driver::HandlerOf(std::string_view target) const {
    Object* object = Find(target);
    const auto point = object ? ui::TapPointOf(*object) : std::nullopt;
    // Dereferencing the hit counts on there being something under any point that TapPointOf
    // returns.
    return point ? ui::PressHandlerOf(*ui::HitAt(*point)) : nullptr;
}

bool Driver::CanTap(std::string_view target) const {
    const ui::PointerHandler* handler = HandlerOf(target);
    return handler && handler->IsUsable();
}

bool Driver::Offers(std::string_view target) const {
    const ui::PointerHandler* handler = HandlerOf(target);
    // The cast gives null for a missing handler and for one that is not a button; the latter has
    // to be usable.
    const auto* button = dynamic_cast<const ui::Button*>(handler);
    return handler && (handler->IsUsable() || (button && button->interactable && button->GroupsAllow()));
}

Vec2 Driver::TapPoint(std::string_view target) const {
    Object* object = Find(target);
    const auto point = object ? ui::TapPointOf(*object) : std::nullopt;
    if (!point) throw Failure(fmt::format("{} takes no taps", target));
    return Screen::ToWindow(*point);
}

// Gives an empty string when the target is visible but holds no text; only a target that is not
// found fails.
std::string Driver::TextOf(std::string_view target) const {
    const Object* object = Find(target);
    if (!object) throw Failure(fmt::format("{} is not visible", target));
    std::vector<std::string> texts;
    for (const ui::VisibleItem& item : ui::VisibleItems()) {
        if (!item.isControl && item.object->IsInside(*object)) texts.emplace_back(Trimmed(item.text));
    }
    return fmt::format("{}", fmt::join(texts, " "));
}

std::string Driver::DescribeUi() const {
    Json items = Json::Array();
    for (const ui::VisibleItem& item : ui::VisibleItems()) {
        // Screen points run upwards and window points downwards, so the top left corner takes the
        // smallest x and the largest y: an area from (10, 20) to (110, 60) starts at (10, 60).
        const IVec2 corner = glm::round(Screen::ToWindow({item.area.min.x, item.area.max.y}));
        const IVec2 size = glm::round(item.area.max - item.area.min);
        items.Add(Json::Object{{"path", item.object->Path()},
                               {"text", item.text},
                               {"rect", Json::Array{corner.x, corner.y, size.x, size.y}},
                               {"tappable", item.tappable}});
    }
    return items.Dump();
}

void Driver::Tap(std::string_view target) {
    Object* object = Find(target);
    if (!object) throw Failure(fmt::format("{} is not visible", target));
    Tap(*object);
}

void Driver::Tap(Object& object) {
    // Asks for the tap point and the handler anew at each look, as the object may move or be
    // covered during the wait.
    const auto isSettling = [&object] {
        const auto point = ui::TapPointOf(object);
        const auto* button = point ? dynamic_cast<const ui::Button*>(ui::PressHandlerOf(*ui::HitAt(*point))) : nullptr;
        return button && button->IsSettling();
    };
    // A button that has just come under the finger shows that it is not live yet, and a player waits for it.
    constexpr float kFrameSeconds = 0.05f;
    // The extra 0.05 s is 3 frames, the step between two looks. The result is ignored: a button
    // that is still settling gets its tap all the same.
    TryUntil([&] { return !isSettling(); }, ui::PointerRouter::kRestSeconds + kFrameSeconds);
    if (const auto point = ui::TapPointOf(object)) return Tap(Screen::ToWindow(*point));
    auto* rect = object.TryGet<ui::Rect>();
    // Only for the message: whatever lies at the object's centre is named as the cover.
    const Object* cover = rect ? ui::HitAt(rect->WorldCenter()) : nullptr;
    throw Failure(fmt::format("{} {}", object.Path(), cover ? "is covered by " + cover->Path() : "takes no taps"));
}

// Press and release each run a frame, so the game sees the finger down in one and up in the next.
void Driver::Tap(Vec2 point) {
    Press(point);
    Release();
}

void Driver::TapWhenReady(std::string_view target, float seconds) {
    constexpr float kRestingPixels = 3;
    std::optional<Vec2> before;
    // Ready takes two looks in a row that could tap, with the point moving less than 3 between
    // them. At x = 100, 110, 112 the first has nothing to compare with, the second is 10 away, and
    // the third, 2 away, passes. A look that cannot tap clears the memory, and the count starts
    // over.
    const auto isReady = [&] {
        const auto now = CanTap(target) ? ui::TapPointOf(*Find(target)) : std::nullopt;
        const bool resting = now && before && glm::distance(*now, *before) < kRestingPixels;
        before = now;
        return resting;
    };
    Until(isReady, fmt::format("{} to take taps", target), seconds);
    Tap(target);
}

bool Driver::TapIfReady(std::string_view target) {
    if (!CanTap(target)) return false;
    Tap(target);
    return true;
}

void Driver::Mash(Vec2 point, float seconds, const std::function<bool()>& done, float betweenTaps) {
    // An empty `done` is allowed and means tapping until the time is up. It is asked before each
    // tap, so one that already holds prevents even the first.
    for (const double end = Time::RealNow() + seconds; Time::RealNow() < end && !(done && done());) {
        Tap(point);
        Wait(betweenTaps);
    }
}

void Driver::Press(Vec2 point) {
    Input::Feed::Press(Screen::FromWindow(point));
    Step();
}

void Driver::Move(Vec2 point) {
    Input::Feed::Move(Screen::FromWindow(point));
    Step();
}

void Driver::Release() {
    Input::Feed::Release();
    Step();
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    // At least one move, so that a drag of no duration still arrives. 0.3 s makes 18 moves, the
    // last exactly at `to`.
    const int frames = std::max(1, RoundToInt(seconds * 60));
    Press(from);
    for (int i = 1; i <= frames; ++i) Move(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    Release();
}

Object& Driver::DragIntoReach(ui::RecyclingList& list, int index) {
    constexpr int kMostPushes = 400;
    const Area view = list.Owner().Get<ui::Rect>().WorldArea();
    const Vec2 middle = (view.min + view.max) / 2.0f;
    // A push runs from 0.3 of the height on one side of the middle to 0.3 on the other. In a view
    // 500 high that is 300, ending 100 short of either edge, so the finger stays on the list.
    const Vec2 reach{0, (view.max.y - view.min.y) * 0.3f};
    for (int push = 0;; ++push) {
        // Null while the list has no object for the item. Looking comes before pushing, so an item
        // already in reach is not moved.
        Object* shown = list.Shown(index);
        if (shown && ui::TapPointOf(*shown)) return *shown;
        if (push == kMostPushes)
            throw Failure(fmt::format("item {} of {} stays out of reach", index, list.Owner().Path()));
        // Screen points run upwards: an item below the middle is pushed up.
        const bool below = list.PlaceOf(index).y < middle.y;
        const Vec2 low = Screen::ToWindow(middle - reach);
        const Vec2 high = Screen::ToWindow(middle + reach);
        below ? Drag(low, high) : Drag(high, low);
        Wait(0.4f);
    }
}

void Driver::Type(std::string_view text) {
    // The whole text is fed before a single frame runs.
    Input::Feed::Text(text);
    Step();
}

void Driver::Monkey(float seconds) {
    // A stream of its own keeps these choices apart from the game's draws. The frame number makes
    // a later call in the same run differ, yet the same seed and frame repeat it.
    RandomStream random(options_.seed + Time::Frame());
    for (const double end = Time::RealNow() + seconds; Time::RealNow() < end; Wait(random.Range(0.0f, 0.6f))) {
        const int roll = random.Range(0, 100);
        // Gathered afresh each round, since the frames that an action runs may remove objects.
        std::vector<ui::VisibleItem> controls = ui::VisibleItems();
        std::erase_if(controls, [](const ui::VisibleItem& item) { return !item.isControl || !item.tappable; });
        const Vec2 point = RandomPoint(random);
        // The stick is grabbed only on a low roll. When it cannot be, the roll falls through: a 10
        // taps a random control, or with no controls a random point.
        if (roll < 25 && GrabStick()) {
            PushStick(Normalized(random.InsideUnitCircle()));
            Wait(random.Range(0.3f, 2.5f));
            Release();
        } else if (roll < 70 && !controls.empty()) {
            Tap(*controls[random.Range(0, static_cast<int>(controls.size()))].object);
        } else if (roll < 88) {
            Tap(point);
        } else if (roll < 98) {
            Drag(point, RandomPoint(random));
        } else if (!Runtime::IsPaused()) {
            Focus(false);
            Focus(true);
        }
    }
}

}  // namespace wt::playtest
