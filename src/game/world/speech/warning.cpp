#include "game/world/speech/warning.h"

#include <algorithm>
#include <array>
#include <iterator>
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

/// Where a mark whose foot stands at `foot`, `halfWidth` units to each side, over `body`, lies clear of the player and
/// of the follower on the screen: at the body's head, or else beside the body, or else beside them at the head's
/// height, whichever is nearest. A mark that rose over the player's head would read as the player's own, and a wild
/// one that the player walks up to from behind stands nearer the camera, where its mark would hide them.
Vec3 ClearOfPlayer(Vec3 foot, float halfWidth, Object& body) {
    const Camera* camera = Camera::Main();
    const auto game = GameplayManager::Instance();
    if (!camera || !game || !game->player) return foot;
    const Vec2 at(camera->WorldToScreen(foot));
    const Vec3 right = camera->Owner().Right();
    const Vec3 up = camera->Owner().Up();
    const Vec2 perUnit(camera->WorldToScreen(foot + right).x - at.x, camera->WorldToScreen(foot + up).y - at.y);
    if (perUnit.x <= 0 || perUnit.y <= 0) return foot;
    const float half = halfWidth * perUnit.x;
    std::vector<Area> inTheWay;
    Object* follower = game->monster ? &game->monster->Owner() : nullptr;
    for (Object* other : {&game->player->skinColor->Owner(), follower}) {
        if (!other || !other->IsActiveInHierarchy() || glm::length(Flat(other->Position() - foot)) > kBeside) continue;
        if (const Area box = ScreenBoxOf(*camera, *other); !box.IsEmpty()) inTheWay.push_back(box);
    }
    // With room to spare all round, for bodies that move on after this frame's look.
    const auto isClear = [&](Vec2 shift) {
        const Vec2 foot = at + shift;
        const Area mark{{foot.x - half - kClearOfBody, foot.y - kClearOfBody},
                        {foot.x + half + kClearOfBody, foot.y + 2 * half + kClearOfBody}};
        return std::ranges::none_of(inTheWay, [&](const Area& box) { return mark.Overlaps(box); });
    };
    const auto beside = [&](const Area& box, float y) {
        return std::array{Vec2(box.max.x + 2 * kClearOfBody + half - at.x, y),
                          Vec2(box.min.x - 2 * kClearOfBody - half - at.x, y)};
    };
    const auto nearestFirst = [](std::vector<Vec2>& shifts) {
        std::ranges::sort(shifts, {}, [](Vec2 shift) { return glm::length(shift); });
    };
    std::vector<Vec2> shifts{Vec2(0)};
    if (const Area own = ScreenBoxOf(*camera, body); !own.IsEmpty()) {
        // Level with its middle, and never below its feet.
        const float foot = std::max((own.min.y + own.max.y) / 2 - half, own.min.y);
        std::ranges::copy(beside(own, foot - at.y), std::back_inserter(shifts));
        nearestFirst(shifts);
    }
    std::vector<Vec2> atHeadHeight;
    for (const Area& box : inTheWay) std::ranges::copy(beside(box, 0), std::back_inserter(atHeadHeight));
    nearestFirst(atHeadHeight);
    std::ranges::copy(atHeadHeight, std::back_inserter(shifts));
    const auto clear = std::ranges::find_if(shifts, isClear);
    if (clear == shifts.end()) return foot;
    return foot + right * (clear->x / perUnit.x) + up * (clear->y / perUnit.y);
}

/// Puts a mark back at `rest` over its body, then where it is clear of the player and the follower.
void StandClearOfPlayer(Object& sign, Vec3 rest, float halfWidth, Object& body) {
    sign.SetLocalPosition(rest);
    sign.SetPosition(ClearOfPlayer(sign.Position(), halfWidth * sign.WorldScale().x, body));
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
    if (keepsClearOfPlayer && Owner().Parent()) StandClearOfPlayer(Owner(), rest_, kSignSize / 2, *Owner().Parent());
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
    StandClearOfPlayer(Owner(), rest_, kSignSize / 2, *Owner().Parent());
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
