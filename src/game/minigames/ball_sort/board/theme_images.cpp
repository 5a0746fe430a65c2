#include "game/minigames/ball_sort/board/theme_images.h"

#include <array>

#include "engine/anim/portraits.h"
#include "game/minigames/ball_sort/levels/level_json.h"

namespace wt::ballsort {

std::vector<BallImage> BallThemes() {
    struct Look {
        const char* model;
        std::uint32_t shell;
    };
    constexpr std::array<Look, kColorCount> kCubs = {{
        {"monsters/10-0", 0xFF9020},
        {"monsters/2-0", 0x3DB842},
        {"monsters/16-0", 0x2478F0},
        {"monsters/37-0", 0xFFE433},
        {"monsters/12-0", 0xE52C35},
        {"monsters/25-0", 0x8A45E6},
        {"monsters/26-0", 0xFFFFFF},
        {"monsters/5-0", 0xFF8CC6},
        {"monsters/0-0", 0x8A5632},
        {"monsters/27-0", 0x7FE6F7},
        {"monsters/4-0", 0xC3F26B},
        {"monsters/34-0", 0x0E8F86},
    }};
    BallImage cubs{"DF", {}, {}};
    for (const Look& look : kCubs) {
        cubs.listSprite.push_back(Portraits::Get(look.model));
        cubs.listShell.push_back(Color::Hex(look.shell));
    }
    return {cubs};
}

std::vector<TubeImage> TubeThemes() {
    // One picture serves every height: its middle stretches.
    const auto tube = [](std::string id, const char* icon) {
        return TubeImage{std::move(id), std::vector(kMostHeight, Sprite(icon).WithBorders({.bottom = 90, .top = 60}))};
    };
    return {tube("DF", "tube_glass"),    tube("Bamboo", "tube_bamboo"), tube("Candy", "tube_candy"),
            tube("Frost", "tube_frost"), tube("Magma", "tube_magma"),   tube("Royal", "tube_royal")};
}

std::vector<BackgroundImage> BackgroundThemes() {
    return {{"DF", "sort_meadow"}};
}

}  // namespace wt::ballsort
