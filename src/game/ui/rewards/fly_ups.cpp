/*
 * Flies small labels out of the world: each grows, moves upwards and hides itself when its tween
 * ends. Enabling a `CurrencyFlyUp` starts its flight, and the end of the flight passes the amount
 * to the user data. `TextCollection` rises and fades without paying. `HopAndRise` returns its
 * tween, so that the caller can attach what happens on landing.
 */
#include "game/ui/rewards/fly_ups.h"

#include <algorithm>

#include "engine/ui/ui.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"

namespace wt {

namespace {

constexpr float kRise = 200;
constexpr float kGrownScale = 0.8f;
constexpr float kGrowSeconds = 1;
constexpr float kCountUpSeconds = 0.5f;
constexpr const char* kPlacement = "In_Map";

void Grow(Object& root, float fromScale) {
    Tweens::Kill(root);
    root.SetLocalScale(fromScale);
    Tweens::Scale(root, kGrownScale, kGrowSeconds);
}

}  // namespace

Tween HopAndRise(Object& root, float jumpHeight, float jumpSeconds, float riseSeconds,
                 const std::optional<Area>& room) {
    constexpr int kHops = 2;
    Grow(root, 0.5f);
    const Vec3 start = root.LocalPosition();
    // A start at x = 50 lands 100 to 200 units to the left; one at 0 or below goes as far to the
    // right.
    const int sideways = start.x > 0 ? Random::Range(-200, -100) : Random::Range(100, 200);
    Vec3 landing = start + Vec3(sideways, Random::Range(10, 100), 0);
    float top = landing.y + kRise;
    if (room) {
        // `std::clamp` needs ordered bounds. In a room too narrow for the piece, `max.x` falls
        // below `min.x`, and the piece then lands at `min.x`.
        landing.x = std::clamp(landing.x, room->min.x, std::max(room->min.x, room->max.x));
        // The start height wins over a lower ceiling, so the piece never sinks. From 0, with a
        // landing at 60 and a ceiling of 40, both the landing and the top become 40.
        top = std::max(std::min(top, room->max.y), start.y);
        landing.y = std::min(landing.y, top);
    }
    return Tweens::Sequence(root)
        .Append(Tweens::JumpLocal(root, landing, jumpHeight, kHops, jumpSeconds))
        .Append(Tweens::MoveLocal(root, Tweens::Axis::Y, top, riseSeconds));
}

float GrownScale() {
    return kGrownScale;
}

int CurrencyFlyUp::AmountFor(int value, bool aloft) {
    return aloft || GameplayManager::Instance()->isOnDiggingProgress ? value : 1;
}

void CurrencyFlyUp::OnEnable() {
    // Shown again with its parent in mid-flight: it goes on, and pays once.
    if (inFlight_) return;
    inFlight_ = true;
    rewardValText->SetText(fmt::format("+{}", Shown()));
    canvasGroup->alpha = 1;
    const float height = Random::Range(jumpPowerInterval.x, jumpPowerInterval.y);
    // Amount and payment are fixed at take-off, so the end of a dig during the flight does not
    // change what it pays.
    HopAndRise(*root, height, timeJump, timeMove)
        .OnComplete([this, amount = AmountFor(rewardVal, aloft), paid = aloft] {
            inFlight_ = false;
            Grant(amount, paid);
            SetActive(false);
        });
}

void CurrencyFlyUp::Grant(int amount, bool paid) const {
    UserDataRuntime& user = DataManager::InstanceUserData();
    // What was paid beforehand goes through `Land`, as `Add` would pay it a second time.
    paid ? user.Land(Kind(), amount, kCountUpSeconds) : user.Add(Kind(), amount, kCountUpSeconds, kPlacement);
}

void TextCollection::OnEnable() {
    constexpr float kRiseSeconds = 1;
    constexpr float kFadeSeconds = 0.5f;
    rewardValText->SetText("-1");
    canvasGroup->alpha = 1;
    Grow(*root, 0.25f);
    // The fade is appended, so the text stays opaque until its rise is over.
    Tweens::Sequence(root)
        .Append(Tweens::MoveLocal(root, Tweens::Axis::Y, root->LocalPosition().y + kRise, kRiseSeconds))
        .Append(Tweens::Fade(canvasGroup, 0, kFadeSeconds))
        .OnComplete([this] { SetActive(false); });
}

}  // namespace wt
