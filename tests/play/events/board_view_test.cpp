/*
 * Checks that the camera keeps every square inside the board's window on three screen shapes. Each
 * case boots at its own size, puts the player on chosen squares, gives the camera time to follow,
 * and then projects the bounds of all squares to the screen to list those that stick out.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/render/drawables/mesh_renderer.h"
#include "engine/render/view/camera.h"
#include "engine/ui/ui.h"
#include "game/events/board/hud/board_gui.h"
#include "game/events/board/hud/main_screen.h"
#include "game/events/board/scene/game_handler.h"
#include "game/events/board/scene/pieces.h"
#include "game/world/movement/player_animator.h"
#include "playtest/plays/modes/board.h"
#include "playtest/screens/tours.h"

namespace wt::board {
namespace {

using namespace playtest;

/// The squares that some part of lies outside the board's window, between the menus and the roll controls.
std::vector<int> SquaresOutOfView() {
    const MonopolyGameHandler& board = *MonopolyGameHandler::Instance();
    const Area window = MonopolyGUI::Instance()->mainScreen->boardView->WorldArea();
    std::vector<int> outside;
    for (int i = 0; i < std::ssize(board.rewardBlocks); ++i) {
        const Bounds block = board.rewardBlocks[i]->Block->blockRender->WorldBounds();
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the corner number choose between min and max for x, y and z:
            // corner 5 is binary 101 and takes max x, min y and max z.
            const Vec3 point{corner & 1 ? block.max.x : block.min.x, corner & 2 ? block.max.y : block.min.y,
                             corner & 4 ? block.max.z : block.min.z};
            const Vec3 shown = board._cam->WorldToScreen(point);
            if (shown.x < window.min.x || shown.x > window.max.x || shown.y < window.min.y || shown.y > window.max.y) {
                // One corner outside is enough, and stopping here lists a square only once.
                outside.push_back(i);
                break;
            }
        }
    }
    return outside;
}

class BoardView : public testing::TestWithParam<IVec2> {};

// The camera follows the player round the board, so it is looked at from each corner.
TEST_P(BoardView, EverySquareIsInViewWhereverThePlayerStands) {
    Driver game{{.game = {.size = GetParam()}, .profile = "all-unlocked"}};
    BootToHome(game);
    EnterBoardWith(game, 10);
    MonopolyGameHandler& board = *MonopolyGameHandler::Instance();
    const int last = static_cast<int>(board.rewardBlocks.size()) - 1;
    for (const int square : {0, 7, 12, 19, last}) {
        SCOPED_TRACE(fmt::format("with the player on square {}", square));
        // The player is set down directly instead of rolling there, so any square can be tried.
        board.player->Owner().SetPosition(board.rewardBlocks.at(square)->JumpPoint());
        game.Wait(2);
        // Comparing with an empty list makes a failure print the squares that are out of view.
        EXPECT_EQ(SquaresOutOfView(), std::vector<int>{});
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, BoardView, testing::Values(IVec2(540, 960), IVec2(540, 1260), IVec2(720, 960)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace wt::board
