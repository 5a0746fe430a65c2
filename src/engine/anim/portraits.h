#pragma once

#include <string_view>

#include "engine/render/pictures/sprite.h"

/// Square pictures of models in three-quarter view, with an ink outline. Asking costs nothing: a portrait is rendered
/// when it is first drawn, and kept. A missing model is a logged error and gives an empty sprite.
namespace wt::Portraits {

enum class Framing {
    Whole,
    Bust,  ///< From the joint "head" up, with the shoulders: for people.
};

Sprite Get(std::string_view model, Framing framing = Framing::Whole);

}  // namespace wt::Portraits
