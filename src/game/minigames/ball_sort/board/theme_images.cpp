/*
 * Builds the lists of looks for balls, tubes and backgrounds, each entry under its id. Ball themes
 * share one table of families and shell paints, and differ in the stage of the icon; tube themes
 * repeat one stretchable sprite for every height. Each call builds a fresh list.
 */
#include "game/minigames/ball_sort/board/theme_images.h"

#include <array>

#include "game/core/data/assets/data_assets.h"
#include "game/minigames/ball_sort/levels/level_json.h"

namespace wt::ballsort {

std::vector<BallImage> BallThemes() {
    struct Look {
        int family;
        std::uint32_t shell;
    };
    // The row is the colour index used in level texts, so moving a row recolours existing levels.
    // Colour 3, for example, is family 37 with shell 0xFFE433.
    constexpr std::array<Look, kColorCount> kFamilies = {{
        {10, 0xFF9020},
        {2, 0x3DB842},
        {16, 0x2478F0},
        {37, 0xFFE433},
        {12, 0xE52C35},
        {25, 0x8A45E6},
        {26, 0xFFFFFF},
        {5, 0xFF8CC6},
        {0, 0x8A5632},
        {27, 0x7FE6F7},
        {4, 0xC3F26B},
        {34, 0x0E8F86},
    }};
    // The same twelve families, one theme for each stage, so that a colour keeps its monster.
    const auto stage = [&](std::string id, int stage) {
        BallImage theme{std::move(id), {}, {}};
        for (const Look& look : kFamilies) {
            // Both lists grow together, because Ball::setColor reads them with the same index.
            theme.listSprite.push_back(MonsterAsset{.id = look.family}.Icon(stage));
            theme.listShell.push_back(Color::Hex(look.shell));
        }
        return theme;
    };
    return {stage("DF", 0), stage("Youths", 1), stage("Champions", 2)};
}

std::vector<TubeImage> TubeThemes() {
    // One picture serves every height: its middle stretches.
    const auto tube = [](std::string id, const char* icon) {
        // Heights 1 to kMostHeight map to entries 0 to 4, so CaiLo::setMaxHeight can look up
        // height less one.
        return TubeImage{std::move(id), std::vector(kMostHeight, Sprite(icon).WithBorders({.bottom = 90, .top = 60}))};
    };
    return {tube("DF", "tube_glass"),    tube("Bamboo", "tube_bamboo"), tube("Candy", "tube_candy"),
            tube("Frost", "tube_frost"), tube("Magma", "tube_magma"),   tube("Royal", "tube_royal")};
}

std::vector<BackgroundImage> BackgroundThemes() {
    return {{"DF", "sort_meadow"}, {"Harbour", "sort_harbour"}, {"Snow", "sort_snow"}, {"Sunset", "sort_sunset"}};
}

}  // namespace wt::ballsort
