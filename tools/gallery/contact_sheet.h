#pragma once

#include <span>
#include <string>

#include "engine/render/pictures/bitmap.h"

namespace wt::gallery {

struct SheetEntry {
    std::string label;
    Bitmap picture;
};

/// The pictures in a labelled grid about as wide as it is tall.
Bitmap ContactSheet(std::span<const SheetEntry> entries);

/// The pictures side by side, as the frames of a clip.
Bitmap Strip(std::span<const Bitmap> frames);

}  // namespace wt::gallery
