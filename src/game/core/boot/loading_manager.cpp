/*
 * Paces the boot screen by the clock, not by real loading progress: the bar climbs from 0.5 for
 * about 2.5 seconds while letters are drawn ahead, then waits just under 0.9 while the next scene
 * loads.
 */
#include "game/core/boot/loading_manager.h"

#include "engine/anim/portraits.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text/font.h"
#include "engine/ui/ui.h"
#include "game/core/boot/version.h"

namespace wt {
namespace {

constexpr float kFirstProgress = 0.5f;
constexpr float kProgressStep = 0.02f;
constexpr float kStepSeconds = 0.1f;
constexpr float kLastPacedProgress = 0.9f;
constexpr float kLoadSeconds = 3.5f;
// About 25 steps of 8 letters more than cover the 95 printable ones; fewer steps or letters could
// leave some undrawn.
constexpr int kLettersPerStep = 8;

}  // namespace

void LoadingManager::Start() {
    mVersion->SetText(std::string("Version ") + kAppVersion);
    SetProgressValue(kFirstProgress);
    StartLoadScene();
}

void LoadingManager::StartLoadScene() {
    StartRoutine(IELoadScene());
}

Routine LoadingManager::IELoadScene() {
    co_await EndOfFrame();
    // While the bar keeps to its timetable anyway, so that the first screen of cards does not stall.
    Portraits::WarmUp(kRunnerModel);
    for (float count = kFirstProgress; count < 1;) {
        count += kProgressStep;
        if (count < kLastPacedProgress) SetProgressValue(count);
        ui::Font::Get().DrawAhead(kLettersPerStep);
        co_await Seconds(kStepSeconds);
    }
    co_await NextFrame();

    const auto load = Scenes::LoadAsync(sceneLoad);
    // Holds the scene back until the wait is over and the bar is full.
    load->allowActivation = false;
    co_await Seconds(kLoadSeconds);
    SetProgressValue(1);
    load->allowActivation = true;
}

void LoadingManager::SetProgressValue(float value) {
    progressBar.image->SetLocalScale({value, 1, 1});
    // Offsets the bar's stretching: the factor falls from 2.5 at 0.5 to 1 at 0.8.
    if (value <= 0.8f) monsterRunImg->SetLocalScale({(1 - value) * 5, 1, 1});
}

}  // namespace wt
