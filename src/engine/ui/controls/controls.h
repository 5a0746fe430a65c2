#pragma once

#include <string>

#include "engine/ui/controls/pointer_handler.h"

namespace wt::ui {

class Box;
class Text;

/// A value picked along its rectangle's width.
class Slider : public PointerHandler {
public:
    Ref<Box> fill;
    Ref<Rect> handle;  ///< Anchored at the value.
    float minValue = 0;
    float maxValue = 1;
    bool interactable = true;
    /// Raised for every change, by a finger or by code.
    Signal<float> onValueChanged;

    float Value() const { return value_; }
    void SetValue(float value);

    bool TakesDrag(Vec2) const override { return interactable; }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

private:
    void OnEnable() override { Show(); }
    void Show();

    float value_ = 0;
};

/// A thumb stick that jumps to wherever its rectangle is pressed. The arrow keys move it too.
class Joystick : public PointerHandler {
public:
    Ref<Object> base;  ///< Goes back to its place when let go.
    Ref<Object> knob;  ///< A child of the base, at rest on its origin.
    float radius = 130;
    Signal<> onPress;

    /// At most 1 long, and zero while hidden.
    Vec2 Direction() const;
    bool IsHeld() const { return held_; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void Update() override;
    void OnDisable() override { OnPointerUp({}); }

    bool held_ = false;
    bool steeredByKeys_ = false;
    Vec2 center_{0};
    Vec2 restPosition_{0};
};

/// One line of typed text. It listens from a tap on it until Enter, or a tap elsewhere.
class TextInput : public PointerHandler {
public:
    Ref<Text> label;
    Ref<Object> placeholder;  ///< Shown while it is empty and not listening.
    int maxLength = 16;       ///< In characters.
    Signal<const std::string&> onValueChanged, onEndEdit;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    bool IsFocused() const { return focused_; }
    void SetFocused(bool focused);

    /// The first tap takes the whole text, so that typing replaces a suggested one; a second tap puts the caret at
    /// its end.
    void OnPointerClick(const PointerEvent&) override;

private:
    void OnEnable() override { Show(); }
    void Update() override;
    void OnDisable() override { SetFocused(false); }
    void Show();

    std::string text_;
    bool focused_ = false;
    bool selected_ = false;  ///< The whole text, until the next key or tap.
};

}  // namespace wt::ui
