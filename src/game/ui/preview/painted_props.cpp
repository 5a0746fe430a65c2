/*
 * Builds, on the first call, a table from a prop's path to a colour taken from the pit's and the
 * board's own colour functions, and hands out that same table from then on.
 */
#include "game/ui/preview/painted_props.h"

#include <fmt/format.h>

#include "game/events/board/scene/board_scene.h"
#include "game/minigames/digging/pit/pit_view.h"

namespace wt {

const std::map<std::string, Color>& PaintedProps() {
    static const std::map<std::string, Color> paints = [] {
        std::map<std::string, Color> made = {
            {"props/clod", dig::EarthColor(1)},
            {"props/board_block_top", board::SquareColor(board::BlockType::Start)},
        };
        // Looks 0, 1 and 2 take earth colours 0, 3 and 6.
        for (int look = 0; look < 3; ++look)
            made[fmt::format("props/earth_block_{}", look)] = dig::EarthColor(look * 3);
        for (int tone = 0; tone < dig::kFlagstoneTones; ++tone) {
            made[fmt::format("props/flagstone_{}", tone)] = dig::FlagstoneColor(tone);
        }
        return made;
    }();
    return paints;
}

}  // namespace wt
