#pragma once

#include "engine/render/pictures/sprite.h"

/// Plain white pictures, to be tinted: for particles, markers and glows. Each is 64 units square and points up.
namespace wt::Shapes {

Sprite Glow();  ///< A soft round light.
Sprite Disc();
Sprite Ring();
Sprite Square();  ///< With rounded corners: confetti, chips.
Sprite Star();
Sprite Sparkle();  ///< A four-pointed glint.
Sprite Puff();     ///< Smoke, dust, cloud.
Sprite Drop();
Sprite Leaf();
Sprite Flame();
Sprite Bolt();
Sprite Snowflake();
Sprite Bubble();
Sprite Heart();
Sprite Shard();
Sprite Streak();  ///< A soft upright line.

}  // namespace wt::Shapes
