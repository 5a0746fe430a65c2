#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/render/pictures/bitmap.h"

namespace wt {

class ModelInstance;

/// A model under the photographed one that plays a state of its own in step with it, as a mount under its rider.
struct ClipCompanion {
    ModelInstance* instance = nullptr;
    std::string_view state;  ///< Empty to leave it at rest.
};

/// Square pictures of a state from its start to its end, all from one point of view. It leaves the state playing.
std::vector<Bitmap> PhotographClip(ModelInstance& instance, std::string_view state, int frames, int pixels,
                                   std::span<const ClipCompanion> companions = {});

}  // namespace wt
