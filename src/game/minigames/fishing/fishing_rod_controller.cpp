/*
 * Casts a float from the rod's tip into the water and draws the sagging line between the two.
 * `BeginAction` starts `IECast`, which throws the float and hands over to `OnLanded`; that shows
 * the mini game and sets the float bobbing. The tip mark is active while the rod is idle and the
 * float while the line is out, and `LateUpdate` takes the float's state as its cue to draw.
 * `EndAction` returns both to the idle state.
 */
#include "game/minigames/fishing/fishing_rod_controller.h"

#include "engine/anim/models.h"
#include "engine/render/drawables/line_renderer.h"
#include "game/minigames/fishing/fishing_mini_game.h"
#include "game/minigames/fishing/fishing_screen.h"
#include "game/monsters/effects/effect_manager.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/gui_manager.h"
#include "game/world/player/player_controller.h"

namespace wt {
namespace {

constexpr float kSwingSeconds = 0.75f;
constexpr float kCastDistance = 2;
constexpr float kFlightHeight = 3;
constexpr float kFlightSeconds = 1.5f;
constexpr float kBobHeight = 0.13f;
constexpr float kBobSeconds = 1;
constexpr float kFloatScale = 1.6f;
constexpr float kLineWidth = 0.018f;
constexpr float kLineSag = 0.18f;
constexpr int kLinePieces = 8;

FishingMiniGame& MiniGame() {
    return *GuiManager::Instance()->fishingScreen->fishingMiniGame;
}

}  // namespace

FishingRodController& FishingRodController::AddTo(Object& rod) {
    auto& controller = rod.Add<FishingRodController>();
    controller.originDot = rod.Get<ModelInstance>().Socket("tip").AddChild("Tip");
    controller.alterDot = Object::CreateInactive("Float", &rod);
    Models::Spawn("items/bobber", controller.alterDot).Owner().SetLocalScale(kFloatScale);
    // The line sits on the float, so it appears and vanishes with it.
    controller.line_ = controller.alterDot->Add<LineRenderer>();
    controller.line_->SetWidth(kLineWidth);
    return controller;
}

void FishingRodController::OnEnable() {
    alterDot->SetActive(false);
    originDot->SetActive(true);
}

// The float is no child of the rod while it is out, so it would stay in the water.
void FishingRodController::OnDisable() {
    // The reference stays null until `AddTo` has made the float.
    if (!alterDot) return;
    Tweens::Kill(alterDot);
    alterDot->SetActive(false);
}

bool FishingRodController::Pull() {
    const bool over = MiniGame().IsCatchComplete;
    EffectManager::Instance()->SpawnWaterRippleEffect(alterDot->Position());
    if (over) EffectManager::Instance()->SpawnWaterSplashEffect(alterDot->Position());
    return over;
}

void FishingRodController::BeginAction() {
    StartRoutine(IECast());
}

Routine FishingRodController::IECast() {
    // The float leaves after 0.75 seconds and lands 1.5 later, 2.25 in all, inside the 4 seconds
    // that `FishingScreen` waits for a bite.
    co_await Seconds(kSwingSeconds);
    AudioManager::Instance()->PlaySoundSFX("cast");
    player = Owner().FindInParents<PlayerController>();
    // With the default offset, a player at (0, 0, 0) who faces (0, 0, 1) casts to (0, -0.2, 2).
    const Vec3 target = player->Owner().Position() + player->Owner().Forward() * kCastDistance + offset;

    // The endless bob of an earlier cast would pull against the new jump.
    Tweens::Kill(alterDot);
    alterDot->SetParent(player->Owner().Parent());
    alterDot->SetPosition(originDot->Position());
    alterDot->SetActive(true);
    originDot->SetActive(false);
    Tweens::Jump(alterDot, target, kFlightHeight, 1, kFlightSeconds).Ease(Ease::OutQuad);
    // This wait must match the jump's length: `OnLanded` takes the float's height at that moment
    // as the bottom of the bob.
    co_await Seconds(kFlightSeconds);
    OnLanded();
}

void FishingRodController::OnLanded() {
    AudioManager::Instance()->PlaySoundSFX("splash");
    EffectManager::Instance()->SpawnWaterSplashEffect(alterDot->Position());
    MiniGame().SetActive(true);
    Tweens::Move(alterDot, Tweens::Axis::Y, alterDot->Position().y + kBobHeight, kBobSeconds)
        .Loops(kLoopForever, LoopType::Yoyo)
        .OnLoop([bobber = alterDot] { EffectManager::Instance()->SpawnWaterRippleEffect(bobber->Position()); });
}

void FishingRodController::EndAction() {
    Tweens::Kill(alterDot);
    alterDot->SetActive(false);
    originDot->SetActive(true);
}

void FishingRodController::LateUpdate() {
    if (!alterDot->IsActive()) return;
    // Eight pieces need nine points, rebuilt each frame because both ends can move.
    line_->points.clear();
    for (int i = 0; i <= kLinePieces; ++i) {
        const float t = static_cast<float>(i) / kLinePieces;
        const Vec3 straight = glm::mix(originDot->Position(), alterDot->Position(), t);
        // The parabola is 0 at both ends and 1 in the middle: t = 0.5 hangs the full 0.18 below
        // the straight line, t = 0.25 hangs 0.135.
        line_->points.push_back(straight - kUp * (kLineSag * 4 * t * (1 - t)));
    }
}

}  // namespace wt
