#include "game/world/speech/warning.h"

#include "engine/render/drawables/sprite_renderer.h"
#include "engine/render/view/camera.h"

namespace wt {

namespace {

constexpr float kSignSize = 0.6f;
constexpr float kRowScale = 0.72f;
constexpr float kStepSeconds = 0.5f;

}  // namespace

Warning& Warning::Build(Object& body, float height) {
    Object& root = Object::CreateInactive("Warning", &body);
    root.SetLocalPosition(kUp * height);
    auto& self = root.Add<Warning>();
    self.picture = root.Add<SpriteRenderer>(Sprite("sign_danger"), Vec2(kSignSize), Facing::Camera);
    self.picture->pivot = {0.5f, 0};
    self.picture->alwaysOnTop = true;
    return self;
}

void Warning::SetCharacterSign(CharacterSign sign) {
    picture->sprite = sign == CharacterSign::GymOwner      ? "sign_gym"
                      : sign == CharacterSign::SpecialGift ? "sign_gift"
                                                           : "sign_danger";
}

void Warning::OnEnable() {
    Tweens::Kill(Owner());
    Owner().SetLocalScale(0.3f);
    Tweens::Scale(this, 1, 0.25f).Ease(Ease::OutBack);
}

DelayWarning& DelayWarning::Build(Object& body, float height) {
    auto& self = body.AddChild<DelayWarning>("DelayWarning", kUp * height);
    self.Owner().SetLocalScale(kRowScale);
    for (const float place : {-1.0f, 0.0f, 1.0f}) {
        self.warnings.emplace_back(Warning::Build(self.Owner(), 0));
        self.warnings.back()->Owner().SetLocalPosition(kRight * (place * kSignSize * 0.9f));
    }
    return self;
}

void DelayWarning::StartWarning(Action done) {
    StopWarning();
    StartRoutine(IEReveal(std::move(done)));
}

void DelayWarning::StopWarning() {
    StopAllRoutines();
    for (const Ref<Warning>& warning : warnings) {
        if (warning) warning->SetActive(false);
    }
}

void DelayWarning::Update() {
    if (warnings.front()->IsActive() && Camera::Main()) Owner().SetRotation(Camera::Main()->Owner().Rotation());
}

Routine DelayWarning::IEReveal(Action done) {
    for (const Ref<Warning>& warning : warnings) {
        warning->SetActive(true);
        co_await Seconds(kStepSeconds);
    }
    if (done) done();
}

}  // namespace wt
