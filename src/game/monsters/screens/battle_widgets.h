#pragma once

#include "engine/ui/ui.h"
#include "game/ui/kit/kit.h"

namespace wt {

/// Gives a text the picture that its "<sprite=0>" shows.
inline kit::Widget WithSprite(const kit::Widget& text, const Sprite& sprite) {
    return text.Do([sprite](Object& object) { object.Get<ui::Text>().sprites = {sprite}; });
}

}  // namespace wt
