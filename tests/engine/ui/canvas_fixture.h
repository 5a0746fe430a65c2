/*
 * Builds a small UI scene for each test and drives it with simulated touches. Static helpers
 * attach sized children to a parent, while the gesture helpers feed pointer input and step the
 * shared runtime so the interface reacts before the test checks it.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/run/runtime.h"
#include "engine/render/screen.h"
#include "engine/ui/system/inspect.h"
#include "engine/ui/ui.h"

namespace wt::ui {

// EXPECT_PRED2 prints both vectors on failure; the tolerance applies to the distance between them,
// not to each axis.
#define EXPECT_VEC2(actual, x, y) EXPECT_PRED2(CanvasTest::Near, Vec2(actual), Vec2(x, y))

/// A canvas on a 1080 x 1920 screen, so that a unit is a pixel, and a finger to use it with.
class CanvasTest : public testing::Test {
public:
    static bool Near(Vec2 a, Vec2 b) { return glm::distance(a, b) < 0.05f; }

protected:
    static constexpr float kAuto = Rect::kAuto;

    // Runs after the member initializers, so the runtime and canvas already exist when the size is
    // set.
    CanvasTest() { Screen::SetWindowSize({1080, 1920}); }

    static Rect& AddRect(ObjectArg parent, Vec2 size = Vec2(kAuto), Vec2 position = Vec2(0)) {
        // The count is read before the child is added, so a parent's first child is "Item0".
        auto& rect = parent->AddChild<Rect>("Item" + std::to_string(parent->ChildCount()));
        rect.SetSize(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }

    template <class T>
    static T& Add(ObjectArg parent, Vec2 size = Vec2(kAuto), Vec2 position = Vec2(0)) {
        return AddRect(parent, size, position).Owner().Add<T>();
    }

    static Text& AddText(ObjectArg parent, std::string words, Vec2 size = Vec2(kAuto), Vec2 position = Vec2(0)) {
        auto& text = Add<Text>(parent, size, position);
        text.SetText(std::move(words));
        return text;
    }

    /// A scroll view 400 units square whose content is a column.
    ScrollView& AddScrollView() {
        auto& view = Add<ScrollView>(canvas, {400, 400});
        view.Owner().Add<Mask>();
        view.SetContent(RectOf(Add<Layout>(view)));
        return view;
    }

    static Rect& RectOf(ObjectArg object) { return object->Get<Rect>(); }
    static Vec2 CenterOf(ObjectArg object) { return RectOf(object).WorldCenter(); }

    void Press(Vec2 point) {
        Input::Feed::Press(point);
        runtime.Step();
    }

    void MoveBy(Vec2 travel) {
        constexpr int kFrames = 5;
        for (int frame = 0; frame < kFrames; ++frame) {
            // Starts from the current position each frame, so steps accumulate: a travel of 100
            // moves 20 per frame.
            Input::Feed::Move(Input::PointerPosition() + travel / float{kFrames});
            runtime.Step();
        }
    }

    void Release() {
        Input::Feed::Release();
        runtime.Step();
    }

    void Tap(Vec2 point) {
        Press(point);
        Release();
    }

    const Vec2 kMiddle{540, 960};
    // Must stay declared before the canvas, since members initialize in declaration order.
    Runtime runtime;
    Canvas& canvas = Object::Create("Canvas").Add<Canvas>();
};

}  // namespace wt::ui
