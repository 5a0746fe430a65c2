/*
 * Turns widget descriptions into live objects. Each modifier adds a node that points back to the
 * one before, so copies share their history and no object is touched until BuildIn or ApplyTo
 * runs. Those replay the chain from oldest to newest, and BuildIn wakes the object only
 * afterwards. A later step therefore overrides an earlier one, and a step that reads a component
 * must follow the one that adds it. The helpers at the top decide where a setting lands, such as
 * on the body that a Scaffold names.
 */
#include "game/ui/kit/widget.h"

#include <optional>
#include <ranges>

#include "engine/core/diagnostics/type_name.h"
#include "engine/ui/ui.h"
#include "game/ui/kit/controls.h"
#include "game/ui/kit/parts.h"
#include "game/ui/theme.h"

namespace wt::kit {

namespace {

// `edge` is a point in fractions of the parent, with (0, 0) at the bottom left and (1, 1) at the
// top right; `offset` is added to it.
struct Place {
    Vec2 edge;
    Vec2 offset;
};

/// Lets a layout tell whoever builds it not to switch it on.
struct StartState : Component {
    // Read by BuildIn once all steps have run, so the last Hidden call decides.
    bool hidden = false;
};

// Relies on Anchor being listed row by row from the top, three to a row. Bottom is 7: 7 % 3 = 1
// gives x = 0.5, and 7 / 3 = 2 gives y = 0. Reordering the enum would misplace everything.
Vec2 EdgeOf(Anchor anchor) {
    const int index = static_cast<int>(anchor);
    return {(index % 3) * 0.5f, 1 - (index / 3) * 0.5f};
}

ui::Rect& RectOf(Object& object) {
    return object.Get<ui::Rect>();
}

// Follows a scaffold one level down, then requires a Layout there.
ui::Layout& LayoutOf(Object& object) {
    const auto* scaffold = object.TryGet<Scaffold>();
    return (scaffold ? *scaffold->body : object).Get<ui::Layout>();
}

/// Outside a layout, taking the room there is means stretching from edge to edge.
void StretchWhereFlexible(ui::Rect& rect, const Place& place) {
    // Each axis is decided alone. Wide().At(Anchor::Top) is flexible in x only: the anchors become
    // (0, 1) and (1, 1) and the pivot stays (0.5, 1), so it spans the parent's width and hangs
    // from its top.
    const glm::bvec2 flexible = glm::greaterThan(rect.Flex(), Vec2(0));
    if (!glm::any(flexible)) return;
    rect.SetPivot(glm::mix(place.edge, Vec2(0.5f), flexible));
    rect.SetAnchors(glm::mix(place.edge, Vec2(0), flexible), glm::mix(place.edge, Vec2(1), flexible));
    // Set again because the anchors and pivot it is measured from have just changed.
    rect.SetAnchoredPosition(place.offset);
}

// A Skin or Meter looks after its own colours and is asked first. Next comes a graphic on the
// object itself, and only then a text inside it, inactive ones included.
void Paint(Object& object, Color color) {
    if (auto* skin = object.TryGet<Skin>()) return skin->SetColor(color);
    if (auto* meter = object.TryGet<Meter>()) return meter->SetColor(color);
    auto* graphic = object.TryGet<ui::Graphic>();
    if (!graphic) graphic = object.FindInChildren<ui::Text>(Search::All);
    Ref(graphic)->color = color;
    if (auto* box = dynamic_cast<ui::Box*>(graphic)) {
        if (box->hollow) box->outlineColor = color;
        // A box that has a lower colour keeps its gradient, now ending in an opaque shade of the
        // new colour.
        if (box->bottomColor) box->bottomColor = theme::Shade(color).WithAlpha(1);
    }
}

}  // namespace

/// One modifier, on top of those before it.
struct Widget::Node {
    // Null on the node a constructor made, which is where each walk back ends.
    std::shared_ptr<const Node> previous{};
    std::string name{};
    Step step{};
    std::optional<Place> place{};
    // Set only by the constructor that takes a list. Then passes modifiers on to the members, so
    // such a node is never followed by another.
    std::optional<std::vector<Widget>> siblings{};
};

Widget::Widget() = default;
Widget::Widget(std::string name) : last_(std::make_shared<Node>(Node{.name = std::move(name)})) {}
Widget::Widget(std::vector<Widget> siblings) : last_(std::make_shared<Node>(Node{.siblings = std::move(siblings)})) {}
Widget::Widget(const Widget&) = default;
Widget& Widget::operator=(const Widget&) = default;
Widget::~Widget() = default;

Widget Widget::Then(Node node) const {
    // Nothing stays nothing, so modifiers on an unwanted widget are harmless:
    // Widget().At(Anchor::Top) still builds no object.
    if (!last_) return {};
    // A modifier on siblings goes to each of them: Each(3, make).Pulse() gives three pulsing
    // widgets, not one pulsing group.
    if (last_->siblings)
        return Each(std::ssize(*last_->siblings), [&](int i) { return (*last_->siblings)[i].Then(node); });
    Widget next;
    node.previous = last_;
    next.last_ = std::make_shared<Node>(std::move(node));
    return next;
}

Widget Widget::Do(Step step) const {
    return Then({.step = std::move(step)});
}

// Nothing and a list of siblings have no single object to return, so both give back the parent.
Object& Widget::BuildIn(ObjectArg parent) const {
    if (!last_) return *parent;
    if (last_->siblings) {
        for (const Widget& sibling : *last_->siblings) sibling.BuildIn(parent);
        return *parent;
    }
    // The newest name wins: a Caption starts as "Label", and Title's later Name makes it "Title".
    const Node* named = last_.get();
    while (named->name.empty() && named->previous) named = named->previous.get();

    // Created inactive so that components do not get OnEnable before the steps have filled in
    // their fields.
    Object& object = Object::CreateInactive(named->name, parent.Get());
    ApplyTo(object);
    const auto* start = object.TryGet<StartState>();
    object.SetActive(!start || !start->hidden);
    return object;
}

void Widget::ApplyTo(Object& object) const {
    // Links only lead backwards, so the nodes are collected first and then run in reverse.
    std::vector<const Node*> nodes;
    for (const Node* node = last_.get(); node; node = node->previous.get()) nodes.push_back(node);

    ui::Rect& rect = object.GetOrAdd<ui::Rect>();
    std::optional<Place> place;
    for (const Node* node : nodes | std::views::reverse) {
        // Applied to an existing object, siblings become its children.
        if (node->siblings) BuildIn(object);
        if (node->step) node->step(object);
        if (node->place) {
            place = node->place;
            rect.Pin(place->edge, place->offset);
        }
    }
    // Left until the end because Wide, Tall or Width may come after At. Pin alone cannot know the
    // final shares.
    if (place) StretchWhereFlexible(rect, *place);
}

// No name means the object itself. A name that is not found throws, so a misspelt part shows up
// when the widget is built.
Object& Widget::Part(Object& object, const char* name) {
    Object* part = name ? object.FindDeep(name) : &object;
    if (!part) throw std::out_of_range(fmt::format("{} has no part \"{}\"", object.Path(), name));
    return *part;
}

Widget Widget::Name(std::string name) const {
    return Then({.name = std::move(name)});
}

Widget Widget::WaitsUnderTaps() const {
    return Add<ui::TapGuard>();
}

// A later Hidden(false) undoes a Hidden() inside a component's Layout, as the outer step runs
// last.
Widget Widget::Hidden(bool hidden) const {
    return Do([=](Object& object) { object.GetOrAdd<StartState>().hidden = hidden; });
}

Widget Widget::Size(float width, float height) const {
    return Width(width).Height(height);
}

Widget Widget::Size(float side) const {
    return Size(side, side);
}

// Clears the width share first, so that a fixed width is not stretched. The height keeps its own
// share.
Widget Widget::Width(float width) const {
    return Wide(0).Do([=](Object& object) { RectOf(object).SetWidth(width); });
}

Widget Widget::Height(float height) const {
    return Tall(0).Do([=](Object& object) { RectOf(object).SetHeight(height); });
}

// The other axis is read back when the step runs, so Wide and Tall combine in either order.
Widget Widget::Wide(float share) const {
    return Do([=](Object& object) { RectOf(object).SetFlex({share, RectOf(object).Flex().y}); });
}

Widget Widget::Tall(float share) const {
    return Do([=](Object& object) { RectOf(object).SetFlex({RectOf(object).Flex().x, share}); });
}

Widget Widget::Grow() const {
    return Wide().Tall();
}

Widget Widget::At(Anchor anchor, float x, float y) const {
    return Then({.place = Place{EdgeOf(anchor), {x, y}}});
}

Widget Widget::Fill(float inset) const {
    return Fill(inset, inset, inset, inset);
}

Widget Widget::Fill(float left, float top, float right, float bottom) const {
    return Do([=](Object& object) { RectOf(object).Stretch({left, top, right, bottom}); });
}

Widget Widget::Gap(float gap) const {
    return Do([=](Object& object) { LayoutOf(object).gap = Vec2(gap); });
}

Widget Widget::Pad(float all) const {
    return Pad(all, all);
}

Widget Widget::Pad(float sides, float ends) const {
    return Pad(sides, ends, sides, ends);
}

Widget Widget::Pad(float left, float top, float right, float bottom) const {
    return Do([=](Object& object) { LayoutOf(object).padding = {left, top, right, bottom}; });
}

// A text on the object itself takes the alignment; otherwise it goes to the layout, on the body if
// there is a scaffold.
Widget Widget::Align(Anchor anchor) const {
    return Do([=](Object& object) {
        auto* text = object.TryGet<ui::Text>();
        (text ? text->align : LayoutOf(object).align) = EdgeOf(anchor);
    });
}

// Builds into the object itself, not into a scaffold's body, unlike Gap and Pad.
Widget Widget::With(const Widget& child) const {
    return Do([child](Object& object) { child.BuildIn(object); });
}

Widget Widget::Tint(Color color) const {
    return Do([=](Object& object) { Paint(object, color); });
}

// Reaches the first text on or inside the object, so it also works on a container such as a row
// with a caption.
Widget Widget::FontSize(float size) const {
    return Do([=](Object& object) { Pick<ui::Text>(object, nullptr)->SetFontSize(size); });
}

// The face lies inside the outline, so its corners are tighter by the outline's width and never go
// below zero.
Widget Widget::Radius(float radius) const {
    return Do([=](Object& object) {
        object.Get<ui::Box>().radius = radius;
        if (auto* skin = object.TryGet<Skin>()) skin->face->radius = std::max(radius - theme::kOutline, 0.0f);
    });
}

Widget Widget::Scale(float scale) const {
    return Do([=](Object& object) { object.SetLocalScale(scale); });
}

Widget Widget::Turn(float degrees) const {
    return Do([=](Object& object) { object.SetLocalEuler({0, 0, degrees}); });
}

Widget Widget::Alpha(float alpha) const {
    return Do([=](Object& object) { object.GetOrAdd<ui::Group>().alpha = alpha; });
}

Widget Widget::Clip() const {
    return Add<ui::Mask>();
}

Widget Widget::Order(int order) const {
    return Do([=](Object& object) {
        auto& canvas = object.GetOrAdd<ui::Canvas>();
        canvas.overrideOrder = true;
        canvas.order = order;
    });
}

Widget Widget::Pulse(float amount) const {
    return Add<Pulsing>(amount);
}

Widget Widget::Bob(float height) const {
    return Add<Bobbing>(height);
}

Widget Widget::Spin(float degreesPerSecond) const {
    return Add<Spinning>(degreesPerSecond);
}

Widget Widget::PopIn(float delaySeconds) const {
    return Add<PoppingIn>(delaySeconds);
}

// An empty handler still makes a button. Repeated calls add handlers rather than replace them.
Widget Widget::OnClick(Action handler) const {
    return Do([handler = std::move(handler)](Object& object) {
        auto& button = object.GetOrAdd<ui::Button>();
        if (handler) button.onClick.Connect(handler);
    });
}

Widget Widget::OnRefused(Action handler) const {
    return Do(
        [handler = std::move(handler)](Object& object) { object.GetOrAdd<ui::Button>().onRefused.Connect(handler); });
}

Widget Widget::Blocks() const {
    return Add<ui::Blocker>();
}

// `make` is called at once, in order of index, and not again when the result is built. A count of
// zero gives a list that builds nothing.
Widget Each(int count, const std::function<Widget(int index)>& make) {
    std::vector<Widget> siblings;
    siblings.reserve(count);
    for (int i = 0; i < count; ++i) siblings.push_back(make(i));
    return siblings;
}

// In "wt::BagScreen" the last colon is at 3, so the name starts at 4. With no colon, rfind gives
// npos, which wraps to 0 and keeps the whole name.
std::string detail::ShortName(const std::type_info& type) {
    const std::string name = TypeName(type);
    return name.substr(name.rfind(':') + 1);
}

}  // namespace wt::kit
