/*
 * Parses the options, builds the game, opens window and audio, seeds the random numbers, then
 * loads the boot scene and runs the main loop. A `std::exception` thrown on the way ends as one
 * line on stderr and a failing exit code.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <random>

#include "app/game.h"
#include "engine/audio/mixer.h"
#include "engine/math/random.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/window.h"

int main(int argc, char** argv) try {
    using namespace wt;
    const auto options = ParseOptions(argc, argv, "Wildtrail: a monster-catching adventure");
    if (!options) return EXIT_SUCCESS;

    Game game(*options);
    Runtime::Get<Window>().Open("Wildtrail", options->size);
    Mixer::OpenDevice();
    Random::Seed(std::random_device()());
    game.Boot();
    RunMainLoop(game.GetRuntime());
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "wildtrail: {}\n", failure.what());
    return EXIT_FAILURE;
}
