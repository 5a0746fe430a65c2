#include "game/ui/tutorial/tut_ui.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/render/view/camera.h"
#include "engine/ui/system/inspect.h"
#include "engine/ui/ui.h"
#include "game/ui/gui_manager.h"

namespace wt {

namespace {

constexpr float kDimAlpha = 0.5f;
constexpr float kDimSeconds = 0.3f;
constexpr float kWorldHoleScale = 1.5f;

/// The areas of the texts of the screen beneath the overlay, in world units.
std::vector<Area> TextsBeneath(const Object& overlay) {
    std::vector<Area> texts;
    for (const ui::VisibleItem& item : ui::VisibleItems()) {
        if (!item.text.empty() && !item.object->IsInside(overlay)) texts.push_back(item.area);
    }
    return texts;
}

/// The area round all of `texts` that the hint, where it stands, lies over.
std::optional<Area> TextsUnder(ui::Rect& hint, const std::vector<Area>& texts) {
    const Area area = hint.WorldArea();
    std::optional<Area> hidden;
    for (const Area& text : texts) {
        if (!text.Overlaps(area)) continue;
        hidden = hidden ? Area{glm::min(hidden->min, text.min), glm::max(hidden->max, text.max)} : text;
    }
    return hidden;
}

}  // namespace

void TutUI::Show(Ref<ui::Button> btn, Action action, const std::string& content, float contentPos) {
    targetButton = std::move(btn);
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
    Show(std::move(btn), std::move(action));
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
// the target, else below it. Where both hide a text it moves clear of it: sideways, away from the middle of the
// screen, or upwards from above; failing that it narrows to stand beside the hole. Never off the screen.
void TutUI::PlaceHint() {
    constexpr float kClearance = 40;
    constexpr float kHandLength = 150;
    constexpr int kMostMoves = 3;
    if (hint_->WantedSize().x != kHintWidth) hint_->SetWidth(kHintWidth);
    const Vec2 room = Owner().Get<ui::Rect>().Size() / 2.0f - kClearance;
    const Vec2 hole = hand->Owner().LocalPosition();
    const Vec2 size = hint_->Size();
    const float reach = (highLight->Size().y + size.y) / 2 + kClearance;
    const float pivot = hint_->Pivot().x;
    const float x = std::clamp(hole.x, -room.x + size.x * pivot, room.x - size.x * (1 - pivot)) - hole.x;
    const Vec2 above(x, reach);
    const Vec2 below(x, -reach - kHandLength);
    const auto onScreen = [&](Vec2 at) {
        constexpr float kSlack = 1;
        const float left = hole.x + at.x - size.x * pivot;
        return std::abs(hole.y + at.y) + size.y / 2 < room.y && left + kSlack >= -room.x &&
               left + size.x <= room.x + kSlack;
    };
    const bool aboveFits = onScreen(above);
    if (!aboveFits && !onScreen(below)) return hint_->SetAnchoredPosition(above);

    const std::vector<Area> texts = TextsBeneath(Owner());
    const auto hides = [&](Vec2 at) {
        hint_->SetAnchoredPosition(at);
        return TextsUnder(*hint_, texts);
    };
    const Vec2 unitsPerPixel = 1.0f / Vec2(Owner().WorldScale());
    const float gap = kClearance / 2;
    const auto sideways = [&](Vec2 at, const Area& hidden) {
        const Area hint = hint_->WorldArea();
        const float shift = hole.x > 0 ? hidden.min.x - hint.max.x - gap : hidden.max.x - hint.min.x + gap;
        return at + Vec2(shift * unitsPerPixel.x, 0);
    };
    const auto upwards = [&](Vec2 at, const Area& hidden) {
        return at + Vec2(0, (hidden.max.y - hint_->WorldArea().min.y + gap) * unitsPerPixel.y);
    };
    const auto settles = [&](Vec2 at, const auto& move) {
        for (int i = 0; i <= kMostMoves && onScreen(at); ++i) {
            const std::optional<Area> hidden = hides(at);
            if (!hidden) return true;
            at = move(at, *hidden);
        }
        return false;
    };
    for (const Vec2& at : {above, below}) {
        if (onScreen(at) && !hides(at)) return;
    }
    if (settles(above, sideways) || settles(above, upwards) || settles(below, sideways)) return;
    if (PlaceHintBeside(hole, room, gap)) return;
    hint_->SetAnchoredPosition(aboveFits ? above : below);
}

// On the roomier side of the hole, at its height, as wide as that side allows; true where it hides no text there.
bool TutUI::PlaceHintBeside(Vec2 hole, Vec2 room, float gap) {
    constexpr float kNarrowest = 300;
    const float holeHalf = highLight->Size().x / 2;
    const float leftRoom = hole.x - holeHalf - gap + room.x;
    const float rightRoom = room.x - hole.x - holeHalf - gap;
    const float width = std::min(kHintWidth, std::max(leftRoom, rightRoom));
    if (width < kNarrowest) return false;
    hint_->SetWidth(width);
    const float left = leftRoom >= rightRoom ? hole.x - holeHalf - gap - width : hole.x + holeHalf + gap;
    const float height = hint_->Size().y;
    hint_->SetAnchoredPosition({left + width * hint_->Pivot().x - hole.x, 0});
    if (std::abs(hole.y) + height / 2 < room.y && !TextsUnder(*hint_, TextsBeneath(Owner()))) return true;
    hint_->SetWidth(kHintWidth);
    return false;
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
