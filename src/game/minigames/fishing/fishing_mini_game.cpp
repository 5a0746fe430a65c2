#include "game/minigames/fishing/fishing_mini_game.h"

#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/minigames/fishing/fishing_rod_controller.h"
#include "game/minigames/fishing/fishing_state.h"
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
constexpr float kArmingProgress = 10;
constexpr float kPanelAlpha = 0.5f;
constexpr float kPanelScale = 0.7f;
constexpr float kPanelSeconds = 0.5f;

PlayerController& Player() {
    return *GameplayManager::Instance()->player;
}

}  // namespace

void CatchingBar::AddForce(float force) {
    velocity += force * kPhysicsStepSeconds;
}

void CatchingBar::Update() {
    velocity -= (gravity + drag * velocity) * Time::Delta();
    Vec3 at = Owner().LocalPosition();
    const float free = at.y + velocity * Time::Delta();
    at.y = std::clamp(free, -travel, travel);
    if (at.y != free) velocity = 0;
    Owner().SetLocalPosition(at);
}

void FishEvasion::OnEnable() {
    waiting = false;
    PickDestination();
}

void FishEvasion::PickDestination() {
    currentDestination = Owner().LocalPosition();
    currentDestination.y = std::clamp(currentDestination.y + kFishStep * Random::Range(-step, step), maxDown, maxUp);
    Log::Debug("{}", currentDestination.y);
}

void FishEvasion::Update() {
    const float fraction = std::min(moveSpeed * Time::Delta(), 1.0f);
    Owner().SetLocalPosition(glm::mix(Owner().LocalPosition(), currentDestination, fraction));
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
    SetContact(std::abs(Owner().LocalPosition().y - bar.Owner().LocalPosition().y) <= bar.halfHeight + kFishReach);
}

void FishingMinigame_FishTrigger::SetContact(bool touching) {
    if (std::exchange(beingCaught, touching) == touching || !minigameController) return;
    touching ? minigameController->FishInBar() : minigameController->FishOutOfBar();
}

void FishingMiniGame::Awake() {
    catchingBarLoc = catchingbar->Owner().LocalPosition();
}

void FishingMiniGame::OnEnable() {
    background->color.a = 0;
    background->Owner().SetLocalScale(1);
    Tweens::Fade(background, kPanelAlpha, kPanelSeconds).Unscaled();
    Tweens::Scale(background, kPanelScale, kPanelSeconds).Ease(Ease::InQuart).Unscaled();
    IsCatchComplete = false;
    background->SetActive(false);
}

void FishingMiniGame::Init(Action onSuccess, Action onFail) {
    _onSuccessFish = std::move(onSuccess);
    _onFailFish = std::move(onFail);
}

void FishingMiniGame::StartCatchFish() {
    AudioManager::Instance()->PlaySoundSFX("bite");
    EffectManager::Instance()->SpawnWaterSplashEffect(Player().fishingRodController->originDot->Position());
    background->SetActive(true);
}

void FishingMiniGame::PullRod() {
    if (catchingbar->IsActiveAndEnabled()) catchingbar->AddForce(catchingForce * Time::Delta());
    if (catchPercentage > kArmingProgress) isFishing = true;
}

void FishingMiniGame::Update() {
    if (Input::PointerHeld()) PullRod();
    catchPercentage += (inTrigger ? catchMultiplier : -catchMultiplier) * Time::Delta();
    catchPercentage = std::clamp(catchPercentage, 0.0f, kFullProgress);
    catchProgressBar->SetValue(catchPercentage / kFullProgress);
    catchProgressBar->SetColor(inTrigger ? theme::kGold : theme::kDanger);
    catchingbar->Owner().Get<ui::Box>().color = inTrigger ? theme::kGo : theme::Pale(theme::kGo, 0.6f);

    if (catchPercentage >= kFullProgress) {
        catchPercentage = 0;
        FishCaught();
    } else if (catchPercentage <= 0 && isFishing) {
        LoseFish();
    }
}

void FishingMiniGame::EndAttempt() {
    isFishing = false;
    IsCatchComplete = true;
    background->SetActive(false);
    catchingbar->Owner().SetLocalPosition(catchingBarLoc);
    catchingbar->velocity = 0;
}

void FishingMiniGame::FishCaught() {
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
