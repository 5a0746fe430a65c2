/*
 * Components that apply start-up settings as they wake or start; those named for production builds
 * act without checking the build.
 */
#include "game/core/boot/build_switches.h"

#include "engine/core/diagnostics/log.h"
#include "engine/platform/main_loop.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"

namespace wt {

void AvoidNativeResolution::Awake() {
    Runtime::Get<Display>().neverSleep = true;
}

void AvoidNativeResolution::Start() {
    // The count is shared by all instances, so later ones leave the display's rate and size alone.
    if (*count >= totalChange) return;
    ++*count;
    auto& display = Runtime::Get<Display>();
    display.targetFrameRate = perfectFps;
    if (overideScale != 1) display.wantedSize = IVec2(Vec2(Screen::WindowSize()) * overideScale);
}

void DestroyIfProd::Awake() {
    Owner().Destroy();
}

void DontLogIfProd::Awake() {
    Log::SetDebugMuted(true);
}

void DontDestroyOnLoad::Awake() {
    Scenes::KeepAcrossScenes(this);
}

}  // namespace wt
