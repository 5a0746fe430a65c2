#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/pictures/sprite.h"

namespace wt::ballsort {

// Ids are saved: never remove or rename one. Each list has a theme "DF", which everyone owns.

struct BallImage {
    std::string id;
    std::vector<Sprite> listSprite;  ///< By colour index.
    std::vector<Color> listShell;    ///< The paint of the ball around each picture.
};

struct TubeImage {
    std::string id;
    std::vector<Sprite> listSprite;  ///< By height, less one.
};

struct BackgroundImage {
    std::string id;
    Sprite sprite;
};

std::vector<BallImage> BallThemes();
std::vector<TubeImage> TubeThemes();
std::vector<BackgroundImage> BackgroundThemes();

}  // namespace wt::ballsort
