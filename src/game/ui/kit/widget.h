#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/engine.h"

namespace wt::kit {

enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The description of a piece of interface. It is a cheap value: every modifier returns a changed copy, and one
/// description can be built any number of times.
class [[nodiscard]] Widget {
public:
    using Step = std::function<void(Object&)>;

    /// Nothing, for `wanted ? Dot() : Widget()`.
    Widget();
    /// An empty rectangle.
    explicit Widget(std::string name);
    /// Several siblings in the place of one.
    Widget(std::vector<Widget> siblings);
    Widget(const Widget&);
    Widget& operator=(const Widget&);
    ~Widget();

    Widget Name(std::string name) const;
    /// Starts switched off.
    Widget Hidden(bool hidden = true) const;

    // Size. Without any of these a widget is as large as its content.

    Widget Size(float width, float height) const;
    Widget Size(float side) const;
    Widget Width(float width) const;
    Widget Height(float height) const;
    /// Takes the parent's width; in a row, a share of what the others leave.
    Widget Wide(float share = 1) const;
    /// Takes the parent's height; in a column, a share of what the others leave.
    Widget Tall(float share = 1) const;
    /// Wide and tall.
    Widget Grow() const;

    // Place. These take the widget out of its parent's row or column.

    /// Puts its own `anchor` point on the parent's, moved by x to the right and y up. It scales and turns about its
    /// middle.
    Widget At(Anchor anchor, float x = 0, float y = 0) const;
    /// Covers the parent, less an inset.
    Widget Fill(float inset = 0) const;
    Widget Fill(float left, float top, float right, float bottom) const;

    // Content of a container.

    Widget Gap(float gap) const;
    Widget Pad(float all) const;
    Widget Pad(float sides, float ends) const;
    Widget Pad(float left, float top, float right, float bottom) const;
    /// Where children, or a text's lines, gather when there is room to spare. Centred unless set.
    Widget Align(Anchor anchor) const;
    /// Adds a child. Over anything but a row, column or grid it lies in the middle, unless placed with `At`.
    Widget With(const Widget& child) const;

    // Look

    /// The colour of a text, picture, box, button, card or bar.
    Widget Tint(Color color) const;
    Widget FontSize(float size) const;
    Widget Radius(float radius) const;
    Widget Scale(float scale) const;
    /// Anticlockwise.
    Widget Turn(float degrees) const;
    /// Gives the subtree one opacity, through a `ui::Group`.
    Widget Alpha(float alpha) const;
    /// Hides whatever of its children lies outside it.
    Widget Clip() const;
    /// Draws and takes taps at a `theme::order`, wherever it is in the tree.
    Widget Order(int order) const;

    // Motion, on real time

    Widget Pulse(float amount = 0.06f) const;
    Widget Bob(float height = 12) const;
    Widget Spin(float degreesPerSecond = 20) const;
    /// Springs up from small each time it is shown.
    Widget PopIn(float delaySeconds = 0) const;

    // Behaviour

    /// Makes any widget a button that squashes when pressed, or adds a handler to one.
    Widget OnClick(Action handler) const;
    template <class T, class Method>
    Widget OnClick(T* owner, Method method) const {
        return OnClick([owner, method] { (owner->*method)(); });
    }
    /// What a tap on the button does while it is not interactable, such as saying why it is off.
    Widget OnRefused(Action handler) const;
    template <class T, class Method>
    Widget OnRefused(T* owner, Method method) const {
        return OnRefused([owner, method] { (owner->*method)(); });
    }
    /// Swallows taps, so that nothing under it can be reached.
    Widget Blocks() const;

    /// Runs on the finished, still inactive object: the way to anything that the kit has no word for.
    Widget Do(Step step) const;
    /// Its buttons, also those added later, are shown by a result or a change of state, and do not take taps meant
    /// for what stood there.
    Widget WaitsUnderTaps() const;

    /// Adds a component.
    template <class T, class... Args>
    Widget Add(Args... args) const {
        return Do([=](Object& object) { object.Add<T>(args...); });
    }

    /// Stores the object, or the first `T` on or inside it. `part` narrows the search to a named descendant.
    template <class T>
    Widget Into(Ref<T>& field, const char* part = nullptr) const {
        return Do([&field, part](Object& object) { field = Pick<T>(object, part); });
    }
    /// Appends it to a list.
    template <class T>
    Widget Into(std::vector<Ref<T>>& list, const char* part = nullptr) const {
        return Do([&list, part](Object& object) { list.emplace_back(Pick<T>(object, part)); });
    }

    // Building

    /// Builds it as the last child of `parent`, and wakes it unless it is hidden.
    Object& BuildIn(ObjectArg parent) const;
    /// Turns an existing object, which should still be switched off, into this widget. Keeps the object's name.
    void ApplyTo(Object& object) const;

private:
    struct Node;

    template <class T>
    static T* Pick(Object& object, const char* part) {
        Object& scope = Part(object, part);
        if constexpr (std::is_same_v<T, Object>) {
            return &scope;
        } else {
            T* found = scope.FindInChildren<T>(Search::All);
            return found ? found : &scope.Get<T>();
        }
    }

    static Object& Part(Object& object, const char* name);
    Widget Then(Node node) const;

    std::shared_ptr<const Node> last_;
};

using Children = std::initializer_list<Widget>;

/// `count` siblings: `Row(Each(5, [&](int i) { return Icon("star").Into(stars); }))`.
Widget Each(int count, const std::function<Widget(int index)>& make);

namespace detail {
/// "BagScreen" for `wt::BagScreen`.
std::string ShortName(const std::type_info& type);
}  // namespace detail

/// A component with the look that its `Layout(args...)` describes, on an object named after its class.
template <class T, class... Args>
Widget Make(Args... args) {
    return Widget(detail::ShortName(typeid(T))).Do([=](Object& object) {
        object.Add<T>().Layout(args...).ApplyTo(object);
    });
}

/// A template of any widget. Keep it: copies of one template share a pool.
template <class T = Object>
Template<T> TemplateOf(std::string name, const Widget& widget) {
    return Template<T>(std::move(name), [widget](Object& root) { widget.ApplyTo(root); });
}

/// The one template of a component that has a `Layout()`.
template <class T>
const Template<T>& TemplateOf() {
    static const Template<T> made = TemplateOf<T>(detail::ShortName(typeid(T)), Make<T>());
    return made;
}

}  // namespace wt::kit
