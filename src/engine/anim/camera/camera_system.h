#pragma once

#include <vector>

#include "engine/anim/camera/camera_director.h"

namespace wt {

/// Knows the enabled virtual cameras and directors, and runs the directors in the frame's camera phase.
class CameraSystem {
public:
    CameraSystem();

    std::vector<Ref<VirtualCamera>> cameras;  ///< In the order they were enabled.
    std::vector<Ref<CameraDirector>> directors;

private:
    VirtualCamera* Choose(int channel) const;
};

}  // namespace wt
