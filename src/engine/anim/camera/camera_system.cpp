/*
 * Runs each enabled director once in the camera phase, with the camera chosen for its channel.
 */
#include "engine/anim/camera/camera_system.h"

#include "engine/core/run/runtime.h"

namespace wt {

CameraSystem::CameraSystem() {
    Runtime::On(Phase::Cameras).Connect([this] {
        for (const Ref<CameraDirector>& director : directors) director->Direct(Choose(director->channel));
    });
}

VirtualCamera* CameraSystem::Choose(int channel) const {
    VirtualCamera* best = nullptr;
    for (const Ref<VirtualCamera>& camera : cameras) {
        // With equal priorities the camera enabled last wins, since the list is in order of
        // enabling.
        if (camera->channel == channel && (!best || camera->priority >= best->priority)) best = camera.Get();
    }
    return best;
}

}  // namespace wt
