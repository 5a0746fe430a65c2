#pragma once

#include <string_view>
#include <vector>

#include "engine/anim/model/model.h"
#include "engine/render/pictures/sprite.h"

/// Square pictures of models in three-quarter view, with an ink outline. Asking costs nothing: a portrait is rendered
/// when it is first drawn, and kept. A missing model is a logged error and gives an empty sprite.
namespace wt::Portraits {

enum class Framing {
    Whole,
    Bust,  ///< From the joint "head" up, with the shoulders: for people.
};

/// `colors` replace named colours of the model, as on one copy of it in the scene: a player's chosen skin.
Sprite Get(std::string_view model, Framing framing = Framing::Whole, const std::vector<NamedColor>& colors = {});

/// Takes throwaway portraits of a model at the sizes that screens mostly ask for. The first picture of a run, and the
/// first of each size, sets the graphics driver up for it, which can take longer than a frame: a loading screen
/// does it beforehand so that no screen full of portraits pays for it later.
void WarmUp(std::string_view model);

}  // namespace wt::Portraits
