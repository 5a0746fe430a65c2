/*
 * Plays the catch: the player holds to lift a bar against gravity while the fish wanders, and a
 * gauge fills while the two touch and drains while they do not. CatchingBar and FishEvasion move
 * by themselves, the fish's trigger compares their heights and reports contact, and
 * FishingMiniGame turns contact into progress. Init supplies the callbacks for the outcome, and
 * StartCatchFish opens the panel. A full gauge is a catch; an empty one is a loss, but only after
 * the attempt has been armed by PullRod.
 */
#include "game/minigames/fishing/fishing_mini_game.h"

#include "engine/input/input.h"
#include "engine/render/view/camera.h"
#include "engine/render/view/screen_box.h"
#include "engine/ui/ui.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/minigames/fishing/fishing_rod_controller.h"
#include "game/minigames/fishing/fishing_state.h"
#include "game/monsters/body/monster_controller.h"
#include "game/monsters/effects/effect_manager.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/kit/controls.h"
#include "game/ui/theme.h"
#include "game/world/characters/npc_monsters.h"
#include "game/world/player/player_controller.h"

namespace wt {
namespace {

constexpr float kPhysicsStepSeconds = 0.02f;
constexpr float kFishStep = 50;
constexpr float kFishReach = 18;  // From its middle to where it still touches the bar.
constexpr float kFullProgress = 100;
// Progress starts at 0, which would be an instant loss, so losing is possible only after a pull
// above this mark.
constexpr float kArmingProgress = 10;
constexpr float kPanelAlpha = 0.5f;
constexpr float kPanelScale = 0.7f;
constexpr float kPanelSeconds = 0.5f;
// The gauge's scale: its most, and its least where it would otherwise reach the angler.
constexpr float kMostZoom = 2.1f;
constexpr float kLeastZoom = 1.2f;

PlayerController& Player() {
    return *GameplayManager::Instance()->player;
}

// The panel shrinks as it appears, so it is measured as it will end.
Area ShownPanel(Object& panel) {
    const Area area = panel.Get<ui::Rect>().WorldArea();
    const Vec2 middle = (area.min + area.max) / 2.0f;
    // Dividing by the present scale undoes the tween, and multiplying applies its end. A half
    // width of 100 at scale 1 gives 70, and so does one of 70 at scale 0.7.
    const Vec2 half = (area.max - area.min) / 2.0f / panel.LocalScale().x * kPanelScale;
    return {middle - half, middle + half};
}

}  // namespace

void CatchingBar::AddForce(float force) {
    // PullRod passes 95000 times the frame time, so holding adds 95000 * 0.02 = 1900 units a
    // second squared. Against a gravity of 900 and drag of 2.2, the bar's rise levels off near
    // 1000 / 2.2 = 455 units a second.
    velocity += force * kPhysicsStepSeconds;
}

void CatchingBar::Update() {
    velocity -= (gravity + drag * velocity) * Time::Delta();
    Vec3 at = Owner().LocalPosition();
    const float free = at.y + velocity * Time::Delta();
    at.y = std::clamp(free, -travel, travel);
    // At a stop the speed is dropped; otherwise it would build up there and delay the bar's answer
    // to the next change of input.
    if (at.y != free) velocity = 0;
    Owner().SetLocalPosition(at);
}

void FishEvasion::OnEnable() {
    // Update starts no wait while this is set, so a value left over from before would freeze the
    // fish at its next destination.
    waiting = false;
    PickDestination();
}

void FishEvasion::PickDestination() {
    currentDestination = Owner().LocalPosition();
    // Moves by a multiple of 50 and stays on the track: from 200, a draw of 3 asks for 350 and
    // gets 270.
    currentDestination.y = std::clamp(currentDestination.y + kFishStep * Random::Range(-step, step), maxDown, maxUp);
    Log::Debug("{}", currentDestination.y);
}

void FishEvasion::Update() {
    // Capped at 1, so that a long frame lands on the destination instead of beyond it.
    const float fraction = std::min(moveSpeed * Time::Delta(), 1.0f);
    Owner().SetLocalPosition(glm::mix(Owner().LocalPosition(), currentDestination, fraction));
    // The fish covers a share of the remaining way and so slows as it nears; within one unit
    // counts as arrived. `waiting` keeps later frames from starting more waits.
    if (!waiting && glm::distance(Owner().LocalPosition(), currentDestination) <= 1) StartRoutine(IEWait());
}

Routine FishEvasion::IEWait() {
    waiting = true;
    co_await Seconds(Random::Range(minWaitTime, maxWaitTime));
    waiting = false;
    PickDestination();
}

void FishingMinigame_FishTrigger::Start() {
    minigameController = Owner().FindInParents<FishingMiniGame>();
}

void FishingMinigame_FishTrigger::FixedUpdate() {
    if (!minigameController) return;
    const CatchingBar& bar = *minigameController->catchingbar;
    // Contact is a comparison of heights, so fish and bar must be placed in the same local space.
    // The reach is 85 + 18 = 103: with the bar at 0, a fish at 100 touches and one at 110 does
    // not.
    SetContact(std::abs(Owner().LocalPosition().y - bar.Owner().LocalPosition().y) <= bar.halfHeight + kFishReach);
}

void FishingMinigame_FishTrigger::SetContact(bool touching) {
    // Reports changes alone, not every physics step. The controller may still be null here, as
    // OnDisable can come before Start has found it.
    if (std::exchange(beingCaught, touching) == touching || !minigameController) return;
    touching ? minigameController->FishInBar() : minigameController->FishOutOfBar();
}

void FishingMiniGame::Awake() {
    catchingBarLoc = catchingbar->Owner().LocalPosition();
}

void FishingMiniGame::OnEnable() {
    background->color.a = 0;
    background->Owner().SetLocalScale(1);
    // Unscaled, so the panel still appears when game time is slowed or stopped.
    Tweens::Fade(background, kPanelAlpha, kPanelSeconds).Unscaled();
    Tweens::Scale(background, kPanelScale, kPanelSeconds).Ease(Ease::InQuart).Unscaled();
    IsCatchComplete = false;
    // Hidden until StartCatchFish. The gauge is not reset here, since both outcomes leave it at 0.
    background->SetActive(false);
}

void FishingMiniGame::Init(Action onSuccess, Action onFail) {
    _onSuccessFish = std::move(onSuccess);
    _onFailFish = std::move(onFail);
}

void FishingMiniGame::StartCatchFish() {
    AudioManager::Instance()->PlaySoundSFX("bite");
    EffectManager::Instance()->SpawnWaterSplashEffect(Player().fishingRodController->originDot->Position());
    // Shown first, as the next call measures the panel.
    background->SetActive(true);
    KeepClearOfAngler();
}

// The angler stands near the middle of the screen, and the narrower the screen the nearer the gauge's side.
void FishingMiniGame::KeepClearOfAngler() {
    Camera* camera = Camera::Main();
    if (!camera) return;
    GameplayManager& game = *GameplayManager::Instance();
    float clearFrom = 1e9f;  // Screen pixels from the left.
    for (Object* body : {&game.player->Owner(), &game.monster->Owner()}) {
        const Area box = ScreenBoxOf(*camera, *body);
        if (!box.IsEmpty()) clearFrom = std::min(clearFrom, box.min.x);
    }
    // Still at its starting value, so neither body has a box on the screen and there is nothing to
    // avoid.
    if (clearFrom > 1e8f) return;
    const float unit = Owner().Parent()->WorldScale().x;  // Pixels in a canvas unit.
    const float margin = theme::kMargin * unit;
    const Area before = ShownPanel(background->Owner());
    // Fits the panel between the left edge and the bodies, with a margin on both sides. At scale
    // 1, a 300 pixel panel, bodies from 500 and a margin of 20 give 460 / 300 = 1.53. The lower
    // limit wins over clearance on narrow screens.
    const float zoom = Owner().LocalScale().x * (clearFrom - 2 * margin) / (before.max.x - before.min.x);
    Owner().SetLocalScale(std::clamp(zoom, kLeastZoom, kMostZoom));
    auto& rect = Owner().Get<ui::Rect>();
    // Measured again, because scaling has moved the left edge. The gap is in pixels and is divided
    // back into canvas units.
    rect.SetAnchoredPosition(rect.AnchoredPosition() +
                             Vec2((margin - ShownPanel(background->Owner()).min.x) / unit, 0));
}

void FishingMiniGame::PullRod() {
    if (catchingbar->IsActiveAndEnabled()) catchingbar->AddForce(catchingForce * Time::Delta());
    if (catchPercentage > kArmingProgress) isFishing = true;
}

void FishingMiniGame::Update() {
    if (Input::PointerHeld()) PullRod();
    // At 10 a second, an empty gauge takes 10 seconds of unbroken contact to fill.
    catchPercentage += (inTrigger ? catchMultiplier : -catchMultiplier) * Time::Delta();
    catchPercentage = std::clamp(catchPercentage, 0.0f, kFullProgress);
    catchProgressBar->SetValue(catchPercentage / kFullProgress);
    catchProgressBar->SetColor(inTrigger ? theme::kGold : theme::kDanger);
    catchingbar->Owner().Get<ui::Box>().color = inTrigger ? theme::kGo : theme::Pale(theme::kGo, 0.6f);

    if (catchPercentage >= kFullProgress) {
        // Emptied before the catch is announced, or the next frame would find it full and catch
        // the fish again.
        catchPercentage = 0;
        FishCaught();
    } else if (catchPercentage <= 0 && isFishing) {
        LoseFish();
    }
}

// Shared by both outcomes. Clearing `isFishing` keeps the empty gauge from counting as another
// loss in the next frame, and the bar goes back to its starting place at rest for the next
// attempt.
void FishingMiniGame::EndAttempt() {
    isFishing = false;
    IsCatchComplete = true;
    background->SetActive(false);
    catchingbar->Owner().SetLocalPosition(catchingBarLoc);
    catchingbar->velocity = 0;
}

void FishingMiniGame::FishCaught() {
    // The panel is closed before the callback runs, so the callback already sees `IsCatchComplete`
    // set and can prepare a new attempt.
    EndAttempt();
    if (_onSuccessFish) _onSuccessFish();
    PullFishToLand();
}

void FishingMiniGame::LoseFish() {
    EndAttempt();
    if (_onFailFish) _onFailFish();
}

void FishingMiniGame::PullFishToLand() {
    FishingState::HookedMonster().PullFromFishing(Player().fishingRodController->alterDot->Position(),
                                                  Player().Owner().Position());
}

}  // namespace wt
