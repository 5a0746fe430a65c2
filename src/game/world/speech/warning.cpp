#include "game/world/speech/warning.h"

#include <algorithm>

#include "engine/render/drawables/sprite_renderer.h"
#include "engine/render/view/camera.h"
#include "engine/render/view/screen_box.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/monsters/body/monster_controller.h"
#include "game/world/player/looks.h"
#include "game/world/player/player_controller.h"

namespace wt {

namespace {

constexpr float kSignSize = 0.6f;
constexpr float kRowScale = 0.72f;
constexpr float kStepSeconds = 0.5f;
/// The signs of a row stand this many sign widths apart, middle to middle.
constexpr float kRowSpacing = 0.9f;
/// Screen pixels between a sign and the head that it rises over.
constexpr float kClearOfHead = 6;
/// Units along the ground from a sign to a body that it rises over: one that stands further off, such as a follower
/// up a bank behind, is not the one who walked up.
constexpr float kBeside = 1.5f;

/// The world units by which a sign whose foot stands at `foot`, `halfWidth` units to each side, must rise for its foot
/// to show above the head of the player and of the follower, where it would lie over them on the screen: a wild monster
/// that the player walks up to from behind stands nearer the camera, and its signs would hide the player.
float RiseOverPlayer(Vec3 foot, float halfWidth) {
    const Camera* camera = Camera::Main();
    const auto game = GameplayManager::Instance();
    if (!camera || !game || !game->player) return 0;
    const Vec2 at(camera->WorldToScreen(foot));
    const float half = std::abs(camera->WorldToScreen(foot + camera->Owner().Right() * halfWidth).x - at.x);
    const float perUnit = camera->WorldToScreen(foot + kUp).y - at.y;
    if (perUnit <= 0) return 0;
    float rise = 0;
    Object* follower = game->monster ? &game->monster->Owner() : nullptr;
    for (Object* body : {&game->player->skinColor->Owner(), follower}) {
        if (!body || !body->IsActiveInHierarchy() || glm::length(Flat(body->Position() - foot)) > kBeside) continue;
        const Area box = ScreenBoxOf(*camera, *body);
        if (box.IsEmpty() || at.x + half < box.min.x || at.x - half > box.max.x) continue;
        rise = std::max(rise, (box.max.y + kClearOfHead - at.y) / perUnit);
    }
    return rise;
}

/// Puts a sign back at `rest` over its body, then as high over it as the player's head asks.
void StandClearOfPlayer(Object& sign, Vec3 rest, float halfWidth) {
    sign.SetLocalPosition(rest);
    const float rise = RiseOverPlayer(sign.Position(), halfWidth * sign.WorldScale().x);
    if (rise > 0) sign.SetPosition(sign.Position() + kUp * rise);
}

}  // namespace

Warning& Warning::Build(Object& body, float height) {
    Object& root = Object::CreateInactive("Warning", &body);
    root.SetLocalPosition(kUp * height);
    auto& self = root.Add<Warning>();
    self.rest_ = root.LocalPosition();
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

void Warning::LateUpdate() {
    if (risesOverPlayer) StandClearOfPlayer(Owner(), rest_, kSignSize / 2);
}

DelayWarning& DelayWarning::Build(Object& body, float height) {
    auto& self = body.AddChild<DelayWarning>("DelayWarning", kUp * height);
    self.Owner().SetLocalScale(kRowScale);
    self.rest_ = self.Owner().LocalPosition();
    for (const float place : {-1.0f, 0.0f, 1.0f}) {
        Warning& sign = *self.warnings.emplace_back(Warning::Build(self.Owner(), 0));
        sign.risesOverPlayer = false;
        sign.Owner().SetLocalPosition(kRight * (place * kSignSize * kRowSpacing));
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

void DelayWarning::LateUpdate() {
    if (!warnings.front()->IsActive() || !Camera::Main()) return;
    Owner().SetRotation(Camera::Main()->Owner().Rotation());
    StandClearOfPlayer(Owner(), rest_, kSignSize * (kRowSpacing + 0.5f));
}

Routine DelayWarning::IEReveal(Action done) {
    for (const Ref<Warning>& warning : warnings) {
        warning->SetActive(true);
        co_await Seconds(kStepSeconds);
    }
    if (done) done();
}

}  // namespace wt
