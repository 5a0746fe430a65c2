/*
 * Runs a script of commands against the game without a window. main turns the command line into
 * DriverOptions and opens the script, then Play feeds it to the driver line by line and prints any
 * answers. Errors from either end up in the one handler around main, which prints them and sets a
 * failing exit code.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "playtest/driver.h"

namespace {

using namespace wt::playtest;

void Play(Driver& driver, std::istream& script) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        ++number;
        try {
            const std::string output = driver.Run(line);
            if (!output.empty()) std::cout << output << std::endl;
        } catch (const std::exception& failure) {
            // Adds the line's number and text to the driver's message. The first failing line ends
            // the script, and Quit below is then not reached.
            throw Failure(fmt::format("line {}: {}: {}", number, line, failure.what()));
        }
    }
    driver.Quit();
}

}  // namespace

int main(int argc, char** argv) try {
    // SDL reads this when its video starts, so it is set before the driver exists; the 1 replaces
    // a value already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    DriverOptions options;
    std::string seed = "1";
    std::string script;
    const auto game = wt::ParseOptions(argc, argv, "Plays Wildtrail from a script, without a window",
                                       {{"--seed", "Of the random numbers", &seed},
                                        {"--clock", "The local time at the start", &options.clock},
                                        {"--profile", "A ready profile to start from", &options.profile},
                                        {"script", "A file of commands, or - for the standard input", &script}});
    if (!game) return EXIT_SUCCESS;
    // Nineteen digits at most, because 9999999999999999999 still fits in 64 unsigned bits and
    // std::stoull then cannot overflow.
    if (seed.empty() || seed.size() > 19 || seed.find_first_not_of("0123456789") != std::string::npos) {
        throw Failure("--seed takes a whole number");
    }
    options.game = *game;
    options.seed = std::stoull(seed);

    std::ifstream file(script);
    if (script != "-" && !file) throw Failure("cannot read " + script);
    Driver driver(options);
    Play(driver, script == "-" ? std::cin : file);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "playtest: {}\n", failure.what());
    return EXIT_FAILURE;
}
