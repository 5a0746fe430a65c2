#include "game/ui/tutorial/tut_ui.h"

#include <algorithm>

#include "engine/render/view/camera.h"
#include "engine/ui/system/inspect.h"
#include "engine/ui/ui.h"
#include "game/ui/gui_manager.h"

namespace wt {

namespace {

constexpr float kDimAlpha = 0.5f;
constexpr float kDimSeconds = 0.3f;
constexpr float kWorldHoleScale = 1.5f;

}  // namespace

void TutUI::Show(Ref<ui::Button> btn, Action action, const std::string& content, float contentPos) {
    targetButton = btn;
    targetObject3D = nullptr;
    handAnim->SetEnabled(true);
    for (Object* part : {handIcon.Get(), handText.Get(), &hand->Owner(), &focus->Owner()}) part->SetActive(true);
    Open(std::move(action), content, contentPos, 1);
}

void TutUI::ShowFocus3D(ObjectArg obj, Action action, const std::string& content, float contentPos, bool turnOnHandIcon,
                        bool turnOnText, float /*size*/) {
    targetButton = nullptr;
    targetObject3D = obj.Get();
    handAnim->SetEnabled(turnOnHandIcon);
    handIcon->SetActive(turnOnHandIcon);
    handText->SetActive(turnOnText);
    hand->SetActive(true);
    focus->SetActive(true);
    Open(std::move(action), content, contentPos, kWorldHoleScale);
}

void TutUI::ShowFocus(Ref<ui::Button> btn, Action action) {
    Show(btn, std::move(action));
    hand->SetActive(false);
    focus->SetActive(false);
}

void TutUI::Open(Action action, const std::string& content, float contentPos, float holeScale) {
    fx->SetActive(false);
    focus->SetSize(Vec2(unmaskSize * holeScale));
    highLight->SetSize(Vec2(hlSize * holeScale));

    Tweens::Kill(bg);
    bg->color.a = 0;
    Tweens::Fade(bg, kDimAlpha, kDimSeconds).Unscaled();

    otherAction = std::move(action);
    hint_->SetActive(!content.empty());
    hint_->SetPivot({contentPos, 0.5f});
    contentTxt->SetText(content);
    SetActive(true);
    FollowTarget();
}

void TutUI::LateUpdate() {
    FollowTarget();
}

void TutUI::FollowTarget() {
    Vec3 point = focus->Owner().Position();
    if (targetButton) {
        point = Vec3(targetButton->Owner().Get<ui::Rect>().WorldCenter(), 0);
    } else if (const Camera* camera = Camera::Main(); camera && targetObject3D) {
        point = Vec3(Vec2(camera->WorldToScreen(targetObject3D->Position())), 0) + offset * Owner().WorldScale();
    }
    hand->Owner().SetPosition(point);
    focus->Owner().SetPosition(point);
    PlaceHint();
}

// Above the hole unless that is near the top or would hide a text there, such as the title of the panel that holds
// the target; never off the screen.
void TutUI::PlaceHint() {
    constexpr float kClearance = 40;
    constexpr float kHandLength = 150;
    const Vec2 room = Owner().Get<ui::Rect>().Size() / 2.0f - kClearance;
    const Vec2 hole = hand->Owner().LocalPosition();
    const Vec2 size = hint_->Size();
    const float reach = (highLight->Size().y + size.y) / 2 + kClearance;
    const float pivot = hint_->Pivot().x;
    const float x = std::clamp(hole.x, -room.x + size.x * pivot, room.x - size.x * (1 - pivot)) - hole.x;
    const Vec2 above(x, reach);
    const Vec2 below(x, -reach - kHandLength);
    const bool aboveFits = hole.y + reach + size.y / 2 < room.y;
    const bool belowFits = hole.y - reach - kHandLength - size.y / 2 > -room.y;
    if (!aboveFits || !belowFits) return hint_->SetAnchoredPosition(aboveFits ? above : below);
    hint_->SetAnchoredPosition(above);
    if (CoversText(*hint_)) {
        hint_->SetAnchoredPosition(below);
        if (CoversText(*hint_)) hint_->SetAnchoredPosition(above);
    }
}

bool TutUI::CoversText(ui::Rect& hint) {
    const Area area = hint.WorldArea();
    const auto isOurs = [this](const Object* object) {
        for (; object; object = object->Parent()) {
            if (object == &Owner() || (targetButton && object == &targetButton->Owner())) return true;
        }
        return false;
    };
    return std::ranges::any_of(ui::VisibleItems(), [&](const ui::VisibleItem& item) {
        return !item.text.empty() && item.area.Overlaps(area) && !isOurs(item.object);
    });
}

void TutUI::Hide() {
    targetButton = nullptr;
    targetObject3D = nullptr;
    SetActive(false);
    otherAction = nullptr;
}

void TutUI::OnClick_ButtonForcus() {
    const Ref<ui::Button> button = targetButton;
    if (!button) return;
    const Action action = otherAction;
    Hide();
    if (action) action();
    if (button) button->Click();
}

void TutUI::PlayFx() {
    fx->SetActive(false);
    fx->SetActive(true);
}

void TutAnimStub::EventTap() {
    if (TutUI* overlay = Owner().FindInParents<TutUI>()) overlay->PlayFx();
}

void TutAnimStub::OnAnimationEvent(std::string_view name, int /*value*/) {
    if (name == "EventTap") EventTap();
}

}  // namespace wt
