#include "game/monsters/effects/world_toast_panel.h"

#include "engine/ui/ui.h"
#include "game/ui/kit/kit.h"

namespace wt {

namespace {

constexpr float kCanvasUnit = 0.0032f;  // World units.
constexpr float kSeconds = 1;
constexpr float kRise = 190;

void BuildToast(Object& root) {
    auto& self = root.Add<WorldToastPanel>();
    kit::Stack(kit::Caption("", 74).At(kit::Anchor::Center).Into(self.toastTxt))
        .Size(0)
        .Scale(kCanvasUnit)
        .Add<ui::WorldCanvas>()
        .BuildIn(root);
}

}  // namespace

const Template<WorldToastPanel>& WorldToastPanel::Prefab() {
    static const Template<WorldToastPanel> prefab("WorldToast", BuildToast);
    return prefab;
}

void WorldToastPanel::Show(std::string text) {
    toastTxt->color = text.starts_with('+') ? theme::Pale(theme::kGo) : text == "Miss" ? kWhite : theme::kGold;
    toastTxt->SetText(std::move(text));
    StartRoutine(IEHop());
}

Routine WorldToastPanel::IEHop() {
    Object& label = toastTxt->Owner();
    label.Get<ui::Rect>().SetAnchoredPosition({0, 10});
    label.SetLocalScale(0.3f);
    Tweens::Scale(label, 1, 0.22f).Ease(Ease::OutBack);
    Tweens::MoveAnchored(label, {0, kRise}, kSeconds).Ease(Ease::OutSine);
    Tweens::Scale(label, 0, 0.2f).Ease(Ease::InQuad).Delay(kSeconds - 0.2f);
    co_await Seconds(kSeconds);
    Tweens::Kill(label);
    Pool::Despawn(this);
}

}  // namespace wt
