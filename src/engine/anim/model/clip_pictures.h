#pragma once

#include <string_view>
#include <vector>

#include "engine/render/pictures/bitmap.h"

namespace wt {

class ModelInstance;

/// Square pictures of a state from its start to its end, all from one point of view. It leaves the state playing.
std::vector<Bitmap> PhotographClip(ModelInstance& instance, std::string_view state, int frames, int pixels);

}  // namespace wt
