#pragma once

#include <string_view>

#include "engine/render/pictures/bitmap.h"

namespace wt::gallery {

/// One line of ASCII in ink, as tall as `room` and squeezed if it is wider.
Bitmap Label(std::string_view text, IVec2 room);

}  // namespace wt::gallery
