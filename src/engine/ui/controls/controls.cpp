/*
 * Turns pointer and key input into a picked value, a steering direction and a line of text. Each
 * control keeps its own state and draws its optional parts from it. The slider and the text field
 * redraw before they tell listeners of a change, so a handler finds the new look in place. The
 * stick and the text field also poll the input every frame.
 */
#include "engine/ui/controls/controls.h"

#include <algorithm>

#include "engine/core/run/time.h"
#include "engine/input/input.h"
#include "engine/ui/system/inspect.h"
#include "engine/ui/text/text.h"

namespace wt::ui {
namespace {

bool IsContinuationByte(char byte) {
    return (byte & 0xC0) == 0x80;
}

// Counts UTF-8 characters by leaving out the bytes that continue one: an accented letter stored in
// two bytes counts as 1.
int CharacterCount(const std::string& text) {
    return static_cast<int>(text.size() - std::ranges::count_if(text, IsContinuationByte));
}

void DropLastCharacter(std::string& text) {
    while (!text.empty() && IsContinuationByte(text.back())) text.pop_back();
    // The loop took the trailing bytes and this takes the lead byte, so no half character stays
    // behind.
    if (!text.empty()) text.pop_back();
}

}  // namespace

void Slider::SetValue(float value) {
    // A `maxValue` below `minValue` gives `minValue` here, where `std::clamp` would be undefined.
    value = std::max(minValue, std::min(value, maxValue));
    const bool changed = std::exchange(value_, value) != value;
    Show();
    if (changed) onValueChanged.Emit(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Area area = Owner().Get<Rect>().LocalArea();
    if (interactable)
        SetValue(Lerp(minValue, maxValue, InverseLerp(area.min.x, area.max.x, ToLocal(event.position).x)));
}

void Slider::Show() {
    const float fraction = InverseLerp(minValue, maxValue, value_);
    if (fill) fill->fillAmount = fraction;
    if (!handle) return;
    handle->SetIgnoreLayout(true);
    handle->SetAnchor({fraction, 0.5f});
    handle->SetAnchoredPosition({0, 0});
}

Vec2 Joystick::Direction() const {
    if (!IsActiveAndEnabled()) return Vec2(0);
    if (!held_) return steeredByKeys_ ? Normalized(Input::Arrows()) : Vec2(0);
    // With a radius of 130, a pointer 65 units right of the press gives {0.5, 0}, and one 200
    // units right gives {1, 0}.
    return ClampLength(Vec3(ToLocal(Input::PointerPosition()) - center_, 0) / radius, 1);
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    held_ = true;
    center_ = ToLocal(event.position);
    if (base) {
        restPosition_ = base->Get<Rect>().AnchoredPosition();
        base->SetPosition(Vec3(event.position, 0));
    }
    onPress.Emit();
}

void Joystick::OnPointerUp(const PointerEvent&) {
    // Hiding the stick comes here too: without the check of `held_`, a stick never pressed would
    // move its base to a place never saved.
    if (std::exchange(held_, false) && base) base->Get<Rect>().SetAnchoredPosition(restPosition_);
}

void Joystick::Update() {
    // The keys stand in for a finger, so they do nothing under a popup.
    const bool keys = Input::Arrows() != Vec2(0) && GroupsAllow() && TapPointOf(Owner());
    if (!std::exchange(steeredByKeys_, keys) && keys) onPress.Emit();
    if (knob) knob->SetLocalPosition(Vec3(Direction() * radius, 0));
}

void TextInput::SetText(std::string text) {
    // The label would read angle brackets as markup. Negative values, where `char` is signed, are
    // bytes of UTF-8 characters and stay.
    std::erase_if(text, [](char letter) { return letter == '<' || letter == '>' || (letter >= 0 && letter < ' '); });
    while (CharacterCount(text) > maxLength) DropLastCharacter(text);
    if (text == text_) return;
    text_ = std::move(text);
    Show();
    onValueChanged.Emit(text_);
}

void TextInput::SetFocused(bool focused) {
    if (std::exchange(focused_, focused) == focused) return;
    selected_ = focused && !text_.empty();
    Show();
    if (!focused) onEndEdit.Emit(text_);
}

void TextInput::OnPointerClick(const PointerEvent&) {
    if (!focused_) return SetFocused(true);
    selected_ = false;
    Show();
}

void TextInput::Update() {
    if (!focused_) return;
    const std::string& typed = Input::TypedText();
    const bool erase = Input::KeyPressed(Key::Backspace);
    const bool replace = selected_ && (erase || !typed.empty());
    if (replace) selected_ = false;
    // With "Ann" selected, typing "B" gives "B", otherwise "AnnB". Backspace on a selection clears
    // it whole.
    std::string text = (replace ? std::string() : text_) + typed;
    if (erase && !replace) DropLastCharacter(text);
    SetText(std::move(text));
    Show();
    // Checked after the text is stored, so that `onEndEdit` carries what was typed in this same
    // frame.
    const bool tappedElsewhere = Input::PointerPressed() && !Owner().Get<Rect>().Contains(Input::PointerPosition());
    if (tappedElsewhere || Input::KeyPressed(Key::Enter)) SetFocused(false);
}

void TextInput::Show() {
    const bool caretLit = Repeat(static_cast<float>(Time::RealNow()), 1) < 0.5f;
    const std::string shown = selected_ ? "<color=#2F80ED>" + text_ + "</color>" : text_;
    // The unlit caret is transparent rather than left out, so the line keeps its width while it
    // blinks.
    if (label) label->SetText(!focused_ ? text_ : shown + (caretLit ? "|" : "<color=#00000000>|"));
    if (placeholder) placeholder->SetActive(text_.empty() && !focused_);
}

}  // namespace wt::ui
