#include "game/world/speech/warning.h"

#include <algorithm>
#include <array>
#include <vector>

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
constexpr float kStepSeconds = 0.5f;
/// A wild one's mark grows with its impatience: the scale of each step's sign, the last as large as a trainer's.
constexpr std::array kStepScales{0.6f, 0.8f, 1.0f};
/// Screen pixels between a mark and a body that it keeps clear of.
constexpr float kClearOfBody = 6;
/// Units along the ground from a mark to a body that it keeps clear of: the player and a follower that trails them.
/// One further off, such as a follower up a bank behind, is not in the way.
constexpr float kBeside = 3;

/// The world units along the camera's right by which a mark whose foot stands at `foot`, `halfWidth` units to each
/// side, must move to lie clear of the player and of the follower on the screen: the least that clears both. It stays
/// at its own body's head and steps aside: a mark that rose over the player's head would read as the player's own,
/// and a wild one that the player walks up to from behind stands nearer the camera, where its mark would hide them.
float AsideFromPlayer(Vec3 foot, float halfWidth) {
    const Camera* camera = Camera::Main();
    const auto game = GameplayManager::Instance();
    if (!camera || !game || !game->player) return 0;
    const Vec2 at(camera->WorldToScreen(foot));
    const float perUnit = camera->WorldToScreen(foot + camera->Owner().Right()).x - at.x;
    if (perUnit <= 0) return 0;
    const float half = halfWidth * perUnit;
    std::vector<Area> bodies;
    Object* follower = game->monster ? &game->monster->Owner() : nullptr;
    for (Object* body : {&game->player->skinColor->Owner(), follower}) {
        if (!body || !body->IsActiveInHierarchy() || glm::length(Flat(body->Position() - foot)) > kBeside) continue;
        if (const Area box = ScreenBoxOf(*camera, *body); !box.IsEmpty()) bodies.push_back(box);
    }
    // With room to spare all round, for bodies that move on after this frame's look.
    const auto isClear = [&](float shift) {
        const Area mark{{at.x + shift - half - kClearOfBody, at.y - kClearOfBody},
                        {at.x + shift + half + kClearOfBody, at.y + 2 * half + kClearOfBody}};
        return std::ranges::none_of(bodies, [&](const Area& body) { return mark.Overlaps(body); });
    };
    std::vector<float> shifts{0};
    for (const Area& body : bodies) {
        shifts.push_back(body.max.x + 2 * kClearOfBody + half - at.x);
        shifts.push_back(body.min.x - 2 * kClearOfBody - half - at.x);
    }
    std::ranges::sort(shifts, {}, [](float shift) { return std::abs(shift); });
    const auto clear = std::ranges::find_if(shifts, isClear);
    return clear == shifts.end() ? 0 : *clear / perUnit;
}

/// Puts a mark back at `rest` over its body, then beside it as far as the player and the follower ask.
void StandClearOfPlayer(Object& sign, Vec3 rest, float halfWidth) {
    sign.SetLocalPosition(rest);
    const float aside = AsideFromPlayer(sign.Position(), halfWidth * sign.WorldScale().x);
    if (aside != 0) sign.SetPosition(sign.Position() + Camera::Main()->Owner().Right() * aside);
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
    Owner().SetLocalScale(0.3f * fullScale);
    Tweens::Scale(this, fullScale, 0.25f).Ease(Ease::OutBack);
}

void Warning::LateUpdate() {
    if (keepsClearOfPlayer) StandClearOfPlayer(Owner(), rest_, kSignSize / 2);
}

DelayWarning& DelayWarning::Build(Object& body, float height) {
    auto& self = body.AddChild<DelayWarning>("DelayWarning", kUp * height);
    self.rest_ = self.Owner().LocalPosition();
    // One mark, over the monster alone: each step's sign stands where the last did, and larger.
    for (const float scale : kStepScales) {
        Warning& sign = *self.warnings.emplace_back(Warning::Build(self.Owner(), 0));
        sign.keepsClearOfPlayer = false;
        sign.fullScale = scale;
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
    const bool shown = std::ranges::any_of(warnings, [](const Ref<Warning>& sign) { return sign->IsActive(); });
    if (!shown || !Camera::Main()) return;
    Owner().SetRotation(Camera::Main()->Owner().Rotation());
    StandClearOfPlayer(Owner(), rest_, kSignSize / 2);
}

Routine DelayWarning::IEReveal(Action done) {
    for (std::size_t step = 0; step < warnings.size(); ++step) {
        // The larger sign takes the smaller one's place, so that only one mark shows.
        if (step > 0) warnings[step - 1]->SetActive(false);
        warnings[step]->SetActive(true);
        co_await Seconds(kStepSeconds);
    }
    if (done) done();
}

}  // namespace wt
